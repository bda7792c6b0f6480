// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main_window/answer_event.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace history {

// One counted answer of one player, as the history keeps it.
struct Answer
{
    QString player; // the name exactly as typed
    drill::AnswerEvent event;
};

// One timed test of one player, as it ended.
struct TimedTest
{
    QString player;
    int right = 0;
    int wrong = 0;
    int total = 0;
    QDateTime when;         // local date and time at its end
    bool highScore = false; // it set a new high score
};

// One answer's result, for the last results of a fact.
struct Result
{
    bool right = false;
    qint64 milliseconds = 0;
};

// What the history knows of one ordered fact (7 x 8, not 8 x 7) of one
// player, kept up to date with every answer so that nobody has to go
// through all answers to learn it.
struct FactSummary
{
    int first = 0;
    int second = 0;
    int right = 0;            // answers right, ever
    int wrong = 0;            // answers wrong, ever
    QList<Result> lastResults; // the last three (or fewer), the latest first
    QDateTime lastWhen;        // the date and time of the latest answer
};

// A player's facts that were asked at least once, and timed tests, oldest
// first.
struct PlayerHistory
{
    QList<FactSummary> facts;
    QList<TimedTest> timedTests;
};

// The summary after one more answer: the same rule the store follows as it
// writes, for a view that shows answers not yet written.
void addToSummary(FactSummary &summary, const drill::AnswerEvent &answer);

// How many last results a summary keeps.
inline constexpr int lastResultsKept = 3;

// The stored name of each source; stored, so never translated.
QString sourceName(drill::Source source);

} // namespace history
