// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tick_sound.h"

#include <QTest>

// The tick of a timed test rings the bell at every tick that cannot go
// through the sound server, and never stops the program. That the ticks are
// heard through a real sound server is checked by check_tick_sound.
class SoundTest : public QObject
{
    Q_OBJECT

private slots:
    void fallsBackToTheBell_data();
    void fallsBackToTheBell();
};

void SoundTest::fallsBackToTheBell_data()
{
    const QString built = QStringLiteral(KELVARO_PLUGIN_BUILD_FOLDER);
    const QString sounds = built + QStringLiteral("/sounds");
    QTest::addColumn<QString>("pluginFolder");
    QTest::addColumn<QString>("soundFolder");

    QTest::newRow("no plugin") << QStringLiteral("/nonexistent") << sounds;
    QTest::newRow("no sound file") << built << QStringLiteral("/nonexistent");
#ifdef KELVARO_HAS_TICK_PLAYER
    // PULSE_SERVER names a socket that does not exist.
    QTest::newRow("no sound server") << built << sounds;
#endif
}

void SoundTest::fallsBackToTheBell()
{
    QFETCH(QString, pluginFolder);
    QFETCH(QString, soundFolder);
    // The PulseAudio backend only, so that a sound card the machine may
    // have does not play the tick in the server's place.
    qputenv("CANBERRA_DRIVER", "pulse");
    qputenv("PULSE_SERVER", "unix:/nonexistent/kelvaro-test/native");

    int bells = 0;
    platform::TickSound sound({pluginFolder}, {soundFolder}, [&bells] { ++bells; });
    for (int tick = 1; tick <= 3; ++tick) {
        sound.beep();
        QCOMPARE(bells, tick);
        QVERIFY(!sound.playsThroughAudio());
    }
}

QTEST_MAIN(SoundTest)
#include "tst_sound.moc"
