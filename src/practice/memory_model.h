// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fact_summary.h"
#include "memory_parameters.h"

#include <QDate>
#include <QtGlobal>

#include <array>
#include <limits>
#include <optional>
#include <vector>

namespace practice {

// One counted answer as the history keeps it, in the order given.
struct Answer
{
    // The instant of an answer whose stored time could not be read.
    static constexpr qint64 unknownInstant = std::numeric_limits<qint64>::min();

    qint16 first = 0;
    qint16 second = 0;
    bool right = false;
    qint64 milliseconds = 0; // the time taken to answer
    qint64 utcMs = unknownInstant; // when it was given, milliseconds since the epoch (UTC)
    QDate localDate; // the day it was given on, in the player's own time zone
};

// What the model may be told apart from its published constants: the
// simulation's calibration sets the threshold of "known" and tries the
// chooser's own choices (memory_parameters.h gives the values in use and
// why), and the tests switch the fit of alpha off to check the equations on
// their own.
struct MemorySettings
{
    double masteryThreshold = memory::masteryThreshold;
    bool fitAlpha = true;
    // ModelChooser's: the activation under which a seen fact is asked
    // again within a session, how far ahead it looks, and how many other
    // problems come at least between two askings of one fact.
    double chooserThreshold = memory::chooserThreshold;
    double lookAheadSeconds = memory::lookAheadSeconds;
    int spacingProblems = memory::spacingProblems;
    // A fact missed in the present sitting (its latest answer wrong) needs
    // only this many other problems before it may come again, instead of
    // spacingProblems (0: the same as every fact); with missFirst, such a
    // fact under the threshold at the look-ahead comes before the other
    // seen facts. When it comes is the model's: only once it is under the
    // threshold.
    int missSpacing = memory::missSpacing;
    bool missFirst = memory::missFirst;
    // The weight of the trace a miss (with its correction) lays down.
    double missWeight = memory::missWeight;
    // "Known" also asks for a right answer on a later day than the last
    // miss.
    bool knownAfterMissDay = memory::knownAfterMissDay;
    // Rule 1 of ModelChooser passes over a fact answered right within the
    // present sitting; and a new fact comes at least every this many
    // problems while there are any (0: only when rule 1 finds nothing).
    bool onceASitting = memory::onceASitting;
    int newFactEvery = memory::newFactEvery;
};

// A model of one child's memory of the facts 1 x 1 to 12 x 12 (7 x 8 and
// 8 x 7 are two facts), fed with the child's answers one at a time, in
// time order, across days. For each fact:
// - the activation m(t) = ln sum_i w_i (t - t_i)^-d_i over the fact's
//   traces, with d_i = c e^m(t_i) + alpha frozen when trace i is laid down
//   (Pavlik & Anderson 2005); an answer lays down a trace of weight 1 on its
//   fact and one of weight 1/2 on the commuted fact;
// - P(recall) = 1 / (1 + e^((tau - m) / s)) and the expected response time
//   F e^-m + T0, T0 the child's own reading and typing time;
// - alpha from a prior by the fact's difficulty, fitted after each answer
//   from the third on (van Rijn et al. 2009).
// Time t is the child's "psychological" time: the real time within a
// session, and the time between sessions at h = 0.025 of its length.
//
// Answers with an unreadable time or date, or factors outside 1 to 12, are
// evidence of nothing and are left out. An answer timed before the latest
// one (the clock was put back) counts as given at the latest one; so does a
// question about a moment before it. Each answer costs a few microseconds;
// the model holds some 90 kB whatever the length of the history.
class MemoryModel
{
public:
    static constexpr int highest = 12;

    explicit MemoryModel(const MemorySettings &settings = {});

    // Forgets every answer: every fact never asked.
    void clear();
    // clear(), then add() each answer in turn.
    void load(const std::vector<Answer> &answers);
    // Takes one answer, the latest.
    void add(const Answer &answer);

    // The facts' difficulty, from 0 (1 x n, 10 x n) to 10 (7 x 8), which
    // sets the prior of alpha and the order in which new facts come.
    // The order is that of the problem-size effect for the tables 2 to 9
    // (Campbell & Graham 1985, "Mental multiplication skill: structure,
    // process, and acquisition", Canadian Journal of Psychology 39, 338-366:
    // errors and times grow with the factors, most of all in the 6s, 7s
    // and 8s, ties being easier), with the tables a rule answers (1s, 10s)
    // and those with a pattern (2s, 5s, 11s; 1 when both factors have one,
    // else 2) easiest, and the 12s, which that study left out, ranked with
    // the 9s. 0 outside 1 to 12.
    static int difficulty(qint16 first, qint16 second);
    // The starting alpha of a fact: alphaEasiest to alphaHardest by
    // difficulty.
    static double priorAlpha(qint16 first, qint16 second);

    // The fact's own answers taken (not counting those to its commuted
    // fact); 0 outside 1 to 12.
    int answers(qint16 first, qint16 second) const;
    double alpha(qint16 first, qint16 second) const;
    // The activation at the instant `utcMs` (-infinity for a fact with no
    // trace), and the interval the exact sum lies in: the older traces are
    // folded into one term, which is exact for one trace and otherwise lies
    // between the values it would have with all of them at the oldest age
    // and the largest decay, and all of them at the newest age and the
    // smallest decay.
    double activation(qint16 first, qint16 second, qint64 utcMs) const;
    std::pair<double, double> activationBounds(qint16 first, qint16 second, qint64 utcMs) const;
    double recallChance(qint16 first, qint16 second, qint64 utcMs) const;
    // The response time the model expects, seconds.
    double expectedSeconds(qint16 first, qint16 second, qint64 utcMs) const;
    // The child's reading and typing time T0 for an answer of this many
    // digits (1 to 3), and the fluency time of a fact: T0 for its answer
    // plus fluencyMarginSeconds.
    double typingSeconds(int digits) const;
    double fluencySeconds(qint16 first, qint16 second) const;
    // The time the model gives a retrieval at the threshold, T0 + F e^-tau:
    // a right answer slower than this was worked out, not recalled.
    double ceilingSeconds(qint16 first, qint16 second) const;

    // The fact's state at `nowUtcMs`, in the order of these rules:
    // - NotYetAsked: no answer of its own;
    // - NeedsPractice: the last answer wrong, or P(recall) now below 0.5;
    // - Known: the activation predicted 24 hours after now at or above the
    //   mastery threshold, and right answers on two different days or more,
    //   the latest on a later day than the latest miss;
    // - Learning: the rest.
    FactState state(qint16 first, qint16 second, qint64 nowUtcMs) const;
    // Until when a fact known now stays known without more practice: the
    // first instant at which its 24-hour prediction falls below the
    // threshold (to the second, at most ten years on). None when it is not
    // known now.
    std::optional<qint64> knownUntil(qint16 first, qint16 second, qint64 nowUtcMs) const;
    // The chance that the fact is recalled 24 hours after now, without more
    // practice: P(recall) of the 24-hour prediction; 0 for a fact never met.
    double confidenceTomorrow(qint16 first, qint16 second, qint64 nowUtcMs) const;

    // The child's psychological time, seconds, at a real instant (never
    // before the latest answer's).
    double psychologicalAt(qint64 utcMs) const;
    // The instant of the latest answer taken; unknownInstant before any.
    qint64 latestInstant() const { return m_lastInstant; }
    // The activation of a fact by its index (first - 1) * 12 + second - 1 at
    // a psychological time: the chooser's inner loop.
    double activationAt(int fact, double psychological) const;
    static int index(qint16 first, qint16 second);
    static bool inRange(qint16 first, qint16 second);

    const MemorySettings &settings() const { return m_settings; }

private:
    struct Trace
    {
        double at = 0; // psychological seconds
        double weight = 1;
        double decay = 0;
        // The answer's time counted in the fit, seconds; below 0 for a
        // trace laid down by the commuted fact.
        double seconds = -1;
    };
    // The older traces, folded: their total weight, the first and last of
    // their times, and their decays' weighted mean and range.
    struct Folded
    {
        double weight = 0;
        double first = 0;
        double last = 0;
        double decay = 0;
        double decayLeast = 0;
        double decayMost = 0;
    };
    struct Fact
    {
        std::array<Trace, memory::exactTraces> traces {}; // oldest first
        int traceCount = 0;
        Folded folded;
        double alpha = 0;
        int answers = 0;
        bool lastRight = false;
        QDate firstRightDay;
        bool rightOnTwoDays = false;
        QDate lastRightDay;
        QDate lastMissDay;
    };
    struct Typing
    {
        std::array<double, memory::typingSample> seconds {};
        int count = 0; // answers taken, the latest at (count - 1) % typingSample
        double estimate = 0;
    };
    static constexpr int factCount = highest * highest;

    static double foldedSum(const Folded &folded, double at);
    static double recentSum(const Fact &fact, double at, int before);
    double sum(const Fact &fact, double at) const;
    void layTrace(Fact &fact, double at, double weight, double seconds);
    void fit(Fact &fact, double t0);
    double ceilingSeconds(double t0) const;
    static int digits(qint16 first, qint16 second);
    bool knownAt(const Fact &fact, qint64 nowUtcMs) const;

    MemorySettings m_settings;
    std::array<Fact, factCount> m_facts;
    std::array<Typing, 3> m_typing;
    qint64 m_lastInstant = Answer::unknownInstant;
    double m_lastPsychological = 0;
};

} // namespace practice
