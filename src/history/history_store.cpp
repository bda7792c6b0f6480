// SPDX-License-Identifier: GPL-3.0-or-later
#include "history_store.h"

#include "drill/adaptive_practice.h"
#include "platform/date_source.h"
#include "platform/kept_aside.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QUuid>
#include <QVariant>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <atomic>
#include <limits>
#include <sqlite3.h>
#include <sys/stat.h>

namespace history {

namespace {

// SQLite's primary result codes that the store tells apart.
enum SqliteCode {
    sqliteBusy = 5,
    sqliteLocked = 6,
    sqliteCorrupt = 11,
    sqliteNotADatabase = 26,
};

int primaryCode(const QSqlError &error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok ? code & 0xff : -1;
}

bool isBusy(const QSqlError &error)
{
    const int code = primaryCode(error);
    return code == sqliteBusy || code == sqliteLocked;
}

// Dates and times are stored as local ISO 8601 text with milliseconds, which
// sorts as it reads.
const QString timeFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz");

QString storedTime(const QDateTime &when)
{
    return when.toLocalTime().toString(timeFormat);
}

QDateTime readTime(const QVariant &text)
{
    return QDateTime::fromString(text.toString(), timeFormat);
}

// The stored number of each source.
int sourceCode(drill::Source source)
{
    switch (source) {
    case drill::Source::PickedTable:
        return 1;
    case drill::Source::TryAgain:
        return 2;
    case drill::Source::Random:
        break;
    }
    return 0;
}

drill::Source readSource(int code)
{
    for (const drill::Source source : {drill::Source::PickedTable, drill::Source::TryAgain}) {
        if (code == sourceCode(source))
            return source;
    }
    return drill::Source::Random;
}

// One thing a migration step does: a statement, or a change that needs more
// than SQL.
struct Action
{
    QString statement;
    bool (*change)(QSqlDatabase &) = nullptr;
};

bool fillInstants(QSqlDatabase &database);
bool fillUuids(QSqlDatabase &database);

// The tables of each version, from the first on: migration step N brings a
// file of version N - 1 to version N. A new version adds a step and never
// changes an old one.
// clang-format off
const QList<QList<Action>> migrationSteps = {
    // Version 1.
    {
        {QStringLiteral("CREATE TABLE player ("
                        " id INTEGER PRIMARY KEY,"
                        " name TEXT NOT NULL UNIQUE)")},  // compared exactly: "Tiger" is not "tiger"
        {QStringLiteral("CREATE TABLE answer ("
                        " id INTEGER PRIMARY KEY,"
                        " player INTEGER NOT NULL REFERENCES player(id),"
                        " first INTEGER NOT NULL,"
                        " second INTEGER NOT NULL,"
                        " typed REAL,"                   // NULL for a number SQLite cannot hold
                        " is_right INTEGER NOT NULL,"
                        " source INTEGER NOT NULL,"      // 0 random, 1 picked table, 2 try again
                        " timed INTEGER NOT NULL,"
                        " milliseconds INTEGER NOT NULL,"
                        " answered_at TEXT NOT NULL)")},  // local, yyyy-MM-ddTHH:mm:ss.zzz
        // Answers are written in the order they are given: the row id
        // orders them, and the index stays small (the file's size is the
        // time of the check at every start).
        {QStringLiteral("CREATE INDEX answer_by_player ON answer(player)")},
        {QStringLiteral("CREATE TABLE timed_test ("
                        " id INTEGER PRIMARY KEY,"
                        " player INTEGER NOT NULL REFERENCES player(id),"
                        " right_count INTEGER NOT NULL,"
                        " wrong_count INTEGER NOT NULL,"
                        " total INTEGER NOT NULL,"
                        " taken_at TEXT NOT NULL,"
                        " high_score INTEGER NOT NULL)")},
        {QStringLiteral("CREATE INDEX timed_test_by_player ON timed_test(player, taken_at)")},
        // Result 1 is the latest; a result and its time are NULL until
        // there are that many answers.
        {QStringLiteral("CREATE TABLE fact_summary ("
                        " player INTEGER NOT NULL REFERENCES player(id),"
                        " first INTEGER NOT NULL,"
                        " second INTEGER NOT NULL,"
                        " right_count INTEGER NOT NULL,"
                        " wrong_count INTEGER NOT NULL,"
                        " result1 INTEGER, ms1 INTEGER,"
                        " result2 INTEGER, ms2 INTEGER,"
                        " result3 INTEGER, ms3 INTEGER,"
                        " last_at TEXT NOT NULL,"
                        " PRIMARY KEY (player, first, second)) WITHOUT ROWID")},
        {QStringLiteral("PRAGMA user_version = 1")},
    },
    // Version 2: each answer's and timed test's instant, in milliseconds
    // since 1970 UTC, and the offset from UTC of its local time, in
    // seconds; the local text stays beside them. The older rows' instants
    // are read from their local text. And the file says it is Kelvaro's.
    {
        {QStringLiteral("ALTER TABLE answer ADD COLUMN answered_ms INTEGER NOT NULL DEFAULT 0")},
        {QStringLiteral("ALTER TABLE answer ADD COLUMN answered_offset INTEGER NOT NULL DEFAULT 0")},
        {QStringLiteral("ALTER TABLE timed_test ADD COLUMN taken_ms INTEGER NOT NULL DEFAULT 0")},
        {QStringLiteral("ALTER TABLE timed_test ADD COLUMN taken_offset INTEGER NOT NULL DEFAULT 0")},
        {QString(), fillInstants},
        {QStringLiteral("PRAGMA application_id = %1").arg(applicationId)},
        {QStringLiteral("PRAGMA user_version = 2")},
    },
    // Version 3: the history is the outbox of a school's server. Each
    // answer and timed test has a random uuid (16 bytes, given when it is
    // recorded; the older rows get theirs here) and a mark that the server
    // has it; the players whose rows the server must still delete (Clear
    // History) wait in owed_deletion. The rows the server lacks are found
    // through an index of those alone, which stays small once they are
    // sent. A Kelvaro of version 2 finds the file newer and leaves it be.
    {
        {QStringLiteral("ALTER TABLE answer ADD COLUMN uuid BLOB")},
        {QStringLiteral("ALTER TABLE answer ADD COLUMN sent INTEGER NOT NULL DEFAULT 0")},
        {QStringLiteral("ALTER TABLE timed_test ADD COLUMN uuid BLOB")},
        {QStringLiteral("ALTER TABLE timed_test ADD COLUMN sent INTEGER NOT NULL DEFAULT 0")},
        {QString(), fillUuids},
        {QStringLiteral("CREATE UNIQUE INDEX answer_by_uuid ON answer(uuid)")},
        {QStringLiteral("CREATE UNIQUE INDEX timed_test_by_uuid ON timed_test(uuid)")},
        {QStringLiteral("CREATE INDEX answer_unsent ON answer(id) WHERE sent = 0")},
        {QStringLiteral("CREATE INDEX timed_test_unsent ON timed_test(id) WHERE sent = 0")},
        {QStringLiteral("CREATE TABLE owed_deletion ("
                        " name TEXT PRIMARY KEY,"         // the player's name exactly as typed
                        " asked_ms INTEGER NOT NULL)")},  // when, ms since 1970 UTC
        {QStringLiteral("PRAGMA user_version = 3")},
    },
};
// clang-format on
static_assert(schemaVersion == 3, "add a migration step for the new version");

// The tables of version 1 and their columns, in order: a file of version 1
// (which had no application id) whose tables are not these is another
// program's.
const QStringList tablesOfVersion1 = {
    QStringLiteral("answer(id,player,first,second,typed,is_right,source,timed,milliseconds,answered_at)"),
    QStringLiteral("fact_summary(player,first,second,right_count,wrong_count,result1,ms1,result2,ms2,result3,"
                   "ms3,last_at)"),
    QStringLiteral("player(id,name)"),
    QStringLiteral("timed_test(id,player,right_count,wrong_count,total,taken_at,high_score)"),
};

// A statement prepared on the store's connection.
QSqlQuery prepared(const QSqlDatabase &database, const QString &text)
{
    QSqlQuery query(database);
    query.setForwardOnly(true);
    query.prepare(text);
    return query;
}

// Runs a prepared statement; false when preparing or running it failed
// (the error is that of the step that failed: running a statement that
// could not be prepared only says "No query").
bool execute(QSqlQuery &query, bool preparedWell, QSqlError *error = nullptr)
{
    if (preparedWell && query.exec())
        return true;
    if (error)
        *error = query.lastError();
    return false;
}

// Runs a statement that has no parameters; false when it fails.
bool run(const QSqlDatabase &database, const QString &text, QSqlError *error = nullptr)
{
    QSqlQuery query(database);
    const bool preparedWell = query.prepare(text);
    return execute(query, preparedWell, error);
}

// The single value a statement without parameters gives.
std::optional<QVariant> valueOf(const QSqlDatabase &database, const QString &text, QSqlError *error = nullptr)
{
    QSqlQuery query(database);
    query.setForwardOnly(true);
    const bool preparedWell = query.prepare(text);
    if (!execute(query, preparedWell, error) || !query.next()) {
        if (error)
            *error = query.lastError();
        return std::nullopt;
    }
    return query.value(0);
}

// A local date and time's fields, counted as if they were UTC: what the
// local text says, without any time zone's reading of it.
std::optional<qint64> localFields(const QString &text)
{
    const QDate date = QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
    const QTime time = QTime::fromString(text.mid(11), QStringLiteral("HH:mm:ss.zzz"));
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time, Qt::UTC).toMSecsSinceEpoch();
}

struct Instant
{
    qint64 milliseconds = 0;
    int offset = 0; // seconds east of UTC
};

// The offset from UTC of the local time at an instant, by the rules of the
// time zone the program runs in.
int offsetAt(qint64 milliseconds)
{
    return QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::LocalTime).offsetFromUtc();
}

// The instants a local time can be: one; two, earlier first, in the hour
// that comes twice when the clocks go back; and for the hour skipped when
// they go forward, the reading with the offset from before.
QList<Instant> readingsOf(qint64 local)
{
    constexpr qint64 halfADay = 12 * 3600 * 1000;
    const int before = offsetAt(local - halfADay);
    const int after = offsetAt(local + halfADay);
    QList<Instant> readings;
    for (const int offset : {before, after}) {
        const qint64 utc = local - offset * qint64(1000);
        if (offsetAt(utc) == offset && (readings.isEmpty() || readings.first().offset != offset))
            readings.append({utc, offset});
    }
    if (readings.isEmpty())
        readings.append({local - before * qint64(1000), before});
    std::sort(readings.begin(), readings.end(),
              [](const Instant &a, const Instant &b) { return a.milliseconds < b.milliseconds; });
    return readings;
}

// Fills the instants of the rows of one table from their local text. Which
// of the two readings of the repeated hour a row is cannot be told from its
// text alone; a player's rows are in the order they were given, so once a
// player's local time goes backwards inside the repeated hour, that row and
// the player's later ones in that hour are its second reading.
bool fillInstantsOf(QSqlDatabase &database, const QString &select, const QString &update)
{
    QSqlQuery rows = prepared(database, select);
    if (!rows.exec())
        return false;
    struct InTheRepeatedHour
    {
        qint64 day = std::numeric_limits<qint64>::min();
        qint64 lastLocal = 0;
        bool second = false;
    };
    QHash<qint64, InTheRepeatedHour> players;
    QList<std::array<qint64, 3>> filled; // id, instant, offset
    while (rows.next()) {
        const std::optional<qint64> local = localFields(rows.value(2).toString());
        if (!local)
            continue;
        const QList<Instant> readings = readingsOf(*local);
        Instant chosen = readings.first();
        if (readings.size() == 2) {
            InTheRepeatedHour &hour = players[rows.value(1).toLongLong()];
            const qint64 day = *local / (24 * 3600 * 1000);
            if (hour.day != day)
                hour = {day, *local, false};
            else if (*local < hour.lastLocal)
                hour.second = true;
            hour.lastLocal = *local;
            chosen = readings[hour.second ? 1 : 0];
        }
        filled.append({rows.value(0).toLongLong(), chosen.milliseconds, chosen.offset});
    }
    if (rows.lastError().isValid())
        return false;
    rows.finish();
    QSqlQuery set = prepared(database, update);
    for (const auto &[id, instant, offset] : std::as_const(filled)) {
        set.addBindValue(instant);
        set.addBindValue(offset);
        set.addBindValue(id);
        if (!set.exec())
            return false;
    }
    return true;
}

bool fillInstants(QSqlDatabase &database)
{
    return fillInstantsOf(
               database, QStringLiteral("SELECT id, player, answered_at FROM answer ORDER BY player, id"),
               QStringLiteral("UPDATE answer SET answered_ms = ?, answered_offset = ? WHERE id = ?"))
        && fillInstantsOf(
               database, QStringLiteral("SELECT id, player, taken_at FROM timed_test ORDER BY player, id"),
               QStringLiteral("UPDATE timed_test SET taken_ms = ?, taken_offset = ? WHERE id = ?"));
}

// Gives every answer and timed test of an older file a uuid of its own.
bool fillUuids(QSqlDatabase &database)
{
    for (const QString &table : {QStringLiteral("answer"), QStringLiteral("timed_test")}) {
        QList<qint64> ids;
        {
            QSqlQuery rows = prepared(database, QStringLiteral("SELECT id FROM %1 ORDER BY id").arg(table));
            if (!rows.exec())
                return false;
            while (rows.next())
                ids.append(rows.value(0).toLongLong());
            if (rows.lastError().isValid())
                return false;
        }
        QSqlQuery set = prepared(database, QStringLiteral("UPDATE %1 SET uuid = ? WHERE id = ?").arg(table));
        for (const qint64 id : std::as_const(ids)) {
            set.addBindValue(QUuid::createUuid().toRfc4122());
            set.addBindValue(id);
            if (!set.exec())
                return false;
        }
    }
    return true;
}

// A stored instant and offset as a date and time that reads as the local
// time it was given at.
QDateTime readInstant(const QVariant &milliseconds, const QVariant &offset)
{
    return QDateTime::fromMSecsSinceEpoch(milliseconds.toLongLong(), Qt::OffsetFromUTC, offset.toInt());
}

// The version and application id in a database file's header, read without
// SQLite, so that a file of a newer version is never opened; nothing for a
// file that does not start as a database does.
struct Header
{
    qint32 version = 0;
    qint32 application = 0;
};
std::optional<Header> headerOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray header = file.read(100);
    if (header.size() < 100 || !header.startsWith(QByteArrayView("SQLite format 3\0", 16)))
        return std::nullopt;
    return Header {qFromBigEndian<qint32>(header.constData() + 60),
                   qFromBigEndian<qint32>(header.constData() + 68)};
}

Store::Seen seenAt(const QString &path)
{
    Store::Seen seen;
    struct stat info
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return seen;
    seen.exists = true;
    seen.device = quint64(info.st_dev);
    seen.inode = quint64(info.st_ino);
    seen.size = qint64(info.st_size);
    // The change time moves with every write and with a copy that keeps
    // the modification time (cp -p).
    seen.changedNanoseconds = qint64(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec;
    return seen;
}

// SQLite's own handle of a connection of Qt's driver.
sqlite3 *handleOf(const QSqlDatabase &database)
{
    const QVariant handle = database.driver() ? database.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

} // namespace

QString sourceName(drill::Source source)
{
    switch (source) {
    case drill::Source::PickedTable:
        return QStringLiteral("picked table");
    case drill::Source::TryAgain:
        return QStringLiteral("try again");
    case drill::Source::Random:
        break;
    }
    return QStringLiteral("random");
}

void addToSummary(FactSummary &summary, const drill::AnswerEvent &answer)
{
    summary.first = answer.first;
    summary.second = answer.second;
    summary.add(answer.right, answer.milliseconds, answer.when);
}

QString defaultPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (folder.isEmpty()) {
        // No data folder known: the one the XDG rules give.
        const QString data = qEnvironmentVariable("XDG_DATA_HOME");
        folder = QDir::isAbsolutePath(data) ? data : QDir::homePath() + QStringLiteral("/.local/share");
    }
    return folder + QStringLiteral("/Kelvaro/history.sqlite");
}

Store::Store(const QString &connectionName, std::function<QDateTime()> now)
    : m_connection(connectionName)
    , m_now(now ? std::move(now) : [] { return platform::systemDate().now(); })
{
}

Store::~Store()
{
    close();
}

bool Store::isOpen() const
{
    return m_database.isOpen();
}

void Store::close()
{
    // A file moved or written over since the last write leaves a log at
    // the path that is not the new file's.
    if (isOpen() && m_seen.exists && place() != Place::Same) {
        letGo();
        return;
    }
    closeConnection();
}

void Store::closeConnection()
{
    m_seen = {};
    if (!m_database.isValid())
        return;
    m_database.close();
    m_database = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connection);
    m_players.clear();
}

bool Store::openConnection(const QString &path, int busyMilliseconds, bool readOnly)
{
    closeConnection();
    m_database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    m_database.setDatabaseName(path);
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyMilliseconds);
    if (readOnly)
        options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    m_database.setConnectOptions(options);
    if (!m_database.open()) {
        m_error = m_database.lastError().text();
        closeConnection();
        return false;
    }
    return true;
}

Store::Opening Store::open(const QString &path, int busyMilliseconds)
{
    m_keptAside.clear();
    m_error.clear();
    m_path = path;
    const QFileInfo file(path);
    if (!QDir().mkpath(file.absolutePath())) {
        m_error = QStringLiteral("cannot make the folder %1").arg(file.absolutePath());
        return Opening::Failed;
    }

    for (int attempt = 0; attempt < 2; ++attempt) {
        const bool exists = QFileInfo::exists(path);
        // A file found whole before is not checked again.
        const bool known = seenAt(path).sameFile(m_checked);
        Check checked = Check::Whole;
        if (exists && !known) {
            // A newer file is not even opened.
            const std::optional<Header> header = headerOf(path);
            if (header && header->version > schemaVersion)
                checked = Check::Newer;
        }
        if (exists && !known && checked == Check::Whole) {
            // The check reads only: a connection that may write would, on
            // closing, fold the log into a damaged file and remove the log.
            // A rollback journal left by a program that was killed needs a
            // connection that may write, which rolls it back.
            checked = openConnection(path, busyMilliseconds, true) ? check() : Check::Failed;
            if (checked == Check::Failed)
                checked = openConnection(path, busyMilliseconds, false) ? check() : Check::Failed;
        }
        switch (checked) {
        case Check::Whole:
            break;
        case Check::Newer:
            closeConnection();
            m_error = QStringLiteral("made by a newer Kelvaro");
            return Opening::Newer;
        case Check::Busy:
            closeConnection();
            return Opening::Busy;
        case Check::Failed:
            closeConnection();
            return Opening::Failed;
        case Check::Damaged:
        case Check::Foreign:
            closeConnection();
            // A second damaged file in a row is not ours to set aside.
            if (attempt > 0 || !keepAside(path))
                return Opening::Failed;
            continue;
        }

        if (!openConnection(path, busyMilliseconds, false))
            return Opening::Failed;
        if (!chooseJournal(path, busyMilliseconds)) {
            closeConnection();
            return Opening::Failed;
        }
        // The tables' REFERENCES clauses hold: no answer, timed test or
        // summary of a player the file does not know (SQLite leaves them
        // unchecked unless each connection asks).
        run(m_database, QStringLiteral("PRAGMA foreign_keys = ON"));
        QSqlError failed;
        const std::optional<QVariant> version
            = valueOf(m_database, QStringLiteral("PRAGMA user_version"), &failed);
        if (!version) {
            m_error = failed.text();
            closeConnection();
            return isBusy(failed) ? Opening::Busy : Opening::Failed;
        }
        if (version->toInt() > schemaVersion) {
            // A newer Kelvaro brought it up to date since the check.
            closeConnection();
            m_error = QStringLiteral("made by a newer Kelvaro");
            return Opening::Newer;
        }
        if (version->toInt() < schemaVersion) {
            // Another program may bring the file up to date at the same
            // time: the version is read again inside the write lock.
            if (!run(m_database, QStringLiteral("BEGIN IMMEDIATE"), &failed)) {
                const bool busy = isBusy(failed);
                m_error = failed.text();
                closeConnection();
                return busy ? Opening::Busy : Opening::Failed;
            }
            const std::optional<QVariant> locked = valueOf(m_database, QStringLiteral("PRAGMA user_version"));
            const bool newer = locked && locked->toInt() > schemaVersion;
            const bool migrated = locked && !newer && migrate(m_database, locked->toInt());
            if (!migrated || !run(m_database, QStringLiteral("COMMIT"), &failed)) {
                m_error = migrated ? failed.text() : QStringLiteral("cannot create the tables");
                run(m_database, QStringLiteral("ROLLBACK"));
                const bool busy = migrated && isBusy(failed);
                closeConnection();
                if (newer)
                    return Opening::Newer;
                return busy ? Opening::Busy : Opening::Failed;
            }
        }
        if (m_wal) {
            // The log is folded into the file right after each write (see
            // settle()), never inside one.
            run(m_database, QStringLiteral("PRAGMA wal_autocheckpoint = 0"));
        }
        m_checked = seenAt(path);
        takeNote();
        return Opening::Opened;
    }
    return Opening::Failed;
}

Store::Check Store::check()
{
    QSqlError error;
    const auto failure = [&] {
        m_error = error.text();
        const int code = primaryCode(error);
        if (code == sqliteBusy || code == sqliteLocked)
            return Check::Busy;
        if (code == sqliteCorrupt || code == sqliteNotADatabase)
            return Check::Damaged;
        return Check::Failed;
    };
    // The version first: a newer file is left alone whatever else it is.
    const std::optional<QVariant> version
        = valueOf(m_database, QStringLiteral("PRAGMA user_version"), &error);
    if (!version)
        return failure();
    if (version->toInt() > schemaVersion)
        return Check::Newer;
    const std::optional<QVariant> application
        = valueOf(m_database, QStringLiteral("PRAGMA application_id"), &error);
    if (!application)
        return failure();
    const std::optional<QVariant> result = valueOf(m_database, QStringLiteral("PRAGMA quick_check"), &error);
    if (!result)
        return failure();
    if (result->toString() != QLatin1String("ok")) {
        m_error = result->toString();
        return Check::Damaged;
    }
    // From version 2 on the application id says whose file it is; before,
    // its tables do.
    const int id = application->toInt();
    if (version->toInt() < 0 || (id != 0 && id != applicationId)
        || (version->toInt() >= 2 && id != applicationId)) {
        m_error = QStringLiteral("another program's file");
        return Check::Foreign;
    }
    return checkTables(version->toInt());
}

Store::Check Store::checkTables(int version)
{
    if (version >= 2)
        return Check::Whole;
    QSqlQuery tables
        = prepared(m_database,
                   QStringLiteral("SELECT m.name, p.name FROM sqlite_schema AS m"
                                  " JOIN pragma_table_info(m.name) AS p"
                                  " WHERE m.type = 'table' AND m.name NOT LIKE 'sqlite\\_%' ESCAPE '\\'"
                                  " ORDER BY m.name, p.cid"));
    if (!tables.exec()) {
        m_error = tables.lastError().text();
        return isBusy(tables.lastError()) ? Check::Busy : Check::Failed;
    }
    QMap<QString, QStringList> columns;
    while (tables.next())
        columns[tables.value(0).toString()].append(tables.value(1).toString());
    // Version 0 is a file without tables: Kelvaro makes its tables and sets
    // the version in one transaction.
    bool ours = version == 0 ? columns.isEmpty() : true;
    if (version == 1) {
        for (const QString &table : tablesOfVersion1) {
            const QString name = table.section(QLatin1Char('('), 0, 0);
            const QString list = table.section(QLatin1Char('('), 1).chopped(1);
            ours = ours && columns.value(name).join(QLatin1Char(',')) == list;
        }
    }
    if (!ours) {
        m_error = QStringLiteral("another program's file");
        return Check::Foreign;
    }
    return Check::Whole;
}

QString Store::asideName(const QString &path) const
{
    const QDateTime now = m_now();
    QString target = platform::keptAsideName(path, now);
    // Two in the same second keep both.
    for (int n = 2; QFileInfo::exists(target) || QFileInfo::exists(target + QStringLiteral("-wal"))
         || QFileInfo::exists(target + QStringLiteral("-shm"));
         ++n)
        target = platform::keptAsideName(path, now, n);
    return target;
}

bool Store::keepAside(const QString &path)
{
    const QString target = asideName(path);
    if (!QFile::rename(path, target)) {
        m_error = QStringLiteral("cannot move the damaged %1 aside").arg(path);
        return false;
    }
    // The log belongs to the file; the shared-memory index is rebuilt
    // from the log whenever it is missing.
    // An empty log (a reading connection leaves one) holds nothing.
    const QString log = path + QStringLiteral("-wal");
    if (QFileInfo(log).size() > 0)
        QFile::rename(log, target + QStringLiteral("-wal"));
    else
        QFile::remove(log);
    QFile::remove(path + QStringLiteral("-shm"));
    qWarning().noquote() << QStringLiteral(
                                "Kelvaro: the history %1 could not be read (%2); it was kept as %3")
                                .arg(path, m_error, target);
    m_keptAside = target;
    return true;
}

Store::Place Store::place()
{
    if (!isOpen() || !m_seen.exists)
        return Place::Same;
    const Seen now = seenAt(m_path);
    if (!now.sameFile(m_seen))
        return Place::Moved;
    // With a rollback journal SQLite itself sees a file written over: it
    // reads the file afresh at each transaction.
    if (!m_wal || now == m_seen)
        return Place::Same;
    // The file changed. When the note was taken, everything in the log was
    // in the file: SQLite changes the file since only by folding in what
    // another connection wrote later, which has changed SQLite's count of
    // their writes too. What else changes the file is a copy over it.
    // With part of the log still to fold in, the change cannot be told.
    const std::optional<QVariant> version = valueOf(m_database, QStringLiteral("PRAGMA data_version"));
    if (!m_logFolded || !version || version->toLongLong() != m_dataVersion) {
        takeNote();
        return Place::Same;
    }
    return Place::Replaced;
}

void Store::letGo()
{
    const QString path = m_path;
    // The log belongs to the file as it was: folded into the file now at
    // the path, it would damage it.
    if (sqlite3 *handle = isOpen() ? handleOf(m_database) : nullptr)
        sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    closeConnection();
    m_checked = {};
    QStringList kept;
    QString target;
    for (const QString &suffix : {QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        if (!QFileInfo::exists(path + suffix))
            continue;
        if (target.isEmpty())
            target = asideName(path);
        if (QFile::rename(path + suffix, target + suffix))
            kept.append(target + suffix);
    }
    qWarning().noquote() << QStringLiteral(
                                "Kelvaro: the history %1 was moved or written over while it was open; "
                                "what was written since goes to the file now there%2")
                                .arg(path,
                                     kept.isEmpty() ? QString()
                                                    : QStringLiteral(", and the old log was kept as %1")
                                                          .arg(kept.join(QStringLiteral(" and "))));
}

void Store::takeNote()
{
    // In this order: a write of another connection after the count is
    // read changes the count; one before it is in the file once the log
    // is folded in, before the file is looked at.
    const std::optional<QVariant> version = valueOf(m_database, QStringLiteral("PRAGMA data_version"));
    m_dataVersion = version ? version->toLongLong() : -1;
    m_logFolded = false;
    if (m_wal) {
        // A log folded into the file at once is never left to be replayed
        // onto another file put in its place; a reader of another program
        // may hold part of it back until the next write.
        QSqlQuery fold(m_database);
        if (fold.exec(QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)")) && fold.next())
            m_logFolded = fold.value(0).toInt() == 0 && fold.value(1).toInt() == fold.value(2).toInt();
    }
    m_seen = seenAt(m_path);
}

void Store::settle()
{
    if (isOpen())
        takeNote();
}

bool Store::chooseJournal(const QString &path, int busyMilliseconds)
{
    const std::optional<QVariant> mode = valueOf(m_database, QStringLiteral("PRAGMA journal_mode = WAL"));
    m_wal = mode && mode->toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0;
    if (m_wal) {
        // Where the log's shared memory cannot be had, SQLite still says
        // "wal" but cannot write: a write lock taken and given back tells.
        QSqlError error;
        if (run(m_database, QStringLiteral("BEGIN IMMEDIATE"), &error))
            run(m_database, QStringLiteral("ROLLBACK"));
        else if (!isBusy(error))
            m_wal = false;
    }
    if (m_wal) {
        // With the log, a normal sync loses at most the last transactions
        // on a power cut and never damages the file.
        run(m_database, QStringLiteral("PRAGMA synchronous = NORMAL"));
        return true;
    }

    // The log needs shared memory that network file systems do not give.
    // The rollback journal works everywhere, with the safe full sync. A
    // file already marked for the log is turned back under an exclusive
    // lock, which needs no shared memory.
    // Said once for the program, whichever writer meets it first: the
    // writers of two histories run on threads of their own.
    static std::atomic<bool> told {false};
    if (!told.exchange(true)) {
        qWarning().noquote()
            << QStringLiteral(
                   "Kelvaro: the history %1 cannot use a write-ahead log here (a network folder?); "
                   "it uses a rollback journal instead")
                   .arg(path);
    }
    closeConnection();
    if (!openConnection(path, busyMilliseconds, false))
        return false;
    run(m_database, QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"));
    const std::optional<QVariant> journal
        = valueOf(m_database, QStringLiteral("PRAGMA journal_mode = DELETE"));
    if (!journal || journal->toString().compare(QLatin1String("delete"), Qt::CaseInsensitive) != 0) {
        m_error = QStringLiteral("cannot use a rollback journal either");
        return false;
    }
    // The exclusive lock goes with the connection.
    closeConnection();
    return openConnection(path, busyMilliseconds, false);
}

bool Store::migrate(QSqlDatabase &database, int fromVersion)
{
    if (fromVersion < 0 || fromVersion > schemaVersion)
        return false;
    for (qsizetype step = fromVersion; step < migrationSteps.size(); ++step) {
        for (const Action &action : migrationSteps[step]) {
            if (action.change ? !action.change(database) : !run(database, action.statement))
                return false;
        }
    }
    return true;
}

std::optional<qint64> Store::playerId(const QString &player, bool create)
{
    const auto known = m_players.constFind(player);
    if (known != m_players.constEnd())
        return *known;
    if (create) {
        QSqlQuery insert = prepared(
            m_database, QStringLiteral("INSERT INTO player (name) VALUES (?) ON CONFLICT (name) DO NOTHING"));
        insert.addBindValue(player);
        if (!insert.exec())
            return std::nullopt;
    }
    QSqlQuery select = prepared(m_database, QStringLiteral("SELECT id FROM player WHERE name = ?"));
    select.addBindValue(player);
    if (!select.exec() || !select.next())
        return std::nullopt;
    const qint64 id = select.value(0).toLongLong();
    m_players.insert(player, id);
    return id;
}

Store::Writing Store::fail(const QSqlError &error)
{
    m_error = error.text();
    const int code = primaryCode(error);
    // SQLite found the file damaged: it is checked again at the next opening.
    if (code == sqliteCorrupt || code == sqliteNotADatabase)
        m_checked = {};
    return isBusy(error) ? Writing::Busy : Writing::Failed;
}

std::nullopt_t Store::readFailed(const QSqlError &error)
{
    const int code = primaryCode(error);
    if (code == sqliteCorrupt || code == sqliteNotADatabase)
        m_checked = {};
    m_reading = isBusy(error) ? Reading::Busy : Reading::Unreadable;
    return std::nullopt;
}

Store::Writing Store::finishTransaction(bool ok, const QSqlError &failed)
{
    QSqlError commitFailure;
    if (ok && run(m_database, QStringLiteral("COMMIT"), &commitFailure))
        return Writing::Written;
    const Writing result = fail(ok ? commitFailure : failed);
    run(m_database, QStringLiteral("ROLLBACK"));
    // A player added in the rolled-back transaction is not there.
    m_players.clear();
    return result;
}

Store::Writing Store::write(const QList<Answer> &answers, const QList<TimedTest> &tests)
{
    if (!isOpen()) {
        m_error = QStringLiteral("not open");
        return Writing::Failed;
    }
    // The write lock is taken at the start, so that a busy file is found out
    // before anything is written.
    QSqlError failed;
    if (!run(m_database, QStringLiteral("BEGIN IMMEDIATE"), &failed))
        return fail(failed);

    bool ok = true;
    QSqlQuery answer
        = prepared(m_database,
                   QStringLiteral("INSERT INTO answer (player, first, second, typed, is_right, source, timed,"
                                  " milliseconds, answered_at, answered_ms, answered_offset, uuid, sent)"
                                  " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    // The statement reads the row's old values on the right of each `=`:
    // the last results move down one place together.
    QSqlQuery summary = prepared(
        m_database,
        QStringLiteral(
            "INSERT INTO fact_summary (player, first, second, right_count, wrong_count, result1, ms1,"
            " last_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"
            " ON CONFLICT (player, first, second) DO UPDATE SET"
            " right_count = right_count + excluded.right_count,"
            " wrong_count = wrong_count + excluded.wrong_count,"
            " result3 = result2, ms3 = ms2, result2 = result1, ms2 = ms1,"
            " result1 = excluded.result1, ms1 = excluded.ms1, last_at = excluded.last_at"));
    QSqlQuery test
        = prepared(m_database,
                   QStringLiteral("INSERT INTO timed_test (player, right_count, wrong_count, total, taken_at,"
                                  " high_score, taken_ms, taken_offset, uuid, sent)"
                                  " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    // A statement that could not be prepared holds the reason.
    for (const QSqlQuery *statement : {&answer, &summary, &test}) {
        if (ok && statement->lastError().isValid()) {
            failed = statement->lastError();
            ok = false;
        }
    }
    const auto stopped = [this] { return m_stop && m_stop->load(); };
    for (const Answer &one : answers) {
        // A statement that could not be prepared stops the write with its
        // own error, not that of running it.
        if (!ok || stopped())
            break;
        const std::optional<qint64> player = playerId(one.player, true);
        if (!player) {
            ok = false;
            break;
        }
        const drill::AnswerEvent &event = one.event;
        const QString when = storedTime(event.when);
        answer.addBindValue(*player);
        answer.addBindValue(int(event.first));
        answer.addBindValue(int(event.second));
        answer.addBindValue(qIsFinite(event.typed) ? QVariant(event.typed) : QVariant());
        answer.addBindValue(int(event.right));
        answer.addBindValue(sourceCode(event.source));
        answer.addBindValue(int(event.timed));
        answer.addBindValue(event.milliseconds);
        answer.addBindValue(when);
        answer.addBindValue(event.when.toMSecsSinceEpoch());
        answer.addBindValue(event.when.offsetFromUtc());
        // A row recorded without one (a caller of the store's own) gets its
        // uuid here.
        answer.addBindValue((one.uuid.isNull() ? QUuid::createUuid() : one.uuid).toRfc4122());
        answer.addBindValue(int(one.sent));
        summary.addBindValue(*player);
        summary.addBindValue(int(event.first));
        summary.addBindValue(int(event.second));
        summary.addBindValue(int(event.right));
        summary.addBindValue(int(!event.right));
        summary.addBindValue(int(event.right));
        summary.addBindValue(event.milliseconds);
        summary.addBindValue(when);
        if (!answer.exec()) {
            failed = answer.lastError();
            ok = false;
            break;
        }
        if (!summary.exec()) {
            failed = summary.lastError();
            ok = false;
            break;
        }
    }
    for (qsizetype i = 0; ok && i < tests.size(); ++i) {
        const TimedTest &one = tests[i];
        const std::optional<qint64> player = playerId(one.player, true);
        if (!player) {
            ok = false;
            break;
        }
        test.addBindValue(*player);
        test.addBindValue(one.right);
        test.addBindValue(one.wrong);
        test.addBindValue(one.total);
        test.addBindValue(storedTime(one.when));
        test.addBindValue(int(one.highScore));
        test.addBindValue(one.when.toMSecsSinceEpoch());
        test.addBindValue(one.when.offsetFromUtc());
        test.addBindValue((one.uuid.isNull() ? QUuid::createUuid() : one.uuid).toRfc4122());
        test.addBindValue(int(one.sent));
        if (!test.exec()) {
            failed = test.lastError();
            ok = false;
        }
    }
    if (stopped()) {
        run(m_database, QStringLiteral("ROLLBACK"));
        m_players.clear();
        return Writing::Stopped;
    }
    return finishTransaction(ok, failed);
}

std::optional<PlayerHistory> Store::read(const QString &player)
{
    m_reading = Reading::Unreadable;
    if (!isOpen())
        return std::nullopt;
    PlayerHistory history;
    QSqlQuery known = prepared(m_database, QStringLiteral("SELECT id FROM player WHERE name = ?"));
    known.addBindValue(player);
    if (!known.exec())
        return readFailed(known.lastError());
    m_reading = Reading::Read;
    if (!known.next())
        return history;
    const qint64 id = known.value(0).toLongLong();
    known.finish();

    QSqlQuery facts = prepared(
        m_database,
        QStringLiteral("SELECT first, second, right_count, wrong_count, result1, ms1, result2, ms2,"
                       " result3, ms3, last_at FROM fact_summary WHERE player = ?"
                       " ORDER BY first, second"));
    facts.addBindValue(id);
    if (!facts.exec())
        return readFailed(facts.lastError());
    while (facts.next()) {
        FactSummary fact;
        fact.first = qint16(facts.value(0).toInt());
        fact.second = qint16(facts.value(1).toInt());
        fact.right = facts.value(2).toInt();
        fact.wrong = facts.value(3).toInt();
        for (int k = 0; k < lastResultsKept; ++k) {
            const QVariant result = facts.value(4 + 2 * k);
            if (result.isNull())
                break;
            fact.last[size_t(k)] = {result.toInt() != 0, facts.value(5 + 2 * k).toLongLong()};
        }
        fact.lastWhen = readTime(facts.value(10));
        history.facts.append(fact);
    }
    if (facts.lastError().isValid())
        return readFailed(facts.lastError());

    QSqlQuery tests
        = prepared(m_database,
                   QStringLiteral("SELECT right_count, wrong_count, total, taken_ms, taken_offset, high_score"
                                  " FROM timed_test WHERE player = ? ORDER BY taken_at, id"));
    tests.addBindValue(id);
    if (!tests.exec())
        return readFailed(tests.lastError());
    while (tests.next()) {
        TimedTest test;
        test.player = player;
        test.right = tests.value(0).toInt();
        test.wrong = tests.value(1).toInt();
        test.total = tests.value(2).toInt();
        test.when = readInstant(tests.value(3), tests.value(4));
        test.highScore = tests.value(5).toInt() != 0;
        history.timedTests.append(test);
    }
    if (tests.lastError().isValid())
        return readFailed(tests.lastError());
    return history;
}

std::optional<PlayerProgress> Store::readProgress(const QString &player, const ProgressQuery &query)
{
    std::optional<PlayerHistory> kept = read(player);
    if (!kept)
        return std::nullopt;
    PlayerProgress progress;
    progress.kept = std::move(*kept);
    if (progress.kept.facts.isEmpty())
        return progress;

    // The stored local times sort as they read: the days asked for are the
    // texts from the first day's date up to the date of the day after the
    // last.
    QSqlQuery period = prepared(
        m_database,
        QStringLiteral("SELECT count(*), coalesce(sum(min(max(milliseconds, 0), ?)), 0) FROM answer"
                       " WHERE player = (SELECT id FROM player WHERE name = ?)"
                       " AND answered_at >= ? AND answered_at < ?"));
    period.addBindValue(query.capMilliseconds);
    period.addBindValue(player);
    period.addBindValue(query.firstDay.toString(Qt::ISODate));
    period.addBindValue(query.lastDay.addDays(1).toString(Qt::ISODate));
    if (!period.exec() || !period.next())
        return readFailed(period.lastError());
    progress.period = {period.value(0).toInt(), period.value(1).toLongLong()};
    return progress;
}

std::optional<QList<FactMedian>> Store::readMedians(const QString &player)
{
    m_reading = Reading::Unreadable;
    if (!isOpen())
        return std::nullopt;
    // Each fact's times, whose middle one the median is (the lower middle
    // one of an even count). Only numbers are read; SQLite's own sort of
    // them (a window function) is several times slower than this.
    QSqlQuery times = prepared(m_database,
                               QStringLiteral("SELECT first, second, milliseconds FROM answer"
                                              " WHERE player = (SELECT id FROM player WHERE name = ?)"));
    times.addBindValue(player);
    if (!times.exec())
        return readFailed(times.lastError());
    QList<FactMedian> medians;
    QHash<quint32, QList<qint64>> byFact;
    while (times.next()) {
        const quint32 fact = quint32(quint16(times.value(0).toInt())) << 16 | quint16(times.value(1).toInt());
        byFact[fact].append(times.value(2).toLongLong());
    }
    if (times.lastError().isValid())
        return readFailed(times.lastError());
    m_reading = Reading::Read;
    for (auto fact = byFact.begin(); fact != byFact.end(); ++fact) {
        QList<qint64> &list = fact.value();
        const auto middle = list.begin() + (list.size() - 1) / 2;
        std::nth_element(list.begin(), middle, list.end());
        medians.append({qint16(fact.key() >> 16), qint16(fact.key() & 0xffff), *middle});
    }
    return medians;
}

bool Store::forEachAnswer(const QString &player, const std::function<void(const drill::AnswerEvent &)> &take)
{
    m_reading = Reading::Unreadable;
    if (!isOpen())
        return false;
    QSqlQuery answers = prepared(
        m_database,
        QStringLiteral("SELECT answer.first, answer.second, answer.typed, answer.is_right, answer.source,"
                       " answer.timed, answer.milliseconds, answer.answered_ms, answer.answered_offset"
                       " FROM answer"
                       " JOIN player ON player.id = answer.player WHERE player.name = ?"
                       " ORDER BY answer.id"));
    answers.addBindValue(player);
    if (!answers.exec()) {
        readFailed(answers.lastError());
        return false;
    }
    while (answers.next()) {
        drill::AnswerEvent event;
        event.first = qint16(answers.value(0).toInt());
        event.second = qint16(answers.value(1).toInt());
        event.typed = answers.value(2).isNull() ? qQNaN() : answers.value(2).toDouble();
        event.right = answers.value(3).toInt() != 0;
        event.source = readSource(answers.value(4).toInt());
        event.timed = answers.value(5).toInt() != 0;
        event.milliseconds = answers.value(6).toLongLong();
        event.when = readInstant(answers.value(7), answers.value(8));
        take(event);
    }
    if (answers.lastError().isValid()) {
        readFailed(answers.lastError());
        return false;
    }
    m_reading = Reading::Read;
    return true;
}

practice::Answer modelAnswer(const drill::AnswerEvent &answer)
{
    practice::Answer taken = drill::AdaptivePractice::modelAnswer(answer);
    if (!practice::MemoryModel::inRange(answer.first, answer.second)) {
        taken.utcMs = practice::Answer::unknownInstant;
        taken.localDate = QDate();
    }
    return taken;
}

std::optional<qint64> Store::dataVersion()
{
    if (!isOpen())
        return std::nullopt;
    QSqlQuery version(m_database);
    if (!version.exec(QStringLiteral("PRAGMA data_version")) || !version.next())
        return std::nullopt;
    return version.value(0).toLongLong();
}

std::optional<std::vector<practice::Answer>> Store::readModelAnswers(const QString &player)
{
    m_reading = Reading::Unreadable;
    if (!isOpen())
        return std::nullopt;
    QSqlQuery rows(m_database);
    rows.setForwardOnly(true);
    if (!rows.prepare(
            QStringLiteral("SELECT answer.first, answer.second, answer.is_right, answer.milliseconds,"
                           " answer.answered_ms, answer.answered_offset FROM answer"
                           " JOIN player ON player.id = answer.player WHERE player.name = ?"
                           " ORDER BY answer.id"))) {
        return readFailed(rows.lastError());
    }
    rows.addBindValue(player);
    if (!rows.exec())
        return readFailed(rows.lastError());
    constexpr qint64 dayMs = 24LL * 3600 * 1000;
    // The Julian day of 1970-01-01.
    constexpr qint64 epochDay = 2440588;
    // An offset from UTC beyond this is no time zone's.
    constexpr int widestOffsetSeconds = 18 * 3600;
    std::vector<practice::Answer> answers;
    while (rows.next()) {
        practice::Answer answer;
        const int first = rows.value(0).toInt();
        const int second = rows.value(1).toInt();
        answer.right = rows.value(2).toInt() != 0;
        answer.milliseconds = rows.value(3).toLongLong();
        const qint64 instant = rows.value(4).toLongLong();
        const int offset = rows.value(5).toInt();
        // Factors outside the tables count for nothing; read into a wider
        // type first, so that 65537 never becomes 1.
        const bool inTables = first >= 1 && first <= practice::MemoryModel::highest && second >= 1
            && second <= practice::MemoryModel::highest;
        answer.first = inTables ? qint16(first) : 0;
        answer.second = inTables ? qint16(second) : 0;
        // A row whose local text could not be read when its instant was
        // filled in keeps the instant 0: its time is unknown.
        if (inTables && instant > 0 && offset >= -widestOffsetSeconds && offset <= widestOffsetSeconds) {
            answer.utcMs = instant;
            const qint64 local = instant + qint64(offset) * 1000;
            answer.localDate = QDate::fromJulianDay(epochDay + local / dayMs);
        }
        answers.push_back(answer);
    }
    if (rows.lastError().isValid())
        return readFailed(rows.lastError());
    m_reading = Reading::Read;
    return answers;
}

Store::Writing Store::clearPlayer(const QString &player)
{
    if (!isOpen())
        return Writing::Failed;
    QSqlError failed;
    if (!run(m_database, QStringLiteral("BEGIN IMMEDIATE"), &failed))
        return fail(failed);
    bool ok = true;
    for (const QString &statement :
         {QStringLiteral("DELETE FROM answer WHERE player = (SELECT id FROM player WHERE name = ?)"),
          QStringLiteral("DELETE FROM timed_test WHERE player = (SELECT id FROM player WHERE name = ?)"),
          QStringLiteral("DELETE FROM fact_summary WHERE player = (SELECT id FROM player WHERE name = ?)")}) {
        QSqlQuery remove = prepared(m_database, statement);
        remove.addBindValue(player);
        if (!remove.exec()) {
            failed = remove.lastError();
            ok = false;
            break;
        }
    }
    // The school's server is told at the next batch, and every batch after
    // until it has done it.
    if (ok) {
        QSqlQuery owed
            = prepared(m_database,
                       QStringLiteral("INSERT INTO owed_deletion (name, asked_ms) VALUES (?, ?)"
                                      " ON CONFLICT (name) DO UPDATE SET asked_ms = excluded.asked_ms"));
        owed.addBindValue(player);
        owed.addBindValue(QDateTime::currentMSecsSinceEpoch());
        if (!owed.exec()) {
            failed = owed.lastError();
            ok = false;
        }
    }
    return finishTransaction(ok, failed);
}

std::optional<Store::Unsent> Store::unsent(int maxAnswers, int maxTests)
{
    m_reading = Reading::Unreadable;
    if (!isOpen())
        return std::nullopt;
    Unsent unsent;
    QSqlQuery answers = prepared(
        m_database,
        QStringLiteral("SELECT player.name, answer.first, answer.second, answer.typed, answer.is_right,"
                       " answer.source, answer.timed, answer.milliseconds, answer.answered_ms,"
                       " answer.answered_offset, answer.uuid FROM answer INDEXED BY answer_unsent"
                       " JOIN player ON player.id = answer.player WHERE answer.sent = 0"
                       " ORDER BY answer.id LIMIT ?"));
    answers.addBindValue(maxAnswers);
    if (!answers.exec())
        return readFailed(answers.lastError());
    while (answers.next()) {
        Answer answer;
        answer.player = answers.value(0).toString();
        drill::AnswerEvent &event = answer.event;
        event.first = qint16(answers.value(1).toInt());
        event.second = qint16(answers.value(2).toInt());
        event.typed = answers.value(3).isNull() ? qQNaN() : answers.value(3).toDouble();
        event.right = answers.value(4).toInt() != 0;
        event.source = readSource(answers.value(5).toInt());
        event.timed = answers.value(6).toInt() != 0;
        event.milliseconds = answers.value(7).toLongLong();
        event.when = readInstant(answers.value(8), answers.value(9));
        answer.uuid = QUuid::fromRfc4122(answers.value(10).toByteArray());
        unsent.answers.append(answer);
    }
    if (answers.lastError().isValid())
        return readFailed(answers.lastError());
    answers.finish();

    QSqlQuery tests = prepared(
        m_database,
        QStringLiteral("SELECT player.name, timed_test.right_count, timed_test.wrong_count, timed_test.total,"
                       " timed_test.taken_ms, timed_test.taken_offset, timed_test.high_score, timed_test.uuid"
                       " FROM timed_test INDEXED BY timed_test_unsent"
                       " JOIN player ON player.id = timed_test.player WHERE timed_test.sent = 0"
                       " ORDER BY timed_test.id LIMIT ?"));
    tests.addBindValue(maxTests);
    if (!tests.exec())
        return readFailed(tests.lastError());
    while (tests.next()) {
        TimedTest test;
        test.player = tests.value(0).toString();
        test.right = tests.value(1).toInt();
        test.wrong = tests.value(2).toInt();
        test.total = tests.value(3).toInt();
        test.when = readInstant(tests.value(4), tests.value(5));
        test.highScore = tests.value(6).toInt() != 0;
        test.uuid = QUuid::fromRfc4122(tests.value(7).toByteArray());
        unsent.tests.append(test);
    }
    if (tests.lastError().isValid())
        return readFailed(tests.lastError());
    tests.finish();

    QSqlQuery owed
        = prepared(m_database, QStringLiteral("SELECT name, asked_ms FROM owed_deletion ORDER BY asked_ms"));
    if (!owed.exec())
        return readFailed(owed.lastError());
    while (owed.next())
        unsent.deletions.append({owed.value(0).toString(), owed.value(1).toLongLong()});
    if (owed.lastError().isValid())
        return readFailed(owed.lastError());
    m_reading = Reading::Read;
    return unsent;
}

Store::Writing Store::markSent(const QList<QUuid> &answers, const QList<QUuid> &tests,
                               const QList<QPair<QString, qint64>> &deletions)
{
    if (!isOpen())
        return Writing::Failed;
    if (answers.isEmpty() && tests.isEmpty() && deletions.isEmpty())
        return Writing::Written;
    QSqlError failed;
    if (!run(m_database, QStringLiteral("BEGIN IMMEDIATE"), &failed))
        return fail(failed);
    bool ok = true;
    QSqlQuery answer = prepared(m_database, QStringLiteral("UPDATE answer SET sent = 1 WHERE uuid = ?"));
    for (const QUuid &uuid : answers) {
        answer.addBindValue(uuid.toRfc4122());
        if (!answer.exec()) {
            failed = answer.lastError();
            ok = false;
            break;
        }
    }
    QSqlQuery test = prepared(m_database, QStringLiteral("UPDATE timed_test SET sent = 1 WHERE uuid = ?"));
    for (qsizetype i = 0; ok && i < tests.size(); ++i) {
        test.addBindValue(tests[i].toRfc4122());
        if (!test.exec()) {
            failed = test.lastError();
            ok = false;
        }
    }
    QSqlQuery done
        = prepared(m_database, QStringLiteral("DELETE FROM owed_deletion WHERE name = ? AND asked_ms <= ?"));
    for (qsizetype i = 0; ok && i < deletions.size(); ++i) {
        done.addBindValue(deletions[i].first);
        done.addBindValue(deletions[i].second);
        if (!done.exec()) {
            failed = done.lastError();
            ok = false;
        }
    }
    return finishTransaction(ok, failed);
}

} // namespace history
