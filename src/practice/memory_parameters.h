// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// The numbers of the memory model (memory_model.h), in one place, each with
// where its value comes from. The model is the declarative memory of ACT-R
// with the activation-dependent decay of Pavlik & Anderson (2005, "Practice
// and forgetting effects on vocabulary memory: an activation-based model of
// the spacing effect", Cognitive Science 29, 559-586), as the adaptive fact
// learning system of van Rijn, van Maanen & van Woudenberg (2009, "Passing
// the test: improving learning gains by balancing spacing and testing
// effects", ICCM 2009) uses it, with a rate of forgetting per child and
// fact fitted from accuracy and response times (Sense, Behrens, Meijer &
// van Rijn 2016, "An individual's rate of forgetting is stable over time
// but differs across materials", Topics in Cognitive Science 8, 305-321).
//
// The papers' own tables could not be read here; the abstracts of Pavlik &
// Anderson (2005) and of Sense et al. (2016) confirm the mechanisms (decay
// set by the activation at each practice; a rate of forgetting per learner
// and item estimated from accuracy and response time). The values below are
// the ones commonly cited from them; where the two systems differ, the one
// used is named and the other given beside it.
namespace practice::memory {

// --- Activation, recall and latency -----------------------------------------

// The retrieval threshold tau: van Rijn et al.'s value, -0.8 (Pavlik &
// Anderson fitted -0.704). A fact whose activation is at tau is recalled
// half the time.
inline constexpr double retrievalThreshold = -0.8;
// The noise s of recall, P = 1 / (1 + e^((tau - m) / s)): Pavlik &
// Anderson's 0.255.
inline constexpr double recallNoise = 0.255;
// The decay scale c in d = c e^m + alpha: van Rijn et al.'s 0.25 (Pavlik &
// Anderson fitted 0.217).
inline constexpr double decayScale = 0.25;
// The latency factor F in RT = F e^-m + T0, seconds: van Rijn et al.'s 1.0.
inline constexpr double latencyFactor = 1.0;
// An age below one second counts as one second, so that a trace just laid
// down has a finite strength (as in ACT-R's own implementations).
inline constexpr double shortestAgeSeconds = 1.0;

// --- The rate of forgetting alpha --------------------------------------------

// alpha starts from a prior between these two, by the fact's difficulty:
// the easiest facts at 0.25, the hardest at 0.40, around the 0.3 that van
// Rijn et al. and Sense et al. start every item from (Pavlik & Anderson's
// intercept was 0.177).
inline constexpr double alphaEasiest = 0.25;
inline constexpr double alphaHardest = 0.40;
// The fit never takes alpha outside these bounds. The lower bound is the
// easiest prior: set on the Leitner learner of the simulation and its first
// seeds only, where a floor of 0.10 let alpha sink there for most facts (a
// fast answer of a fact the child knew before counts as a strong memory,
// never as a slow forgetter) and the chooser then asked too little of what
// was being forgotten (median problems to the endpoint: over 10,202 with
// 12 children; 3,508 with the floor at 0.25 and 3,792 at 0.30, 24 children).
inline constexpr double alphaLowest = 0.25;
inline constexpr double alphaHighest = 0.80;
// The fit (van Rijn et al. 2009): from a fact's third answer, a binary
// search within +-0.05 of the current alpha for the value whose predicted
// response times best fit the last five answers (least squares).
inline constexpr int fitFromEncounter = 3;
inline constexpr double fitReach = 0.05;
inline constexpr int fitEncounters = 5;
// Halvings of the search interval: 0.1 / 2^6, a resolution of 0.0016.
inline constexpr int fitSteps = 6;

// --- The child's own reading and typing time T0 -------------------------------

// T0 is the 10th percentile of the child's last 100 right answers' times,
// kept apart for answers of 1, 2 and 3 digits (typing 144 takes longer than
// typing 9); until there are 10 such answers it is the starting value
// below. The fastest right answers are those recalled outright, so their
// time is nearly all reading and typing.
inline constexpr int typingSample = 100;
inline constexpr double typingPercentile = 0.10;
inline constexpr int typingSampleLeast = 10;
// Starting values, seconds, for 1, 2 and 3 digits: reading a problem and
// typing at a child's pace of about 3 keys a second (0.3 s a key) after some
// 0.7 s of reading. A guess, replaced by the child's own times after ten
// right answers.
inline constexpr double typingStartSeconds[3] = {1.0, 1.3, 1.6};
// The fluency time of a fact is T0 plus this margin for recalling it.
inline constexpr double fluencyMarginSeconds = 1.5;
// A miss counts in the fit as an answer of the ceiling time: the time the
// model gives at the retrieval threshold, T0 + F e^-tau (2.2 s after T0).
// A right answer slower than that (worked out or counted, not recalled)
// counts as the ceiling too.

// --- 7 x 8 and 8 x 7 -----------------------------------------------------------

// An answer to a x b is also half a practice of b x a. Practice on a
// multiplication fact transfers to its commuted partner, substantially but
// not fully (Rickard, Healy & Bourne 1994, "On the cognitive structure of
// basic arithmetic skills: operation, order, and symbol transfer effects",
// JEP:LMC 20, 1139-1153), so neither the program's two facts nor one shared
// memory is right; half lies between, and leaves each fact's own answers
// the main evidence. Only the memory is shared: a fact's own answers alone
// fit its alpha and count for "known".
inline constexpr double commutedShare = 0.5;

// --- Time between sessions ---------------------------------------------------

// Pavlik & Anderson count the time between sessions at h = 0.025 of its
// length ("psychological time"): forgetting slows once practice stops. A
// pause longer than this counts in full up to this length and at h beyond.
inline constexpr double betweenSessionsScale = 0.025;
inline constexpr double sessionPauseSeconds = 10 * 60;

// --- Choosing and "known" --------------------------------------------------------

// The chooser looks this far ahead for a fact about to fall under the
// retrieval threshold: van Rijn et al.'s 15 s.
inline constexpr double lookAheadSeconds = 15;
// A seen fact is asked again within a session when its activation at the
// look-ahead falls under this threshold (rule 1 of ModelChooser): the
// retrieval threshold itself, as van Rijn et al.'s. Lower thresholds were
// tried, so that a fact just learnt, which sits near tau, would not hold
// back new facts; on the Leitner learner with seed set A (96 children,
// median problems to the endpoint; Leitner boxes 2,600, the deck with
// returns 2,788, uniform 5,400 on the same children) they made no
// difference beyond the scatter: 3,444 at tau, 3,494 at -1.2 and 3,438 at
// -1.6 with no spacing; 3,364, 3,445 and 3,572 with the spacing below.
// Nor did a look-ahead of 60 s (3,478 with the spacing below, against
// 3,364 at 15 s).
inline constexpr double chooserThreshold = -0.405;
// Between two askings of one fact come at least this many other problems
// (van Rijn et al. space repeats by a least number of intervening trials);
// 1 would be only "never twice in a row". Without it two weak facts can
// take turns for minutes. On the same children: 3,444 problems with 1,
// 3,567 with 5, 3,364 with 10, and 3,475 and 3,462 with 30 and 60 (48
// children). 10 is kept, a gain of 2%, within the scatter between seed
// sets.
inline constexpr int spacingProblems = 10;
inline constexpr int missReturnProblems = 3;
inline constexpr bool returnSlow = false;
inline constexpr double missWeight = 1;
inline constexpr bool knownAfterMissDay = true;
inline constexpr bool onceASitting = true;
inline constexpr int newFactEvery = 4;
// "Known": the activation predicted 24 hours ahead at or above this
// threshold, and right answers on two different days. It is the retrieval
// threshold itself: the model then expects the fact recalled tomorrow at
// least half the time. Checked in calibration on the Leitner learner of the
// simulation and its first set of seeds only (`bench_practice calibrate`,
// 24 children):
// there the share of facts recalled the next day when the grid first shows
// all known is 0.98 for every threshold from -2.0 to -0.8 (the other
// conditions of "known" bind), and above -0.8 the grid takes days longer
// to show every fact known (day 19 at -0.6 against 15, never at -0.2);
// it is reported on the other learners and seeds.
inline constexpr double masteryThreshold = -0.8;
inline constexpr qint64 masteryAheadMs = 24LL * 60 * 60 * 1000;
inline constexpr int masteryDays = 2;

// --- Cost -----------------------------------------------------------------------

// The latest traces of a fact are kept one by one; older ones are folded
// into one term (Petrov 2006, "Computationally efficient approximation of
// the base-level learning equation in ACT-R"), each trace's decay frozen
// when it was laid down. The error this folding may make is bounded (see
// MemoryModel::activationBounds).
inline constexpr int exactTraces = 16;

} // namespace practice::memory
