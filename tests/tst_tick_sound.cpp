// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/frmMain.h"
#include "platform/tick_sound.h"
#include "test_support.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <csignal>

using namespace testing;

namespace {

// The program's own tick, with the bell counted instead of rung.
class CountedTick final : public platform::Sound
{
public:
    void beep() override
    {
        tick.beep();
        qInfo("tick %d at %.2f s", tick.ticks(), double(clock.elapsed()) / 1000);
    }
    // Every tick asked for went through the sound server or rang the bell,
    // and none did both.
    bool everyTickSettled() const { return tick.ticksPlayed() + tick.bellsRung() == tick.ticks(); }

    platform::TickSound tick {{}, {}, [] {}};
    QElapsedTimer clock;
};

// A player's main window with Timer Ding on and the program's own tick.
struct TickingWindow
{
    // Logs in and switches Timer Ding on.
    [[nodiscard]] bool start()
    {
        if (!testing::start(window, fakes))
            return false;
        entry(window, "mnuDing")->trigger();
        return entry(window, "mnuDing")->isChecked();
    }

    StoreFolder store;
    FakeServices fakes;
    CountedTick sound;
    frmMain window {platform::Services {fakes.random, fakes.dates, fakes.messages, sound, fakes.help}};
};

// The sound server's output, recorded into a file of its own for one timed
// test, when check_tick_sound.sh asks for it: KELVARO_TICK_RECORDER is the
// recorder's command line without the file, KELVARO_TICK_RECORDINGS the
// folder of the files, and KELVARO_TICK_BYTES_PER_SECOND the size of a
// second of the recording. Each timed test in a file of its own lets the
// script count its ticks apart from the other test's, however the machine
// spaces them.
class Recording
{
public:
    explicit Recording(int test)
    {
        const QString folder = qEnvironmentVariable("KELVARO_TICK_RECORDINGS");
        if (folder.isEmpty())
            return;
        m_file = QDir(folder).filePath(QStringLiteral("test-%1.raw").arg(test));
        QStringList command = QProcess::splitCommand(qEnvironmentVariable("KELVARO_TICK_RECORDER"));
        command.append(m_file);
        m_recorder.setProcessChannelMode(QProcess::ForwardedChannels);
        m_recorder.start(command.takeFirst(), command);
    }
    ~Recording()
    {
        m_recorder.terminate();
        m_recorder.waitForFinished();
    }
    Recording(const Recording &) = delete;
    Recording &operator=(const Recording &) = delete;

    // The recorder is under way.
    [[nodiscard]] bool start() const
    {
        if (m_file.isEmpty())
            return true;
        return QTest::qWaitFor([this] { return size() > 0; }, 10 * 1000);
    }
    // Records one second more, for the last tick to reach the file, and
    // ends.
    [[nodiscard]] bool finish()
    {
        if (m_file.isEmpty())
            return true;
        const qint64 until = size() + qEnvironmentVariableIntValue("KELVARO_TICK_BYTES_PER_SECOND");
        if (!QTest::qWaitFor([this, until] { return size() >= until; }, 10 * 1000))
            return false;
        m_recorder.terminate();
        return m_recorder.waitForFinished() && m_recorder.exitStatus() == QProcess::NormalExit;
    }

private:
    qint64 size() const { return QFileInfo(m_file).size(); }

    QString m_file;
    QProcess m_recorder;
};

// Stops the sound server with SIGSTOP, as a hung server, and lets it go on
// again (SIGCONT) at the latest when it goes.
class StoppedServer
{
public:
    explicit StoppedServer(pid_t server)
        : m_server(server)
    {
        m_stopped = ::kill(m_server, SIGSTOP) == 0;
    }
    ~StoppedServer() { resume(); }
    StoppedServer(const StoppedServer &) = delete;
    StoppedServer &operator=(const StoppedServer &) = delete;

    bool stopped() const { return m_stopped; }
    void resume()
    {
        if (m_stopped)
            ::kill(m_server, SIGCONT);
        m_stopped = false;
    }

private:
    pid_t m_server;
    bool m_stopped = false;
};

} // namespace

// The program's own tick sound on the real clock, in a real timed test. Run
// by check_tick_sound.sh, which gives it a sound server of its own and counts
// the ticks that reach it; alone, it plays the ticks to the desktop's sound
// server and skips what needs the server of its own.
class TickSoundTest : public QObject
{
    Q_OBJECT

private slots:
    void ticksOfTwoTests();
    void stalledServer();
};

// A whole timed test with Timer Ding on, then Options > Reset and the first
// ten seconds of a second test.
void TickSoundTest::ticksOfTwoTests()
{
    TickingWindow ticking;
    QVERIFY(ticking.start());
    frmMain &window = ticking.window;
    CountedTick &sound = ticking.sound;

    Recording first(1);
    QVERIFY(first.start());
    sound.clock.start();
    clickStopwatch(window);
    QTRY_COMPARE_WITH_TIMEOUT(sound.tick.ticks(), 60, 90 * 1000);
    QVERIFY(!button(window, "cmdTimed")->isEnabled());
    QTRY_VERIFY(sound.everyTickSettled());
    QCOMPARE(sound.tick.ticksPlayed(), 60);
    QVERIFY(first.finish());
    QCOMPARE(sound.tick.ticks(), 60);

    entry(window, "mnuReset")->trigger();
    QVERIFY(button(window, "cmdTimed")->isEnabled());
    Recording second(2);
    QVERIFY(second.start());
    clickStopwatch(window);
    QTRY_COMPARE_WITH_TIMEOUT(sound.tick.ticks(), 70, 30 * 1000);
    window.close();
    QTRY_VERIFY(sound.everyTickSettled());
    QCOMPARE(sound.tick.ticksPlayed(), 70);
    QVERIFY(second.finish());
    QCOMPARE(sound.tick.ticks(), 70);
}

// The sound server stops answering a few seconds into a timed test, and
// goes on ten seconds later. Meanwhile the caption counts down every
// second, an answer counts at once, and every second has its tick or the
// bell; afterwards the ticks go through the server again.
void TickSoundTest::stalledServer()
{
    const pid_t server = pid_t(qEnvironmentVariableIntValue("KELVARO_TICK_SERVER_PID"));
    if (server <= 0)
        QSKIP("KELVARO_TICK_SERVER_PID names no sound server of the test's own to stop");
    TickingWindow ticking;
    QVERIFY(ticking.start());
    frmMain &window = ticking.window;
    CountedTick &sound = ticking.sound;
    sound.clock.start();
    clickStopwatch(window);
    QTRY_VERIFY_WITH_TIMEOUT(sound.tick.ticksPlayed() >= 3, 10 * 1000);

    StoppedServer stopped(server);
    QVERIFY(stopped.stopped());
    const int bellsBefore = sound.tick.bellsRung();
    const int ticksBefore = sound.tick.ticks();
    const int stoppedSeconds = 10;
    for (int second = 1; second <= stoppedSeconds; ++second) {
        // The caption shows the seconds left as the tick sounds: 60 at the
        // first.
        const int tick = ticksBefore + second;
        QTRY_COMPARE_WITH_TIMEOUT(window.windowTitle(), QString::number(61 - tick), 2000);
        QTRY_VERIFY_WITH_TIMEOUT(sound.everyTickSettled(), 1000);
        if (second == stoppedSeconds / 2) {
            const QString right = labelText(window, "lblRight");
            answerRight(window);
            QCOMPARE(labelText(window, "lblRight"), QString::number(right.toInt() + 1));
        }
    }
    // The tick that was under way when the server stopped may still have
    // been played; every tick after it rang the bell.
    QVERIFY2(sound.tick.bellsRung() - bellsBefore >= stoppedSeconds - 1,
             qPrintable(QStringLiteral("%1 bells").arg(sound.tick.bellsRung() - bellsBefore)));

    stopped.resume();
    const int playedBefore = sound.tick.ticksPlayed();
    QTRY_VERIFY_WITH_TIMEOUT(sound.tick.ticksPlayed() >= playedBefore + 2, 10 * 1000);
    QTRY_VERIFY(sound.everyTickSettled());
    window.close();
}

QTEST_MAIN(TickSoundTest)
#include "tst_tick_sound.moc"
