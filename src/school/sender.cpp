// SPDX-License-Identifier: GPL-3.0-or-later
#include "sender.h"

#include "service_file.h"
#include "status.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QThread>
#include <QVariant>

#include <atomic>
#include <chrono>
#include <dlfcn.h>
#include <map>
#include <optional>

namespace school {

namespace {

const QString driverName = QStringLiteral("QPSQL");

QString nextConnectionName()
{
    static std::atomic<int> count {0};
    return QStringLiteral("kelvaro-school-%1").arg(++count);
}

// Array values, bound as one text each: a batch is a few statements, not
// one statement per row. Every element is quoted, with its quotes and
// backslashes escaped, as PostgreSQL's array input reads them.
QString textArray(const QStringList &items)
{
    QString text = QStringLiteral("{");
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i > 0)
            text += u',';
        text += u'"';
        for (const QChar c : items[i]) {
            if (c == u'"' || c == u'\\')
                text += u'\\';
            text += c;
        }
        text += u'"';
    }
    text += u'}';
    return text;
}

template<typename T, typename F>
QString numberArray(const QList<T> &rows, F value)
{
    QStringList items;
    items.reserve(rows.size());
    for (const T &row : rows)
        items += value(row);
    return u'{' + items.join(u',') + u'}';
}

// The typed names of the rows, each a text the array escapes.
template<typename T>
QStringList namesOf(const QList<T> &rows)
{
    QStringList names;
    names.reserve(rows.size());
    for (const T &row : rows)
        names += row.name;
    return names;
}

QString uuidText(const QUuid &uuid)
{
    return uuid.toString(QUuid::WithoutBraces);
}

QString number(qint64 value)
{
    return QString::number(value);
}

// The first line of libpq's message: the rest repeats it or gives hints.
QString firstLine(const QSqlError &error)
{
    QString text = error.databaseText().trimmed();
    if (text.isEmpty())
        text = error.text().trimmed();
    return text.section(u'\n', 0, 0).trimmed();
}

bool onGuiThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && app->inherits("QGuiApplication") && QThread::currentThread() == app->thread();
}

// libpq's cancel functions, from the libpq the driver loaded; none where
// it is not loaded. Nothing is loaded here.
struct CancelFunctions
{
    using Get = void *(*)(void *);
    using Cancel = int (*)(void *, char *, int);
    using Free = void (*)(void *);
    Get get = nullptr;
    Cancel cancel = nullptr;
    Free free = nullptr;
    bool valid() const { return get && cancel && free; }
};

CancelFunctions cancelFunctions()
{
    CancelFunctions functions;
    void *libpq = ::dlopen("libpq.so.5", RTLD_LAZY | RTLD_NOLOAD);
    if (!libpq)
        return functions;
    functions.get = reinterpret_cast<CancelFunctions::Get>(::dlsym(libpq, "PQgetCancel"));
    functions.cancel = reinterpret_cast<CancelFunctions::Cancel>(::dlsym(libpq, "PQcancel"));
    functions.free = reinterpret_cast<CancelFunctions::Free>(::dlsym(libpq, "PQfreeCancel"));
    // The driver keeps libpq loaded for as long as the program runs.
    ::dlclose(libpq);
    return functions;
}

// The driver's connection: a PGconn behind its handle.
void *connectionOf(const QSqlDatabase &db)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    // Qt 6.4 names its type by libpq's struct: "pg_conn*".
    if (!handle.isValid()
        || (qstrcmp(handle.typeName(), "pg_conn*") != 0 && qstrcmp(handle.typeName(), "PGconn*") != 0))
        return nullptr;
    return *static_cast<void *const *>(handle.constData());
}

} // namespace

QString connectOptions()
{
    // libpq's waits for a server that does not answer, or that went away
    // while a batch was on its way (TCP only). The service's own settings,
    // and libpq's environment, come first.
    struct Default
    {
        const char *key;
        const char *value;
        const char *environment;
    };
    static constexpr Default defaults[] {
        {"connect_timeout", "10", "PGCONNECT_TIMEOUT"}, {"keepalives_idle", "30", nullptr},
        {"keepalives_interval", "10", nullptr},         {"keepalives_count", "3", nullptr},
        {"tcp_user_timeout", "30000", nullptr},
    };
    const QStringList set = serviceKeys(QStringLiteral("kelvaro")).value_or(QStringList());
    QStringList options {QStringLiteral("service=kelvaro")};
    for (const Default &option : defaults) {
        const QString key = QString::fromLatin1(option.key);
        if (set.contains(key) || (option.environment && qEnvironmentVariableIsSet(option.environment)))
            continue;
        options += key + u'=' + QString::fromLatin1(option.value);
    }
    return options.join(u' ');
}

Canceller::~Canceller()
{
    disarm();
}

void Canceller::arm(void *connection)
{
    disarm();
    const CancelFunctions functions = cancelFunctions();
    if (!connection || !functions.valid())
        return;
    const std::lock_guard lock(m_mutex);
    m_cancel = functions.get(connection);
}

void Canceller::disarm()
{
    const std::lock_guard lock(m_mutex);
    if (!m_cancel)
        return;
    cancelFunctions().free(m_cancel);
    m_cancel = nullptr;
}

bool Canceller::cancel()
{
    const std::lock_guard lock(m_mutex);
    if (!m_cancel)
        return false;
    char error[256] = {};
    return cancelFunctions().cancel(m_cancel, error, int(sizeof error)) == 1;
}

Clock steadyClock()
{
    return [] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    };
}

Sender::Sender(Clock clock, std::shared_ptr<Canceller> canceller)
    : m_clock(std::move(clock))
    , m_connectionName(nextConnectionName())
    , m_canceller(std::move(canceller))
{
}

Sender::~Sender()
{
    close();
}

void Sender::close()
{
    if (m_canceller)
        m_canceller->disarm();
    m_statements.reset();
    if (!QSqlDatabase::contains(m_connectionName))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connectionName);
}

void Sender::setStatus(Status status, const QString &detail)
{
    // One line on standard error when it changes, for whoever looks after
    // the machine; libpq's message never holds a password.
    // Without a service file of the user's, no service is the home without
    // a school's server, which is nothing to tell.
    if (status != m_status && status != Status::Connected
        && (status != Status::NoService || userServiceFile()))
        qWarning().noquote()
            << QStringLiteral("Kelvaro: the school's server is %1: %2").arg(statusName(status), detail);
    m_status = status;
    m_detail = detail;
}

BatchResult Sender::fail(const QString &message, BatchResult::Outcome outcome)
{
    Status status = statusFromMessage(message);
    if (!QSqlDatabase::isDriverAvailable(driverName))
        status = Status::NoDriver;
    setStatus(status, message);
    m_backoff.failed(m_clock());
    BatchResult result;
    result.outcome = outcome;
    result.status = m_status;
    result.detail = m_detail;
    return result;
}

bool Sender::open()
{
    Q_ASSERT_X(!onGuiThread(), "school::Sender", "the school's server is never spoken to on the GUI thread");
    if (QSqlDatabase::contains(m_connectionName)) {
        const QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
        if (db.isOpen())
            return true;
    }
    if (!QSqlDatabase::isDriverAvailable(driverName)) {
        fail(QStringLiteral("Qt SQL's PostgreSQL driver is not installed (libqt6sql6-psql)"));
        return false;
    }
    QSqlDatabase db = QSqlDatabase::contains(m_connectionName)
        ? QSqlDatabase::database(m_connectionName, false)
        : QSqlDatabase::addDatabase(driverName, m_connectionName);
    // Everything else comes from the service: the host, the database, the
    // user, TLS, and how the user is authenticated.
    db.setConnectOptions(connectOptions());
    if (!db.open()) {
        const QString message = firstLine(db.lastError());
        db.close();
        fail(message);
        return false;
    }
    // The server's notices and warnings (a shutdown's, say) would reach
    // standard error through libpq; what matters, Kelvaro says itself.
    QString error;
    {
        QSqlQuery quiet(db);
        quiet.exec(QStringLiteral("SET client_min_messages = error"));
        // A batch that waits on a lock held at the server (a long
        // transaction of the administrator's, say) would hold this thread
        // without end: where nothing set how long to wait (the service's
        // options, the role, the database, the server's configuration), the
        // server gives up after a while, and the batch goes again after the
        // back-off.
        QSqlQuery waits(db);
        waits.prepare(
            QStringLiteral("SELECT set_config(name, CASE name WHEN 'lock_timeout' THEN ? ELSE ? END,"
                           " false) FROM pg_settings WHERE name IN ('lock_timeout',"
                           " 'statement_timeout') AND source = 'default'"));
        waits.addBindValue(QStringLiteral("%1ms").arg(lockTimeoutMs));
        waits.addBindValue(QStringLiteral("%1ms").arg(statementTimeoutMs));
        if (!waits.exec())
            error = firstLine(waits.lastError());
    }
    if (!error.isEmpty()) {
        close();
        fail(error);
        return false;
    }
    if (m_canceller)
        m_canceller->arm(connectionOf(db));
    return true;
}

namespace {

} // namespace

// The connection's statements, each prepared on the server once.
struct Sender::Statements
{
    explicit Statements(const QSqlDatabase &database)
        : db(database)
    {
    }

    // Runs one statement with its values bound, as text each.
    bool run(const QString &sql, const QStringList &values, QString *error)
    {
        auto found = queries.find(sql);
        if (found == queries.end()) {
            QSqlQuery query(db);
            if (!query.prepare(sql)) {
                *error = firstLine(query.lastError());
                return false;
            }
            found = queries.emplace(sql, std::move(query)).first;
        }
        QSqlQuery &query = found->second;
        for (qsizetype i = 0; i < values.size(); ++i)
            query.bindValue(int(i), values[i]);
        const bool done = query.exec();
        if (!done)
            *error = firstLine(query.lastError());
        query.finish();
        return done;
    }

    QSqlDatabase db;
    std::map<QString, QSqlQuery> queries;
};

namespace {

// The batch's statements, in the transaction transmit() opened.
bool transmitRows(Sender::Statements &statements, const Batch &batch, QString *error)
{
    // The pupil's rows go with it (ON DELETE CASCADE); row-level security
    // lets a role delete only its own.
    if (!batch.deletions.isEmpty()
        && !statements.run(
            QStringLiteral("DELETE FROM kelvaro.pupils WHERE role = current_user AND name = ANY (?::text[])"),
            {textArray(batch.deletions)}, error))
        return false;

    QStringList names;
    for (const Answer &answer : batch.answers)
        names += answer.name;
    for (const TimedTest &test : batch.timedTests)
        names += test.name;
    for (const Verdict &verdict : batch.verdicts)
        names += verdict.name;
    names.removeDuplicates();
    // A pupil's Kelvaro registers its own (role, name) on first contact.
    // Every batch does, as another machine on a shared account may have
    // deleted the name (Clear History) since.
    if (!names.isEmpty()
        && !statements.run(QStringLiteral("INSERT INTO kelvaro.pupils (name) SELECT unnest(?::text[])"
                                          " ON CONFLICT (role, name) DO NOTHING"),
                           {textArray(names)}, error))
        return false;

    if (!batch.answers.isEmpty()) {
        const QList<Answer> &rows = batch.answers;
        QStringList sources;
        for (const Answer &answer : rows)
            sources += sourceName(answer.source);
        const QStringList values {
            numberArray(rows, [](const Answer &a) { return uuidText(a.uuid); }),
            textArray(namesOf(rows)),
            numberArray(rows, [](const Answer &a) { return number(a.first); }),
            numberArray(rows, [](const Answer &a) { return number(a.second); }),
            numberArray(rows,
                        [](const Answer &a) { return a.given ? number(*a.given) : QStringLiteral("NULL"); }),
            numberArray(rows,
                        [](const Answer &a) { return a.right ? QStringLiteral("t") : QStringLiteral("f"); }),
            numberArray(rows, [](const Answer &a) { return number(a.milliseconds); }),
            textArray(sources),
            numberArray(rows, [](const Answer &a) { return number(a.instantMs); }),
            numberArray(rows, [](const Answer &a) { return number(a.offsetSeconds); }),
        };
        if (!statements.run(
                QStringLiteral(
                    "INSERT INTO kelvaro.answers (uuid, name, first, second, given, is_right,"
                    " milliseconds, source, answered_at, utc_offset)"
                    " SELECT u, n, f, s, g, r, ms, src::kelvaro.source,"
                    " timestamptz 'epoch' + t * interval '1 millisecond', o"
                    " FROM unnest(?::uuid[], ?::text[], ?::smallint[], ?::smallint[], ?::integer[],"
                    " ?::boolean[], ?::integer[], ?::text[], ?::bigint[], ?::integer[])"
                    " AS a (u, n, f, s, g, r, ms, src, t, o)"
                    " ON CONFLICT (uuid) DO NOTHING"),
                values, error))
            return false;
    }

    if (!batch.timedTests.isEmpty()) {
        const QList<TimedTest> &rows = batch.timedTests;
        const QStringList values {
            numberArray(rows, [](const TimedTest &t) { return uuidText(t.uuid); }),
            textArray(namesOf(rows)),
            numberArray(rows, [](const TimedTest &t) { return number(t.right); }),
            numberArray(rows, [](const TimedTest &t) { return number(t.wrong); }),
            numberArray(rows, [](const TimedTest &t) { return number(t.instantMs); }),
            numberArray(rows, [](const TimedTest &t) { return number(t.offsetSeconds); }),
        };
        if (!statements.run(
                QStringLiteral(
                    "INSERT INTO kelvaro.timed_tests (uuid, name, right_count, wrong_count, ended_at,"
                    " utc_offset)"
                    " SELECT u, n, r, w, timestamptz 'epoch' + t * interval '1 millisecond', o"
                    " FROM unnest(?::uuid[], ?::text[], ?::integer[], ?::integer[], ?::bigint[],"
                    " ?::integer[]) AS a (u, n, r, w, t, o)"
                    " ON CONFLICT (uuid) DO NOTHING"),
                values, error))
            return false;
    }

    if (!batch.verdicts.isEmpty()) {
        const QList<Verdict> &rows = batch.verdicts;
        const QStringList values {
            textArray(namesOf(rows)),
            numberArray(rows, [](const Verdict &v) { return number(v.first); }),
            numberArray(rows, [](const Verdict &v) { return number(v.second); }),
            numberArray(rows,
                        [](const Verdict &v) {
                            return v.knownUntilMs ? number(*v.knownUntilMs) : QStringLiteral("NULL");
                        }),
            numberArray(rows,
                        [](const Verdict &v) {
                            return v.rightOnTwoDays ? QStringLiteral("t") : QStringLiteral("f");
                        }),
        };
        // Each row goes through the server's trigger, which replaces the
        // fact's verdict before and keeps the summary.
        if (!statements.run(
                QStringLiteral(
                    "INSERT INTO kelvaro.verdicts (name, first, second, known_until, right_on_two_days)"
                    " SELECT n, f, s, timestamptz 'epoch' + k * interval '1 millisecond', r"
                    " FROM unnest(?::text[], ?::smallint[], ?::smallint[], ?::bigint[], ?::boolean[])"
                    " AS v (n, f, s, k, r)"),
                values, error))
            return false;
    }
    return true;
}

// The batch in one transaction. Where a statement fails, the transaction
// is rolled back (while the connection stands), and the caller closes the
// connection, as the connection may be what failed.
bool transmit(Sender::Statements &statements, const Batch &batch, QString *error)
{
    QSqlDatabase &db = statements.db;
    if (!db.transaction()) {
        *error = firstLine(db.lastError());
        return false;
    }
    if (!transmitRows(statements, batch, error)) {
        if (db.isOpen())
            db.rollback();
        return false;
    }
    // The reply to COMMIT may be what is lost: the batch may be on the
    // server or not, and sending it again is safe either way.
    if (!db.commit()) {
        *error = firstLine(db.lastError());
        return false;
    }
    return true;
}

// Tells the teachers' windows that these players have a batch committed,
// in a transaction of its own (see kelvaro.announce on the server), which
// need not wait for the disk: a notification is never kept anyway. False
// where it failed; the batch stays committed.
bool announce(Sender::Statements &statements, const Batch &batch)
{
    QStringList names;
    for (const Answer &answer : batch.answers)
        names += answer.name;
    for (const TimedTest &test : batch.timedTests)
        names += test.name;
    for (const Verdict &verdict : batch.verdicts)
        names += verdict.name;
    names.removeDuplicates();
    if (names.isEmpty())
        return true;
    QSqlDatabase &db = statements.db;
    QString error;
    if (!db.transaction())
        return false;
    if (!statements.run(QStringLiteral("SELECT set_config('synchronous_commit', 'off', true),"
                                       " kelvaro.announce(?::text[])"),
                        {textArray(names)}, &error)) {
        if (db.isOpen())
            db.rollback();
        return false;
    }
    return db.commit();
}

} // namespace

BatchResult Sender::send(const Batch &batch)
{
    BatchResult result;
    if (!due()) {
        result.outcome = BatchResult::Outcome::Deferred;
        result.status = m_status;
        result.detail = m_detail;
        return result;
    }
    if (!open()) {
        result.outcome = BatchResult::Outcome::Failed;
        result.status = m_status;
        result.detail = m_detail;
        return result;
    }
    if (!m_statements)
        m_statements = std::make_unique<Statements>(QSqlDatabase::database(m_connectionName, false));
    QString error;
    if (!transmit(*m_statements, batch, &error)) {
        close();
        return fail(error);
    }
    // Where only the notification failed, the connection is opened anew
    // for the next batch, which notifies again.
    if (!announce(*m_statements, batch))
        close();
    m_backoff.succeeded();
    setStatus(Status::Connected, {});
    result.outcome = BatchResult::Outcome::Committed;
    result.status = m_status;
    for (const Answer &answer : batch.answers)
        result.answers += answer.uuid;
    for (const TimedTest &test : batch.timedTests)
        result.timedTests += test.uuid;
    result.deletions = batch.deletions;
    return result;
}

} // namespace school
