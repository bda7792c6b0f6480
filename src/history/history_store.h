// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records.h"

#include <QDateTime>
#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <atomic>
#include <functional>
#include <optional>

class QSqlError;

namespace history {

// The version of the history's tables that this program writes (SQLite's
// `PRAGMA user_version`). A newer file is not this program's to change.
inline constexpr int schemaVersion = 3;
// What marks a file as Kelvaro's history from version 2 on (SQLite's
// `PRAGMA application_id`): "KLVR".
inline constexpr qint32 applicationId = 0x4b4c5652;

// Where the history lives: history.sqlite in Kelvaro's folder of the
// per-user data ($XDG_DATA_HOME/Kelvaro, normally ~/.local/share/Kelvaro).
QString defaultPath();

// One connection to the history file, used on the thread that made it.
// Every statement is prepared, and each write is one transaction.
class Store
{
public:
    // `connectionName` must be unique among the connections that are open.
    // `now` names a file kept aside after the moment it gives (the date
    // seam's); the system's clock without it.
    explicit Store(const QString &connectionName, std::function<QDateTime()> now = {});
    ~Store();
    Store(const Store &) = delete;
    Store &operator=(const Store &) = delete;

    enum class Opening {
        Opened, // ready
        Busy, // another program holds a lock: try again later
        Failed, // cannot be opened or created (see error())
        // Written by a newer Kelvaro: left exactly as it is, not opened for
        // writing, and nothing is to be written there.
        Newer,
    };
    // Opens the file, checks it (`PRAGMA quick_check`), and brings its tables
    // to this version. A file of a newer version is left alone (Newer),
    // whatever else it holds. A file that is not a database, fails the
    // check or is another program's (another application id; or without
    // one, tables that are not the history's) is kept aside as
    // "<file>.damaged-<date>-<time>" (with its -wal file) and a new one is
    // started; keptAside() then names it. A file this store found whole
    // before, and which SQLite has not called damaged since, is opened
    // again without the check. `busyMilliseconds` is how long a statement
    // waits for another program's lock before it gives up.
    Opening open(const QString &path, int busyMilliseconds);
    bool isOpen() const;
    void close();

    // Whether the path still names the file that is open.
    enum class Place {
        Same,
        // Another file is at the path, or none (a backup moved over it).
        Moved,
        // The open file was written over by something other than SQLite (a
        // backup copied over it in place).
        Replaced,
    };
    Place place();
    // Lets go of a file that is no longer the one at its path: closes the
    // connection without folding its log into any file, and keeps the log
    // and its index that lie at the path aside, so that they are never
    // replayed onto the file now there. The next open() opens and checks
    // that one.
    void letGo();
    // After a write whose file was still at its path: folds the log into
    // the file, and takes note of the file as it is then.
    void settle();

    // The file a damaged history was moved to at the opening, if any.
    QString keptAside() const { return m_keptAside; }
    // Whether the file uses SQLite's write-ahead log.
    bool writeAheadLog() const { return m_wal; }

    // Writes answers and timed tests in one transaction, summaries
    // included: all or nothing. Stopped: the flag given to stopWhen() was
    // raised, and nothing of this write was kept.
    enum class Writing { Written, Busy, Failed, Stopped };
    Writing write(const QList<Answer> &answers, const QList<TimedTest> &tests);

    // How the last reading went: Read, Busy or Unreadable.
    Reading reading() const { return m_reading; }

    // What is kept of a player; nothing when it could not be read.
    std::optional<PlayerHistory> read(const QString &player);
    // What the Progress window shows of a player, from the file alone
    // (nothing of PlayerProgress's unwritten part); nothing when it could
    // not be read. The period is counted by SQLite, so that no answer's
    // date is read.
    std::optional<PlayerProgress> readProgress(const QString &player, const ProgressQuery &query);
    // The median time of each fact the player was asked.
    std::optional<QList<FactMedian>> readMedians(const QString &player);
    // Every answer of the player, oldest first; false when the history
    // could not be read.
    bool forEachAnswer(const QString &player, const std::function<void(const drill::AnswerEvent &)> &take);
    // Every answer of the player in the order given, as the memory model
    // takes them (modelAnswer()); nothing when the history could not be
    // read. Reads no text and makes no QDateTime, for a long history.
    std::optional<std::vector<practice::Answer>> readModelAnswers(const QString &player);
    // A number that changes whenever another connection (another program,
    // or another Store on the same file) commits to the file, and never for
    // this one's own writes (SQLite's data_version); nothing when it cannot
    // be read. A model kept of the file's answers is still whole while it
    // stays the same.
    std::optional<qint64> dataVersion();
    // Removes the player's answers, timed tests and summaries, and notes
    // that the school's server owes the same deletion (see owedDeletions()).
    Writing clearPlayer(const QString &player);

    // What the school's server lacks, oldest first: at most `maxAnswers`
    // answers and `maxTests` timed tests not marked sent, and every
    // deletion still owed. Nothing when the history could not be read.
    struct Unsent
    {
        QList<Answer> answers;
        QList<TimedTest> tests;
        // Each owed deletion's name, and when it was asked for.
        QList<QPair<QString, qint64>> deletions;
    };
    std::optional<Unsent> unsent(int maxAnswers, int maxTests);
    // Marks the rows of these uuids sent, and these deletions done (unless
    // the player was cleared again after the instant given with each), in
    // one transaction.
    Writing markSent(const QList<QUuid> &answers, const QList<QUuid> &tests,
                     const QList<QPair<QString, qint64>> &deletions);

    // A write in progress gives up as soon as `stop` is raised (from any
    // thread); `stop` must outlive the store.
    void stopWhen(const std::atomic<bool> *stop) { m_stop = stop; }

    // The last error, for the error output.
    QString error() const { return m_error; }

    // Changes the stored tables from `fromVersion` to schemaVersion. Public
    // for the tests of older files.
    static bool migrate(QSqlDatabase &database, int fromVersion);

    // The file's identity and its last change, as the file system tells.
    struct Seen
    {
        bool exists = false;
        quint64 device = 0;
        quint64 inode = 0;
        qint64 size = 0;
        qint64 changedNanoseconds = 0;
        bool sameFile(const Seen &other) const
        {
            return exists && other.exists && device == other.device && inode == other.inode;
        }
        bool operator==(const Seen &) const = default;
    };

private:
    enum class Check { Whole, Damaged, Foreign, Newer, Busy, Failed };
    Check check();
    Check checkTables(int version);
    bool openConnection(const QString &path, int busyMilliseconds, bool readOnly);
    bool keepAside(const QString &path);
    QString asideName(const QString &path) const;
    bool chooseJournal(const QString &path, int busyMilliseconds);
    std::optional<qint64> playerId(const QString &player, bool create);
    Writing fail(const QSqlError &error);
    Writing finishTransaction(bool ok, const QSqlError &failed);
    // Sets m_reading from a reading's failure; returns nothing.
    std::nullopt_t readFailed(const QSqlError &error);
    // Takes note of the file as it is after this connection's own writes.
    void takeNote();
    void closeConnection();

    QString m_connection;
    std::function<QDateTime()> m_now;
    QString m_path;
    QSqlDatabase m_database;
    QString m_keptAside;
    QString m_error;
    bool m_wal = false;
    Reading m_reading = Reading::Read;
    // The file as this connection last left it, and SQLite's count of the
    // other connections' changes then.
    Seen m_seen;
    qint64 m_dataVersion = -1;
    // Everything in the log was in the file when the note was taken.
    bool m_logFolded = false;
    // The file found whole by the last check, unless SQLite has called it
    // damaged since: it is opened again without a check.
    Seen m_checked;
    QHash<QString, qint64> m_players;
    const std::atomic<bool> *m_stop = nullptr;
};

} // namespace history
