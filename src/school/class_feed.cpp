// SPDX-License-Identifier: GPL-3.0-or-later
#include "class_feed.h"

#include "backoff.h"
#include "platform/date_source.h"
#include "status.h"

#include <QDateTime>
#include <QDebug>
#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QTimeZone>
#include <QTimer>
#include <QVariant>

#include <algorithm>
#include <atomic>
#include <memory>
#include <optional>
#include <utility>

namespace school {

namespace {

const QString driverName = QStringLiteral("QPSQL");
const QString channel = QStringLiteral("kelvaro_answers");
// While connected and idle, the connection is tried this often, so that a
// server that went away is noticed (a listening connection hears nothing
// of it otherwise).
constexpr int heartbeatMs = 2000;

QString nextConnectionName()
{
    static std::atomic<int> count {0};
    return QStringLiteral("kelvaro-class-feed-%1").arg(++count);
}

// The first line of libpq's message: the rest repeats it or gives hints.
QString firstLine(const QSqlError &error)
{
    QString text = error.databaseText().trimmed();
    if (text.isEmpty())
        text = error.text().trimmed();
    return text.section(u'\n', 0, 0).trimmed();
}

FeedStatus feedStatus(Status status)
{
    switch (status) {
    case Status::NotTried:
        return FeedStatus::NotTried;
    case Status::Connected:
        return FeedStatus::Connected;
    case Status::NoService:
        return FeedStatus::NoService;
    case Status::Refused:
        return FeedStatus::Refused;
    case Status::Unreachable:
        return FeedStatus::Unreachable;
    case Status::NoDriver:
        return FeedStatus::NoDriver;
    }
    return FeedStatus::Unreachable;
}

int factKey(int first, int second)
{
    return first * 100 + second;
}

// Milliseconds since 1970 of a timestamptz column read as such.
const QString msOf = QStringLiteral("floor(extract(epoch FROM %1) * 1000)::bigint");

// The class's members, with the pupil each is once their Kelvaro called.
// A pupil is (role, typed name); two roles may give one name.
QString membersSql(bool onePupil)
{
    return QStringLiteral("SELECT m.name, p.token FROM kelvaro.class_members m "
                          "LEFT JOIN kelvaro.pupils p ON p.role = m.role AND p.name = m.name "
                          "WHERE m.class = CAST(? AS integer)%1 "
                          "ORDER BY m.name COLLATE \"C\", m.role COLLATE \"C\"")
        .arg(onePupil ? QStringLiteral(" AND p.token = CAST(? AS uuid)") : QString());
}

// Each fact's verdict (and the facts answered without one yet).
QString verdictsSql(bool onePupil)
{
    return QStringLiteral("SELECT pupil, first, second, %1, right_on_two_days FROM kelvaro.class_summary "
                          "WHERE class = CAST(? AS integer)%2")
        .arg(msOf.arg(QStringLiteral("known_until")),
             onePupil ? QStringLiteral(" AND pupil = CAST(? AS uuid)") : QString());
}

// The answers since the earlier of the week's start and ten minutes ago,
// per pupil and fact: this week's answers, their capped time and misses,
// and the misses of the last ten minutes.
QString answersSql(bool onePupil)
{
    return QStringLiteral(
               "SELECT p.token, a.first, a.second, "
               "count(*) FILTER (WHERE a.answered_at >= w.week), "
               "coalesce(sum(least(a.milliseconds, %1)) FILTER (WHERE a.answered_at >= w.week), 0), "
               "count(*) FILTER (WHERE NOT a.is_right AND a.answered_at >= w.week), "
               "count(*) FILTER (WHERE NOT a.is_right AND a.answered_at >= w.recent) "
               "FROM (SELECT to_timestamp(CAST(? AS bigint) / 1000.0) AS week, "
               "to_timestamp(CAST(? AS bigint) / 1000.0) AS recent) w "
               "CROSS JOIN kelvaro.class_members m "
               "JOIN kelvaro.pupils p ON p.role = m.role AND p.name = m.name "
               "JOIN kelvaro.answers a ON a.role = m.role AND a.name = m.name "
               "AND a.answered_at >= least(w.week, w.recent) "
               "WHERE m.class = CAST(? AS integer)%2 "
               "GROUP BY p.token, a.first, a.second")
        .arg(QString::number(answerCapMilliseconds),
             onePupil ? QStringLiteral(" AND p.token = CAST(? AS uuid)") : QString());
}

// Each pupil's latest timedSeriesLimit timed tests (kind 0), newest first,
// through the index on (role, name, ended_at); and the best (kind 1): the
// most right answers with at least 90 percent right, the latest of equals.
QString timedSql(bool onePupil)
{
    const QString pupils = QStringLiteral("FROM kelvaro.class_members m "
                                          "JOIN kelvaro.pupils p ON p.role = m.role AND p.name = m.name ");
    const QString where = QStringLiteral("WHERE m.class = CAST(? AS integer)%1")
                              .arg(onePupil ? QStringLiteral(" AND p.token = CAST(? AS uuid)") : QString());
    const QString columns = QStringLiteral("p.token, t.right_count, t.wrong_count, %1")
                                .arg(msOf.arg(QStringLiteral("t.ended_at")));
    return QStringLiteral("(SELECT 0, %1 %2"
                          "CROSS JOIN LATERAL (SELECT right_count, wrong_count, ended_at "
                          "FROM kelvaro.timed_tests WHERE role = m.role AND name = m.name "
                          "ORDER BY ended_at DESC LIMIT %4) t %3) "
                          "UNION ALL "
                          "(SELECT DISTINCT ON (p.token) 1, %1 %2"
                          "JOIN kelvaro.timed_tests t ON t.role = m.role AND t.name = m.name %3 "
                          "AND t.right_count + t.wrong_count > 0 "
                          "AND t.right_count * 10 >= (t.right_count + t.wrong_count) * 9 "
                          "ORDER BY p.token, t.right_count DESC, t.ended_at DESC)")
        .arg(columns, pupils, where, QString::number(timedSeriesLimit));
}

// The connection's statements, each prepared on the server once.
struct Statements
{
    explicit Statements(const QSqlDatabase &db)
        : classes(db)
        , className(db)
        , members(db)
        , member(db)
        , verdicts(db)
        , verdict(db)
        , answers(db)
        , answer(db)
        , timed(db)
        , timedOne(db)
    {
        prepare(classes,
                QStringLiteral("SELECT id, name FROM kelvaro.classes ORDER BY name COLLATE \"C\", id"));
        prepare(className, QStringLiteral("SELECT name FROM kelvaro.classes WHERE id = CAST(? AS integer)"));
        prepare(members, membersSql(false));
        prepare(member, membersSql(true));
        prepare(verdicts, verdictsSql(false));
        prepare(verdict, verdictsSql(true));
        prepare(answers, answersSql(false));
        prepare(answer, answersSql(true));
        prepare(timed, timedSql(false));
        prepare(timedOne, timedSql(true));
    }
    static void prepare(QSqlQuery &query, const QString &sql)
    {
        query.setForwardOnly(true);
        query.prepare(sql);
    }
    QSqlQuery classes;
    QSqlQuery className;
    QSqlQuery members;
    QSqlQuery member;
    QSqlQuery verdicts;
    QSqlQuery verdict;
    QSqlQuery answers;
    QSqlQuery answer;
    QSqlQuery timed;
    QSqlQuery timedOne;
};

} // namespace

// Lives on the feed's thread: the connection, the chosen class, and what
// of it is needed to read one pupil again.
class ClassFeedWorker final : public QObject
{
    Q_OBJECT

public:
    ClassFeedWorker(const platform::DateSource &date, Qt::DayOfWeek firstDayOfWeek)
        : m_date(date)
        , m_firstDayOfWeek(firstDayOfWeek)
        , m_connectionName(nextConnectionName())
    {
        m_retry.setSingleShot(true);
        connect(&m_retry, &QTimer::timeout, this, &ClassFeedWorker::retry);
        m_heartbeat.setInterval(heartbeatMs);
        connect(&m_heartbeat, &QTimer::timeout, this, &ClassFeedWorker::beat);
        m_pendingTimer.setSingleShot(true);
        connect(&m_pendingTimer, &QTimer::timeout, this, &ClassFeedWorker::readPending);
    }

    void start()
    {
        m_started = true;
        attempt();
    }

    void retry() { attempt(); }

    void choose(qint32 classId)
    {
        m_classId = classId;
        forgetClass();
        if (!m_started)
            return;
        if (isOpen()) {
            readChosenClass();
            settle();
        } else if (!m_retry.isActive()) {
            attempt();
        }
    }

    void refresh()
    {
        if (!m_started)
            return;
        if (!isOpen()) {
            m_retry.stop();
            attempt();
            return;
        }
        if (readClasses())
            readChosenClass();
        settle();
    }

    // The connection is closed on this thread, where it was opened.
    void stop()
    {
        m_started = false;
        m_retry.stop();
        m_heartbeat.stop();
        m_pendingTimer.stop();
        close();
    }

signals:
    void statusChanged(school::FeedStatus status, const QString &detail);
    void classesRead(const QList<school::TaughtClass> &classes);
    void classRead(const school::ClassData &data);
    void pupilRead(qint32 classId, const school::PupilData &pupil,
                   const QList<school::MissedFact> &mostMissedThisWeek);

private:
    // What of a pupil of the chosen class stays between reads: the week's
    // misses per fact, from which the class's most missed come.
    struct Member
    {
        QHash<int, qint32> weekMisses;
    };
    struct Failure
    {
        FeedStatus status;
        QString detail;
    };

    void attempt()
    {
        if (!m_started)
            return;
        if (open() && readClasses())
            readChosenClass();
        settle();
    }

    bool isOpen() const
    {
        if (!QSqlDatabase::contains(m_connectionName))
            return false;
        return QSqlDatabase::database(m_connectionName, false).isOpen();
    }

    QSqlDatabase db() const { return QSqlDatabase::database(m_connectionName, false); }

    void close()
    {
        m_statements.reset();
        m_heartbeat.stop();
        if (!QSqlDatabase::contains(m_connectionName))
            return;
        {
            QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_connectionName);
    }

    void setStatus(FeedStatus status, const QString &detail)
    {
        if (status == m_status && detail == m_detail)
            return;
        // One line on standard error when it changes, for whoever looks
        // after the machine; libpq's message never holds a password.
        if (status != m_status && status != FeedStatus::Connected)
            qWarning().noquote() << QStringLiteral("Kelvaro Class: the school's server is %1: %2")
                                        .arg(feedStatusName(status), detail);
        m_status = status;
        m_detail = detail;
        emit statusChanged(status, detail);
    }

    // Something failed: noted here, and dealt with by settle() once the
    // work that met it has given up (and its queries are gone).
    void fail(FeedStatus status, const QString &detail)
    {
        if (!m_failure)
            m_failure = Failure {status, detail};
    }

    void fail(const QString &message) { fail(feedStatus(statusFromMessage(message)), message); }

    bool run(QSqlQuery &query)
    {
        if (query.exec())
            return true;
        fail(firstLine(query.lastError()));
        return false;
    }

    // After a failure, the connection is dropped, and tried again later
    // unless nothing but the machine's set-up can change it.
    void settle()
    {
        if (!m_failure)
            return;
        const Failure failure = *std::exchange(m_failure, std::nullopt);
        close();
        setStatus(failure.status, failure.detail);
        if (failure.status == FeedStatus::NoService || failure.status == FeedStatus::NoDriver)
            return;
        const qint64 now = m_date.monotonicMilliseconds();
        m_backoff.failed(now);
        m_retry.start(int(std::clamp<qint64>(m_backoff.dueAtMs() - now, 0, Backoff::longestDelayMs)));
    }

    bool open()
    {
        if (isOpen())
            return true;
        // A connection libpq marked bad goes, with its statements, before
        // a new one is opened.
        close();
        if (!QSqlDatabase::isDriverAvailable(driverName)) {
            fail(FeedStatus::NoDriver,
                 QStringLiteral("Qt SQL's PostgreSQL driver is not installed (libqt6sql6-psql)"));
            return false;
        }
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(driverName, m_connectionName);
            // Everything else comes from the service: the host, the
            // database, the teacher's role, TLS, and how it is
            // authenticated.
            db.setConnectOptions(QStringLiteral("service=kelvaro"));
            if (!db.open()) {
                const QString message = firstLine(db.lastError());
                fail(message);
                return false;
            }
            QSqlQuery quiet(db);
            quiet.exec(QStringLiteral("SET client_min_messages = error"));
        }
        if (!checkSchema())
            return false;
        QSqlDriver *driver = db().driver();
        connect(driver,
                qOverload<const QString &, QSqlDriver::NotificationSource, const QVariant &>(
                    &QSqlDriver::notification),
                this, &ClassFeedWorker::notified);
        if (!driver->subscribeToNotification(channel)) {
            fail(firstLine(driver->lastError()));
            return false;
        }
        m_statements = std::make_unique<Statements>(db());
        m_backoff.succeeded();
        m_heartbeat.start();
        setStatus(FeedStatus::Connected, QString());
        return true;
    }

    // A teacher's role, and the server's schema at this program's step.
    bool checkSchema()
    {
        QSqlQuery query(db());
        query.setForwardOnly(true);
        // From the catalogue alone, which every role may read: a role
        // that may not use Kelvaro's schema learns no more than that.
        query.prepare(QStringLiteral(
            "WITH t AS (SELECT c.oid, c.relname FROM pg_class c JOIN pg_namespace n ON n.oid = "
            "c.relnamespace "
            "WHERE n.nspname = 'kelvaro' AND c.relname IN ('version', 'class_summary')) "
            "SELECT EXISTS (SELECT FROM pg_roles WHERE rolname = 'kelvaro_teacher' AND pg_has_role(oid, "
            "'MEMBER')), "
            "EXISTS (SELECT FROM t WHERE relname = 'version'), EXISTS (SELECT FROM t WHERE relname = "
            "'class_summary'), "
            "coalesce((SELECT has_table_privilege(oid, 'SELECT') FROM t WHERE relname = 'version'), false)"));
        if (!run(query) || !query.next()) {
            fail(FeedStatus::Unreachable, QStringLiteral("the server gave no answer"));
            return false;
        }
        const bool teacher = query.value(0).toBool();
        const bool versioned = query.value(1).toBool();
        const bool secondStep = query.value(2).toBool();
        const bool readable = query.value(3).toBool();
        query.finish();
        if (!versioned) {
            fail(FeedStatus::SchemaOlder,
                 QStringLiteral("the server has no Kelvaro schema; this program reads step %1")
                     .arg(classFeedSchemaStep));
            return false;
        }
        if (!teacher) {
            fail(FeedStatus::Refused, QStringLiteral("this role is not a teacher's (kelvaro_teacher)"));
            return false;
        }
        int step = secondStep ? 2 : 1;
        if (readable) {
            QSqlQuery steps(db());
            steps.setForwardOnly(true);
            steps.prepare(QStringLiteral("SELECT coalesce(max(step), 0) FROM kelvaro.version"));
            if (!run(steps) || !steps.next())
                return false;
            step = steps.value(0).toInt();
        }
        if (step != classFeedSchemaStep) {
            fail(step < classFeedSchemaStep ? FeedStatus::SchemaOlder : FeedStatus::SchemaNewer,
                 QStringLiteral("the server's schema is at step %1; this program reads step %2")
                     .arg(step)
                     .arg(classFeedSchemaStep));
            return false;
        }
        return true;
    }

    void beat()
    {
        if (!QSqlDatabase::contains(m_connectionName))
            return;
        // libpq marks the connection bad when the socket the driver
        // listens on closes; or else the server is asked.
        if (!isOpen()) {
            fail(FeedStatus::Unreachable, QStringLiteral("the connection to the server was lost"));
        } else {
            QSqlQuery query(db());
            if (!query.exec(QStringLiteral("SELECT 1")))
                fail(firstLine(query.lastError()));
        }
        settle();
    }

    bool readClasses()
    {
        QSqlQuery &query = m_statements->classes;
        if (!run(query))
            return false;
        QList<TaughtClass> classes;
        while (query.next())
            classes += TaughtClass {query.value(0).toInt(), query.value(1).toString()};
        query.finish();
        emit classesRead(classes);
        return true;
    }

    void forgetClass()
    {
        m_members.clear();
        m_outsiders.clear();
        m_pending.clear();
    }

    // The instants the figures are read for.
    struct Instants
    {
        qint64 now = 0;
        qint64 weekStart = 0;
        qint64 recentStart = 0;
    };
    Instants instants() const
    {
        const QDateTime now = m_date.now();
        const QDate today = now.date();
        const int back = (today.dayOfWeek() - int(m_firstDayOfWeek) + 7) % 7;
        const QDate first = today.addDays(-back);
        QDateTime start;
        if (now.timeSpec() == Qt::TimeZone)
            start = QDateTime(first, QTime(0, 0), now.timeZone());
        else
            start = QDateTime(first, QTime(0, 0), now.timeSpec(), now.offsetFromUtc());
        Instants at;
        at.now = now.toMSecsSinceEpoch();
        at.weekStart = start.toMSecsSinceEpoch();
        at.recentStart = at.now - recentMinutes * 60'000;
        return at;
    }

    // The pupils of the chosen class, or the one of `token`: nothing when
    // it failed (and the feed then backs off), else the pupils in order.
    std::optional<QList<PupilData>> readPupils(const Instants &at, const QUuid &token = {})
    {
        const bool one = !token.isNull();
        const QString tokenText = token.toString(QUuid::WithoutBraces);
        Statements &s = *m_statements;

        QSqlQuery &members = one ? s.member : s.members;
        members.addBindValue(m_classId);
        if (one)
            members.addBindValue(tokenText);
        if (!run(members))
            return std::nullopt;
        QList<PupilData> pupils;
        QHash<QUuid, qsizetype> index;
        while (members.next()) {
            PupilData pupil;
            pupil.name = members.value(0).toString();
            if (!members.isNull(1))
                pupil.id = QUuid::fromString(members.value(1).toString());
            pupil.readAtMs = at.now;
            for (int t = lowestTable; t <= highestTable; ++t)
                pupil.tables += TableShare {t, 0, factsPerTable};
            if (pupil.registered())
                index.insert(pupil.id, pupils.size());
            pupils += pupil;
        }
        members.finish();
        if (one && pupils.isEmpty())
            return pupils;

        QSqlQuery &verdicts = one ? s.verdict : s.verdicts;
        verdicts.addBindValue(m_classId);
        if (one)
            verdicts.addBindValue(tokenText);
        if (!run(verdicts))
            return std::nullopt;
        while (verdicts.next()) {
            const auto found = index.constFind(QUuid::fromString(verdicts.value(0).toString()));
            if (found == index.constEnd())
                continue;
            FactVerdict verdict;
            verdict.first = qint16(verdicts.value(1).toInt());
            verdict.second = qint16(verdicts.value(2).toInt());
            if (!verdicts.isNull(3))
                verdict.knownUntilMs = verdicts.value(3).toLongLong();
            verdict.rightOnTwoDays = verdicts.value(4).toBool();
            pupils[*found].verdicts += verdict;
        }
        verdicts.finish();

        QSqlQuery &answers = one ? s.answer : s.answers;
        answers.addBindValue(at.weekStart);
        answers.addBindValue(at.recentStart);
        answers.addBindValue(m_classId);
        if (one)
            answers.addBindValue(tokenText);
        if (!run(answers))
            return std::nullopt;
        QHash<QUuid, Member> kept;
        while (answers.next()) {
            const QUuid id = QUuid::fromString(answers.value(0).toString());
            const auto found = index.constFind(id);
            if (found == index.constEnd())
                continue;
            PupilData &pupil = pupils[*found];
            const auto first = qint16(answers.value(1).toInt());
            const auto second = qint16(answers.value(2).toInt());
            pupil.weekAnswers += answers.value(3).toInt();
            pupil.weekMilliseconds += answers.value(4).toLongLong();
            const qint32 weekMisses = answers.value(5).toInt();
            if (weekMisses > 0)
                kept[id].weekMisses.insert(factKey(first, second), weekMisses);
            const qint32 recent = answers.value(6).toInt();
            if (recent > 0) {
                pupil.missedRecently += MissedFact {first, second, recent};
                pupil.missesRecently += recent;
            }
        }
        answers.finish();

        QSqlQuery &timed = one ? s.timedOne : s.timed;
        timed.addBindValue(m_classId);
        if (one)
            timed.addBindValue(tokenText);
        timed.addBindValue(m_classId);
        if (one)
            timed.addBindValue(tokenText);
        if (!run(timed))
            return std::nullopt;
        while (timed.next()) {
            const auto found = index.constFind(QUuid::fromString(timed.value(1).toString()));
            if (found == index.constEnd())
                continue;
            const TimedScore score {timed.value(2).toInt(), timed.value(3).toInt(),
                                    timed.value(4).toLongLong()};
            if (timed.value(0).toInt() == 0)
                pupils[*found].timedSeries += score;
            else
                pupils[*found].bestTimed = score;
        }
        timed.finish();

        for (PupilData &pupil : pupils) {
            std::stable_sort(
                pupil.timedSeries.begin(), pupil.timedSeries.end(),
                [](const TimedScore &a, const TimedScore &b) { return a.instantMs < b.instantMs; });
            if (!pupil.timedSeries.isEmpty())
                pupil.lastTimed = pupil.timedSeries.constLast();
            std::sort(pupil.verdicts.begin(), pupil.verdicts.end(),
                      [](const FactVerdict &a, const FactVerdict &b) {
                          return factKey(a.first, a.second) < factKey(b.first, b.second);
                      });
            for (const FactVerdict &verdict : std::as_const(pupil.verdicts)) {
                if (verdict.first < lowestTable || verdict.first > highestTable
                    || verdict.second < lowestTable || verdict.second > highestTable
                    || !verdict.knownAt(at.now))
                    continue;
                ++pupil.tables[verdict.first - lowestTable].known;
            }
            std::sort(pupil.missedRecently.begin(), pupil.missedRecently.end(),
                      [](const MissedFact &a, const MissedFact &b) {
                          if (a.misses != b.misses)
                              return a.misses > b.misses;
                          return factKey(a.first, a.second) < factKey(b.first, b.second);
                      });
            if (pupil.registered())
                m_members.insert(pupil.id, kept.value(pupil.id));
        }
        return pupils;
    }

    // The class's most missed facts this week, from each pupil's as read.
    QList<MissedFact> mostMissed() const
    {
        QHash<int, qint32> misses;
        for (const Member &member : m_members)
            for (auto it = member.weekMisses.cbegin(); it != member.weekMisses.cend(); ++it)
                misses[it.key()] += it.value();
        QList<MissedFact> facts;
        facts.reserve(misses.size());
        for (auto it = misses.cbegin(); it != misses.cend(); ++it)
            facts += MissedFact {qint16(it.key() / 100), qint16(it.key() % 100), it.value()};
        std::sort(facts.begin(), facts.end(), [](const MissedFact &a, const MissedFact &b) {
            if (a.misses != b.misses)
                return a.misses > b.misses;
            return factKey(a.first, a.second) < factKey(b.first, b.second);
        });
        if (facts.size() > ClassData::mostMissedLimit)
            facts.resize(ClassData::mostMissedLimit);
        return facts;
    }

    void readChosenClass()
    {
        forgetClass();
        if (m_classId == 0)
            return;
        const Instants at = instants();
        QSqlQuery &name = m_statements->className;
        name.addBindValue(m_classId);
        if (!run(name))
            return;
        ClassData data;
        data.classId = m_classId;
        if (name.next())
            data.className = name.value(0).toString();
        name.finish();
        const std::optional<QList<PupilData>> pupils = readPupils(at);
        if (!pupils)
            return;
        data.pupils = *pupils;
        data.mostMissedThisWeek = mostMissed();
        data.readAtMs = at.now;
        data.weekStartMs = at.weekStart;
        emit classRead(data);
    }

    void notified(const QString &name, QSqlDriver::NotificationSource, const QVariant &payload)
    {
        if (name != channel || m_classId == 0)
            return;
        const QUuid token = QUuid::fromString(payload.toString());
        if (token.isNull() || m_outsiders.contains(token))
            return;
        m_pending.insert(token);
        // The notifications that came together are read after them, each
        // pupil once.
        if (!m_pendingTimer.isActive())
            m_pendingTimer.start(0);
    }

    void readPending()
    {
        const QSet<QUuid> pending = std::exchange(m_pending, {});
        if (!isOpen() || m_classId == 0)
            return;
        const Instants at = instants();
        for (const QUuid &token : pending) {
            const std::optional<QList<PupilData>> pupils = readPupils(at, token);
            if (!pupils)
                break;
            if (pupils->isEmpty()) {
                // Not a pupil of this class: one this teacher may not see.
                m_outsiders.insert(token);
                continue;
            }
            const QList<MissedFact> missed = mostMissed();
            for (const PupilData &pupil : *pupils)
                emit pupilRead(m_classId, pupil, missed);
        }
        settle();
    }

    const platform::DateSource &m_date;
    const Qt::DayOfWeek m_firstDayOfWeek;
    const QString m_connectionName;
    std::unique_ptr<Statements> m_statements;
    Backoff m_backoff;
    QTimer m_retry {this};
    QTimer m_heartbeat {this};
    QTimer m_pendingTimer {this};
    bool m_started = false;
    qint32 m_classId = 0;
    QHash<QUuid, Member> m_members;
    QSet<QUuid> m_outsiders;
    QSet<QUuid> m_pending;
    std::optional<Failure> m_failure;
    FeedStatus m_status = FeedStatus::NotTried;
    QString m_detail;
};

ClassFeed::ClassFeed(const platform::DateSource &date, Qt::DayOfWeek firstDayOfWeek, QObject *parent)
    : QObject(parent)
    , m_thread(new QThread(this))
    , m_worker(new ClassFeedWorker(date, firstDayOfWeek))
{
    qRegisterMetaType<school::FeedStatus>();
    qRegisterMetaType<school::TaughtClass>();
    qRegisterMetaType<school::PupilData>();
    qRegisterMetaType<school::ClassData>();
    qRegisterMetaType<school::MissedFact>();
    qRegisterMetaType<QList<school::TaughtClass>>();
    qRegisterMetaType<QList<school::MissedFact>>();
    m_thread->setObjectName(QStringLiteral("kelvaro-class-feed"));
    m_worker->moveToThread(m_thread);
    connect(m_worker, &ClassFeedWorker::statusChanged, this, &ClassFeed::setStatus);
    connect(m_worker, &ClassFeedWorker::classesRead, this, &ClassFeed::classesRead);
    connect(m_worker, &ClassFeedWorker::classRead, this, &ClassFeed::classRead);
    connect(m_worker, &ClassFeedWorker::pupilRead, this, &ClassFeed::pupilRead);
    m_thread->start();
}

ClassFeed::~ClassFeed()
{
    QMetaObject::invokeMethod(m_worker, &ClassFeedWorker::stop, Qt::BlockingQueuedConnection);
    m_thread->quit();
    m_thread->wait();
    delete m_worker;
}

void ClassFeed::start()
{
    QMetaObject::invokeMethod(m_worker, &ClassFeedWorker::start, Qt::QueuedConnection);
}

void ClassFeed::chooseClass(qint32 classId)
{
    QMetaObject::invokeMethod(
        m_worker, [worker = m_worker, classId] { worker->choose(classId); }, Qt::QueuedConnection);
}

void ClassFeed::refresh()
{
    QMetaObject::invokeMethod(m_worker, &ClassFeedWorker::refresh, Qt::QueuedConnection);
}

void ClassFeed::setStatus(school::FeedStatus status, const QString &detail)
{
    m_status = status;
    m_detail = detail;
    emit statusChanged(status, detail);
}

QString feedStatusName(FeedStatus status)
{
    switch (status) {
    case FeedStatus::NotTried:
        return QStringLiteral("not tried yet");
    case FeedStatus::Connected:
        return QStringLiteral("connected");
    case FeedStatus::NoService:
        return QStringLiteral("no such service");
    case FeedStatus::Refused:
        return QStringLiteral("refused");
    case FeedStatus::Unreachable:
        return QStringLiteral("unreachable");
    case FeedStatus::NoDriver:
        return QStringLiteral("no driver");
    case FeedStatus::SchemaOlder:
        return QStringLiteral("at an older schema step");
    case FeedStatus::SchemaNewer:
        return QStringLiteral("at a newer schema step");
    }
    return {};
}

} // namespace school

#include "class_feed.moc"
