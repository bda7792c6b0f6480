// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/frmMain.h"
#include "platform/tick_sound.h"
#include "test_support.h"

#include <QAction>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace testing;

namespace {

// The program's own tick, counted on its way out.
class CountedTick final : public platform::Sound
{
public:
    void beep() override
    {
        tick.beep();
        ++ticks;
        if (tick.playsThroughAudio())
            ++played;
        qInfo("tick %d at %.2f s%s", ticks, double(clock.elapsed()) / 1000,
              tick.playsThroughAudio() ? "" : " (the bell)");
    }

    platform::TickSound tick;
    QElapsedTimer clock;
    int ticks = 0;
    int played = 0;
};

} // namespace

// A whole timed test with Timer Ding on, then Options > Reset and the first
// ten seconds of a second test, on the real clock and with the program's own
// tick sound. Run by check_tick_sound.sh, which gives it a sound server of
// its own and counts the ticks that reach it; alone, it plays the ticks to
// the desktop's sound server.
class TickSoundTest : public QObject
{
    Q_OBJECT

private slots:
    void ticksOfTwoTests();
};

void TickSoundTest::ticksOfTwoTests()
{
    StoreFolder store;
    FakeServices fakes;
    CountedTick sound;
    const platform::Services services {fakes.random, fakes.dates, fakes.messages, sound, fakes.help};
    frmMain window(services);
    QVERIFY(start(window, fakes));
    entry(window, "mnuDing")->trigger();
    QVERIFY(entry(window, "mnuDing")->isChecked());

    sound.clock.start();
    clickStopwatch(window);
    QTRY_COMPARE_WITH_TIMEOUT(sound.ticks, 60, 90 * 1000);
    QVERIFY(!button(window, "cmdTimed")->isEnabled());
    QCOMPARE(sound.played, 60);

    // A pause that sets the two tests apart in the recording.
    QTest::qWait(3000);
    QCOMPARE(sound.ticks, 60);
    entry(window, "mnuReset")->trigger();
    QVERIFY(button(window, "cmdTimed")->isEnabled());
    clickStopwatch(window);
    QTRY_COMPARE_WITH_TIMEOUT(sound.ticks, 70, 30 * 1000);
    window.close();
    QCOMPARE(sound.played, 70);
    // The last tick ends in the sound server before the program does.
    QTest::qWait(500);
    QCOMPARE(sound.ticks, 70);
}

QTEST_MAIN(TickSoundTest)
#include "tst_tick_sound.moc"
