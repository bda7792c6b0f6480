// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// Every number the practice rules use, in one place, each with where its
// value comes from.
namespace practice::parameters {

// --- The fact states the Progress window shows -----------------------------

// A right answer counts as fast below this many milliseconds: "known" asks
// for the last three answers right, each in under 3 s.
inline constexpr qint64 fastMilliseconds = 3000;
// "Known" also asks for the last answer less than 30 days ago, counted in
// calendar days of the answer's local date: 29 days ago is still known, 30
// days ago is not.
inline constexpr int knownForDays = 30;

// --- Return slots ------------------------------------------------------------

// A missed fact comes back as the 3rd to 6th problem after the miss, so
// that 2 to 5 other problems lie between: retrieval a few items after an
// error, not at once, is what expanding-rehearsal studies (Landauer & Bjork
// 1978) and drill trainers built on them use.
inline constexpr int returnEarliest = 3;
inline constexpr int returnLatest = 6;

// --- Drawn problems ----------------------------------------------------------

// While facts were never asked, about one drawn problem in three is one of
// them. A ten-minute session holds some 150 problems, of which at least
// half are drawn; a third of those brings 25 or more new facts a session,
// so a child meets all 121 facts (2 to 12) within the first few sessions
// while the rest of the draws still go to the facts being learnt.
inline constexpr double newShare = 1.0 / 3;

// A drawn fact's weight is knownWeight + (1 - estimate)^2, the estimate
// being the chance of a fast right answer. Squared, so that the few facts
// being learnt are drawn well ahead of the many that are known: a fact at
// 0.5 weighs about 20 times one at 0.95. A fact estimated certain keeps
// knownWeight, a hundredth of a fact never answered fast: known facts still
// come back, rarely, and more often as their estimate falls with time. Both
// chosen on the simulated learners of benchmarks/bench_practice.cpp over a
// linear weight with a floor of 0.05 (fewer problems to know every fact
// under both models); the learners were left as published.
inline constexpr double knownWeight = 0.01;
inline constexpr double weightPower = 2;

// --- The estimate of a fast right answer ------------------------------------

// Credit of each of the last three results: a fast right answer 1, a slow
// right answer half (it was worked out, not recalled), a wrong one 0.
inline constexpr double slowRightCredit = 0.5;
// Weights of the last three results, the latest first. They fall off as an
// exponentially weighted average with a factor of about 0.6 does.
inline constexpr double recentWeights[3] = {0.5, 0.3, 0.2};
// Share of the whole history (right out of all answers, with one right and
// one wrong added beforehand, Laplace's rule) beside the last three.
inline constexpr double historyShare = 0.2;

// Forgetting between answers: an exponential curve whose half-life starts
// at one day and doubles with each right answer more than the wrong ones,
// as in the Leitner baseline of Settles & Meeder (2016, "A trainable
// spaced repetition model for language learning"), h = 2^(right - wrong)
// days; capped at 2^6 = 64 days.
inline constexpr double halfLifeDays = 1.0;
inline constexpr int halfLifeDoublingsMax = 6;
// Forgetting lowers the estimate by at most a fifth. It is a hint of when a
// fact should come back, not the main evidence, and it keeps the estimate
// of every "known" fact (at least 0.8 x 0.8) above that of every fact that
// "needs practice" (below 0.6), whatever their ages.
inline constexpr double retainedAtLeast = 0.8;

// The drawn weights follow the clock: all are brought up to date when an
// answer comes an hour or more after the last time they were.
inline constexpr qint64 refreshMilliseconds = 60 * 60 * 1000;

} // namespace practice::parameters
