// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drill/answer_event.h"
#include "practice/fact_summary.h"
#include "practice/memory_model.h"
#include "practice/model_chooser.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QUuid>

#include <optional>
#include <vector>

namespace history {

// How a reading of the history went.
enum class Reading {
    Read, // from the file
    // Another program held the file longer than the history waits for it:
    // asking again in a moment reads it.
    Busy,
    // Damaged, or it cannot be opened: asking again does not help.
    Unreadable,
    // The file was written by a newer Kelvaro and is left as it is: what
    // this session recorded is all there is, kept in memory until the end.
    NotKept,
};

// What a reading gives: nothing when the history could not be read, and how
// the reading went.
template<typename T>
struct ReadResult : std::optional<T>
{
    Reading reading = Reading::Unreadable;
};

// What the player is told once after logging in, and what the Progress
// window says, when the history is a newer Kelvaro's.
inline constexpr char notKeptText[]
    = QT_TRANSLATE_NOOP("history",
                        "Your practice history was saved by a newer version of Kelvaro. This version "
                        "leaves it as it is, so the answers you give now will not be kept.");

// One counted answer of one player, as the history keeps it.
struct Answer
{
    QString player; // the name exactly as typed
    drill::AnswerEvent event;
    // Given when it is recorded; the school's server keeps it as the row's
    // key. `sent`: the server has it already.
    QUuid uuid {};
    bool sent = false;
};

// One timed test of one player, as it ended.
struct TimedTest
{
    QString player;
    int right = 0;
    int wrong = 0;
    int total = 0;
    QDateTime when; // local date and time at its end
    bool highScore = false; // it set a new high score
    QUuid uuid {}; // as an answer's
    bool sent = false;
};

// What the history knows of one ordered fact (7 x 8, not 8 x 7) of one
// player: the counts, the last three results and the time of the last
// answer. It is kept up to date with every answer, so that nobody has to go
// through all answers to learn it, and it is what the practice rules read.
using Result = practice::Result;
using FactSummary = practice::FactSummary;

// A player's facts that were asked at least once, and timed tests, oldest
// first.
struct PlayerHistory
{
    QList<FactSummary> facts;
    QList<TimedTest> timedTests;
};

// The median time of one fact's answers: the lower of the middle two for an
// even count.
struct FactMedian
{
    qint16 first = 0;
    qint16 second = 0;
    qint64 milliseconds = 0;
};

// The answers of some days, and the time spent on them with each answer
// counted for at most a cap.
struct Period
{
    int answers = 0;
    qint64 milliseconds = 0;
};

// What the Progress window asks of a player's history: the answers from
// `firstDay` to `lastDay` (local dates, both included), each counted for
// at most `capMilliseconds`.
struct ProgressQuery
{
    QDate firstDay;
    QDate lastDay;
    qint64 capMilliseconds = 0;
    // Whether to load PlayerProgress::model from every answer; a window
    // that keeps its model up to date answer by answer reads without it.
    bool withModel = true;
};

// What the Progress window reads first: the summaries and timed tests and
// the period asked for, from the file; and, apart, what was recorded but is
// not in the file yet (a lock held by another program, a full disk), for
// the window to add itself.
struct PlayerProgress
{
    PlayerHistory kept;
    Period period;
    QList<drill::AnswerEvent> unwrittenAnswers;
    QList<TimedTest> unwrittenTests;
    // How many of the answers and timed tests recorded since the start, of
    // every player (History::outcome()), the reading holds, in the file or
    // apart: those recorded later are not in it.
    int answersHeld = 0;
    int testsHeld = 0;
    // The memory model of the player, fed with every answer of the reading,
    // the file's and the unwritten ones, in the order given: a copy of the
    // one the history keeps up to date on its thread.
    practice::MemoryModel model;
};

// What the memory model of a player is loaded from: every counted answer in
// the order given (the file's, then those not written yet), with how many
// of the answers recorded since the start, of every player, it holds.
struct PlayerAnswers
{
    std::vector<practice::Answer> answers;
    int answersHeld = 0;
};
// The same, loaded into the chooser of Practise What I Miss on the
// history's thread, so that the window's thread never goes through them.
struct PlayerMemory
{
    practice::ModelChooser chooser;
    int answersHeld = 0;
};

// The summary after one more answer: the same rule the store follows as it
// writes, for a view that shows answers not yet written.
void addToSummary(FactSummary &summary, const drill::AnswerEvent &answer);

// An answer as the memory model takes it. One whose time cannot be read
// (an invalid date and time) or whose factors lie outside 1 to 12 is
// marked as evidence of nothing (practice::Answer::unknownInstant, no
// date), and its factors are kept as they are, never moved onto another
// fact.
practice::Answer modelAnswer(const drill::AnswerEvent &answer);

// How many last results a summary keeps.
inline constexpr int lastResultsKept = 3;

// The stored name of each source; stored, so never translated.
QString sourceName(drill::Source source);

} // namespace history
