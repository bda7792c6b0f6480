// SPDX-License-Identifier: GPL-3.0-or-later
// The practice simulation: simulated children (tests/support/
// practice_simulation.cpp, where the learners and their sources are written
// out) practising the facts 2 x 2 to 12 x 12 ten minutes a day under six
// choosers of the next problem, with every learner's parameters moved by
// -50% and +50% and at a typing time of 2.2 s. For each learner row and
// chooser it prints the median problems and minutes until every fact has
// P(right within the child's fluency time) >= 0.9 at the start of a
// session, the child's true next-day recall after days 5, 10 and 20, and
// the calibration of the grid's "known"; then the model's cost per problem.
// Deterministic: the same seed set gives the same table.
//
//   bench_practice [children] [seeds A|B] [rows containing this text] [threads]
//   bench_practice calibrate [children]
//   bench_practice tune [children] [learner] [threshold,look-ahead,spacing ...] (seed set A)
//   bench_practice load      (the time to load 250,000 answers)
//
// The model's constants were set on the Leitner learner with seed set A
// only (`calibrate`); the table to report is seed set B (the default).
#include "practice/memory_model.h"
#include "practice_simulation.h"

#include <QDateTime>
#include <QTimeZone>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

// Runs one of four modes chosen by the first argument: the simulation table, a threshold
// calibration, a tuning run or a load timing. The simulation modes fill a RunSettings, pass it
// with a learner row and a list of choosers to simulation::runRow, and reduce the answer, indexed
// by chooser and then by child, to medians and means that figure and share turn into text. The
// order of simulation::allChoosers matters: the code takes the last entry as the model and the
// first as uniform. The functions share only the two seeds, and each mode builds its own settings.
constexpr std::uint64_t seedsA = 20261216;
constexpr std::uint64_t seedsB = 20270117;

// A median that was not reached is printed as a lower bound: 412.4 gives "412" when reached and
// ">412" when not.
std::string figure(const simulation::Median &median)
{
    char text[32];
    std::snprintf(text, sizeof text, "%s%.0f", median.reached ? "" : ">", median.value);
    return text;
}

// A negative value means there is nothing to show and becomes a dash, so it can't be read as a
// share of zero, which prints as "0.000".
std::string share(double value)
{
    if (value < 0)
        return "-";
    char text[16];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

// hardware_concurrency may return 0 where the number is unknown; the clamp turns that into 1
// thread, and 16 into 6.
int defaultThreads()
{
    return int(std::clamp(std::thread::hardware_concurrency(), 1u, 6u));
}

// The lowest mastery threshold at which the calibration on the Leitner
// learner, seed set A, is at least 0.92.
int calibrate(int children)
{
    // Taken by position: the order of simulation::rows() decides which learner is calibrated, so
    // its first row has to stay the Leitner one.
    const simulation::Row row = simulation::rows().front();
    std::printf(
        "Calibration of the mastery threshold: %s %s, seed set A (%llu), %d children, model chooser\n",
        row.model.c_str(), row.change.c_str(), static_cast<unsigned long long>(seedsA), children);
    std::printf("%9s | %11s %8s | %8s\n", "threshold", "calibration", "measured", "all known, day");
    // Tries 21 thresholds, -2.0 to 0. A step of 0.1 is not exact in binary and the sum drifts, so
    // the bound lies a little above 0 to keep the last one in.
    for (double threshold = -2.0; threshold <= 0.01; threshold += 0.1) {
        simulation::RunSettings settings;
        settings.memory.masteryThreshold = threshold;
        const auto results = simulation::runRow(row, {simulation::ChooserKind::Model}, seedsA, children,
                                                settings, defaultThreads());
        int measured = 0;
        const double calibration = simulation::meanCalibration(results[0], &measured);
        std::vector<int> days;
        // A child without a calibration day counts as day 999 and sorts last. With 100 children
        // the median below is index 50, so it shows 999 once 50 of them have no such day.
        for (const auto &result : results[0])
            days.push_back(result.calibrationDay >= 0 ? result.calibrationDay : 999);
        std::sort(days.begin(), days.end());
        std::printf("%9.2f | %11s %5d/%-3d | %8d\n", threshold, share(calibration).c_str(), measured,
                    children, days[days.size() / 2]);
        // Shows each line as soon as its run ends, even when the output goes to a pipe or a file
        // and would be buffered.
        std::fflush(stdout);
    }
    return 0;
}

// The chooser's own choices tried on the tuning learner (Leitner,
// published) and seed set A only: the threshold of rule 1, the look-ahead
// and the least spacing of repeats, each variant against the other
// choosers' medians on the same children.
int tune(int children, const char *only, const std::vector<std::string> &given)
{
    std::vector<simulation::Row> tuning;
    // A name that matches no row leaves the list empty, and the run then ends with status 0 and
    // prints nothing.
    for (const simulation::Row &row : simulation::rows()) {
        // A learner by name (its published row), or one row by its name
        // and change ("ACT-R c -50%"), for a look at a mechanism: the
        // choices themselves are set on the Leitner learner only.
        if ((row.change == "published"
             && (only ? row.model == only : row.kind == simulation::LearnerKind::Leitner))
            || (only && row.model + " " + row.change == only))
            tuning.push_back(row);
    }
    // One setting of the chooser to try. The fields from missSpacing on start from the model's own
    // constants, so a variant that gives only the first three changes nothing else.
    struct Variant
    {
        double threshold;
        double lookAhead;
        int spacing;
        int missSpacing = practice::memory::missSpacing;
        // This and the other switches are int rather than bool because sscanf's %d writes an int;
        // they become bool when copied into the settings.
        int missFirst = practice::memory::missFirst;
        double missWeight = practice::memory::missWeight;
        int knownAfterMissDay = practice::memory::knownAfterMissDay;
        int onceASitting = practice::memory::onceASitting;
        int newFactEvery = practice::memory::newFactEvery;
    };
    // Not a full grid: a look-ahead of 15 s is tried with most spacings, and 60 s with three pairs
    // of threshold and spacing only.
    const Variant variants[] = {
        {-0.8, 15, 1},  {-0.8, 15, 5}, {-0.8, 15, 10}, {-1.2, 15, 1},  {-1.2, 15, 5},
        {-1.2, 15, 10}, {-1.6, 15, 1}, {-1.6, 15, 5},  {-1.6, 15, 10}, {-2.0, 15, 5},
        {-2.0, 15, 10}, {-1.2, 60, 5}, {-1.6, 60, 10}, {-0.8, 60, 10},
    };
    std::vector<Variant> tried(std::begin(variants), std::end(variants));
    // Variants from the command line replace the built-in list instead of adding to it.
    if (!given.empty())
        tried.clear();
    for (const std::string &text : given) {
        Variant variant {};
        // sscanf stops at the first field it can't read and returns how many it filled.
        // "-1.2,15,5,3" fills four: missSpacing becomes 3 and the later fields keep their
        // defaults. A text with fewer than three numbers is skipped. The order here is the order
        // on the command line.
        if (std::sscanf(text.c_str(), "%lf,%lf,%d,%d,%d,%lf,%d,%d,%d", &variant.threshold, &variant.lookAhead,
                        &variant.spacing, &variant.missSpacing, &variant.missFirst, &variant.missWeight,
                        &variant.knownAfterMissDay, &variant.onceASitting, &variant.newFactEvery)
            >= 3)
            tried.push_back(variant);
    }
    for (const simulation::Row &row : tuning) {
        std::printf("Tuning on %s %s, seed set A (%llu), %d children\n", row.model.c_str(),
                    row.change.c_str(), static_cast<unsigned long long>(seedsA), children);
        simulation::RunSettings settings;
        // Leaves out the last chooser, the model, which is run once for each variant below.
        std::vector<simulation::ChooserKind> others(std::begin(simulation::allChoosers),
                                                    std::end(simulation::allChoosers) - 1);
        // Must run before the loop below, which changes the same settings object.
        const auto baseline = simulation::runRow(row, others, seedsA, children, settings, defaultThreads());
        for (size_t c = 0; c < others.size(); ++c)
            std::printf("  %-14s problems %s\n", simulation::chooserName(others[c]),
                        figure(simulation::medianProblems(baseline[c])).c_str());
        for (const Variant &variant : tried) {
            // Each pass sets all nine values, so nothing is carried over from the variant before.
            // A field added to Variant has to be copied here as well.
            settings.memory.chooserThreshold = variant.threshold;
            settings.memory.lookAheadSeconds = variant.lookAhead;
            settings.memory.spacingProblems = variant.spacing;
            settings.memory.missSpacing = variant.missSpacing;
            settings.memory.missFirst = variant.missFirst != 0;
            settings.memory.missWeight = variant.missWeight;
            settings.memory.knownAfterMissDay = variant.knownAfterMissDay != 0;
            settings.memory.onceASitting = variant.onceASitting != 0;
            settings.memory.newFactEvery = variant.newFactEvery;
            const auto results = simulation::runRow(row, {simulation::ChooserKind::Model}, seedsA, children,
                                                    settings, defaultThreads());
            int measured = 0;
            const double calibration = simulation::meanCalibration(results[0], &measured);
            long long answers = 0;
            long long sessions = 0;
            for (const auto &result : results[0]) {
                answers += result.answers;
                sessions += result.sessions;
            }
            // The recall indexes 0 and 1 are the days 5 and 10 of the heading. The last figure is
            // the mean number of answers in a session; the maximum with 1 avoids a division by
            // zero.
            std::printf(
                "  model threshold %5.2f look-ahead %3.0f s spacing %2d miss spacing %d%s miss weight "
                "%.2f%s%s new every %d | "
                "problems %8s | d5 %s d10 %s | calib. %s (%d) | %.1f a session\n",
                variant.threshold, variant.lookAhead, variant.spacing, variant.missSpacing,
                variant.missFirst ? " first" : "", variant.missWeight,
                variant.knownAfterMissDay ? " known after miss day" : "",
                variant.onceASitting ? " once a sitting" : "", variant.newFactEvery,
                figure(simulation::medianProblems(results[0])).c_str(),
                share(simulation::meanRecall(results[0], 0)).c_str(),
                share(simulation::meanRecall(results[0], 1)).c_str(), share(calibration).c_str(), measured,
                double(answers) / double(std::max(1LL, sessions)));
            std::fflush(stdout);
        }
    }
    return 0;
}

// Loads a history of 250,000 answers (three years of daily practice, some
// 1,700 a fact) into the model, as at login; the median of five loads.
void timeLoad()
{
    std::vector<practice::Answer> answers;
    // The fixed seed and the plain remainders give the same history on every platform; the
    // standard's distributions may differ between libraries.
    std::mt19937_64 random(7);
    const qint64 origin = QDateTime(QDate(2024, 1, 1), QTime(16, 0), QTimeZone::utc()).toMSecsSinceEpoch();
    constexpr int total = 250'000;
    // 250,000 / 228 makes 1,097 days, the last with 112 answers. At 2.6 s apart, a day's 228
    // answers take just under ten minutes.
    constexpr int perDay = 228;
    for (int i = 0; i < total; ++i) {
        practice::Answer answer;
        answer.first = qint16(1 + random() % 12);
        answer.second = qint16(1 + random() % 12);
        answer.right = random() % 10 != 0;
        answer.milliseconds = qint64(1200 + random() % 3000);
        // Answer 228 has quotient 1 and remainder 0, so it opens the second day at 16:00. The
        // casts come before the multiplication because 1,096 days in milliseconds do not fit in an
        // int. The times only rise, so the history is in order.
        answer.utcMs = origin + qint64(i / perDay) * 86'400'000 + qint64(i % perDay) * 2600;
        // Taken in UTC, so the dates do not depend on the time zone of the computer that runs the
        // benchmark.
        answer.localDate = QDateTime::fromMSecsSinceEpoch(answer.utcMs, QTimeZone::utc()).date();
        answers.push_back(answer);
    }
    std::vector<double> times;
    // The same model takes all five loads; only the load itself is inside the timed span, not the
    // making of the answers.
    practice::MemoryModel model;
    for (int run = 0; run < 5; ++run) {
        const auto begin = std::chrono::steady_clock::now();
        model.load(answers);
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
    }
    std::sort(times.begin(), times.end());
    // Index 2 is the middle of the five sorted times. 500 ms would be 1000 * 500 / 250,000 = 2.00
    // us an answer.
    std::printf("Model: %d answers loaded in %.0f ms (median of 5; %.2f us an answer).\n", total, times[2],
                1000 * times[2] / total);
}

} // namespace

int main(int argc, char **argv)
{
    // The mode words are tested before the first argument is read as a number, since atoi would
    // turn them into 0.
    if (argc > 1 && std::strcmp(argv[1], "load") == 0) {
        timeLoad();
        return 0;
    }
    // An empty learner argument counts as none, so variants can be given with the default learner.
    // The variants start at the fifth element of argv; the minimum with argc makes the list empty
    // when there are fewer.
    if (argc > 1 && std::strcmp(argv[1], "tune") == 0)
        return tune(argc > 2 ? std::atoi(argv[2]) : 24, argc > 3 && argv[3][0] ? argv[3] : nullptr,
                    std::vector<std::string>(argv + std::min(argc, 4), argv + argc));
    if (argc > 1 && std::strcmp(argv[1], "calibrate") == 0)
        return calibrate(argc > 2 ? std::atoi(argv[2]) : 100);
    const int children = argc > 1 ? std::atoi(argv[1]) : 100;
    // Only an exact "A" selects seed set A; any other text, "a" included, runs set B.
    const bool setA = argc > 2 && std::strcmp(argv[2], "A") == 0;
    const std::uint64_t seed = setA ? seedsA : seedsB;
    // An empty text means no filter, so the number of threads can be given while all rows run.
    const char *only = argc > 3 && argv[3][0] ? argv[3] : nullptr;
    const int threads = argc > 4 ? std::max(1, std::atoi(argv[4])) : defaultThreads();
    // atoi gives 0 for a word, so a mistyped mode ends here with the usage text and status 2.
    if (children < 1) {
        std::fprintf(stderr,
                     "usage: bench_practice [children] [A|B] [rows] [threads] | calibrate [children]\n");
        return 2;
    }

    simulation::RunSettings settings;
    std::printf(
        "Practice simulation: %d children per row, seed set %s (%llu), 10-minute sessions once a day,\n"
        "facts 2-12, at most %d days. problems, minutes: medians until every fact has P(right within\n"
        "the child's fluency time) >= 0.9 at a session's start (\">N\": not reached by half the children\n"
        "or more, N done by then). recall d5/d10/d20: the child's true mean P(recall) the next day.\n"
        "calib.: the share of the facts recalled the next day when the grid first shows all known\n"
        "(mean over the children who got there; n of them). k.rec., known: at the end of the run, the\n"
        "share of the facts the grid shows known that the child recalls then, and their mean number;\n"
        "fluent: then, the median sum over the facts of P(right within the fluency time).\n"
        "vs best: model / best other chooser.\n\n",
        children, setA ? "A" : "B", static_cast<unsigned long long>(seed), settings.days);
    // The column widths have to match those of the row's printf in the loop below.
    std::printf("%-8s %-13s %-14s | %8s %7s | %6s %6s %6s | %6s %4s | %6s %5s %6s | %s\n", "learner",
                "parameters", "chooser", "problems", "minutes", "d5", "d10", "d20", "calib.", "n", "k.rec.",
                "known", "fluent", "ratio");

    std::vector<simulation::ChooserKind> choosers(std::begin(simulation::allChoosers),
                                                  std::end(simulation::allChoosers));
    // Setting the variable is enough, whatever its value. With the model alone, no other chooser
    // is left to compare with: the ratio column says "others not reached" or "not reached", and no
    // row counts towards the goal.
    if (std::getenv("SIMULATION_TRACE"))
        choosers = {simulation::ChooserKind::Model};
    const auto started = std::chrono::steady_clock::now();
    double modelSeconds = 0;
    long long modelCalls = 0;
    long long answers = 0;
    long long sessions = 0;
    int goalRows = 0;
    int goalMet = 0;
    for (const simulation::Row &row : simulation::rows()) {
        // Matches any part of "learner change", so "-50%" picks each row with that change. Skipped
        // rows do not count in goalRows.
        if (only && (row.model + " " + row.change).find(only) == std::string::npos)
            continue;
        const auto results = simulation::runRow(row, choosers, seed, children, settings, threads);
        std::vector<simulation::Median> problems;
        for (size_t c = 0; c < choosers.size(); ++c)
            problems.push_back(simulation::medianProblems(results[c]));
        // References into the vector, valid because it is complete by now; a later push_back could
        // move its elements.
        const simulation::Median &model = problems.back();
        const simulation::Median &uniform = problems.front();
        // Starts as not reached and larger than any real count, so the first chooser compared
        // replaces it.
        simulation::Median best {1e18, false};
        for (size_t c = 0; c + 1 < choosers.size(); ++c) {
            // A reached median beats one that was not reached, whatever the numbers; between two
            // of the same kind the smaller wins. Not reached at 300, then reached at 900, then
            // reached at 700 makes best 300, 900 and finally 700.
            if ((problems[c].reached && (!best.reached || problems[c].value < best.value))
                || (!best.reached && !problems[c].reached && problems[c].value < best.value))
                best = problems[c];
        }
        for (size_t c = 0; c < choosers.size(); ++c) {
            int measured = 0;
            const double calibration = simulation::meanCalibration(results[c], &measured);
            int known = 0;
            const double knownRecall = simulation::knownRecallAtEnd(results[c], &known);
            char ratio[48] = "";
            if (choosers[c] == simulation::ChooserKind::Model) {
                // A model median of 330 against 400 and 500 prints 82.5% and 66.0%. If uniform did
                // not reach the goal, its number is only a lower bound, so the true ratio is
                // smaller, hence the "<".
                if (model.reached && best.reached)
                    std::snprintf(ratio, sizeof ratio, "vs best %.1f%%, vs uniform %s%.1f%%",
                                  100 * model.value / best.value, uniform.reached ? "" : "<",
                                  100 * model.value / uniform.value);
                else if (model.reached)
                    std::snprintf(ratio, sizeof ratio, "others not reached");
                else
                    std::snprintf(ratio, sizeof ratio, "not reached");
            }
            std::printf("%-8s %-13s %-14s | %8s %7s | %6s %6s %6s | %6s %4d | %6s %5.1f %6.1f | %s\n",
                        row.model.c_str(), row.change.c_str(), simulation::chooserName(choosers[c]),
                        figure(problems[c]).c_str(), figure(simulation::medianMinutes(results[c])).c_str(),
                        share(simulation::meanRecall(results[c], 0)).c_str(),
                        share(simulation::meanRecall(results[c], 1)).c_str(),
                        share(simulation::meanRecall(results[c], 2)).c_str(), share(calibration).c_str(),
                        measured, share(knownRecall).c_str(), double(known) / children,
                        simulation::medianFluentAtEnd(results[c]), ratio);
            // Added up over all choosers run, so the problems a session printed at the end are not
            // the model's alone.
            for (const auto &result : results[c]) {
                modelSeconds += result.modelSeconds;
                modelCalls += result.modelCalls;
                answers += result.answers;
                sessions += result.sessions;
            }
        }
        ++goalRows;
        // Adds 1 or 0. With best at 400 the model needs 340 or fewer: 330 passes, unless uniform
        // reached the goal with less than 330. A row where no other chooser reached the goal is
        // not counted as met.
        goalMet += model.reached && best.reached && model.value <= 0.85 * best.value
            && (!uniform.reached || model.value <= uniform.value);
        std::printf("\n");
        std::fflush(stdout);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("Goal (model at least 15%% fewer problems than the best other chooser, never more than\n"
                "uniform) met in %d of %d rows. %.1f problems a session. %.1f s in all, %d threads.\n",
                goalMet, goalRows, double(answers) / double(std::max(1LL, sessions)), seconds, threads);
    // The maximum with 1 covers a filter that matched no row, where both sums are 0.
    std::printf("Model: %.2f us per problem (choice and answer), %lld problems.\n",
                1e6 * modelSeconds / double(std::max(1LL, modelCalls)), modelCalls);
    // Comes after the total time was taken, so the load is not part of it.
    timeLoad();
    return 0;
}
