// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/frmMain.h"
#include "test_support.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace testing;

namespace {

// In the order in which tips() collects them: cmdEnter, cmdTimed, score frames 0 and 1.
const QStringList tipTexts {"Click to enter your answer", "Click to start a timed test",
                            "Click to see last score", "Click to see high score"};
const QStringList noTips {"", "", "", ""};

} // namespace

// The Options menu: Timer Ding, Show Tips, Remove 1's and Reset, and the
// option strings that keep the player's choices.
class OptionsTest : public MainWindowTest
{
    Q_OBJECT

private slots:
    void optionStringsAtStart_data();
    void optionStringsAtStart();
    void oneClickStoresTheOtherString_data();
    void oneClickStoresTheOtherString();
    void timerDingIsFrozenDuringATest_data();
    void timerDingIsFrozenDuringATest();
    void showTipsWorksDuringATest();
    void removeOnesStartsAfresh_data();
    void removeOnesStartsAfresh();
    void resetKeepsSettingsAndFactorSource_data();
    void resetKeepsSettingsAndFactorSource();

private:
    // The option strings of a row of optionRows(), and whether each option
    // is on with them.
    struct OptionRow
    {
        QString dinger;
        QString hints;
        QString ones;
        // What the strings should mean is written out in each row rather than worked out from
        // them, so the test does not repeat the rule it checks.
        bool dingOn;
        bool tipsOn;
        bool onesOn;
    };
    // Shared by two _data slots, so that starting up and clicking are tried with the same strings.
    static void optionRows();
    OptionRow storeOptionRow() const;
    void storeOptions(const QString &dinger, const QString &hints, const QString &ones) const;
    void checkOptionsShown(bool dingOn, bool tipsOn, bool onesOn);
    QString savedOption(const char *key) const;
    QStringList tips() const;
    int beepsOfATest();
};

// The tests call this before start(), so that the window comes up with these strings.
void OptionsTest::storeOptions(const QString &dinger, const QString &hints, const QString &ones) const
{
    m_store->setValue(tigerOptions, QStringLiteral("Dinger"), dinger);
    m_store->setValue(tigerOptions, QStringLiteral("Hints"), hints);
    m_store->setValue(tigerOptions, QStringLiteral("Ones"), ones);
}

// Stores the option strings of the current row of optionRows() for Tiger.
OptionsTest::OptionRow OptionsTest::storeOptionRow() const
{
    // QFETCH reads the current row, so this works only in a test whose _data slot calls
    // optionRows().
    QFETCH(QString, dinger);
    QFETCH(QString, hints);
    QFETCH(QString, ones);
    QFETCH(bool, dingOn);
    QFETCH(bool, tipsOn);
    QFETCH(bool, onesOn);
    storeOptions(dinger, hints, ones);
    // The values fill OptionRow by position and must keep the order of its fields.
    return {dinger, hints, ones, dingOn, tipsOn, onesOn};
}

// Checks that the main window's menu, tips, first question and the ticks of
// a timed test show the options as on or off.
void OptionsTest::checkOptionsShown(bool dingOn, bool tipsOn, bool onesOn)
{
    // A failing QCOMPARE returns from this function only, and the test would run on; that is why
    // the callers ask currentTestFailed() afterwards.
    QCOMPARE(entry(*m_window, "mnuDing")->isChecked(), dingOn);
    QCOMPARE(entry(*m_window, "mnuShowTips")->isChecked(), tipsOn);
    QCOMPARE(entry(*m_window, "mnuRemoveOnes")->isChecked(), onesOn);
    QCOMPARE(tips(), tipsOn ? tipTexts : noTips);
    // Needs a random source with nothing queued: draws of 0 give the smallest factor, which is 2
    // with Remove 1's on and 1 with it off.
    QCOMPARE(labelText(*m_window, "lblQuestion"),
             onesOn ? QStringLiteral(" 2  X  2 =") : QStringLiteral(" 1  X  1 ="));
    // Comes last because it plays a whole timed test: 60 ticks with one beep each, or none.
    QCOMPARE(beepsOfATest(), dingOn ? 60 : 0);
}

QString OptionsTest::savedOption(const char *key) const
{
    // Gives the raw string, so a changed case or a lost blank shows up. The tests read it after
    // closing the window.
    return m_store->value(tigerOptions, QLatin1String(key));
}

QStringList OptionsTest::tips() const
{
    // The order has to match tipTexts, since the lists are compared entry by entry.
    return {button(*m_window, "cmdEnter")->toolTip(), button(*m_window, "cmdTimed")->toolTip(),
            scoreFrame(*m_window, 0)->toolTip(), scoreFrame(*m_window, 1)->toolTip()};
}

// Runs a whole timed test from the stopwatch and counts its beeps.
int OptionsTest::beepsOfATest()
{
    // The fake counts on through the whole test function, so an earlier timed test has to be
    // subtracted.
    const int before = m_fakes->sound.beeps;
    clickStopwatch(*m_window);
    tick(*m_window, 60);
    return m_fakes->sound.beeps - before;
}

void OptionsTest::optionRows()
{
    QTest::addColumn<QString>("dinger");
    QTest::addColumn<QString>("hints");
    QTest::addColumn<QString>("ones");
    QTest::addColumn<bool>("dingOn");
    QTest::addColumn<bool>("tipsOn");
    QTest::addColumn<bool>("onesOn");
    // The one spelling that counts as on; the rows below differ from it in case, by a blank or
    // altogether, and are off.
    QTest::newRow("on") << "on"
                        << "on"
                        << "on" << true << true << true;
    QTest::newRow("On") << "On"
                        << "On"
                        << "On" << false << false << false;
    QTest::newRow("ON") << "ON"
                        << "ON"
                        << "ON" << false << false << false;
    QTest::newRow("blank before on") << " on"
                                     << " on"
                                     << " on" << false << false << false;
    QTest::newRow("off") << "off"
                         << "off"
                         << "off" << false << false << false;
    QTest::newRow("empty") << ""
                           << ""
                           << "" << false << false << false;
    // In this row and the next two a single option is on, so strings read for the wrong option
    // would be noticed.
    QTest::newRow("only Dinger on") << "on"
                                    << "off"
                                    << "ON" << true << false << false;
    QTest::newRow("only Hints on") << "On"
                                   << "on"
                                   << "" << false << true << false;
    QTest::newRow("only Ones on") << ""
                                  << " on"
                                  << "on" << false << false << true;
}

void OptionsTest::optionStringsAtStart_data()
{
    optionRows();
}

void OptionsTest::optionStringsAtStart()
{
    const OptionRow row = storeOptionRow();
    // Without a script every draw is 0: the smallest factor of the range.
    QVERIFY(start(*m_window, *m_fakes, {}));

    checkOptionsShown(row.dingOn, row.tipsOn, row.onesOn);
    if (QTest::currentTestFailed())
        return;

    // Without a click the stored strings stay as they were.
    m_window->close();
    // Compared as stored: "On" counts as off but must not be rewritten as "off" merely because the
    // program ran.
    QCOMPARE(savedOption("Dinger"), row.dinger);
    QCOMPARE(savedOption("Hints"), row.hints);
    QCOMPARE(savedOption("Ones"), row.ones);
}

void OptionsTest::oneClickStoresTheOtherString_data()
{
    optionRows();
}

void OptionsTest::oneClickStoresTheOtherString()
{
    const OptionRow row = storeOptionRow();
    QVERIFY(start(*m_window, *m_fakes, {}));

    // Each trigger stands for one click on a menu entry and flips its option once.
    entry(*m_window, "mnuDing")->trigger();
    entry(*m_window, "mnuShowTips")->trigger();
    entry(*m_window, "mnuRemoveOnes")->trigger();

    // Check mark and effect move together.
    checkOptionsShown(!row.dingOn, !row.tipsOn, !row.onesOn);
    if (QTest::currentTestFailed())
        return;

    m_window->close();
    // A click leaves a plain "on" or "off" whatever was there before: "ON" counts as off, so one
    // click stores "on".
    QCOMPARE(savedOption("Dinger"), row.dingOn ? QStringLiteral("off") : QStringLiteral("on"));
    QCOMPARE(savedOption("Hints"), row.tipsOn ? QStringLiteral("off") : QStringLiteral("on"));
    QCOMPARE(savedOption("Ones"), row.onesOn ? QStringLiteral("off") : QStringLiteral("on"));
}

void OptionsTest::timerDingIsFrozenDuringATest_data()
{
    QTest::addColumn<QString>("dinger");
    QTest::addColumn<bool>("dingOn");
    // Both states are needed: a click that got through would silence the first row and make the
    // second one beep.
    QTest::newRow("on") << "on" << true;
    QTest::newRow("off") << "off" << false;
}

void OptionsTest::timerDingIsFrozenDuringATest()
{
    QFETCH(QString, dinger);
    QFETCH(bool, dingOn);
    m_store->setValue(tigerOptions, QStringLiteral("Dinger"), dinger);
    QVERIFY(start(*m_window, *m_fakes, {}));
    QAction *ding = entry(*m_window, "mnuDing");

    clickStopwatch(*m_window);
    tick(*m_window);
    // One tick has passed, so the timed test is running, and this click must change neither the
    // check mark nor the beeps.
    ding->trigger();
    QCOMPARE(ding->isChecked(), dingOn);
    tick(*m_window, 59);
    // The first timed test of this window, 1 + 59 ticks, so the total can be compared directly.
    QCOMPARE(m_fakes->sound.beeps, dingOn ? 60 : 0);

    // Once the test has ended, the entry toggles, and the next test follows it.
    ding->trigger();
    QCOMPARE(ding->isChecked(), !dingOn);
    entry(*m_window, "mnuReset")->trigger();
    // With "on" stored the fake already stands at 60, and the second test must add nothing; with
    // "off" it must add 60.
    QCOMPARE(beepsOfATest(), dingOn ? 0 : 60);

    m_window->close();
    QCOMPARE(savedOption("Dinger"), dingOn ? QStringLiteral("off") : QStringLiteral("on"));
}

void OptionsTest::showTipsWorksDuringATest()
{
    QVERIFY(start(*m_window, *m_fakes, {}));
    // This test stores no option itself and expects the tips to be on at the start.
    QCOMPARE(tips(), tipTexts);
    QAction *showTips = entry(*m_window, "mnuShowTips");

    clickStopwatch(*m_window);
    tick(*m_window);
    showTips->trigger();
    QVERIFY(!showTips->isChecked());
    QCOMPARE(tips(), noTips);
    showTips->trigger();
    QVERIFY(showTips->isChecked());
    QCOMPARE(tips(), tipTexts);
    // The third click leaves the tips off, which is what has to be saved below.
    showTips->trigger();
    QCOMPARE(tips(), noTips);
    // The timed test has had a single tick, and the clicks on Show Tips leave its title alone.
    QCOMPARE(m_window->windowTitle(), QStringLiteral("60"));

    m_window->close();
    QCOMPARE(savedOption("Hints"), QStringLiteral("off"));
}

void OptionsTest::removeOnesStartsAfresh_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("newProblem");
    QTest::addColumn<QString>("nextProblem");
    QTest::addColumn<QString>("saved");
    // The queued pair makes the first problem, 1 and 5; the next one comes from draws of 0, so it
    // shows the smallest factor, 1 with the option off. In the row below, the same steps give 2 X
    // 5 and then 2 X 2.
    QTest::newRow("turned off") << "on"
                                << " 1  X  5 ="
                                << " 1  X  1 ="
                                << "off";
    QTest::newRow("turned on") << "off"
                               << " 2  X  5 ="
                               << " 2  X  2 ="
                               << "on";
}

void OptionsTest::removeOnesStartsAfresh()
{
    QFETCH(QString, stored);
    QFETCH(QString, newProblem);
    QFETCH(QString, nextProblem);
    m_store->setValue(tigerOptions, QStringLiteral("Ones"), stored);
    const bool wasOn = stored == QLatin1String("on");
    QVERIFY(start(*m_window, *m_fakes, {}));
    // One right and one wrong answer move the counts away from 0; otherwise the zeros checked
    // after the click would prove nothing.
    answerRight(*m_window);
    answerWrong(*m_window);
    QCOMPARE(labelText(*m_window, "lblTotal"), QStringLiteral("2"));

    // The draws that give 1 and 5 under the new setting.
    m_fakes->random.queueFactors({wasOn ? 1 : 2, 5}, !wasOn);
    // The new problem is drawn during this click, so the factors have to be queued before it.
    entry(*m_window, "mnuRemoveOnes")->trigger();
    QCOMPARE(entry(*m_window, "mnuRemoveOnes")->isChecked(), !wasOn);
    for (const char *name : {"lblRight", "lblWrong", "lblPercent", "lblTotal"})
        QCOMPARE(labelText(*m_window, name), QStringLiteral("0"));
    QCOMPARE(labelText(*m_window, "lblQuestion"), newProblem);

    // Later problems keep to the new range.
    answerRight(*m_window);
    // The queued pair is used up, so this problem comes from draws of 0 again.
    QCOMPARE(labelText(*m_window, "lblQuestion"), nextProblem);

    m_window->close();
    QFETCH(QString, saved);
    QCOMPARE(savedOption("Ones"), saved);
}

void OptionsTest::resetKeepsSettingsAndFactorSource_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("problemAfterReset");
    // Reset draws a new problem here, but takes the table and the review list back to their first
    // problem.
    QTest::newRow("random factors") << "random"
                                    << " 6  X  7 =";
    QTest::newRow("table of 7") << "table"
                                << " 7  X  2 =";
    QTest::newRow("review list") << "review"
                                 << " 3  X  4 =";
}

void OptionsTest::resetKeepsSettingsAndFactorSource()
{
    QFETCH(QString, source);
    // Hints differs from the other two, so a Reset that turned all the options on, or all off,
    // would be caught.
    storeOptions(QStringLiteral("on"), QStringLiteral("off"), QStringLiteral("on"));
    QVERIFY(start(*m_window, *m_fakes, {3, 4}));
    if (source == QLatin1String("table")) {
        QVERIFY(pickTable(*m_window, 7));
        answerRight(*m_window);
        answerRight(*m_window);
        // The table began at 7 X 2, as ones are removed, and two right answers moved it on by two.
        // After Reset, 7 X 2 therefore means a restart.
        QCOMPARE(labelText(*m_window, "lblQuestion"), QStringLiteral(" 7  X  4 ="));
    } else if (source == QLatin1String("review")) {
        // Queued before the first wrong answer, which draws the next problem: 3 X 4 is missed,
        // then 5 X 6.
        m_fakes->random.queueFactors({5, 6});
        answerWrong(*m_window);
        answerWrong(*m_window);
        entry(*m_window, "mnuTry")->trigger();
        answerRight(*m_window);
        // The review began with 3 X 4, and the right answer moved it on, so 3 X 4 after Reset
        // shows that the list starts over.
        QCOMPARE(labelText(*m_window, "lblQuestion"), QStringLiteral(" 5  X  6 ="));
    } else {
        answerRight(*m_window);
        answerWrong(*m_window);
        // Queued after the last answer, so that Reset is the one to draw this pair.
        m_fakes->random.queueFactors({6, 7});
    }
    // Noted before Reset, since the check mark need not be the same for all three sources.
    const bool tryAgain = entry(*m_window, "mnuTry")->isChecked();
    // A half-typed answer and the focus on another button give Reset something to undo; without
    // them the next two checks could pass on their own.
    QTest::keyClicks(answerBox(*m_window), QStringLiteral("34"));
    button(*m_window, "cmdTimed")->setFocus();

    entry(*m_window, "mnuReset")->trigger();
    QVERIFY(answerBox(*m_window)->text().isEmpty());
    QCOMPARE(QApplication::focusWidget(), answerBox(*m_window));
    for (const char *name : {"lblRight", "lblWrong", "lblPercent", "lblTotal"})
        QCOMPARE(labelText(*m_window, name), QStringLiteral("0"));
    QFETCH(QString, problemAfterReset);
    QCOMPARE(labelText(*m_window, "lblQuestion"), problemAfterReset);
    QCOMPARE(entry(*m_window, "mnuTry")->isChecked(), tryAgain);
    QVERIFY(entry(*m_window, "mnuDing")->isChecked());
    QVERIFY(!entry(*m_window, "mnuShowTips")->isChecked());
    QVERIFY(entry(*m_window, "mnuRemoveOnes")->isChecked());
    QCOMPARE(tips(), noTips);

    m_window->close();
    QCOMPARE(savedOption("Dinger"), QStringLiteral("on"));
    QCOMPARE(savedOption("Hints"), QStringLiteral("off"));
    QCOMPARE(savedOption("Ones"), QStringLiteral("on"));
}

QTEST_MAIN(OptionsTest)
#include "tst_options.moc"
