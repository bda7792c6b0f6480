// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/memory_model.h"
#include "practice/model_chooser.h"
#include "test_support.h"

#include <QTest>
#include <QTimeZone>

#include <cmath>
#include <set>

using practice::Answer;
using practice::FactState;
using practice::MemoryModel;
using practice::MemorySettings;
using practice::ModelChooser;
using practice::Problem;

Q_DECLARE_METATYPE(practice::FactState)

namespace {

// 2 June 2025, 16:00 UTC.
const qint64 start = QDateTime(QDate(2025, 6, 2), QTime(16, 0), QTimeZone::utc()).toMSecsSinceEpoch();
constexpr qint64 second = 1000;
constexpr qint64 day = 24 * 60 * 60 * second;

Answer answer(qint16 first, qint16 second_, bool right, qint64 milliseconds, qint64 at)
{
    Answer result;
    result.first = first;
    result.second = second_;
    result.right = right;
    result.milliseconds = milliseconds;
    result.utcMs = at;
    result.localDate = QDateTime::fromMSecsSinceEpoch(at, QTimeZone::utc()).date();
    return result;
}

MemorySettings withoutFit()
{
    MemorySettings settings;
    settings.fitAlpha = false;
    return settings;
}

} // namespace

class MemoryModelTest : public QObject
{
    Q_OBJECT

private slots:
    void equations();
    void commutedFacts();
    void difficultyOrder();
    void alphaFit_data();
    void alphaFit();
    void typingTime();
    void knownNeedsTwoDays();
    void knownUntilAndConfidence();
    void states_data();
    void states();
    void evidenceOfNothing();
    void clockGoingBack();
    void clearAndEmptyHistory();
    void foldedTracesStayWithinTheirBounds();
    void chooserOrder();
    void chooserSpacing();
    void chooserSittingsAndNewFacts();
    void chooserNeverRepeatsAndKeepsOnesOut();
    void chooserWithNoNewFact();
};

void MemoryModelTest::equations()
{
    // 2 x 2: difficulty 1 of 10, so alpha = 0.25 + 0.15 / 10 = 0.265.
    MemoryModel model(withoutFit());
    QCOMPARE(MemoryModel::priorAlpha(2, 2), 0.265);
    model.add(answer(2, 2, true, 1000, start));
    // One trace with d = alpha (no activation before it), 100 s on:
    // m = -0.265 ln 100 = -1.220370; P = 1 / (1 + e^((-0.8 + 1.220370) /
    // 0.255)) = 0.161310; RT = T0 (1.0 s, one digit) + e^1.220370 = 4.388442.
    QVERIFY(std::abs(model.activation(2, 2, start + 100 * second) - -1.220370) < 1e-6);
    QVERIFY(std::abs(model.recallChance(2, 2, start + 100 * second) - 0.161310) < 1e-6);
    QVERIFY(std::abs(model.expectedSeconds(2, 2, start + 100 * second) - 4.388442) < 1e-6);
    // A second answer 10 s after the first: m then = -0.265 ln 10 =
    // -0.610185, so its decay is 0.25 e^-0.610185 + 0.265 = 0.400813; 100 s
    // after it, m = ln(110^-0.265 + 100^-0.400813) = -0.808204.
    model.add(answer(2, 2, true, 1000, start + 10 * second));
    QVERIFY(std::abs(model.activation(2, 2, start + 110 * second) - -0.808204) < 1e-6);
    // A day later the time between sessions counts at h: 600 s in full and
    // 0.025 of the other 85,800 s, 2,745 s in all, after the last answer.
    MemoryModel once(withoutFit());
    once.add(answer(2, 2, true, 1000, start));
    QVERIFY(std::abs(once.activation(2, 2, start + day) - -0.265 * std::log(2745.0)) < 1e-9);
    QCOMPARE(once.psychologicalAt(start + day) - once.psychologicalAt(start), 2745.0);
    // Within a session the time counts in full.
    QCOMPARE(once.psychologicalAt(start + 300 * second) - once.psychologicalAt(start), 300.0);
}

void MemoryModelTest::commutedFacts()
{
    // An answer to 7 x 8 is half a practice of 8 x 7: a trace of weight 0.5
    // with 8 x 7's own alpha (0.40, difficulty 10): 100 s on, m = ln 0.5 -
    // 0.4 ln 100 = -2.535215. 8 x 7 has no answer of its own, so it is not
    // yet asked, and its alpha is untouched by 7 x 8's fit.
    MemoryModel model;
    model.add(answer(7, 8, true, 2000, start));
    QVERIFY(std::abs(model.activation(8, 7, start + 100 * second) - -2.535215) < 1e-6);
    QCOMPARE(model.answers(8, 7), 0);
    QCOMPARE(model.state(8, 7, start + 100 * second), FactState::NotYetAsked);
    QCOMPARE(model.activation(6, 8, start + 100 * second), -std::numeric_limits<double>::infinity());
    for (int i = 1; i <= 5; ++i)
        model.add(answer(7, 8, false, 5000, start + i * 10 * second));
    QCOMPARE(model.alpha(8, 7), 0.4);
    QVERIFY(model.alpha(7, 8) > 0.4);
    // 7 x 7 has no commuted fact but itself: one trace, not one and a half.
    MemoryModel tie(withoutFit());
    tie.add(answer(7, 7, true, 2000, start));
    const double alpha = MemoryModel::priorAlpha(7, 7);
    QVERIFY(std::abs(tie.activation(7, 7, start + 100 * second) - -alpha * std::log(100.0)) < 1e-9);
}

void MemoryModelTest::difficultyOrder()
{
    // The 1s and 10s easiest, then the 2s, 5s and 11s; 7 x 8 and 8 x 7 the
    // hardest, with 6 x 7, 6 x 8, 7 x 7 and 8 x 8 next.
    QCOMPARE(MemoryModel::difficulty(1, 9), 0);
    QCOMPARE(MemoryModel::difficulty(8, 10), 0);
    QCOMPARE(MemoryModel::difficulty(2, 5), 1);
    QCOMPARE(MemoryModel::difficulty(11, 11), 1);
    QCOMPARE(MemoryModel::difficulty(7, 2), 2);
    QCOMPARE(MemoryModel::difficulty(3, 3), 3);
    QCOMPARE(MemoryModel::difficulty(12, 9), 6);
    QCOMPARE(MemoryModel::difficulty(7, 8), 10);
    QCOMPARE(MemoryModel::difficulty(8, 7), 10);
    for (const auto &[first, second_] : {std::pair {6, 7}, {6, 8}, {7, 7}, {8, 8}})
        QCOMPARE(MemoryModel::difficulty(qint16(first), qint16(second_)), 9);
    int harder = 0;
    for (qint16 first = 1; first <= 12; ++first) {
        for (qint16 second_ = 1; second_ <= 12; ++second_)
            harder += MemoryModel::difficulty(first, second_) >= 9;
    }
    QCOMPARE(harder, 8); // the six, and 7 x 6 and 8 x 6
    QCOMPARE(MemoryModel::priorAlpha(7, 8), 0.40);
    QCOMPARE(MemoryModel::priorAlpha(10, 3), 0.25);
    QCOMPARE(MemoryModel::priorAlpha(3, 3), 0.25 + 0.15 * 3 / 10);
    QCOMPARE(MemoryModel::difficulty(13, 2), 0);
}

void MemoryModelTest::alphaFit_data()
{
    QTest::addColumn<bool>("right");
    QTest::addColumn<qint64>("milliseconds");
    QTest::addColumn<int>("direction"); // -1 lower, +1 higher
    // 5 x 5 (alpha 0.265) answered every 10 s. A miss counts as the ceiling
    // time T0 + e^0.8 = 3.23 s; the model expects less after two practices
    // 10 s apart (about T0 + 1.5 s), so misses raise alpha. Right answers at
    // the ceiling (counted, not recalled) are as weak.
    QTest::newRow("misses") << false << qint64(3000) << 1;
    QTest::newRow("slow right answers") << true << qint64(9000) << 1;
    // Right at 1.2 s, hardly more than the typing time: faster than the
    // model expects, a strong memory, so alpha falls - to its floor at most.
    QTest::newRow("fast right answers") << true << qint64(1200) << -1;
}

void MemoryModelTest::alphaFit()
{
    QFETCH(bool, right);
    QFETCH(qint64, milliseconds);
    QFETCH(int, direction);
    MemoryModel model;
    const double prior = 0.265;
    model.add(answer(5, 5, right, milliseconds, start));
    model.add(answer(5, 5, right, milliseconds, start + 10 * second));
    // Not before the third answer.
    QCOMPARE(model.alpha(5, 5), prior);
    model.add(answer(5, 5, right, milliseconds, start + 20 * second));
    const double third = model.alpha(5, 5);
    // Within +-0.05 of where it was.
    QVERIFY(std::abs(third - prior) <= 0.05 + 1e-12);
    if (direction > 0)
        QVERIFY(third > prior);
    else
        QVERIFY(third < prior);
    for (int i = 3; i < 40; ++i)
        model.add(answer(5, 5, right, milliseconds, start + i * 10 * second));
    QVERIFY(model.alpha(5, 5) >= practice::memory::alphaLowest);
    QVERIFY(model.alpha(5, 5) <= practice::memory::alphaHighest);
    if (direction < 0)
        QVERIFY(model.alpha(5, 5) < practice::memory::alphaLowest + 0.01);
}

void MemoryModelTest::typingTime()
{
    // Until ten right answers of a length, the starting values (1.0, 1.3,
    // 1.6 s); then the 10th percentile of the last 100 right answers of that
    // length, misses left out.
    MemoryModel model;
    QCOMPARE(model.typingSeconds(1), 1.0);
    QCOMPARE(model.typingSeconds(2), 1.3);
    QCOMPARE(model.typingSeconds(3), 1.6);
    for (int i = 0; i < 9; ++i)
        model.add(answer(3, 7, true, 2000 + 100 * i, start + i * 5 * second));
    model.add(answer(3, 7, false, 500, start + 50 * second));
    QCOMPARE(model.typingSeconds(2), 1.3);
    model.add(answer(4, 6, true, 2900, start + 55 * second));
    // Ten: 2.0 ... 2.9 s; the 10th percentile of ten is the fastest.
    QCOMPARE(model.typingSeconds(2), 2.0);
    QCOMPARE(model.fluencySeconds(3, 7), 3.5);
    // Twenty: 2.0 ... 2.9 and 1.0 ... 1.9 s; the second fastest.
    for (int i = 0; i < 10; ++i)
        model.add(answer(3, 8, true, 1000 + 100 * i, start + (60 + i * 5) * second));
    QCOMPARE(model.typingSeconds(2), 1.1);
    // Other lengths keep their own: 3-digit answers still start at 1.6 s.
    QCOMPARE(model.typingSeconds(3), 1.6);
    QCOMPARE(model.fluencySeconds(12, 12), 1.6 + 1.5);
    // After 100 more at 3 s, the old ones are out of the sample.
    for (int i = 0; i < 100; ++i)
        model.add(answer(3, 9, true, 3000, start + (200 + i * 5) * second));
    QCOMPARE(model.typingSeconds(2), 3.0);
}

// 3 x 4 answered right ten times a minute apart on each of `days` days.
MemoryModel practised(int days)
{
    MemoryModel model;
    for (int d = 0; d < days; ++d) {
        for (int i = 0; i < 10; ++i)
            model.add(answer(3, 4, true, 1500, start + d * day + i * 60 * second));
    }
    return model;
}

void MemoryModelTest::knownNeedsTwoDays()
{
    // However much practice on one day, a fact learnt today is "learning".
    MemoryModel model;
    for (int i = 0; i < 100; ++i)
        model.add(answer(3, 4, true, 1500, start + i * 20 * second));
    QCOMPARE(model.state(3, 4, start + 2000 * second), FactState::Learning);
    // Days of practice make it known (by the fifth day).
    int knownOn = -1;
    for (int days = 1; days <= 5 && knownOn < 0; ++days) {
        if (practised(days).state(3, 4, start + (days - 1) * day + 600 * second) == FactState::Known)
            knownOn = days;
    }
    QVERIFY(knownOn >= 2);
    // A wrong answer: needs practice, whatever the prediction.
    MemoryModel missed = practised(5);
    missed.add(answer(3, 4, false, 4000, start + 4 * day + 700 * second));
    QCOMPARE(missed.state(3, 4, start + 4 * day + 701 * second), FactState::NeedsPractice);
    // Right again the same day, however often: learning, until a later
    // day shows it was kept.
    for (int i = 0; i < 10; ++i)
        missed.add(answer(3, 4, true, 1500, start + 4 * day + (760 + i * 60) * second));
    QCOMPARE(missed.state(3, 4, start + 4 * day + 1400 * second), FactState::Learning);
    for (int i = 0; i < 10; ++i)
        missed.add(answer(3, 4, true, 1500, start + 5 * day + i * 60 * second));
    QCOMPARE(missed.state(3, 4, start + 5 * day + 600 * second), FactState::Known);
}

void MemoryModelTest::knownUntilAndConfidence()
{
    const MemoryModel model = practised(5);
    const qint64 now = start + 4 * day + 600 * second;
    QCOMPARE(model.state(3, 4, now), FactState::Known);
    const std::optional<qint64> until = model.knownUntil(3, 4, now);
    QVERIFY(until.has_value());
    QVERIFY(*until > now);
    // Known up to it, no longer from it on: the grid changes while it is
    // open, without an answer.
    QCOMPARE(model.state(3, 4, *until - 2 * second), FactState::Known);
    QVERIFY(model.state(3, 4, *until) != FactState::Known);
    QVERIFY(!model.knownUntil(3, 4, *until).has_value());
    QVERIFY(!model.knownUntil(5, 6, now).has_value());
    // The confidence is P(recall) of the 24-hour prediction: at least 0.5
    // while known (the threshold is tau), falling with time.
    const double tomorrow = model.confidenceTomorrow(3, 4, now);
    QVERIFY(tomorrow >= 0.5 && tomorrow < 1);
    QVERIFY(model.confidenceTomorrow(3, 4, now + 3 * day) < tomorrow);
    QCOMPARE(model.confidenceTomorrow(5, 6, now), 0.0);
}

void MemoryModelTest::states_data()
{
    QTest::addColumn<QString>("history"); // "R" right in 1.5 s, "W" wrong, 1 s apart
    QTest::addColumn<qint64>("later"); // the question this long after the last answer
    QTest::addColumn<FactState>("state");
    QTest::newRow("never asked") << "" << qint64(0) << FactState::NotYetAsked;
    QTest::newRow("one wrong") << "W" << qint64(second) << FactState::NeedsPractice;
    QTest::newRow("right after wrong, at once") << "WR" << qint64(second) << FactState::Learning;
    // One right answer a week ago: P(recall) now far below 0.5.
    QTest::newRow("right long ago") << "R" << 7 * day << FactState::NeedsPractice;
    QTest::newRow("last wrong after many right") << "RRRRRRW" << qint64(second) << FactState::NeedsPractice;
}

void MemoryModelTest::states()
{
    QFETCH(QString, history);
    QFETCH(qint64, later);
    QFETCH(FactState, state);
    MemoryModel model;
    qint64 at = start;
    for (const QChar result : history) {
        model.add(answer(6, 3, result == u'R', result == u'R' ? 1500 : 4000, at));
        at += second;
    }
    QCOMPARE(model.state(6, 3, at - second + later), state);
}

void MemoryModelTest::evidenceOfNothing()
{
    // An answer whose time or date could not be read, with factors outside
    // 1 to 12, or a negative time taken: left out, and never moved onto
    // another fact.
    MemoryModel model;
    Answer unreadable = answer(4, 4, true, 1000, start);
    unreadable.utcMs = Answer::unknownInstant;
    model.add(unreadable);
    Answer undated = answer(4, 4, true, 1000, start);
    undated.localDate = QDate();
    model.add(undated);
    model.add(answer(13, 4, true, 1000, start));
    model.add(answer(0, 12, true, 1000, start));
    model.add(answer(4, -1, true, 1000, start));
    model.add(answer(4, 4, true, -5, start));
    for (qint16 first = 1; first <= 12; ++first) {
        for (qint16 second_ = 1; second_ <= 12; ++second_) {
            QCOMPARE(model.answers(first, second_), 0);
            QCOMPARE(model.state(first, second_, start + day), FactState::NotYetAsked);
        }
    }
    QCOMPARE(model.state(13, 4, start), FactState::NotYetAsked);
    QCOMPARE(model.latestInstant(), Answer::unknownInstant);
    // A day of right answers with unreadable times never makes a fact known.
    for (int i = 0; i < 20; ++i) {
        Answer later = answer(4, 4, true, 1000, start + i * day);
        later.utcMs = Answer::unknownInstant;
        model.add(later);
    }
    QCOMPARE(model.state(4, 4, start + 20 * day), FactState::NotYetAsked);
}

void MemoryModelTest::clockGoingBack()
{
    // An answer timed before the latest counts as given at the latest; a
    // question about an earlier moment as one about the latest.
    MemoryModel back(withoutFit());
    back.add(answer(2, 3, true, 1000, start));
    back.add(answer(2, 4, true, 1000, start - 3600 * second));
    MemoryModel same(withoutFit());
    same.add(answer(2, 3, true, 1000, start));
    same.add(answer(2, 4, true, 1000, start));
    QCOMPARE(back.activation(2, 4, start + 100 * second), same.activation(2, 4, start + 100 * second));
    QCOMPARE(back.latestInstant(), start);
    QCOMPARE(back.activation(2, 3, start - day), back.activation(2, 3, start));
    QVERIFY(std::isfinite(back.activation(2, 4, start - day)));
}

void MemoryModelTest::clearAndEmptyHistory()
{
    MemoryModel model;
    model.add(answer(9, 9, true, 1000, start));
    model.add(answer(9, 9, false, 1000, start + second));
    model.add(answer(9, 9, false, 1000, start + 2 * second));
    QVERIFY(model.alpha(9, 9) != MemoryModel::priorAlpha(9, 9));
    model.clear();
    QCOMPARE(model.answers(9, 9), 0);
    QCOMPARE(model.alpha(9, 9), MemoryModel::priorAlpha(9, 9));
    QCOMPARE(model.state(9, 9, start), FactState::NotYetAsked);
    QCOMPARE(model.typingSeconds(1), 1.0);
    model.add(answer(9, 9, true, 1000, start));
    model.load({});
    QCOMPARE(model.state(9, 9, start), FactState::NotYetAsked);
    QCOMPARE(model.latestInstant(), Answer::unknownInstant);
}

void MemoryModelTest::foldedTracesStayWithinTheirBounds()
{
    // 2,000 answers to 6 x 7 over 100 days, 20 a day a minute apart: all
    // but the latest 16 traces are folded into one term. The exact sum,
    // summed here trace by trace with each trace's decay as the model laid
    // it down (d = 0.25 e^m + alpha, m the exact activation before it),
    // lies within the model's bounds, and near its value.
    MemoryModel model(withoutFit());
    const double alpha = MemoryModel::priorAlpha(6, 7);
    std::vector<std::pair<double, double>> traces; // psychological time, decay
    const auto exact = [&](double at) {
        double sum = 0;
        for (const auto &[time, decay] : traces)
            sum += std::pow(std::max(1.0, at - time), -decay);
        return sum > 0 ? std::log(sum) : -std::numeric_limits<double>::infinity();
    };
    for (int d = 0; d < 100; ++d) {
        for (int i = 0; i < 20; ++i) {
            const qint64 at = start + d * day + i * 60 * second;
            const double psychological = model.psychologicalAt(at);
            const double m = exact(psychological);
            traces.emplace_back(psychological, std::isinf(m) ? alpha : 0.25 * std::exp(m) + alpha);
            model.add(answer(6, 7, true, 1500, at));
        }
    }
    for (const qint64 later : {qint64(0), 30 * second, day, 30 * day}) {
        const qint64 at = start + 99 * day + 19 * 60 * second + later;
        const double truth = exact(model.psychologicalAt(at));
        const auto [low, high] = model.activationBounds(6, 7, at);
        QVERIFY2(low <= truth + 1e-9 && truth <= high + 1e-9, qPrintable(QString::number(later)));
        QVERIFY2(std::abs(model.activation(6, 7, at) - truth) < 0.05, qPrintable(QString::number(later)));
    }
}

void MemoryModelTest::chooserOrder()
{
    testing::ScriptedRandom zeros;
    ModelChooser chooser;
    // Nothing answered: an easiest new fact (difficulty 0: with Remove 1's
    // on, the 10s), the first with a draw of 0, then the next.
    QVERIFY(chooser.next(zeros, true, start) == (Problem {2, 10}));
    chooser.record(answer(2, 10, true, 1200, start));
    // 2 x 10 is above the threshold 15 s ahead, so another new fact comes.
    QVERIFY(chooser.next(zeros, true, start + 2 * second) == (Problem {3, 10}));
    zeros.draws = {0.999f};
    const Problem drawn = chooser.next(zeros, true, start + 2 * second);
    QCOMPARE(MemoryModel::difficulty(drawn.first, drawn.second), 0);
    QVERIFY(drawn == (Problem {12, 10}));
    // When every 10 is asked, the difficulty-1 facts (2 x 2, 2 x 5, ...).
    ModelChooser tens;
    for (qint16 other = 2; other <= 12; ++other) {
        tens.record(answer(10, other, true, 1000, start + other * second));
        tens.record(answer(other, 10, true, 1000, start + (20 + other) * second));
    }
    QVERIFY(tens.next(zeros, true, start + 40 * second) == (Problem {2, 2}));
    // A fact missed 5 minutes ago is under the threshold: it comes before
    // any new fact; of two, the lower first (here with no spacing beyond
    // "never twice in a row": chooserSpacing checks that).
    MemorySettings unspaced;
    unspaced.spacingProblems = 1;
    ModelChooser misses(unspaced);
    misses.record(answer(3, 9, false, 4000, start));
    misses.record(answer(6, 8, false, 4000, start + 60 * second));
    misses.record(answer(10, 2, true, 1000, start + 120 * second));
    const qint64 now = start + 300 * second;
    const MemoryModel &model = misses.model();
    QVERIFY(model.activation(3, 9, now + 15 * second) < -0.8);
    QVERIFY(model.activation(6, 8, now + 15 * second) < -0.8);
    const Problem lowest
        = model.activation(3, 9, now + 15 * second) < model.activation(6, 8, now + 15 * second)
        ? Problem {3, 9}
        : Problem {6, 8};
    QVERIFY(misses.next(zeros, true, now) == lowest);
}

void MemoryModelTest::chooserSittingsAndNewFacts()
{
    testing::ScriptedRandom zeros;
    // Eight facts missed in a sitting an hour ago: all under the threshold
    // now. A new fact still comes every fourth problem; without that rule,
    // only once the seen facts are answered. (No spacing beyond "never
    // twice in a row", which would hold the seen facts back.)
    const auto newFacts = [&](MemorySettings settings) {
        settings.spacingProblems = 1;
        ModelChooser chooser(settings);
        const Problem seen[] = {{3, 4}, {4, 6}, {6, 7}, {7, 8}, {8, 9}, {6, 9}, {7, 9}, {8, 8}};
        for (int i = 0; i < 8; ++i)
            chooser.record(answer(seen[i].first, seen[i].second, false, 4000, start + i * 10 * second));
        std::vector<int> fresh;
        const qint64 now = start + 3600 * second;
        for (int i = 0; i < 8; ++i) {
            const Problem problem = chooser.next(zeros, true, now + i * 5 * second);
            if (chooser.model().answers(problem.first, problem.second) == 0)
                fresh.push_back(i);
            chooser.record(answer(problem.first, problem.second, true, 1000, now + i * 5 * second + second));
        }
        return fresh;
    };
    QCOMPARE(newFacts(MemorySettings {}), (std::vector<int> {0, 4}));
    MemorySettings noNew;
    noNew.newFactEvery = 0;
    QCOMPARE(newFacts(noNew), std::vector<int> {});

    // Answered right in this sitting, a fact is passed over while another
    // may come; after a pause of more than ten minutes it is asked again
    // (6 x 7, just asked, may not come twice in a row).
    MemorySettings one;
    one.newFactEvery = 0;
    one.spacingProblems = 1;
    ModelChooser chooser(one);
    chooser.record(answer(7, 8, true, 1000, start));
    chooser.record(answer(6, 7, true, 1000, start + 5 * second));
    const Problem sameSitting = chooser.next(zeros, true, start + 60 * second);
    QVERIFY(chooser.model().answers(sameSitting.first, sameSitting.second) == 0);
    const Problem nextSitting = chooser.next(zeros, true, start + 20 * 60 * second);
    QVERIFY(nextSitting == (Problem {7, 8}));
    // An answer whose time could not be read neither begins nor ends a
    // sitting: 7 x 8 is still passed over a minute later.
    ModelChooser unreadableTime(one);
    unreadableTime.record(answer(7, 8, true, 1000, start));
    Answer unreadable = answer(6, 7, true, 1000, start);
    unreadable.utcMs = Answer::unknownInstant;
    unreadableTime.record(unreadable);
    const Problem afterUnreadable = unreadableTime.next(zeros, true, start + 60 * second);
    QVERIFY(unreadableTime.model().answers(afterUnreadable.first, afterUnreadable.second) == 0);
}

void MemoryModelTest::chooserSpacing()
{
    // A miss comes back when the model puts it lowest under the chooser's
    // threshold 15 s ahead, and no sooner than the least spacing allows.
    // Here the other problems are new facts answered right at once, passed
    // over for the rest of the sitting, so the missed fact is the only seen
    // one left; one trace (a miss, half weight) of a fact never answered
    // is far under the threshold a minute on: it comes as soon as ten
    // other problems have come, and again after each miss.
    testing::ScriptedRandom zeros;
    const auto comesBack = [&](ModelChooser &chooser, bool missAgain) {
        chooser.record(answer(3, 9, false, 4000, start));
        std::vector<int> back;
        for (int i = 1; i <= 30; ++i) {
            const qint64 at = start + i * 5 * second;
            const Problem problem = chooser.next(zeros, true, at);
            const bool missed = problem == (Problem {3, 9});
            if (missed)
                back.push_back(i);
            chooser.record(answer(problem.first, problem.second, !(missed && missAgain), 1000, at + second));
        }
        return back;
    };
    ModelChooser returning;
    QCOMPARE(returning.model().settings().spacingProblems, 10);
    QCOMPARE(comesBack(returning, true), (std::vector<int> {11, 22}));
    // Answered right when it came back, it is not asked again in this
    // sitting while other facts may come.
    ModelChooser once;
    QCOMPARE(comesBack(once, false), (std::vector<int> {11}));

    // A slip on a strong memory: 7 x 8, answered right eight times in this
    // sitting, then missed, stays above the threshold for a while, so it
    // waits for the model, while 3 x 9, missed beside it, comes back as
    // soon as the spacing lets it. 7 x 8 comes only once the model puts it
    // under the threshold 15 s ahead.
    MemorySettings settings;
    ModelChooser slip(settings);
    qint64 at = start;
    for (int i = 0; i < 8; ++i, at += 20 * second)
        slip.record(answer(7, 8, true, 1200, at));
    slip.record(answer(7, 8, false, 4000, at));
    slip.record(answer(3, 9, false, 4000, at + 5 * second));
    at += 10 * second;
    int weakBack = -1;
    int strongBack = -1;
    for (int i = 0; i < 120 && strongBack < 0; ++i, at += 5 * second) {
        const double ahead = slip.model().activation(7, 8, at + 15 * second);
        const Problem problem = slip.next(zeros, true, at);
        if (problem == (Problem {3, 9}) && weakBack < 0)
            weakBack = i;
        if (problem == (Problem {7, 8})) {
            strongBack = i;
            QVERIFY2(ahead < settings.chooserThreshold, qPrintable(QString::number(ahead)));
        } else if (i >= 10 && problem == (Problem {3, 9})) {
            // 3 x 9 is lower, or 7 x 8 is still above the threshold.
            QVERIFY(slip.model().activation(3, 9, at + 15 * second) <= ahead);
        }
        slip.record(answer(problem.first, problem.second, true, 1000, at + second));
    }
    QCOMPARE(weakBack, 10); // ten other problems after its miss: 0 to 9
    QVERIFY2(strongBack > weakBack, qPrintable(QString::number(strongBack)));

    // A spacing longer than the facts allowed: never twice in a row still.
    MemorySettings wide;
    wide.spacingProblems = 500;
    ModelChooser spaced(wide);
    Problem previous {0, 0};
    for (int i = 0; i < 300; ++i) {
        const qint64 at = start + i * 5 * second;
        const Problem problem = spaced.next(zeros, true, at);
        QVERIFY(!(problem == previous));
        QVERIFY(problem.first >= 2 && problem.second >= 2);
        spaced.record(answer(problem.first, problem.second, i % 3 == 0, 2000, at + second));
        previous = problem;
    }
}

void MemoryModelTest::chooserNeverRepeatsAndKeepsOnesOut()
{
    // 600 problems, each answered wrong (so the fact just asked is the
    // lowest): never the same twice in a row, never a factor 1 with Remove
    // 1's on, and misses come back.
    testing::ScriptedRandom zeros;
    ModelChooser chooser;
    std::set<int> asked;
    Problem previous {0, 0};
    int returns = 0;
    for (int i = 0; i < 600; ++i) {
        const qint64 at = start + i * 5 * second;
        const Problem problem = chooser.next(zeros, true, at);
        QVERIFY(!(problem == previous));
        QVERIFY(problem.first >= 2 && problem.second >= 2);
        returns += asked.count(problem.first * 100 + problem.second) > 0;
        asked.insert(problem.first * 100 + problem.second);
        chooser.record(answer(problem.first, problem.second, false, 4000, at + 4 * second));
        previous = problem;
    }
    QVERIFY(returns > 300);
    // With factor 1 allowed, the first new fact may have a 1.
    ModelChooser ones;
    bool one = false;
    for (int i = 0; i < 40 && !one; ++i) {
        const Problem problem = ones.next(zeros, false, start + i * 5 * second);
        one = problem.first == 1 || problem.second == 1;
        ones.record(answer(problem.first, problem.second, true, 1000, start + i * 5 * second + 1000));
    }
    QVERIFY(one);
}

void MemoryModelTest::chooserWithNoNewFact()
{
    // Every fact 2 to 12 answered right three times, 9 x 7 once only: no
    // new fact, so the lowest 24-hour prediction, 9 x 7's, comes (or it
    // is under the threshold soon, which also brings it first).
    testing::ScriptedRandom zeros;
    ModelChooser chooser;
    qint64 at = start;
    for (int round = 0; round < 3; ++round) {
        for (qint16 first = 2; first <= 12; ++first) {
            for (qint16 second_ = 2; second_ <= 12; ++second_) {
                if (round > 0 && first == 9 && second_ == 7)
                    continue;
                chooser.record(answer(first, second_, true, 1000, at));
                at += second;
            }
        }
    }
    chooser.record(answer(2, 2, true, 1000, at));
    QVERIFY(chooser.next(zeros, true, at + 2 * second) == (Problem {9, 7}));
}

QTEST_GUILESS_MAIN(MemoryModelTest)
#include "tst_memory_model.moc"
