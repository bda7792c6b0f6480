// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/frmMain.h"
#include "test_support.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace testing;

// The review list: missed problems collected and asked again with
// Review > Try Again, emptied by Review > Clear.
class ReviewTest : public MainWindowTest
{
    Q_OBJECT

private slots:
    void reviewSequences_data();
    void reviewSequences();
    void tryAgainIsDisabledUntilTheFirstMiss();
    void reviewMenuResetsTheRunningScore_data();
    void reviewMenuResetsTheRunningScore();
    void fullList();

private:
    // Runs one step of a sequence: "miss", "right", "empty" (Enter with an
    // empty answer box), "try" (Review > Try Again), "clear" (Review >
    // Clear) or "tableN" (Pick Table, the Ns, OK). False when the step
    // could not be taken.
    [[nodiscard]] bool act(const QString &step);
    QString onScreen() const;
};

bool ReviewTest::act(const QString &step)
{
    if (step == QLatin1String("miss"))
        answerWrong(*m_window);
    else if (step == QLatin1String("right"))
        answerRight(*m_window);
    else if (step == QLatin1String("empty"))
        answer(*m_window, QString());
    else if (step == QLatin1String("try"))
        entry(*m_window, "mnuTry")->trigger();
    else if (step == QLatin1String("clear"))
        entry(*m_window, "mnuClearReview")->trigger();
    else if (step.startsWith(QLatin1String("table")))
        return pickTable(*m_window, step.mid(5).toInt());
    else
        return false;
    return true;
}

QString ReviewTest::onScreen() const
{
    const auto [first, second] = problem(*m_window);
    return QStringLiteral("%1x%2").arg(first).arg(second);
}

void ReviewTest::reviewSequences_data()
{
    // Random factors are drawn in the order given, the first problem at
    // start; once they run out, every random problem is 2 X 2. `asked` is
    // the problem on screen after each step.
    QTest::addColumn<QList<int>>("random");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<int>("listed");
    QTest::addColumn<bool>("tryEnabled");
    QTest::addColumn<bool>("tryChecked");

    QTest::newRow("two misses asked in turn whatever the answers")
        << QList<int> {3, 4, 7, 8, 5, 5} << "miss miss try right miss miss right"
        << "7x8 5x5 3x4 7x8 3x4 7x8 3x4" << 2 << true << true;
    QTest::newRow("the toggle keeps the place in the list")
        << QList<int> {3, 4, 7, 8, 5, 5, 6, 6, 9, 9} << "miss miss try try miss try right right right"
        << "7x8 5x5 3x4 6x6 9x9 7x8 6x6 3x4 7x8" << 3 << true << true;
    QTest::newRow("the same problem missed twice stands twice")
        << QList<int> {3, 4, 3, 4, 7, 8, 5, 5} << "miss miss miss try right right right right"
        << "3x4 7x8 5x5 3x4 3x4 7x8 3x4 3x4" << 3 << true << true;
    QTest::newRow("misses while reviewing leave the list alone")
        << QList<int> {3, 4, 7, 8, 5, 5} << "miss miss try miss miss try try right"
        << "7x8 5x5 3x4 7x8 3x4 2x2 7x8 3x4" << 2 << true << true;
    QTest::newRow("an empty answer is a miss") << QList<int> {3, 4, 7, 8} << "empty try right"
                                               << "7x8 3x4 3x4" << 1 << true << true;
    QTest::newRow("a right answer is not listed") << QList<int> {3, 4, 7, 8, 5, 5} << "right miss try right"
                                                  << "7x8 5x5 7x8 7x8" << 1 << true << true;
    QTest::newRow("Try Again off asks random problems again")
        << QList<int> {3, 4, 7, 8, 5, 6} << "miss try try"
        << "7x8 3x4 5x6" << 1 << true << false;
    QTest::newRow("Clear during Try Again") << QList<int> {3, 4, 7, 8, 5, 6} << "miss try clear"
                                            << "7x8 3x4 5x6" << 0 << false << false;
    QTest::newRow("collecting starts afresh after Clear")
        << QList<int> {3, 4, 7, 8, 5, 6, 9, 9} << "miss try clear miss try right"
        << "7x8 3x4 5x6 9x9 5x6 5x6" << 1 << true << true;
    QTest::newRow("a table picked during Try Again waits behind the list")
        << QList<int> {3, 4, 7, 8, 5, 5} << "miss miss try table9 right try right right"
        << "7x8 5x5 3x4 7x8 3x4 3x2 3x3 3x4" << 2 << true << false;
    QTest::newRow("review problems come before a table in use")
        << QList<int> {3, 4} << "table7 miss miss try right right try right"
        << "7x2 7x3 7x4 7x2 7x3 7x2 7x2 7x3" << 2 << true << false;
}

void ReviewTest::reviewSequences()
{
    QFETCH(QList<int>, random);
    QFETCH(QString, steps);
    for (const int factor : random)
        m_fakes->random.queueFactors({factor});
    QVERIFY(start(*m_window, *m_fakes, {}));

    QStringList asked;
    for (const QString &step : steps.split(QLatin1Char(' '))) {
        QVERIFY2(act(step), qPrintable(step));
        asked << onScreen();
    }
    QTEST(asked.join(QLatin1Char(' ')), "asked");
    QTEST(int(m_window->reviewCount()), "listed");
    QTEST(entry(*m_window, "mnuTry")->isEnabled(), "tryEnabled");
    QTEST(entry(*m_window, "mnuTry")->isChecked(), "tryChecked");
}

void ReviewTest::tryAgainIsDisabledUntilTheFirstMiss()
{
    m_fakes->random.queueFactors({3, 4, 7, 8});
    QVERIFY(start(*m_window, *m_fakes, {}));
    QAction *tryAgain = entry(*m_window, "mnuTry");
    QVERIFY(!tryAgain->isEnabled());
    QVERIFY(!tryAgain->isChecked());
    tryAgain->trigger();
    QVERIFY(!tryAgain->isChecked());
    QCOMPARE(onScreen(), QStringLiteral("3x4"));

    answerRight(*m_window);
    QVERIFY(!tryAgain->isEnabled());
    answerWrong(*m_window);
    QVERIFY(tryAgain->isEnabled());
    QVERIFY(!tryAgain->isChecked());
    QCOMPARE(m_window->reviewCount(), qint16(1));
}

void ReviewTest::reviewMenuResetsTheRunningScore_data()
{
    QTest::addColumn<QString>("steps");
    QTest::newRow("Try Again on") << "try";
    QTest::newRow("Try Again off") << "try right miss try";
    QTest::newRow("Clear") << "clear";
    QTest::newRow("Clear during Try Again") << "try right miss clear";
}

void ReviewTest::reviewMenuResetsTheRunningScore()
{
    QFETCH(QString, steps);
    QVERIFY(start(*m_window, *m_fakes, {}));
    answerWrong(*m_window);
    answerRight(*m_window);
    answerRight(*m_window);
    QCOMPARE(labelText(*m_window, "lblTotal"), QStringLiteral("3"));
    for (const QString &step : steps.split(QLatin1Char(' ')))
        QVERIFY2(act(step), qPrintable(step));
    for (const char *name : {"lblRight", "lblWrong", "lblPercent", "lblTotal"})
        QCOMPARE(labelText(*m_window, name), QStringLiteral("0"));

    // Counting goes on from there.
    answerWrong(*m_window);
    QCOMPARE(labelText(*m_window, "lblWrong"), QStringLiteral(" 1"));
    QCOMPARE(labelText(*m_window, "lblTotal"), QStringLiteral("1"));
}

void ReviewTest::fullList()
{
    KELVARO_RUN_APART_FROM_THE_SUITE();
    // The list holds 3 X 4 first, 5 X 6 last and 2 X 2 in between.
    m_fakes->random.queueFactors({3, 4});
    QVERIFY(start(*m_window, *m_fakes, {}));
    QPushButton *enter = button(*m_window, "cmdEnter");
    const auto missTwoTimesTwo = [&] {
        answerBox(*m_window)->setText(QStringLiteral("5"));
        enter->click();
    };
    answerWrong(*m_window);
    while (m_window->reviewCount() < frmMain::reviewCapacity - 2)
        missTwoTimesTwo();
    m_fakes->random.queueFactors({5, 6});
    missTwoTimesTwo();
    QCOMPARE(onScreen(), QStringLiteral("5x6"));
    answerWrong(*m_window);
    QCOMPARE(m_window->reviewCount(), qint16(32767));

    // All of it is asked, and the last is followed by the first.
    QAction *tryAgain = entry(*m_window, "mnuTry");
    tryAgain->trigger();
    QCOMPARE(onScreen(), QStringLiteral("3x4"));
    answerRight(*m_window);
    for (int i = 1; i < 32766; ++i) {
        answerBox(*m_window)->setText(QStringLiteral("4"));
        enter->click();
    }
    QCOMPARE(onScreen(), QStringLiteral("5x6"));
    answerRight(*m_window);
    QCOMPARE(onScreen(), QStringLiteral("3x4"));

    // One more miss counts as wrong but finds no room.
    tryAgain->trigger();
    QCOMPARE(onScreen(), QStringLiteral("2x2"));
    missTwoTimesTwo();
    QCOMPARE(labelText(*m_window, "lblWrong"), QStringLiteral(" 1"));
    QCOMPARE(labelText(*m_window, "lblTotal"), QStringLiteral("1"));
    QCOMPARE(m_window->reviewCount(), qint16(32767));
    QVERIFY(tryAgain->isEnabled());
    tryAgain->trigger();
    QCOMPARE(onScreen(), QStringLiteral("2x2"));
}

QTEST_MAIN(ReviewTest)
#include "tst_review.moc"
