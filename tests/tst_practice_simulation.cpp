// SPDX-License-Identifier: GPL-3.0-or-later
// The practice simulation in small: 20 children, 20 days, fixed seeds, no
// timing. The memory model's chooser must never need more problems than the
// design's uniform choice, nor more than a deck with returns under the
// child-like learner (where no chooser gets there in 20 days: no fewer
// facts fluent at the end), and what the grid calls known must be recalled
// the next day.
#include "practice_simulation.h"

#include <QTest>

using simulation::ChooserKind;

Q_DECLARE_METATYPE(simulation::Row)

namespace {

constexpr int childCount = 20;
constexpr std::uint64_t seed = 20270117;

// Whether `model` needed more problems than `other` to the endpoint: not
// reached where the other was, or reached later. Neither reached within
// the days says nothing.
bool needsMore(const simulation::Median &model, const simulation::Median &other)
{
    if (!model.reached)
        return other.reached;
    return other.reached && model.value > other.value;
}

} // namespace

class PracticeSimulationTest : public QObject
{
    Q_OBJECT

private slots:
    void modelAgainstOthers_data();
    void modelAgainstOthers();
};

void PracticeSimulationTest::modelAgainstOthers_data()
{
    QTest::addColumn<simulation::Row>("row");
    for (const simulation::Row &row : simulation::rows()) {
        if (row.change == "published")
            QTest::newRow(row.model.c_str()) << row;
    }
}

void PracticeSimulationTest::modelAgainstOthers()
{
    QFETCH(simulation::Row, row);
    simulation::RunSettings settings;
    settings.days = 20;
    const std::vector<ChooserKind> choosers
        = {ChooserKind::Uniform, ChooserKind::DeckWithReturns, ChooserKind::Model};
    const auto results = simulation::runRow(row, choosers, seed, childCount, settings, 4);
    const simulation::Median uniform = simulation::medianProblems(results[0]);
    const simulation::Median returns = simulation::medianProblems(results[1]);
    const simulation::Median model = simulation::medianProblems(results[2]);
    const double uniformFluent = simulation::medianFluentAtEnd(results[0]);
    const double returnsFluent = simulation::medianFluentAtEnd(results[1]);
    const double modelFluent = simulation::medianFluentAtEnd(results[2]);
    qInfo(
        "%s: problems uniform %s%.0f, deck with returns %s%.0f, model %s%.0f; facts fluent at the end %.1f, "
        "%.1f, %.1f",
        row.model.c_str(), uniform.reached ? "" : ">", uniform.value, returns.reached ? "" : ">",
        returns.value, model.reached ? "" : ">", model.value, uniformFluent, returnsFluent, modelFluent);
    QVERIFY(!needsMore(model, uniform));
    if (row.kind == simulation::LearnerKind::Child)
        QVERIFY(!needsMore(model, returns));
    // Under ACT-R and the child no chooser reaches the endpoint in 20 days
    // (nor in 60, with these learners' published values), so the problems
    // say nothing there (no fact at all has P(right within the fluency
    // time) >= 0.9 after 20 days, whatever the chooser). What can be
    // checked is the progress towards it: the facts the child would answer
    // fluently the day after the last, no fewer than under the other
    // chooser.
    if (!model.reached && !uniform.reached)
        QVERIFY(modelFluent >= uniformFluent);
    if (row.kind == simulation::LearnerKind::Child && !model.reached && !returns.reached)
        QVERIFY(modelFluent >= returnsFluent);
    // When the grid showed every fact known, the facts were recalled the
    // next day; within 20 days that moment may not come (it does not under
    // ACT-R and the child), so also: the facts the grid shows known after
    // the last day are recalled the next day.
    int measured = 0;
    const double calibration = simulation::meanCalibration(results[2], &measured);
    int known = 0;
    const double knownRecall = simulation::knownRecallAtEnd(results[2], &known);
    qInfo("%s: calibration %.3f over %d children; %d facts known at the end, recalled %.3f",
          row.model.c_str(), calibration, measured, known, knownRecall);
    // A calibration over a child or two is luck: it counts from a quarter
    // of the children on.
    if (measured >= childCount / 4)
        QVERIFY(calibration >= 0.85);
    QVERIFY(known >= childCount * 50);
    QVERIFY(knownRecall >= 0.85);
}

QTEST_GUILESS_MAIN(PracticeSimulationTest)
#include "tst_practice_simulation.moc"
