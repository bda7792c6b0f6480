// SPDX-License-Identifier: GPL-3.0-or-later
#include "drill/adaptive_practice.h"
#include "history/history.h"
#include "main_window/frmMain.h"
#include "test_support.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <random>

using namespace testing;

namespace {

using Problem = QPair<int, int>;

// Draws that look random and are the same on every run.
QList<float> seededDraws(int count, unsigned seed)
{
    std::mt19937 engine(seed);
    std::uniform_real_distribution<float> uniform(0.0f, 0.999f);
    QList<float> draws;
    for (int k = 0; k < count; ++k)
        draws.append(uniform(engine));
    return draws;
}

QString text(const Problem &problem)
{
    return QStringLiteral("%1 X %2").arg(problem.first).arg(problem.second);
}

} // namespace

// Options > Practise What I Miss: with it on, the random problems come back
// to what the player misses; off, and everywhere but the random problems,
// the problems are chosen as before.
class AdaptiveTest : public MainWindowTest
{
    Q_OBJECT

private slots:
    void missedFactComesBackSoon_data();
    void missedFactComesBackSoon();
    void newFactsComeEasiestFirst();
    void seenWeakFactComesBeforeNewOnes();
    void offKeepsTheRandomChoice_data();
    void offKeepsTheRandomChoice();
    void switchingKeepsTheProblemOnScreen_data();
    void switchingKeepsTheProblemOnScreen();
    void switchedOnTakesEffectFromTheNextProblem();
    void optionIsKeptPerPlayer_data();
    void optionIsKeptPerPlayer();
    void otherSourcesKeepTheirChoice_data();
    void otherSourcesKeepTheirChoice();
    void modelStartsFromTheHistory();
    void clearedHistoryIsForgotten();
    void unreadableHistoryLeavesEveryFactNew();
    void entryIsLastInTheOptionsMenu();

private:
    // Stores the option for Tiger (nothing for an empty text), starts, and
    // waits until the player's history has been read.
    [[nodiscard]] bool startWith(const QString &stored, std::initializer_list<int> firstFactors = {7, 8});
    QAction *option() const { return entry(*m_window, "mnuAdaptive"); }
    // Answers `count` problems, each wrongly when it is `missed`, rightly
    // otherwise; returns the problems asked, in order.
    QList<Problem> answerAll(int count, const Problem &missed);
};

bool AdaptiveTest::startWith(const QString &stored, std::initializer_list<int> firstFactors)
{
    if (!stored.isNull())
        m_store->setValue(tigerOptions, QStringLiteral("Adaptive"), stored);
    if (!start(*m_window, *m_fakes, firstFactors))
        return false;
    if (!QTest::qWaitFor([this] { return m_window->practice().ready(); })) {
        qWarning("the history was not read");
        return false;
    }
    return true;
}

QList<Problem> AdaptiveTest::answerAll(int count, const Problem &missed)
{
    QList<Problem> asked;
    for (int k = 0; k < count; ++k) {
        const Problem now = problem(*m_window);
        asked.append(now);
        // A child's pace: an answer every four seconds, each taking two.
        m_fakes->dates.time = m_fakes->dates.time.addSecs(4);
        m_fakes->dates.milliseconds += 2000;
        if (now == missed)
            answerWrong(*m_window);
        else
            answerRight(*m_window);
    }
    return asked;
}

void AdaptiveTest::missedFactComesBackSoon_data()
{
    QTest::addColumn<unsigned>("seed");
    QTest::addColumn<bool>("removeOnes");
    QTest::newRow("seed 1") << 1u << true;
    QTest::newRow("seed 2") << 2u << true;
    QTest::newRow("seed 3, with 1's") << 3u << false;
}

// A child who always misses one fact meets it again soon after each miss:
// the model keeps it under its threshold (each miss is a slow answer to
// the fit), and the others, answered right, wait for another sitting, so
// it comes as soon as the least spacing of ten other problems lets it;
// never twice in a row, and so far more often than 1 problem in 100 (or
// 121 with the 1's), as a random choice asks it.
void AdaptiveTest::missedFactComesBackSoon()
{
    QFETCH(unsigned, seed);
    QFETCH(bool, removeOnes);
    if (!removeOnes)
        m_store->setValue(tigerOptions, QStringLiteral("Ones"), QStringLiteral("off"));
    QVERIFY(startWith(QStringLiteral("on")));
    QVERIFY(option()->isChecked());
    m_fakes->random.draws = seededDraws(4000, seed);
    // The problem shown at the start came before the history was read.
    answerRight(*m_window);
    const Problem missed = problem(*m_window);

    const QList<Problem> asked = answerAll(150, missed);
    QList<int> places;
    for (int k = 0; k < asked.size(); ++k) {
        if (asked[k] == missed)
            places.append(k);
        if (k > 0)
            QVERIFY2(asked[k] != asked[k - 1], qPrintable(text(asked[k]) + " twice in a row"));
        if (removeOnes)
            QVERIFY2(asked[k].first > 1 && asked[k].second > 1, qPrintable(text(asked[k])));
    }
    // Each miss back after ten other problems, the least spacing.
    QVERIFY(places.size() >= 2);
    for (int k = 1; k < places.size(); ++k) {
        const int others = places[k] - places[k - 1] - 1;
        QVERIFY2(others == 10,
                 qPrintable(
                     QStringLiteral("%1 other problems before %2 came back").arg(others).arg(text(missed))));
    }
    // One problem in eleven from the first: 14 times in 150; a random
    // choice would ask it 1.5 times.
    QVERIFY2(places.size() == 14, qPrintable(QString::number(places.size())));
}

// A child who knows nothing yet, answering everything right, meets the
// easiest facts first: the 10s (and the 1s, when they are in), before any
// fact of the 6s, 7s or 8s.
void AdaptiveTest::newFactsComeEasiestFirst()
{
    QVERIFY(startWith(QStringLiteral("on"), {3, 4}));
    m_fakes->random.draws = seededDraws(100, 17);
    answerRight(*m_window);
    const QList<Problem> asked = answerAll(10, {-1, -1});
    for (const Problem &one : asked)
        QVERIFY2(one.first == 10 || one.second == 10, qPrintable(text(one)));
}

// A fact missed on an earlier day comes before any new fact on the next
// day's first model problem.
void AdaptiveTest::seenWeakFactComesBeforeNewOnes()
{
    QVERIFY(startWith(QString(), {7, 8}));
    m_fakes->random.queueFactors({7, 8});
    answerWrong(*m_window);
    answerWrong(*m_window);
    answerRight(*m_window);
    m_window->close();

    FakeServices fakes;
    fakes.dates.date = m_fakes->dates.date.addDays(1);
    frmMain again(fakes.services());
    m_store->setValue(tigerOptions, QStringLiteral("Adaptive"), QStringLiteral("on"));
    QVERIFY(start(again, fakes, {4, 9}));
    QTRY_VERIFY(again.practice().ready());
    QCOMPARE(again.practice().chooser().model().answers(7, 8), 2);
    fakes.random.draws = seededDraws(100, 19);
    answerRight(again);
    QCOMPARE(problem(again), Problem(7, 8));
}

void AdaptiveTest::offKeepsTheRandomChoice_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("switchOff");
    QTest::newRow("no key in the file") << QString() << false;
    QTest::newRow("stored off") << "off" << false;
    QTest::newRow("stored On, not on") << "On" << false;
    QTest::newRow("switched off") << "on" << true;
}

// Off, each random problem is the two factors of the random draws, as ever.
void AdaptiveTest::offKeepsTheRandomChoice()
{
    QFETCH(QString, stored);
    QFETCH(bool, switchOff);
    QVERIFY(startWith(stored, {3, 4}));
    QCOMPARE(problem(*m_window), Problem(3, 4));
    if (switchOff)
        option()->trigger();
    QVERIFY(!option()->isChecked());

    const QList<int> factors {5, 6, 5, 6, 9, 2, 12, 12, 3, 4};
    for (int k = 0; k < factors.size(); k += 2)
        m_fakes->random.queueFactors({factors[k], factors[k + 1]});
    for (int k = 0; k < factors.size(); k += 2) {
        answerWrong(*m_window);
        QCOMPARE(problem(*m_window), Problem(factors[k], factors[k + 1]));
    }
}

void AdaptiveTest::switchingKeepsTheProblemOnScreen_data()
{
    QTest::addColumn<QString>("stored");
    QTest::newRow("switched on") << "off";
    QTest::newRow("switched off") << "on";
}

void AdaptiveTest::switchingKeepsTheProblemOnScreen()
{
    QFETCH(QString, stored);
    QVERIFY(startWith(stored, {3, 4}));
    m_fakes->random.draws = seededDraws(100, 7);
    answerRight(*m_window);
    answerWrong(*m_window);
    const QString question = labelText(*m_window, "lblQuestion");
    QTest::keyClicks(answerBox(*m_window), QStringLiteral("4"));

    option()->trigger();
    QCOMPARE(option()->isChecked(), stored != QLatin1String("on"));
    QCOMPARE(labelText(*m_window, "lblQuestion"), question);
    QCOMPARE(answerBox(*m_window)->text(), QStringLiteral("4"));
    QCOMPARE(labelText(*m_window, "lblRight"), QStringLiteral("1"));
    QCOMPARE(labelText(*m_window, "lblWrong"), QStringLiteral(" 1"));
    QCOMPARE(labelText(*m_window, "lblTotal"), QStringLiteral("2"));
}

// Switched on, the next problem is the model's: missed, it comes back.
void AdaptiveTest::switchedOnTakesEffectFromTheNextProblem()
{
    QVERIFY(startWith(QString(), {3, 4}));
    option()->trigger();
    QVERIFY(option()->isChecked());
    m_fakes->random.draws = seededDraws(100, 11);
    // The problem on screen was drawn before; its miss feeds the model too,
    // so 3 x 4 comes back first, after the ten other problems of the least
    // spacing (the next miss and nine more), and the model's own miss
    // right after it.
    answerWrong(*m_window);
    const Problem missed = problem(*m_window);
    QVERIFY(missed != Problem(3, 4));
    answerWrong(*m_window);
    const QList<Problem> after = answerAll(25, {-1, -1});
    QCOMPARE(after.indexOf(Problem(3, 4)), 9);
    const int back = int(after.indexOf(missed));
    QVERIFY2(back == 10, qPrintable(QStringLiteral("came back at %1").arg(back)));
}

void AdaptiveTest::optionIsKeptPerPlayer_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("click");
    QTest::addColumn<bool>("onAtStart");
    QTest::addColumn<QString>("saved");
    // A file from before the option: no key, off, and none written.
    QTest::newRow("older file") << QString() << false << false << QString();
    QTest::newRow("older file, switched on") << QString() << true << false << "on";
    QTest::newRow("on") << "on" << false << true << "on";
    QTest::newRow("on, switched off") << "on" << true << true << "off";
    QTest::newRow("off") << "off" << false << false << "off";
    QTest::newRow("off, switched on") << "off" << true << false << "on";
    QTest::newRow("damaged value") << "yes" << false << false << "yes";
}

// The option is stored in the player's options section as Adaptive=on|off,
// in the real settings file, and read back at the next login; the other
// options and another player are left as they were.
void AdaptiveTest::optionIsKeptPerPlayer()
{
    QFETCH(QString, stored);
    QFETCH(bool, click);
    QFETCH(bool, onAtStart);
    QFETCH(QString, saved);
    const QString otherOptions = QStringLiteral("Lion\\ Settings");
    m_store->setValue(otherOptions, QStringLiteral("Adaptive"), QStringLiteral("on"));
    QVERIFY(startWith(stored));
    QCOMPARE(option()->isChecked(), onAtStart);
    if (click)
        option()->trigger();
    QCOMPARE(option()->isChecked(), onAtStart != click);
    m_window->close();

    QSettings file = openStore();
    file.beginGroup(tigerOptions);
    QCOMPARE(file.value(QStringLiteral("Adaptive")).toString(), saved);
    QCOMPARE(file.contains(QStringLiteral("Adaptive")), !saved.isNull());
    QCOMPARE(file.childKeys(),
             saved.isNull() ? QStringList({"About", "Dinger", "Hints", "Ones"})
                            : QStringList({"About", "Adaptive", "Dinger", "Hints", "Ones"}));
    file.endGroup();
    QCOMPARE(file.value(otherOptions + QStringLiteral("/Adaptive")).toString(), QStringLiteral("on"));

    // Read back at the next login.
    FakeServices fakes;
    frmMain again(fakes.services());
    QVERIFY(start(again, fakes));
    QCOMPARE(entry(again, "mnuAdaptive")->isChecked(), saved == QLatin1String("on"));
}

void AdaptiveTest::otherSourcesKeepTheirChoice_data()
{
    QTest::addColumn<QString>("source");
    QTest::newRow("picked table") << "table";
    QTest::newRow("Try Again") << "review";
    QTest::newRow("timed test") << "timed";
}

// With the option on, a picked table, Try Again and the timed test ask what
// they always asked; their answers still reach the model.
void AdaptiveTest::otherSourcesKeepTheirChoice()
{
    QFETCH(QString, source);
    QVERIFY(startWith(QStringLiteral("on"), {3, 4}));
    QList<Problem> expected;
    if (source == QLatin1String("table")) {
        QVERIFY(pickTable(*m_window, 7));
        for (int second = 2; second <= 12; ++second)
            expected << Problem(7, second);
    } else if (source == QLatin1String("review")) {
        // Three misses of random problems (the model's, after the first),
        // then Try Again asks them in the order missed.
        m_fakes->random.draws = seededDraws(20, 5);
        for (int k = 0; k < 3; ++k) {
            expected << problem(*m_window);
            answerWrong(*m_window);
        }
        entry(*m_window, "mnuTry")->trigger();
        expected << expected << expected;
    } else {
        m_fakes->random.queueFactors({5, 6, 9, 2, 12, 12, 6, 7, 8, 8});
        expected << Problem(5, 6) << Problem(9, 2) << Problem(12, 12) << Problem(6, 7) << Problem(8, 8);
        clickStopwatch(*m_window);
    }

    const practice::MemoryModel &model = m_window->practice().chooser().model();
    const int before = model.answers(qint16(expected[0].first), qint16(expected[0].second));
    QList<Problem> asked;
    for (int k = 0; k < expected.size(); ++k) {
        asked << problem(*m_window);
        // Missed each time: a miss here never brings a problem back.
        answerWrong(*m_window);
    }
    QCOMPARE(asked, expected);
    QCOMPARE(model.answers(qint16(expected[0].first), qint16(expected[0].second)),
             before + int(expected.count(expected[0])));
}

// What the player answered in earlier runs is in the model once the history
// has been read; the first problem of the run is the random draw.
void AdaptiveTest::modelStartsFromTheHistory()
{
    QVERIFY(startWith(QString(), {7, 8}));
    m_fakes->random.queueFactors({7, 8, 7, 8});
    for (int k = 0; k < 3; ++k)
        answerWrong(*m_window);
    answerRight(*m_window);
    m_window->close();

    FakeServices fakes;
    frmMain again(fakes.services());
    m_store->setValue(tigerOptions, QStringLiteral("Adaptive"), QStringLiteral("on"));
    QVERIFY(start(again, fakes, {4, 9}));
    QCOMPARE(problem(again), Problem(4, 9));
    QTRY_VERIFY(again.practice().ready());
    const practice::MemoryModel &model = again.practice().chooser().model();
    QCOMPARE(model.answers(7, 8), 3);
    QCOMPARE(model.state(7, 8, fakes.dates.now().toMSecsSinceEpoch()), practice::FactState::NeedsPractice);
    QCOMPARE(model.answers(2, 2), 1);
}

// Clearing the player's history (as the Progress window does) leaves every
// fact new in the model too.
void AdaptiveTest::clearedHistoryIsForgotten()
{
    QVERIFY(startWith(QStringLiteral("on"), {7, 8}));
    answerWrong(*m_window);
    QCOMPARE(m_window->practice().chooser().model().answers(7, 8), 1);
    bool done = false;
    bool cleared = false;
    m_window->history().clearPlayer(tiger, m_window, [&](bool ok) {
        done = true;
        cleared = ok;
    });
    QTRY_VERIFY(done);
    QVERIFY(cleared);
    QCOMPARE(m_window->practice().chooser().model().answers(7, 8), 0);
    QCOMPARE(m_window->practice().chooser().model().latestInstant(), practice::Answer::unknownInstant);
}

// A history that cannot be opened (a folder stands where its file should
// be) reads as nothing: every fact is new, and the option still works.
void AdaptiveTest::unreadableHistoryLeavesEveryFactNew()
{
    QVERIFY(QDir().mkpath(m_store->historyFile()));
    QVERIFY(startWith(QStringLiteral("on"), {7, 8}));
    QCOMPARE(m_window->practice().chooser().model().latestInstant(), practice::Answer::unknownInstant);
    m_fakes->random.draws = seededDraws(100, 13);
    answerRight(*m_window);
    const Problem missed = problem(*m_window);
    answerWrong(*m_window);
    const QList<Problem> after = answerAll(25, {-1, -1});
    // Back as soon as ten other problems have come: the only seen fact
    // under the model's threshold and not answered right in the sitting.
    const int back = int(after.indexOf(missed));
    QVERIFY2(back == 10, qPrintable(QStringLiteral("came back at %1").arg(back)));
}

void AdaptiveTest::entryIsLastInTheOptionsMenu()
{
    QVERIFY(startWith(QString()));
    const QList<QAction *> entries = entry(*m_window, "mnuOptions")->menu()->actions();
    QVERIFY(entries.size() >= 2);
    QCOMPARE(entries.last(), option());
    QVERIFY(entries[entries.size() - 2]->isSeparator());
    QCOMPARE(option()->text(), QStringLiteral("Practise What I &Miss"));
    QVERIFY(option()->isCheckable());
    QVERIFY(!option()->isChecked());
}

QTEST_MAIN(AdaptiveTest)
#include "tst_adaptive.moc"
