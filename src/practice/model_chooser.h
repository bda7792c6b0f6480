// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "memory_model.h"
#include "scheduler.h"

#include <QtGlobal>

#include <array>
#include <limits>
#include <vector>

namespace platform {
class RandomSource;
}

namespace practice {

// Chooses the next random problem by the memory model of the child, after
// van Rijn et al.'s (2009) adaptive fact learning system, in the order of
// these rules (memory_parameters.h gives the values and why):
// 0. only with MemorySettings::missFirst (off: memory_parameters.h says
//    why): of the facts missed in this sitting, the one whose activation
//    15 s ahead falls lowest under the chooser's threshold;
// 1. of the facts answered before and not yet answered right in this
//    sitting, the one whose activation 15 s ahead falls lowest under the
//    chooser's threshold (the activation at which the answer comes within
//    the fluency time) comes first. This is how a miss comes back: it is
//    evidence of a weak memory (the fit of alpha takes it as a slow
//    answer, and its trace is a lighter one), so a missed fact falls under
//    the threshold soon, a slip on a strong memory later;
// 2. when every such fact is above it, or when memory::newFactEvery
//    problems have come since the last new fact, a fact never answered,
//    the easiest first (MemoryModel::difficulty; among equally easy ones,
//    drawn);
// 3. when no fact is new, the one whose 24-hour prediction is lowest: facts
//    then come back on later days, at growing intervals.
// Never the fact just asked (none twice in a row), nor one asked within the
// last memory::spacingProblems problems (with MemorySettings::missSpacing,
// that many for a fact missed in the sitting) while another fact may
// come, and with Remove 1's on only the factors 2 to 12. A pause of
// memory::sessionPauseSeconds begins a new sitting. A slow right answer
// raises the fact's alpha (it is evidence of a weak memory), so it comes
// back sooner. Every answer feeds the model, wherever the
// problem came from.
//
// The shape of Scheduler, so that the window's glue can take either; it
// takes the answers themselves, with their instants, instead of summaries.
class ModelChooser
{
public:
    explicit ModelChooser(const MemorySettings &settings = {});

    // Forgets everything; then every answer in turn (a history, in time
    // order). An empty history leaves every fact new.
    void clear();
    void load(const std::vector<Answer> &answers);
    // The same, from a model already fed with those answers, whose
    // settings it takes.
    void load(const MemoryModel &model);

    // The next problem at the instant `nowUtcMs`; at most one draw from
    // `random`, for a tie among new facts.
    Problem next(platform::RandomSource &random, bool removeOnes, qint64 nowUtcMs);

    // One counted answer, from wherever its problem came.
    void record(const Answer &answer);

    const MemoryModel &model() const { return m_model; }

private:
    static constexpr int factCount = MemoryModel::highest * MemoryModel::highest;
    // The psychological time until which a fact's activation stays at or
    // above the retrieval threshold, without more practice.
    double safeUntil(int fact);
    // The rules below, with at least `spacing` other problems between two
    // askings of a fact; -1 when every allowed fact is too recent.
    int choose(platform::RandomSource &random, bool removeOnes, qint64 nowUtcMs, int spacing);
    void changed(int fact);
    // Forgets what was asked when (not the model).
    void forgetAsked();
    // Forgets the facts answered right in the sitting, and the misses due
    // back, when `utcMs` comes after a pause since its latest answer.
    void newSittingAt(qint64 utcMs);

    MemoryModel m_model;
    int m_previous = -1; // the fact asked last
    long long m_asked = 0; // answers recorded
    std::array<long long, factCount> m_askedAt {}; // m_asked after each fact's latest answer
    // The facts whose latest answer, within the present sitting, was a miss.
    std::array<bool, factCount> m_missedThisSitting {};
    // The facts answered right within the present sitting, and the latest
    // answer's instant (UTC ms): a pause of memory::sessionPauseSeconds
    // starts a new sitting.
    static constexpr qint64 noInstant = std::numeric_limits<qint64>::min();
    std::array<bool, factCount> m_rightThisSitting {};
    qint64 m_sittingLast = noInstant;
    long long m_newAt = 0; // m_asked when a new fact last came
    // Kept so that a choice need not sum every trace of every fact: a fact
    // known to stay above the threshold past the look-ahead is passed over
    // by rule 1; the 24-hour predictions of rule 3 are brought up to date
    // each minute of the child's time, and at once for the facts whose
    // traces changed.
    std::array<double, factCount> m_safeUntil {};
    std::array<double, factCount> m_tomorrow {};
    std::array<bool, factCount> m_safeKnown {};
    std::array<bool, factCount> m_tomorrowKnown {};
    double m_tomorrowAt = -1;
};

} // namespace practice
