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
// The figures below are from `bench_practice tune` on the Leitner learner
// with seed set A only (96 children, median problems to the endpoint; on
// the same children Leitner's boxes need 2,600, the deck with returns
// 2,788, uniform 5,400); the README keeps the whole tuning table. Runs of
// near-identical settings differ by some 5%, so only larger steps count.
//
// A seen fact is asked again when its activation at the look-ahead falls
// under this threshold (rule 1 of ModelChooser). It is the activation at
// which the model expects the answer within the fluency time: F e^-m at
// most fluencyMarginSeconds gives m >= -ln(1.5) = -0.405, a stated choice
// from the latency equation above rather than van Rijn et al.'s retrieval
// threshold (-0.8), which only asks that the fact be recalled at all.
// With the rules below: 2,554 problems at -0.405 against 2,686 at tau and
// 2,732 at -1.6; 0 and 1 gave 2,458 (every seen fact then counts as under
// it), within the scatter of -0.405. Without passing over what was
// answered right in the sitting (below), -0.405 makes the chooser ask the
// same facts again and again: 3,584. The first version, tau with none of
// the rules below, needed 3,364.
inline constexpr double chooserThreshold = -0.405;
// Between two askings of one fact come at least this many other problems
// (van Rijn et al. space repeats by a least number of intervening trials);
// 1 would be only "never twice in a row". Without it two weak facts can
// take turns for minutes. First version: 3,444 problems with 1, 3,567 with
// 5, 3,364 with 10, and 3,475 and 3,462 with 30 and 60 (48 children); with
// the rules below 2,502 with 5, 2,476 with 10, 2,564 with 20. 10 is kept.
inline constexpr int spacingProblems = 10;
// A miss comes back when the model says, as in van Rijn et al.'s system:
// the next problem is the seen fact lowest under the threshold at the
// look-ahead, after the least spacing above; nothing brings a miss back at
// a fixed slot. A miss is evidence of a weak memory: the fit takes it as an
// answer of the ceiling time, so alpha rises, and the trace it lays down
// is a lighter one (missWeight), so the activation falls under the
// threshold sooner. A fact missed on a weak memory (a fresh half trace is
// far under the threshold 15 s on) thus comes back as soon as the spacing
// lets it, while a slip on a strong memory waits until the model puts it
// under. Two further rules for a fact missed in the present sitting were
// tried: a shorter spacing for it (missSpacing other problems instead of
// spacingProblems; 0: none) and its coming before the other seen facts
// under the threshold (missFirst). On the tuning children (README): with
// a full miss trace, 2,854 without either, 2,996 and 3,044 with a spacing
// of 1 and 2, 2,890 to 3,010 with missFirst and a spacing of 0 to 3; with a
// miss trace of half weight, 2,410 without either, 2,494 with missFirst
// (spacing 0 or 1), 2,560 with a spacing of 1, 2,625 and 2,668 with
// missFirst and a spacing of 2 and 3. Neither gains beyond the scatter, so
// both are off. The fixed return three problems after a miss that this
// replaces needed 2,476.
inline constexpr int missSpacing = 0;
inline constexpr bool missFirst = false;
// The weight of the trace a miss with its correction lays down. The
// Whoops! box shows the right answer, a study trial, and Pavlik & Anderson
// count a study or feedback presentation as a trace, so a miss lays one
// down; Pavlik & Anderson (2008, "Using a model to compute the optimal
// schedule of practice", JEP: Applied 14, 101-117) weigh a trace by the
// kind of trial that laid it (as commonly cited; their table of weights
// could not be read here), and a miss is the weaker trial: its answer had
// to be read, not recalled. The value is a stated choice set on the
// tuning children, with the chooser's
// rules as they are: 2,410 problems at 0.5 against 2,569 at 0.25, 2,708 at
// 0.75 and 2,854 at 1 (the calibration 0.990 to 0.992 for all). Before the
// rules of "once a sitting" and the fluency threshold, with a fixed return,
// 0.25 and 0.5 had shown no gain (3,071 and 2,925 against 2,944 at 1).
inline constexpr double missWeight = 0.5;
// "Known" also asks for a right answer on a later day than the last miss:
// a fact missed today and answered right a minute later is not yet shown
// kept. It changes no choice of problem; the calibration on the tuning
// children rose from 0.971 to 0.990.
inline constexpr bool knownAfterMissDay = true;
// Rule 1 passes over a fact answered right in the present sitting (a pause
// of sessionPauseSeconds begins a new one): a second practice of a fact in
// the same sitting is laid down at a high activation, so its decay is high
// and it adds little to tomorrow (the activation-dependent decay of
// Pavlik & Anderson 2005: the spacing effect), while facts not yet met
// today wait. 2,686 against 2,944 at tau; at -0.405, 2,554 against 3,584.
inline constexpr bool onceASitting = true;
// A new fact comes at least every this many problems while any is left,
// before rule 1. With only van Rijn et al.'s rule (a new fact when nothing
// seen is under the threshold), a sitting of 120 to 160 problems over up
// to 121 seen facts, all under the threshold after a night, leaves room for
// a few new facts a sitting: a child who knew half of them met the last
// about day 5 to 12, and under the ACT-R learner and the child a fact never
// shown is never recalled. Decided again on the tuning children alone,
// with the present rules: 4 needs the fewest problems (2,410; 2,588,
// 2,606, 2,604, 2,524, 2,616, 2,430 for 1, 2, 3, 6, 8, 12, and 2,554 for
// none), so 4 stays, though 12 and none are within the scatter of it; the
// recall after day 5 is lower only at 1 (0.893 against 0.918 to 0.928).
// (The need for the rule was first seen on the small run in the tests,
// seed set B; see the README.)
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
// it is reported on the other learners and seeds. Checked again with the
// chooser's present rules (96 children): 0.991 to 0.992 from -2.0 to -0.7,
// every child's grid all known on day 12; above, the grid takes longer
// (day 18 at -0.4, day 39 at -0.2, never at -0.1), so tau stays.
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
