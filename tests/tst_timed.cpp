// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/frmMain.h"
#include "test_support.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace testing;

namespace {

// The date text expected on a record written during these tests. Records stored beforehand carry
// other dates, so an old date that survives shows a record was left alone, even where its numbers
// would look the same.
const QString today = QStringLiteral("Tuesday, June 03");

// Counts how often a widget is shown.
class ShowCounter final : public QObject
{
public:
    // The widget is the parent, so the counter goes when the widget goes; the tests create it with
    // new and never delete it.
    explicit ShowCounter(QWidget *widget)
        : QObject(widget)
    {
        widget->installEventFilter(this);
    }
    int shows = 0;

protected:
    // Sees the widget's events before the widget does. Returning false passes them on, so counting
    // changes nothing about how the widget behaves.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            ++shows;
        return false;
    }
};

} // namespace

// The timed test: the stopwatch, the countdown in the caption, the last and
// high timed scores and their two frames.
class TimedTest : public MainWindowTest
{
    Q_OBJECT

private slots:
    // Qt Test runs a slot once for each row of the slot with the same name plus _data, so the two
    // names must be changed together.
    void score_data();
    void score();
    void countdown_data();
    void countdown();
    void frameToggle();
    void doubleClickOnAFrameIsOneClick_data();
    void doubleClickOnAFrameIsOneClick();
    void resetAfterTheTestUnlocksAnswering();
    void resetDuringTheTestLetsTheCountdownRunOn();
    void stopwatchAfterResetRestartsTheCountdown();
    void testEndsWhileThePutANumberInBoxIsOpen();
    void closingDuringTheTestKeepsTheEarlierRecords_data();
    void closingDuringTheTestKeepsTheEarlierRecords();

private:
    QStringList savedRecord(int element) const;
    QTimer *timer() const;
    QStringList runningScore() const;
};

// Reads a record straight from the store, not from the labels: element 0 is the high timed score,
// 1 the last. The order is right, wrong, percent, total, date, the same as in the rows of
// score_data(), so the lists compare directly.
QStringList TimedTest::savedRecord(int element) const
{
    QStringList saved;
    for (const QString &key : timedScoreKeys[element])
        saved << m_store->value(tiger, key);
    return saved;
}

// Finds the timer by its object name on each call. The result is null if no child has that name,
// and the callers use it at once, so the name here has to follow the window's.
QTimer *TimedTest::timer() const
{
    return m_window->findChild<QTimer *>(QStringLiteral("tmrTimedTest"));
}

// The score of the running test, in the order right, wrong, total, percent. The records put
// percent before total: one right and one wrong is 1, 1, 2, 50 here but 1, 1, 50, 2 there. The
// wrong label also gets a leading space once it has counted an answer.
QStringList TimedTest::runningScore() const
{
    QStringList score;
    for (const char *name : {"lblRight", "lblWrong", "lblTotal", "lblPercent"})
        score << labelText(*m_window, name);
    return score;
}

// The rows pin down when a result becomes the high score: at least 90 percent, and at least as
// many right as the stored one. The last score is replaced whatever the result. Percentages are
// cut, not rounded: 26 of 29 is 89.7, counts as 89 and misses the limit.
void TimedTest::score_data()
{
    QTest::addColumn<QStringList>("storedHigh"); // empty: a new player
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("wrong");
    QTest::addColumn<QStringList>("high");
    QTest::addColumn<QStringList>("last");

    const QString may = QStringLiteral("Monday, May 05");
    const QStringList nothing {"0", "0", "0", "0", ""};
    const QStringList high20 {"20", "1", "95", "21", may};
    const QStringList high8 {"8", "0", "100", "8", may};
    const QStringList perfect20 {"20", "0", "100", "20", may};
    const QStringList high10 {"10", "1", "90", "11", may};

    // With no answers the percentage is 0 rather than a division by zero, and the empty test still
    // replaces the last score.
    QTest::newRow("no answers") << high20 << 0 << 0 << high20 << QStringList {"0", "0", "0", "0", today};
    // A new player's high score stays at zeros with an empty date, since 0 percent does not
    // qualify even against nothing.
    QTest::newRow("new player, no answers")
        << QStringList() << 0 << 0 << nothing << QStringList {"0", "0", "0", "0", today};
    const QStringList ninety {"9", "1", "90", "10", today};
    QTest::newRow("9 right 1 wrong qualifies at 90") << high8 << 9 << 1 << ninety << ninety;
    // 29 of 50 is exactly 58 percent, but 0.58 times 100 in double arithmetic lands just below 58,
    // and cutting the fraction leaves 57. A calculation in whole numbers, 2900 / 50, would give 58
    // and fail this row.
    QTest::newRow("29 right 21 wrong gives 57")
        << high8 << 29 << 21 << high8 << QStringList {"29", "21", "57", "50", today};
    const QStringList equalRight {"20", "2", "90", "22", today};
    // 20 of 22 is 90.9 percent, cut to 90. The number right decides, not the percentage: an equal
    // 20 replaces a perfect 20, while the 19 at 100 percent in the next row does not.
    QTest::newRow("as many right with more wrong replaces")
        << perfect20 << 20 << 2 << equalRight << equalRight;
    QTest::newRow("fewer right at 100 percent keeps the high score")
        << perfect20 << 19 << 0 << perfect20 << QStringList {"19", "0", "100", "19", today};
    QTest::newRow("more right under 90 percent keeps the high score")
        << high10 << 26 << 3 << high10 << QStringList {"26", "3", "89", "29", today};
    const QStringList first {"12", "1", "92", "13", today};
    QTest::newRow("new player's first test at 90 or more") << QStringList() << 12 << 1 << first << first;
}

void TimedTest::score()
{
    QFETCH(QStringList, storedHigh);
    QFETCH(int, right);
    QFETCH(int, wrong);
    QFETCH(QStringList, high);
    QFETCH(QStringList, last);
    // The records have to be in the store before the login. An empty list leaves the player
    // without any.
    if (!storedHigh.isEmpty()) {
        m_store->setValues(tiger, timedScoreKeys[0], storedHigh);
        // No row expects this last score, so finding the expected one afterwards shows that the
        // test really wrote it.
        m_store->setValues(tiger, timedScoreKeys[1], {"7", "7", "50", "14", "Friday, May 30"});
    }
    QVERIFY(start(*m_window, *m_fakes));

    clickStopwatch(*m_window);
    for (int i = 0; i < right; ++i)
        answerRight(*m_window);
    for (int i = 0; i < wrong; ++i)
        answerWrong(*m_window);
    // The sixtieth tick ends the test and locks answering, so all answers must be in before it.
    tick(*m_window, 60);

    QVERIFY(m_fakes->messages.boxes.isEmpty());
    QCOMPARE(shownRecord(*m_window, 0), high);
    QCOMPARE(shownRecord(*m_window, 1), last);
    // The record on display stays the last timed score.
    QVERIFY(scoreFrame(*m_window, 1)->isVisible());
    QVERIFY(!scoreFrame(*m_window, 0)->isVisible());

    // What is saved is what the labels show, numbers and dates alike.
    m_window->close();
    QCOMPARE(savedRecord(0), high);
    QCOMPARE(savedRecord(1), last);
}

// The second column is a factor: the beeps expected are the ticks so far times 1 or times 0.
void TimedTest::countdown_data()
{
    QTest::addColumn<QString>("dinger");
    QTest::addColumn<int>("beepsPerTick");
    QTest::newRow("Timer Ding on") << "on" << 1;
    QTest::newRow("Timer Ding off") << "off" << 0;
}

void TimedTest::countdown()
{
    QFETCH(QString, dinger);
    QFETCH(int, beepsPerTick);
    m_store->setValue(tigerOptions, QStringLiteral("Dinger"), dinger);
    QVERIFY(start(*m_window, *m_fakes));
    // A picked table gives way to random factors for the test.
    QVERIFY(pickTable(*m_window, 7));
    QVERIFY(!m_window->blnRandomNumbers);
    // Makes the score differ from zero, so the zeros checked after the click show that the
    // stopwatch clears it.
    answerRight(*m_window);

    // Set up after the login and before the click, so it holds just the captions of the test. The
    // click itself adds none: the name stays until the first tick.
    QSignalSpy captions(m_window, &QWidget::windowTitleChanged);
    // Queued before the click because the start of the test draws a new question at once.
    m_fakes->random.queueFactors({4, 9});
    clickStopwatch(*m_window);
    QCOMPARE(m_window->windowTitle(), tiger);
    QVERIFY(!button(*m_window, "cmdTimed")->isEnabled());
    QVERIFY(timer()->isActive());
    QCOMPARE(timer()->interval(), 1000);
    QVERIFY(m_window->blnRandomNumbers);
    QCOMPARE(labelText(*m_window, "lblQuestion"), QStringLiteral(" 4  X  9 ="));
    QCOMPARE(runningScore(), (QStringList {"0", "0", "0", "0"}));
    QCOMPARE(QApplication::focusWidget(), answerBox(*m_window));

    // Answers count as usual, without the correction box.
    answerRight(*m_window);
    answerWrong(*m_window);
    QVERIFY(m_fakes->messages.boxes.isEmpty());
    QCOMPARE(runningScore(), (QStringList {"1", " 1", "2", "50"}));
    QVERIFY(entry(*m_window, "mnuTry")->isEnabled());

    // Each tick shows the seconds left before it counts one down.
    tick(*m_window, 59);
    // The first tick shows 60, so 59 ticks show 60 down to 2, and the test is still running with 1
    // to come.
    QStringList expected;
    for (int seconds = 60; seconds >= 2; --seconds)
        expected << QString::number(seconds);
    QStringList shown;
    for (const QList<QVariant> &signal : std::as_const(captions))
        shown << signal.at(0).toString();
    QCOMPARE(shown, expected);
    QCOMPARE(m_fakes->sound.beeps, 59 * beepsPerTick);
    QVERIFY(timer()->isActive());
    QVERIFY(button(*m_window, "cmdEnter")->isEnabled());
    QVERIFY(answerBox(*m_window)->isEnabled());

    // The last tick shows 1, then the name again, and ends the test.
    const QString lastQuestion = labelText(*m_window, "lblQuestion");
    tick(*m_window);
    // 59 captions so far, then 1 at index 59 and the name at index 60: the last tick changes the
    // caption twice but beeps once.
    QCOMPARE(captions.size(), 61);
    QCOMPARE(captions.at(59).at(0).toString(), QStringLiteral("1"));
    QCOMPARE(m_window->windowTitle(), tiger);
    QCOMPARE(m_fakes->sound.beeps, 60 * beepsPerTick);
    QVERIFY(!timer()->isActive());
    QVERIFY(!button(*m_window, "cmdEnter")->isEnabled());
    QVERIFY(!answerBox(*m_window)->isEnabled());
    // The stopwatch stays off after the end; Options > Reset is what turns it on again.
    QVERIFY(!button(*m_window, "cmdTimed")->isEnabled());
    QVERIFY(m_window->blnRandomNumbers);
    QCOMPARE(shownRecord(*m_window, 1), (QStringList {"1", "1", "50", "2", today}));

    // Answering is locked: typing, Enter and the Enter button do nothing.
    QTest::keyClicks(answerBox(*m_window), QStringLiteral("4"));
    QTest::keyClick(answerBox(*m_window), Qt::Key_Return);
    QTest::mouseClick(button(*m_window, "cmdEnter"), Qt::LeftButton);
    QVERIFY(answerBox(*m_window)->text().isEmpty());
    QCOMPARE(runningScore(), (QStringList {"1", " 1", "2", "50"}));
    QCOMPARE(labelText(*m_window, "lblQuestion"), lastQuestion);
    QVERIFY(m_fakes->messages.boxes.isEmpty());
    QCOMPARE(m_fakes->sound.beeps, 60 * beepsPerTick);
}

// The two frames take turns in one place. A press on the bare part of the one on show brings up
// the other, and the last score comes first after the login.
void TimedTest::frameToggle()
{
    m_store->setValues(tiger, timedScoreKeys[0], {"15", "1", "93", "16", "Monday, May 05"});
    m_store->setValues(tiger, timedScoreKeys[1], {"12", "3", "80", "15", "Friday, May 30"});
    QVERIFY(start(*m_window, *m_fakes));
    QWidget *high = scoreFrame(*m_window, 0);
    QWidget *last = scoreFrame(*m_window, 1);
    QCOMPARE(qobject_cast<QGroupBox *>(high)->title(), QStringLiteral("High Timed Score"));
    QCOMPARE(qobject_cast<QGroupBox *>(last)->title(), QStringLiteral("Last Timed Score"));
    QVERIFY(last->isVisible());
    QVERIFY(!high->isVisible());

    // A press on a label inside the frame does nothing.
    QTest::mousePress(label(*m_window, "lblHSRight_1"), Qt::LeftButton);
    QTest::mousePress(label(*m_window, "lblHSDate_1"), Qt::LeftButton);
    QVERIFY(last->isVisible());
    QVERIFY(!high->isVisible());

    // Below the date, right of the When: caption, the frame is bare.
    const QPoint bare(last->width() - 4, last->height() - 4);
    // childAt() is null where no child lies, so the press reaches the frame itself. A layout that
    // covers this point fails here and not in the puzzling checks below.
    QVERIFY(!last->childAt(bare));
    QTest::mousePress(last, Qt::LeftButton, {}, bare);
    QVERIFY(high->isVisible());
    QVERIFY(!last->isVisible());
    QCOMPARE(labelText(*m_window, "lblHSRight_0"), QStringLiteral("15"));

    // The point was measured on the other frame, so it has to be bare in both.
    QTest::mousePress(high, Qt::LeftButton, {}, bare);
    QVERIFY(last->isVisible());
    QVERIFY(!high->isVisible());

    // Element numbers other than 0 and 1 do nothing.
    m_window->fraScoresClick(2);
    // Called directly, as no frame has these numbers. They lie just outside the valid range on
    // either side.
    m_window->fraScoresClick(-1);
    QVERIFY(last->isVisible());
    QVERIFY(!high->isVisible());
}

void TimedTest::doubleClickOnAFrameIsOneClick_data()
{
    QTest::addColumn<bool>("throughTheWindow");
    QTest::newRow("press, release, press, release on the window") << true;
    QTest::newRow("click, then the double-click event on the frame shown") << false;
}

void TimedTest::doubleClickOnAFrameIsOneClick()
{
    QFETCH(bool, throughTheWindow);
    QVERIFY(start(*m_window, *m_fakes));
    QWidget *high = scoreFrame(*m_window, 0);
    QWidget *last = scoreFrame(*m_window, 1);
    const QPoint bare(last->width() - 4, last->height() - 4);
    QVERIFY(!last->childAt(bare));
    // Created after the login, so the frame's first appearance is not counted. Being children of
    // the frames, they need no delete.
    const auto *highShown = new ShowCounter(high);
    const auto *lastShown = new ShowCounter(last);

    if (throughTheWindow) {
        // The window system's double-click: Qt makes the second press a
        // double-click event.
        QTest::mouseDClick(m_window->windowHandle(), Qt::LeftButton, {}, last->mapTo(m_window, bare));
    } else {
        // The first press swaps the frames, so the rest of the double-click
        // lands on the frame that came up.
        QTest::mousePress(last, Qt::LeftButton, {}, bare);
        QTest::mouseRelease(last, Qt::LeftButton, {}, bare);
        QTest::mouseDClick(high, Qt::LeftButton, {}, bare);
        QTest::mouseRelease(high, Qt::LeftButton, {}, bare);
    }
    QVERIFY(high->isVisible());
    QVERIFY(!last->isVisible());
    // Visibility alone cannot tell one swap from three, as both end with the high score on show.
    // The counts can: one swap gives 1 and 0, three would give 2 and 1.
    QCOMPARE(highShown->shows, 1);
    QCOMPARE(lastShown->shows, 0);

    // A click after that is a click of its own.
    QTest::mouseClick(high, Qt::LeftButton, {}, bare);
    QVERIFY(last->isVisible());
    QVERIFY(!high->isVisible());
}

void TimedTest::resetAfterTheTestUnlocksAnswering()
{
    QVERIFY(start(*m_window, *m_fakes));
    clickStopwatch(*m_window);
    answerRight(*m_window);
    answerWrong(*m_window);
    // Typed but not entered, so that the Reset has a leftover text to clear.
    QTest::keyClicks(answerBox(*m_window), QStringLiteral("12"));
    tick(*m_window, 60);
    QVERIFY(!answerBox(*m_window)->isEnabled());
    const QStringList lastRecord = shownRecord(*m_window, 1);

    // The Reset draws the next question, so its factors must be waiting before the trigger.
    m_fakes->random.queueFactors({6, 7});
    entry(*m_window, "mnuReset")->trigger();
    QVERIFY(button(*m_window, "cmdEnter")->isEnabled());
    QVERIFY(button(*m_window, "cmdTimed")->isEnabled());
    QVERIFY(answerBox(*m_window)->isEnabled());
    QVERIFY(answerBox(*m_window)->text().isEmpty());
    QCOMPARE(QApplication::focusWidget(), answerBox(*m_window));
    QCOMPARE(runningScore(), (QStringList {"0", "0", "0", "0"}));
    QCOMPARE(labelText(*m_window, "lblQuestion"), QStringLiteral(" 6  X  7 ="));
    QVERIFY(!timer()->isActive());
    QCOMPARE(shownRecord(*m_window, 1), lastRecord);

    // The correction box is back.
    answer(*m_window, QStringLiteral("41"));
    QCOMPARE(m_fakes->messages.boxes.size(), 1);
    QCOMPARE(m_fakes->messages.boxes[0].caption, QStringLiteral("Whoops!"));
    QCOMPARE(m_fakes->messages.boxes[0].text, QStringLiteral("6 X 7 = 42"));
    QCOMPARE(runningScore(), (QStringList {"0", " 1", "1", "0"}));
}

// Reset clears the score and unlocks the controls but leaves the timer alone. The countdown goes
// on from where it was, and its end records what was answered since the Reset.
void TimedTest::resetDuringTheTestLetsTheCountdownRunOn()
{
    QVERIFY(start(*m_window, *m_fakes));
    clickStopwatch(*m_window);
    answerRight(*m_window);
    answerRight(*m_window);
    tick(*m_window, 10);

    entry(*m_window, "mnuReset")->trigger();
    QVERIFY(timer()->isActive());
    QVERIFY(button(*m_window, "cmdTimed")->isEnabled());
    QVERIFY(button(*m_window, "cmdEnter")->isEnabled());
    QVERIFY(answerBox(*m_window)->isEnabled());
    QCOMPARE(runningScore(), (QStringList {"0", "0", "0", "0"}));

    tick(*m_window);
    // The ten ticks before the Reset showed 60 to 51, so the eleventh shows 50.
    QCOMPARE(m_window->windowTitle(), QStringLiteral("50"));

    // Only the answers after the Reset count, and they are corrected again.
    answerRight(*m_window);
    answerWrong(*m_window);
    QCOMPARE(m_fakes->messages.boxes.size(), 1);
    QCOMPARE(m_fakes->messages.boxes[0].caption, QStringLiteral("Whoops!"));

    // 10 + 1 + 48 makes 59 ticks, one short of the end.
    tick(*m_window, 48);
    QVERIFY(timer()->isActive());
    tick(*m_window);
    QCOMPARE(m_window->windowTitle(), tiger);
    QVERIFY(!timer()->isActive());
    QVERIFY(!button(*m_window, "cmdEnter")->isEnabled());
    QVERIFY(!answerBox(*m_window)->isEnabled());
    // The Reset turned the stopwatch on, and the end of the countdown does not turn it off; in an
    // undisturbed test it was off from the click.
    QVERIFY(button(*m_window, "cmdTimed")->isEnabled());
    QCOMPARE(shownRecord(*m_window, 1), (QStringList {"1", "1", "50", "2", today}));
}

void TimedTest::stopwatchAfterResetRestartsTheCountdown()
{
    QVERIFY(start(*m_window, *m_fakes));
    clickStopwatch(*m_window);
    tick(*m_window, 10);
    entry(*m_window, "mnuReset")->trigger();
    // These two answers fall between the Reset and the new test. The wrong one opens the
    // correction box, the single box counted below, and neither may reach the new test's record.
    answerRight(*m_window);
    answerWrong(*m_window);

    clickStopwatch(*m_window);
    QVERIFY(!button(*m_window, "cmdTimed")->isEnabled());
    QCOMPARE(runningScore(), (QStringList {"0", "0", "0", "0"}));
    tick(*m_window);
    QCOMPARE(m_window->windowTitle(), QStringLiteral("60"));

    // No correction box again.
    answerWrong(*m_window);
    QCOMPARE(m_fakes->messages.boxes.size(), 1);

    // Counted from the second click, 1 + 58 is 59 ticks; the ten before the Reset no longer
    // matter.
    tick(*m_window, 58);
    QVERIFY(timer()->isActive());
    tick(*m_window);
    QVERIFY(!timer()->isActive());
    QVERIFY(!button(*m_window, "cmdTimed")->isEnabled());
    QCOMPARE(shownRecord(*m_window, 1), (QStringList {"0", "1", "0", "1", today}));
}

void TimedTest::testEndsWhileThePutANumberInBoxIsOpen()
{
    QVERIFY(start(*m_window, *m_fakes));
    clickStopwatch(*m_window);
    answerRight(*m_window);
    answerRight(*m_window);
    tick(*m_window, 50);

    bool ended = false;
    // Runs while the message box is open, inside the call to answer() below. The last 10 of the 60
    // ticks therefore end the test in the middle of handling an answer. The flag keeps a further
    // box from ticking again.
    m_fakes->messages.whileOpen = [this, &ended] {
        if (ended)
            return;
        ended = true;
        tick(*m_window, 10);
    };
    answer(*m_window, QString());

    QVERIFY(ended);
    QCOMPARE(m_fakes->messages.boxes.size(), 1);
    QCOMPARE(m_fakes->messages.boxes[0].text, QStringLiteral("Put a number in!"));
    QVERIFY(!timer()->isActive());
    QCOMPARE(m_window->windowTitle(), tiger);
    // The late answer is not counted.
    QCOMPARE(runningScore(), (QStringList {"2", "0", "2", "100"}));
    QCOMPARE(shownRecord(*m_window, 1), (QStringList {"2", "0", "100", "2", today}));
    // Handling of the answer resumes after the test has ended, and it must not unlock what the end
    // has locked.
    QVERIFY(!button(*m_window, "cmdEnter")->isEnabled());
    QVERIFY(!answerBox(*m_window)->isEnabled());

    m_window->close();
    QCOMPARE(savedRecord(1), (QStringList {"2", "0", "100", "2", today}));
}

void TimedTest::closingDuringTheTestKeepsTheEarlierRecords_data()
{
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("File > Exit") << true;
    QTest::newRow("close box") << false;
}

void TimedTest::closingDuringTheTestKeepsTheEarlierRecords()
{
    QFETCH(bool, byMenu);
    const QStringList high {"15", "1", "93", "16", "Monday, May 05"};
    const QStringList last {"12", "3", "80", "15", "Friday, May 30"};
    m_store->setValues(tiger, timedScoreKeys[0], high);
    m_store->setValues(tiger, timedScoreKeys[1], last);
    QVERIFY(start(*m_window, *m_fakes));
    clickStopwatch(*m_window);
    // 20 right at 100 percent would beat the stored 15, so a close that counted as the end of the
    // test would show up in both records.
    for (int i = 0; i < 20; ++i)
        answerRight(*m_window);
    tick(*m_window, 30);

    if (byMenu)
        entry(*m_window, "mnuExit")->trigger();
    else
        m_window->close();
    QVERIFY(!m_window->isVisible());
    // The window is hidden but still exists, so the timer has to be stopped by the close;
    // otherwise it would run on and finish the test.
    QVERIFY(!timer()->isActive());
    QCOMPARE(savedRecord(0), high);
    QCOMPARE(savedRecord(1), last);
}

QTEST_MAIN(TimedTest)
#include "tst_timed.moc"
