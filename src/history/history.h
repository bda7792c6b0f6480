// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The history of every answer and timed test, per player, in an SQLite file
// written through Qt SQL. This folder knows no widget: the windows record
// into it and read from it through History.

#include "clock.h"
#include "records.h"
#include "school/outbox.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QThread;

namespace platform {
class DateSource;
}

namespace history {

class Writer;
struct Queue;

// What became of the answers and timed tests recorded since the start.
struct Outcome
{
    int answers = 0;
    int answersKept = 0;
    int tests = 0;
    int testsKept = 0;
    // The file is a newer Kelvaro's: nothing was to be kept, and the player
    // was told so after logging in.
    bool newerFile = false;
    // Of those answers and timed tests, how many the school's server has
    // committed, and whether it was reached at all in this session.
    int answersOnServer = 0;
    int testsOnServer = 0;
    bool schoolReached = false;
    bool whole() const { return answersKept == answers && testsKept == tests; }
};

// The program's way into the history. Recording only queues: a writer on
// a thread of its own writes the queue in one transaction at least once a
// second while answers come, and at once when asked (flush()), so the
// player never waits for the file. A lock held by another program leaves
// the answers queued and tried again within the interval; a read-only
// folder or a full disk, at waits that double from half a second up to
// half a minute. Nothing is opened before open(), which the program calls
// after its first window is painted; what is recorded before then waits.
// At most `maxUnwrittenAnswers` answers and `maxUnwrittenTests` timed tests
// wait: past that, the oldest are kept and what comes later is not.
// Before each write the writer sees that the path still names the open
// file; a backup moved or copied over it is opened in its place, and gets
// what the old file took since the path was last seen unchanged.
//
// The file is also the outbox of a school's server (sendToSchool()): after
// each local write, the writer's thread offers what the server lacks, oldest
// first, a batch at a time, to a school::Link of its own, made on that
// thread when the file is opened, and marks the rows sent once the server
// has committed them. What cannot be written to the file (a full disk, a
// newer Kelvaro's file) is sent from memory all the same.
class History final : public QObject
{
    Q_OBJECT

public:
    // With the system's clock.
    explicit History(const QString &path, QObject *parent = nullptr);
    // With the date seam's clock (the program's).
    History(const QString &path, const platform::DateSource &dates, QObject *parent = nullptr);
    // With a clock of the caller's, which must outlive the History.
    History(const QString &path, Clock &clock, QObject *parent = nullptr);
    ~History() override;
    // Where the program keeps its history: history::defaultPath().
    static QString defaultPath();

    static constexpr int maxUnwrittenAnswers = 100000;
    static constexpr int maxUnwrittenTests = 10000;

    QString path() const { return m_path; }

    // Whether the writer sends its outbox to the school's server (the libpq
    // service "kelvaro"); asked before open(). Without it the school's
    // driver is never loaded.
    void sendToSchool(bool send);
    // Opens the file on the writer's thread, and writes what waits.
    void open();
    void record(const QString &player, const drill::AnswerEvent &answer);
    void recordTimedTest(const TimedTest &test);
    // Has what is queued written now, without waiting for it.
    void flush();
    // Writes what is left and ends the writer, waiting for it at most
    // `waitMilliseconds`; what is recorded after that is not kept.
    Outcome finish(int waitMilliseconds = 5000);
    // How it stands now.
    Outcome outcome() const;

    // The answers already recorded are written first; each result comes
    // later on the thread of `context`, and not at all once `context` is
    // gone. Nothing (or false) means the history could not be read; the
    // result's `reading` says whether it was only busy. With a file of a
    // newer Kelvaro (NotKept), a reading gives what this session recorded.
    void readPlayer(const QString &player, QObject *context,
                    std::function<void(const ReadResult<PlayerHistory> &)> done);
    // What the Progress window shows: what the file holds, and apart what
    // is recorded but not written yet; then, as a second result, the
    // median time of each fact, which takes longer to count.
    void readProgress(const QString &player, const ProgressQuery &query, QObject *context,
                      std::function<void(const ReadResult<PlayerProgress> &)> done,
                      std::function<void(const std::optional<QList<FactMedian>> &)> medians);
    void readAnswers(const QString &player, QObject *context,
                     std::function<void(const ReadResult<QList<drill::AnswerEvent>> &)> done);
    // Every counted answer of the player in the order given, for the memory
    // model: the file's, then those not written yet (with a newer Kelvaro's
    // file, only this session's). Answers whose time cannot be read, or
    // whose factors lie outside 1 to 12, are marked to count for nothing.
    void readModelAnswers(const QString &player, QObject *context,
                          std::function<void(const ReadResult<PlayerAnswers> &)> done);
    // The same answers loaded into a chooser for Practise What I Miss, on
    // the history's thread.
    void readMemory(const QString &player, QObject *context,
                    std::function<void(const ReadResult<PlayerMemory> &)> done);
    void clearPlayer(const QString &player, QObject *context, std::function<void(bool)> done);
    // The same, told also what became of the deletion on the school's
    // server: once the server has done it, or has failed to (it is owed
    // and tried again with every batch), or at once where there is none.
    enum class ServerClear { NoServer, Cleared, Owed };
    void clearPlayer(const QString &player, QObject *context,
                     std::function<void(bool cleared, ServerClear server)> done);

    // Whether the answers reach the school's server now, and why not.
    school::Status schoolStatus() const;

signals:
    // At once, on recording, for a view that shows answers not yet written.
    void answerRecorded(const QString &player, const drill::AnswerEvent &answer);
    void timedTestRecorded(const history::TimedTest &test);
    // A damaged file, or another program's, was moved aside to `file` and
    // a new history started.
    void keptAside(const QString &file);
    // The file at `file` was written by a newer Kelvaro: it is left as it
    // is, and this session's answers are kept in memory only.
    // `onSchoolServer`: they are sent to the school's server, which was
    // reached (the signal waits a moment for it to be tried).
    void notKept(const QString &file, bool onSchoolServer);
    // A player's answers and timed tests were cleared, before the `done` of
    // clearPlayer() is told.
    void playerCleared(const QString &player);
    // Whether the answers reach the school's server changed.
    void schoolStatusChanged(school::Status status);

private:
    History(const QString &path, std::unique_ptr<Clock> ownClock, Clock *clock, QObject *parent);
    void post(std::function<void(Writer &)> job);
    void enqueue(const std::function<void(Queue &)> &add);

    QString m_path;
    std::unique_ptr<Clock> m_ownClock;
    Clock &m_clock;
    std::shared_ptr<Queue> m_queue;
    std::unique_ptr<QThread> m_thread;
    Writer *m_writer = nullptr;
    int m_answers = 0;
    int m_tests = 0;
    bool m_finished = false;
};

} // namespace history
