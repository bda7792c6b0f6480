#include "platform/tick_sound.h"

#include <QElapsedTimer>
#include <QTest>

// The tick of a timed test plays through the audio system when it can, and
// never stops the program when it can't.
class SoundTest : public QObject
{
    Q_OBJECT

private slots:
    void ticksThroughTheAudioPlugin();
    void fallsBackToTheBellWithoutThePlugin();
};

void SoundTest::ticksThroughTheAudioPlugin()
{
    platform::TickSound sound({QStringLiteral(KELVARO_PLUGIN_BUILD_FOLDER)});
    for (int tick = 0; tick < 3; ++tick)
        sound.beep();
    QVERIFY(sound.playsThroughAudio());
}

void SoundTest::fallsBackToTheBellWithoutThePlugin()
{
    platform::TickSound sound({QStringLiteral("/nonexistent")});
    sound.beep();
    sound.beep();
    QVERIFY(!sound.playsThroughAudio());
}

QTEST_MAIN(SoundTest)
#include "tst_sound.moc"
