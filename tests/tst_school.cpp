// SPDX-License-Identifier: GPL-3.0-or-later
// The school's server against a real PostgreSQL 15: a cluster of the
// tests' own (tests/school/cluster.sh, a CTest fixture), reached as the
// program reaches it, through the service "kelvaro" of a service file
// (PGSERVICEFILE), as two pupils, a teacher and roles that may not send.
#include "school/backoff.h"
#include "school/link.h"
#include "school/sender.h"
#include "school/status.h"
#include "school_cluster.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <optional>
#include <sys/socket.h>
#include <unistd.h>

using school::Answer;
using school::Batch;
using school::BatchResult;
using school::Status;
using testing::admin;
using testing::clusterFolder;
using testing::clusterPort;
using testing::connectAs;
using testing::serviceFile;
using testing::useService;
using testing::useServiceWith;

namespace {

QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

QVariant scalar(const QSqlDatabase &db, const QString &sql, const QVariantList &values = {})
{
    QSqlQuery query(db);
    query.prepare(sql);
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec() || !query.next())
        return QStringLiteral("error: ") + query.lastError().text();
    return query.value(0);
}

qint64 count(const QString &sql, const QVariantList &values = {})
{
    return scalar(admin(), sql, values).toLongLong();
}

// A manual clock for the back-off.
struct ManualClock
{
    std::shared_ptr<qint64> now = std::make_shared<qint64>(1000000);
    school::Clock clock() const
    {
        return [now = now] { return *now; };
    }
    void step(qint64 ms) const { *now += ms; }
};

// A name no other test uses, so that the tests share one cluster.
QString uniqueName(const QString &base)
{
    return base + u' ' + QUuid::createUuid().toString(QUuid::WithoutBraces).left(8);
}

Answer answer(const QString &name, qint16 first, qint16 second, bool right = true)
{
    Answer a;
    a.uuid = QUuid::createUuid();
    a.name = name;
    a.first = first;
    a.second = second;
    a.given = right ? first * second : first * second + 1;
    a.right = right;
    a.milliseconds = 1500;
    a.source = school::Source::Practice;
    a.instantMs = 1798837200000; // 2027-01-01 21:00 UTC
    a.offsetSeconds = 3600;
    return a;
}

Batch answers(const QString &name, int n)
{
    Batch batch;
    for (int i = 0; i < n; ++i)
        batch.answers += answer(name, qint16(i % 12 + 1), 7);
    return batch;
}

// A port on the loopback where a socket listens and never accepts: the
// kernel completes the connection, and then nobody ever answers.
struct SilentServer
{
    int socket = -1;
    int port = 0;
    SilentServer()
    {
        socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(socket, reinterpret_cast<sockaddr *>(&address), length) == 0 && ::listen(socket, 8) == 0
            && ::getsockname(socket, reinterpret_cast<sockaddr *>(&address), &length) == 0)
            port = ntohs(address.sin_port);
    }
    void close()
    {
        if (socket >= 0)
            ::close(socket);
        socket = -1;
    }
    ~SilentServer() { close(); }
};

} // namespace

class tst_school : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void statusFromLibpqMessages_data();
    void statusFromLibpqMessages();
    void backoffDoublesUpToAMinute();
    void stepsApplyTwiceAndInOrder();
    void batchSentAgainDoublesNothing();
    void verdictsReplaceTheOnesBefore();
    void namesStoredExactly_data();
    void namesStoredExactly();
    void pupilsSeeAndTouchOnlyTheirOwn();
    void teacherSeesOnlyTheirClasses();
    void clearHistoryDeletesOnlyThatName();
    void notificationNamesNobody();
    void refusalsGiveOneLine_data();
    void refusalsGiveOneLine();
    void tlsChecksTheServersName();
    void connectionKilledMidBatch();
    void aBatchWaitingOnALockFailsAndGoesAgain_data();
    void aBatchWaitingOnALockFailsAndGoesAgain();
    void theEndCancelsABatchWaitingOnALock();
    void unreachableAtStartNeverHoldsTheCaller();
    void libpqWaitsOnlyWhereTheServiceSetsNone_data();
    void libpqWaitsOnlyWhereTheServiceSetsNone();
    void aServerThatNeverAnswersTimesOutWithoutAServiceTimeout();
    void noSecretInFilesOutputOrProcess();
};

void tst_school::initTestCase()
{
    QVERIFY2(QSqlDatabase::isDriverAvailable("QPSQL"), "libqt6sql6-psql is needed");
    QVERIFY2(QFileInfo::exists(serviceFile("pupil_a")), "the cluster fixture did not start");
    // Nothing of the superuser's reaches Kelvaro's side.
    QVERIFY(qgetenv("PGPASSWORD").isEmpty());
    QVERIFY(admin().isOpen());
}

void tst_school::init()
{
    useService("pupil_a");
}

void tst_school::statusFromLibpqMessages_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<Status>("status");
    // Messages as libpq 15 writes them, seen against the test's cluster.
    QTest::newRow("no service") << R"(definition of service "kelvaro" not found)" << Status::NoService;
    QTest::newRow("no service file") << R"(service file "/nowhere/pg_service.conf" not found)"
                                     << Status::NoService;
    QTest::newRow("wrong password") << R"(connection to server at "127.0.0.1", port 55384 failed: FATAL:  )"
                                       R"(password authentication failed for user "pupil_a")"
                                    << Status::Refused;
    QTest::newRow("peer") << R"(connection to server on socket "/tmp/k/.s.PGSQL.55384" failed: FATAL:  )"
                             R"(Peer authentication failed for user "stranger")"
                          << Status::Refused;
    QTest::newRow("no hba entry") << R"(FATAL:  no pg_hba.conf entry for host "127.0.0.1", user "x")"
                                  << Status::Refused;
    QTest::newRow("no such role") << R"(FATAL:  role "nobody" does not exist)" << Status::Refused;
    QTest::newRow("not a pupil") << "ERROR:  permission denied for table pupils" << Status::Refused;
    QTest::newRow("another's rows")
        << R"(ERROR:  new row violates row-level security policy for table "answers")" << Status::Refused;
    QTest::newRow("wrong name")
        << R"(connection to server at "127.0.0.1", port 5 failed: server certificate )"
           R"(for "localhost" (and 1 other name) does not match host name "127.0.0.1")"
        << Status::Refused;
    QTest::newRow("wrong authority") << R"(connection to server at "localhost" (127.0.0.1), port 5 failed: )"
                                        "SSL error: certificate verify failed"
                                     << Status::Refused;
    QTest::newRow("nobody listens") << R"(connection to server at "127.0.0.1", port 27302 failed: )"
                                       "Connection refused"
                                    << Status::Unreachable;
    QTest::newRow("no such host") << R"(could not translate host name "school.invalid" to address)"
                                  << Status::Unreachable;
    QTest::newRow("timeout") << "timeout expired" << Status::Unreachable;
    QTest::newRow("killed") << "FATAL:  terminating connection due to administrator command"
                            << Status::Unreachable;
    QTest::newRow("lost") << "server closed the connection unexpectedly" << Status::Unreachable;
    QTest::newRow("starting") << "FATAL:  the database system is starting up" << Status::Unreachable;
    QTest::newRow("lock timeout") << "ERROR:  canceling statement due to lock timeout" << Status::Unreachable;
    QTest::newRow("statement timeout")
        << "ERROR:  canceling statement due to statement timeout" << Status::Unreachable;
    QTest::newRow("cancelled") << "ERROR:  canceling statement due to user request" << Status::Unreachable;
    QTest::newRow("unknown words") << "Verbindung zum Server fehlgeschlagen" << Status::Unreachable;
}

void tst_school::statusFromLibpqMessages()
{
    QFETCH(QString, message);
    QFETCH(Status, status);
    QCOMPARE(school::statusFromMessage(message), status);
}

void tst_school::backoffDoublesUpToAMinute()
{
    school::Backoff backoff;
    QVERIFY(backoff.due(0));
    const qint64 expected[] = {1000, 2000, 4000, 8000, 16000, 32000, 60000, 60000};
    qint64 now = 500;
    for (const qint64 delay : expected) {
        backoff.failed(now);
        QCOMPARE(backoff.delayMs(), delay);
        QVERIFY(!backoff.due(now + delay - 1));
        QVERIFY(backoff.due(now + delay));
        now += delay;
    }
    backoff.succeeded();
    QVERIFY(backoff.due(now));
    backoff.failed(now);
    QCOMPARE(backoff.delayMs(), 1000);
}

void tst_school::stepsApplyTwiceAndInOrder()
{
    QSqlQuery(admin()).exec("DROP DATABASE IF EXISTS kelvaro_steps");
    QVERIFY(QSqlQuery(admin()).exec("CREATE DATABASE kelvaro_steps"));
    const QString steps = QString::fromLocal8Bit(qgetenv("KELVARO_SERVER_STEPS"));
    const auto apply = [&](const QString &step, QString *output = nullptr) {
        QProcess psql;
        psql.setProcessChannelMode(QProcess::MergedChannels);
        psql.start("psql",
                   {"-X", "-v", "ON_ERROR_STOP=1", "-h", clusterFolder(), "-p",
                    QString::number(clusterPort()), "-U", "postgres", "-d", "kelvaro_steps", "-f",
                    steps + u'/' + step});
        psql.waitForFinished(60000);
        if (output)
            *output = QString::fromUtf8(psql.readAll());
        return psql.exitStatus() == QProcess::NormalExit ? psql.exitCode() : -1;
    };
    const auto appliedSteps = [&] {
        QSqlDatabase db = connectAs("steps", "postgres");
        db.close();
        db.setDatabaseName("kelvaro_steps");
        db.open();
        QSqlQuery query(db);
        query.exec("SELECT string_agg(step::text, ',' ORDER BY step) FROM kelvaro.version");
        const QString steps = query.next() ? query.value(0).toString() : QString("none");
        db.close();
        return steps;
    };
    QString output;
    // Step 2 before step 1 changes nothing.
    QCOMPARE(apply("002_class_summary.sql", &output), 3);
    QVERIFY2(output.contains("apply step 1"), qPrintable(output));
    QCOMPARE(apply("001_schema.sql"), 0);
    QCOMPARE(appliedSteps(), "1");
    QCOMPARE(apply("001_schema.sql", &output), 0);
    QVERIFY2(output.contains("step 1 is applied already"), qPrintable(output));
    QCOMPARE(apply("002_class_summary.sql"), 0);
    QCOMPARE(apply("002_class_summary.sql", &output), 0);
    QVERIFY2(output.contains("step 2 is applied already"), qPrintable(output));
    QCOMPARE(appliedSteps(), "1,2");
    QSqlDatabase::removeDatabase("steps");
    QVERIFY(QSqlQuery(admin()).exec("DROP DATABASE kelvaro_steps"));
}

void tst_school::batchSentAgainDoublesNothing()
{
    const QString name = uniqueName("Tiger");
    Batch batch = answers(name, 3);
    batch.answers[1].first = 7;
    batch.answers[1].second = 8;
    batch.answers[1].right = false;
    batch.answers[1].given = 54;
    batch.answers[2].first = 7;
    batch.answers[2].second = 8;
    batch.answers[2].milliseconds = 2500;
    batch.answers[2].source = school::Source::Review;
    school::TimedTest test;
    test.uuid = QUuid::createUuid();
    test.name = name;
    test.right = 29;
    test.wrong = 21;
    test.instantMs = 1798837260000; // a minute later
    test.offsetSeconds = -18000;
    batch.timedTests += test;

    school::Sender sender;
    const BatchResult first = sender.send(batch);
    QVERIFY2(first.committed(), qPrintable(first.detail));
    QCOMPARE(first.status, Status::Connected);
    QCOMPARE(first.answers.size(), 3);
    QCOMPARE(first.answers[0], batch.answers[0].uuid);
    QCOMPARE(first.timedTests, QList<QUuid> {test.uuid});
    // As after a reply lost on the way: the same batch once more.
    const BatchResult again = sender.send(batch);
    QVERIFY(again.committed());
    QCOMPARE(again.answers.size(), 3);

    QCOMPARE(count("SELECT count(*) FROM kelvaro.answers WHERE name = ?", {name}), 3);
    QCOMPARE(count("SELECT count(*) FROM kelvaro.timed_tests WHERE name = ?", {name}), 1);
    QCOMPARE(count("SELECT count(*) FROM kelvaro.pupils WHERE role = 'pupil_a' AND name = ?", {name}), 1);
    // The row as recorded: the instant in UTC, its offset, the source.
    QCOMPARE(scalar(admin(),
                    "SELECT concat_ws('|', first, second, given, is_right, milliseconds, source,"
                    " to_char(answered_at AT TIME ZONE 'UTC', 'YYYY-MM-DD HH24:MI:SS.MS'), utc_offset)"
                    " FROM kelvaro.answers WHERE uuid = ?",
                    {batch.answers[1].uuid.toString(QUuid::WithoutBraces)})
                 .toString(),
             "7|8|54|f|1500|practice|2027-01-01 21:00:00.000|3600");
    QCOMPARE(scalar(admin(), "SELECT source::text FROM kelvaro.answers WHERE uuid = ?",
                    {batch.answers[2].uuid.toString(QUuid::WithoutBraces)})
                 .toString(),
             "review");
    QCOMPARE(scalar(admin(),
                    "SELECT concat_ws('|', right_count, wrong_count,"
                    " to_char(ended_at AT TIME ZONE 'UTC', 'YYYY-MM-DD HH24:MI:SS'), utc_offset)"
                    " FROM kelvaro.timed_tests WHERE name = ?",
                    {name})
                 .toString(),
             "29|21|2027-01-01 21:01:00|-18000");
    // The summary counted each answer once: 7 x 8 twice, one right, 4 s.
    QCOMPARE(
        scalar(admin(),
               "SELECT concat_ws('|', s.answers, s.right_count, s.milliseconds) FROM kelvaro.summary s"
               " JOIN kelvaro.pupils p ON p.id = s.pupil WHERE p.name = ? AND s.first = 7 AND s.second = 8",
               {name})
            .toString(),
        "2|1|4000");
}

void tst_school::verdictsReplaceTheOnesBefore()
{
    const QString name = uniqueName("Lion");
    school::Sender sender;
    Batch batch;
    school::Verdict verdict;
    verdict.name = name;
    verdict.first = 6;
    verdict.second = 9;
    verdict.knownUntilMs = 1798923600000; // 2027-01-02 21:00 UTC
    verdict.rightOnTwoDays = true;
    batch.verdicts += verdict;
    school::Verdict unknown = verdict;
    unknown.first = 9;
    unknown.second = 6;
    unknown.knownUntilMs.reset();
    unknown.rightOnTwoDays = false;
    batch.verdicts += unknown;
    QVERIFY(sender.send(batch).committed());
    batch.verdicts[0].knownUntilMs = 1799010000000; // a day later
    QVERIFY(sender.send(batch).committed());

    QCOMPARE(count("SELECT count(*) FROM kelvaro.verdicts WHERE name = ?", {name}), 2);
    const QString summary
        = "SELECT concat_ws('|', s.answers, coalesce(to_char(s.known_until AT TIME ZONE 'UTC',"
          " 'YYYY-MM-DD HH24:MI'), 'never'), s.right_on_two_days) FROM kelvaro.summary s"
          " JOIN kelvaro.pupils p ON p.id = s.pupil WHERE p.name = ? AND s.first = ?";
    QCOMPARE(scalar(admin(), summary, {name, 6}).toString(), "0|2027-01-03 21:00|t");
    QCOMPARE(scalar(admin(), summary, {name, 9}).toString(), "0|never|f");
    QCOMPARE(
        scalar(admin(),
               "SELECT to_char(known_until AT TIME ZONE 'UTC', 'YYYY-MM-DD HH24:MI') FROM kelvaro.verdicts"
               " WHERE name = ? AND first = 6",
               {name})
            .toString(),
        "2027-01-03 21:00");
}

void tst_school::namesStoredExactly_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("apostrophe") << "O'Brien";
    QTest::newRow("double quotes") << R"(Ann "the Quick")";
    QTest::newRow("backslashes") << R"(C:\Users\Tom\ \")";
    QTest::newRow("SQL words") << "Robert'); DROP TABLE kelvaro.answers; --";
    QTest::newRow("array syntax") << R"({Ann,"Ben"},NULL)";
    QTest::newRow("NULL itself") << "NULL";
    QTest::newRow("placeholders") << "? $1 :name ::text";
    QTest::newRow("spaces around") << "  Zoë  ";
    QTest::newRow("Arabic") << "ليلى";
    QTest::newRow("Chinese") << "小明";
    QTest::newRow("emoji") << "Mia 🦁🐯";
    QTest::newRow("combining") << "Zoe\u0308";
    QTest::newRow("tab and newline") << "Tom\tand\nJerry";
}

void tst_school::namesStoredExactly()
{
    QFETCH(QString, name);
    // Unique, and the name itself at the start.
    const QString unique = name + QUuid::createUuid().toString(QUuid::WithoutBraces).left(6);
    Batch batch = answers(unique, 1);
    school::Verdict verdict;
    verdict.name = unique;
    verdict.first = 3;
    verdict.second = 4;
    batch.verdicts += verdict;
    school::Sender sender;
    const BatchResult result = sender.send(batch);
    QVERIFY2(result.committed(), qPrintable(result.detail));
    const QString uuid = batch.answers[0].uuid.toString(QUuid::WithoutBraces);
    QCOMPARE(scalar(admin(), "SELECT name FROM kelvaro.answers WHERE uuid = ?", {uuid}).toString(), unique);
    QCOMPARE(scalar(admin(), "SELECT octet_length(name) FROM kelvaro.answers WHERE uuid = ?", {uuid}).toInt(),
             unique.toUtf8().size());
    QCOMPARE(count("SELECT count(*) FROM kelvaro.pupils WHERE name = ?", {unique}), 1);
    QCOMPARE(count("SELECT count(*) FROM kelvaro.verdicts WHERE name = ?", {unique}), 1);
    // Deleted exactly that name, too.
    Batch clear;
    clear.deletions += unique;
    QVERIFY(sender.send(clear).committed());
    QCOMPARE(count("SELECT count(*) FROM kelvaro.answers WHERE uuid = ?", {uuid}), 0);
}

void tst_school::pupilsSeeAndTouchOnlyTheirOwn()
{
    const QString ann = uniqueName("Ann");
    const QString ben = uniqueName("Ben");
    {
        school::Sender sender;
        QVERIFY(sender.send(answers(ann, 4)).committed());
    }
    useService("pupil_b");
    {
        school::Sender sender;
        QVERIFY(sender.send(answers(ben, 5)).committed());
    }
    QCOMPARE(count("SELECT count(*) FROM kelvaro.answers WHERE role = 'pupil_b' AND name = ?", {ben}), 5);

    const QSqlDatabase a = connectAs("pupil_a", "pupil_a");
    QVERIFY(a.isOpen());
    for (const char *table : {"answers", "timed_tests", "verdicts", "pupils"}) {
        QCOMPARE(scalar(a, QString("SELECT count(*) FROM kelvaro.%1 WHERE role <> current_user").arg(table))
                     .toLongLong(),
                 0);
    }
    QCOMPARE(scalar(a, "SELECT count(*) FROM kelvaro.answers WHERE name = ?", {ben}).toLongLong(), 0);
    QCOMPARE(scalar(a, "SELECT count(*) FROM kelvaro.answers WHERE name = ?", {ann}).toLongLong(), 4);
    QCOMPARE(scalar(a,
                    "SELECT count(*) FROM kelvaro.summary s WHERE s.pupil NOT IN"
                    " (SELECT id FROM kelvaro.pupils)")
                 .toLongLong(),
             0);
    QVERIFY(scalar(a, "SELECT count(*) FROM kelvaro.summary").toLongLong() > 0);

    QSqlQuery query(a);
    // Not as B, even with B's role written out.
    query.prepare("INSERT INTO kelvaro.pupils (role, name) VALUES ('pupil_b', ?)");
    query.addBindValue(uniqueName("Ben"));
    QVERIFY(!query.exec());
    QVERIFY2(query.lastError().text().contains("row-level security"), qPrintable(query.lastError().text()));
    query.prepare("INSERT INTO kelvaro.answers (uuid, role, name, first, second, given, is_right,"
                  " milliseconds, source, answered_at, utc_offset)"
                  " VALUES (gen_random_uuid(), 'pupil_b', ?, 2, 3, 6, true, 900, 'practice', now(), 0)");
    query.addBindValue(ben);
    QVERIFY(!query.exec());
    QVERIFY2(query.lastError().text().contains("row-level security"), qPrintable(query.lastError().text()));
    // Nothing updated, its own rows neither.
    for (const char *update :
         {"UPDATE kelvaro.answers SET is_right = true", "UPDATE kelvaro.pupils SET name = 'x'",
          "UPDATE kelvaro.summary SET answers = 0", "UPDATE kelvaro.verdicts SET right_on_two_days = true"}) {
        QVERIFY2(!query.exec(update), update);
        QVERIFY2(query.lastError().text().contains("permission denied"),
                 qPrintable(query.lastError().text()));
    }
    // B's rows are not A's to delete.
    query.prepare("DELETE FROM kelvaro.pupils WHERE name = ?");
    query.addBindValue(ben);
    QVERIFY(query.exec());
    QCOMPARE(query.numRowsAffected(), 0);
    QCOMPARE(count("SELECT count(*) FROM kelvaro.answers WHERE role = 'pupil_b' AND name = ?", {ben}), 5);
    // Nor a class's.
    QVERIFY(!query.exec("SELECT count(*) FROM kelvaro.class_members"));
    QVERIFY(!query.exec("SELECT count(*) FROM kelvaro.version"));
}

void tst_school::teacherSeesOnlyTheirClasses()
{
    const QString ann = uniqueName("Ann");
    const QString ben = uniqueName("Ben");
    const QString other = uniqueName("Ann");
    {
        school::Sender sender;
        Batch batch = answers(ann, 2);
        batch.answers += answers(other, 3).answers;
        QVERIFY(sender.send(batch).committed());
    }
    useService("pupil_b");
    {
        school::Sender sender;
        QVERIFY(sender.send(answers(ben, 4)).committed());
    }
    const QString mine = uniqueName("4B");
    const QString theirs = uniqueName("4C");
    QSqlQuery query(admin());
    query.prepare("WITH c AS (INSERT INTO kelvaro.classes (name) VALUES (?) RETURNING id),"
                  " t AS (INSERT INTO kelvaro.class_teachers SELECT id, 'teacher_t' FROM c)"
                  " INSERT INTO kelvaro.class_members SELECT id, 'pupil_a', ? FROM c");
    query.addBindValue(mine);
    query.addBindValue(ann);
    QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
    query.prepare("WITH c AS (INSERT INTO kelvaro.classes (name) VALUES (?) RETURNING id)"
                  " INSERT INTO kelvaro.class_members SELECT id, r, n FROM c,"
                  " (VALUES ('pupil_b', ?), ('pupil_a', ?)) AS m (r, n)");
    query.addBindValue(theirs);
    query.addBindValue(ben);
    query.addBindValue(other);
    QVERIFY2(query.exec(), qPrintable(query.lastError().text()));

    const QSqlDatabase t = connectAs("teacher", "teacher_t");
    QVERIFY(t.isOpen());
    // Of this test's names (the cluster may hold an earlier run's), joined,
    // so that a failure shows them.
    const QStringList ours {ann, ben, other, mine, theirs};
    const auto names = [&](const QString &sql) {
        QSqlQuery q(t);
        QStringList found;
        if (!q.exec(sql))
            return "error: " + q.lastError().text();
        while (q.next()) {
            if (ours.contains(q.value(0).toString()))
                found += q.value(0).toString();
        }
        found.sort();
        return found.join(" | ");
    };
    const QString onlyAnn = ann;
    QCOMPARE(names("SELECT DISTINCT name FROM kelvaro.answers"), onlyAnn);
    QCOMPARE(names("SELECT DISTINCT name FROM kelvaro.pupils"), onlyAnn);
    QCOMPARE(names("SELECT DISTINCT p.name FROM kelvaro.summary s JOIN kelvaro.pupils p ON p.id = s.pupil"),
             onlyAnn);
    QCOMPARE(names("SELECT DISTINCT name FROM kelvaro.class_summary"), onlyAnn);
    QCOMPARE(names("SELECT name FROM kelvaro.classes"), mine);
    QCOMPARE(names("SELECT name FROM kelvaro.class_members"), onlyAnn);
    QCOMPARE(scalar(t, "SELECT sum(answers) FROM kelvaro.class_summary WHERE name = ?", {ann}).toLongLong(),
             2);
    QCOMPARE(scalar(t, "SELECT count(*) FROM kelvaro.class_summary WHERE name IN (?, ?)", {ben, other})
                 .toLongLong(),
             0);
    // A teacher writes nothing.
    QSqlQuery write(t);
    QVERIFY(!write.exec("DELETE FROM kelvaro.answers"));
    QVERIFY(!write.exec("INSERT INTO kelvaro.class_members VALUES (1, 'teacher_t', 'Me')"));

    // A role that is neither reads nothing.
    const QSqlDatabase o = connectAs("outsider", "outsider");
    QVERIFY(o.isOpen());
    QSqlQuery read(o);
    for (const char *table : {"answers", "pupils", "summary", "classes", "class_summary"}) {
        QVERIFY2(!read.exec(QString("SELECT count(*) FROM kelvaro.%1").arg(table)), table);
        QVERIFY2(read.lastError().text().contains("permission denied"), qPrintable(read.lastError().text()));
    }
}

void tst_school::clearHistoryDeletesOnlyThatName()
{
    // Two children on machines that share one account, and so one role.
    const QString ann = uniqueName("Ann");
    const QString brother = uniqueName("Ann's brother");
    school::Sender sender;
    Batch batch = answers(ann, 3);
    batch.answers += answers(brother, 2).answers;
    school::TimedTest test;
    test.uuid = QUuid::createUuid();
    test.name = ann;
    test.right = 10;
    batch.timedTests += test;
    school::Verdict verdict;
    verdict.name = ann;
    verdict.first = 2;
    verdict.second = 2;
    batch.verdicts += verdict;
    QVERIFY(sender.send(batch).committed());

    Batch clear;
    clear.deletions += ann;
    const BatchResult result = sender.send(clear);
    QVERIFY(result.committed());
    QCOMPARE(result.deletions, QStringList {ann});
    for (const char *table : {"answers", "timed_tests", "verdicts", "pupils"})
        QCOMPARE(count(QString("SELECT count(*) FROM kelvaro.%1 WHERE name = ?").arg(table), {ann}), 0);
    QCOMPARE(count("SELECT count(*) FROM kelvaro.answers WHERE name = ?", {brother}), 2);
    QCOMPARE(count("SELECT sum(s.answers) FROM kelvaro.summary s JOIN kelvaro.pupils p ON p.id = s.pupil"
                   " WHERE p.name = ?",
                   {brother}),
             2);
    // What comes after the deletion, in the same batch, stays.
    Batch again = answers(ann, 1);
    again.deletions += ann;
    QVERIFY(sender.send(again).committed());
    QCOMPARE(count("SELECT count(*) FROM kelvaro.answers WHERE name = ?", {ann}), 1);
}

void tst_school::notificationNamesNobody()
{
    const QString name = uniqueName("Mia");
    QSqlDatabase listener = connectAs("listener", "teacher_t");
    QVERIFY(listener.driver()->subscribeToNotification("kelvaro_answers"));
    QSignalSpy spy(listener.driver(), &QSqlDriver::notification);
    school::Sender sender;
    QVERIFY(sender.send(answers(name, 3)).committed());
    QTRY_VERIFY(!spy.isEmpty());
    // One notification for the batch, naming the pupil by its token only.
    const QString payload = spy.first().at(2).toString();
    QCOMPARE(scalar(admin(), "SELECT token::text FROM kelvaro.pupils WHERE name = ?", {name}).toString(),
             payload);
    QVERIFY(!payload.contains("Mia") && !payload.contains("pupil_a"));
    QCOMPARE(spy.size(), 1);
    listener.driver()->unsubscribeFromNotification("kelvaro_answers");
    listener.close();
}

void tst_school::refusalsGiveOneLine_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<Status>("status");
    QTest::newRow("no such service") << "none" << Status::NoService;
    QTest::newRow("no service file") << "missing" << Status::NoService;
    QTest::newRow("unknown role") << "stranger" << Status::Refused;
    QTest::newRow("wrong password") << "wrong_password" << Status::Refused;
    QTest::newRow("role not a pupil") << "outsider" << Status::Refused;
    QTest::newRow("teacher") << "teacher" << Status::Refused;
    QTest::newRow("certificate of another authority") << "tls_wrong_ca" << Status::Refused;
    QTest::newRow("certificate for another name") << "tls_wrong_name" << Status::Refused;
    QTest::newRow("nobody listens") << "unreachable" << Status::Unreachable;
}

void tst_school::refusalsGiveOneLine()
{
    QFETCH(QString, service);
    QFETCH(Status, status);
    useService(service);
    const ManualClock clock;
    school::Sender sender(clock.clock());
    const QString name = uniqueName("Ann");
    const QRegularExpression line("^Kelvaro: the school's server is " + school::statusName(status) + ": \\S");
    QTest::ignoreMessage(QtWarningMsg, line);
    QTest::failOnWarning(QRegularExpression(".")); // nothing else, and not twice
    const Batch batch = answers(name, 2);
    BatchResult result = sender.send(batch);
    QCOMPARE(result.outcome, BatchResult::Outcome::Failed);
    QCOMPARE(result.status, status);
    QCOMPARE(sender.status(), status);
    QVERIFY(!result.detail.contains(readText(clusterFolder() + "/secret")));
    // Backing off: not a word to the server, nor to standard error.
    QCOMPARE(sender.send(batch).outcome, BatchResult::Outcome::Deferred);
    clock.step(school::Backoff::firstDelayMs);
    QCOMPARE(sender.send(batch).outcome, BatchResult::Outcome::Failed);
    QCOMPARE(sender.backoff().delayMs(), 2000);
    QCOMPARE(count("SELECT count(*) FROM kelvaro.answers WHERE name = ?", {name}), 0);

    // A process's own standard error, libpq's included: that one line.
    QProcess writer;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("PGSERVICEFILE", serviceFile(service));
    writer.setProcessEnvironment(environment);
    writer.start(QString::fromLocal8Bit(qgetenv("KELVARO_SCHOOL_WRITER")),
                 {"--name", name, "--answers", "3", "--attempts", "1"});
    QVERIFY(writer.waitForFinished(60000));
    const QString standardError = QString::fromUtf8(writer.readAllStandardError());
    QVERIFY2(writer.exitCode() == 1, qPrintable(standardError));
    const QStringList lines = standardError.split(u'\n', Qt::SkipEmptyParts);
    QVERIFY2(lines.size() == 1, qPrintable(standardError));
    QVERIFY2(line.match(lines[0]).hasMatch(), qPrintable(lines[0]));
}

void tst_school::tlsChecksTheServersName()
{
    useService("tls_ok");
    school::Sender sender;
    const QString name = uniqueName("Ann");
    const BatchResult result = sender.send(answers(name, 1));
    QVERIFY2(result.committed(), qPrintable(result.detail));
    QCOMPARE(count("SELECT count(*) FROM kelvaro.answers WHERE name = ?", {name}), 1);
    QCOMPARE(count("SELECT count(*) FROM pg_stat_ssl JOIN pg_stat_activity USING (pid)"
                   " WHERE usename = 'pupil_a' AND ssl AND client_addr IS NOT NULL"),
             1);
}

void tst_school::connectionKilledMidBatch()
{
    const QString name = uniqueName("Ann");
    const ManualClock clock;
    school::Link link(clock.clock());
    QSignalSpy sent(&link, &school::Link::sent);
    // The batch waits on a lock the test holds, so that its connection is
    // killed while the batch is on its way.
    QSqlDatabase holder = connectAs("holder", "postgres");
    QVERIFY(holder.transaction());
    QVERIFY(QSqlQuery(holder).exec("LOCK TABLE kelvaro.answers IN EXCLUSIVE MODE"));
    link.offer(answers(name, 5));
    const QString waiting = "SELECT count(*) FROM pg_stat_activity WHERE usename = 'pupil_a'"
                            " AND wait_event_type = 'Lock' AND query LIKE '%kelvaro.answers%'";
    QTRY_COMPARE_WITH_TIMEOUT(count(waiting), 1, 30000);
    QCOMPARE(
        count("SELECT count(*) FROM pg_stat_activity, pg_terminate_backend(pid) WHERE usename = 'pupil_a'"
              " AND wait_event_type = 'Lock'"),
        1);
    QVERIFY(holder.commit());
    QTRY_COMPARE_WITH_TIMEOUT(sent.size(), 1, 30000);
    const auto failed = sent.takeFirst().at(0).value<BatchResult>();
    QCOMPARE(failed.outcome, BatchResult::Outcome::Failed);
    QCOMPARE(failed.status, Status::Unreachable);
    QCOMPARE(count("SELECT count(*) FROM kelvaro.answers WHERE name = ?", {name}), 0);
    // The same batch, once the back-off is over.
    clock.step(school::Backoff::firstDelayMs);
    link.retry();
    QTRY_COMPARE_WITH_TIMEOUT(sent.size(), 1, 30000);
    const auto committed = sent.takeFirst().at(0).value<BatchResult>();
    QVERIFY2(committed.committed(), qPrintable(committed.detail));
    QCOMPARE(committed.answers.size(), 5);
    QCOMPARE(count("SELECT count(*) FROM kelvaro.answers WHERE name = ?", {name}), 5);
    holder.close();
}

void tst_school::aBatchWaitingOnALockFailsAndGoesAgain_data()
{
    QTest::addColumn<QString>("serviceLines");
    QTest::addColumn<QString>("reason");
    // Nothing set: the sender's own wait for a lock ends it.
    QTest::newRow("the sender's wait") << QString() << "lock timeout";
    // The service's own limit is kept, not replaced by the sender's.
    QTest::newRow("the service's limit") << "options=-c statement_timeout=300"
                                         << "statement timeout";
}

void tst_school::aBatchWaitingOnALockFailsAndGoesAgain()
{
    QFETCH(QString, serviceLines);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    if (!serviceLines.isEmpty())
        QVERIFY(useServiceWith(folder, "pupil_a", serviceLines));
    const QString name = uniqueName("Lena");
    const ManualClock clock;
    school::Link link(clock.clock());
    QSignalSpy sent(&link, &school::Link::sent);
    // Another session (the administrator's, say) holds a lock on the
    // answers, and nobody kills anything: the server ends the wait itself.
    QSqlDatabase holder = connectAs("holder", "postgres");
    QVERIFY(holder.transaction());
    QVERIFY(QSqlQuery(holder).exec("LOCK TABLE kelvaro.answers IN EXCLUSIVE MODE"));
    const Batch batch = answers(name, 5);
    QTest::ignoreMessage(
        QtWarningMsg,
        QRegularExpression("^Kelvaro: the school's server is unreachable: .*canceling statement due to "
                           + reason));
    link.offer(batch);
    QTRY_COMPARE_WITH_TIMEOUT(sent.size(), 1, 3 * school::Sender::lockTimeoutMs);
    const auto failed = sent.takeFirst().at(0).value<BatchResult>();
    QCOMPARE(failed.outcome, BatchResult::Outcome::Failed);
    QCOMPARE(failed.status, Status::Unreachable);
    QVERIFY2(failed.detail.contains(reason), qPrintable(failed.detail));
    // Rolled back: nothing of it is there, and the session waits no more.
    QCOMPARE(count("SELECT count(*) FROM kelvaro.answers WHERE name = ?", {name}), 0);
    QVERIFY(holder.commit());
    // Offered again meanwhile (a later write of the history's), it goes
    // once the back-off is over, and lands once.
    link.offer(batch);
    clock.step(school::Backoff::firstDelayMs);
    link.retry();
    QTRY_COMPARE_WITH_TIMEOUT(sent.size(), 1, 30000);
    const auto committed = sent.takeFirst().at(0).value<BatchResult>();
    QVERIFY2(committed.committed(), qPrintable(committed.detail));
    QCOMPARE(committed.answers.size(), 5);
    QCOMPARE(count("SELECT count(*) FROM kelvaro.answers WHERE name = ?", {name}), 5);
    QCOMPARE(count("SELECT count(DISTINCT uuid) FROM kelvaro.answers WHERE name = ?", {name}), 5);
    holder.close();
}

void tst_school::theEndCancelsABatchWaitingOnALock()
{
    // A service that lets a statement wait without end, as an administrator
    // may have it: only the link's cancel ends the wait.
    QTemporaryDir folder;
    QVERIFY(useServiceWith(folder, "pupil_a", "options=-c lock_timeout=0 -c statement_timeout=0"));
    const QString name = uniqueName("Otto");
    QSqlDatabase holder = connectAs("holder", "postgres");
    QVERIFY(holder.transaction());
    QVERIFY(QSqlQuery(holder).exec("LOCK TABLE kelvaro.answers IN EXCLUSIVE MODE"));
    const QString waiting = "SELECT count(*) FROM pg_stat_activity WHERE usename = 'pupil_a'"
                            " AND wait_event_type = 'Lock' AND query LIKE '%kelvaro.answers%'";
    const Batch batch = answers(name, 5);
    std::optional<school::Link> link;
    link.emplace();
    link->offer(batch);
    QTRY_COMPARE_WITH_TIMEOUT(count(waiting), 1, 30000);
    QTest::ignoreMessage(
        QtWarningMsg,
        QRegularExpression("^Kelvaro: the school's server is unreachable: .*canceling statement "
                           "due to user request"));
    // The end, while the batch waits: it is cancelled, not waited for
    // (without the cancel, the end would wait as long as the lock is held).
    const QDeadlineTimer ending(20000);
    link.reset();
    QVERIFY2(!ending.hasExpired(), "the link's end waited for the lock");
    // The lock is still held, and the link's session waits on it no more.
    QTRY_COMPARE(count(waiting), 0);
    QVERIFY(holder.commit());
    QCOMPARE(count("SELECT count(*) FROM kelvaro.answers WHERE name = ?", {name}), 0);
    // The next start sends it again, and it lands once.
    useService("pupil_a");
    school::Link again;
    QSignalSpy sent(&again, &school::Link::sent);
    again.offer(batch);
    QTRY_COMPARE_WITH_TIMEOUT(sent.size(), 1, 30000);
    QVERIFY(sent.first().at(0).value<BatchResult>().committed());
    QCOMPARE(count("SELECT count(*) FROM kelvaro.answers WHERE name = ?", {name}), 5);
    holder.close();
}

void tst_school::unreachableAtStartNeverHoldsTheCaller()
{
    SilentServer server;
    QVERIFY(server.port > 0);
    QTemporaryDir folder;
    QFile file(folder.filePath("pg_service.conf"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(
        QStringLiteral("[kelvaro]\nhost=127.0.0.1\nport=%1\ndbname=kelvaro\nuser=pupil_a\nsslmode=disable\n")
            .arg(server.port)
            .toUtf8());
    file.close();
    qputenv("PGSERVICEFILE", file.fileName().toLocal8Bit());

    school::Link link;
    QVERIFY(link.connectionThread() != QThread::currentThread());
    QSignalSpy sent(&link, &school::Link::sent);
    link.offer(answers(uniqueName("Ann"), 1));
    // The caller's thread goes on while the link waits for the server.
    bool ran = false;
    QTimer::singleShot(0, this, [&] { ran = true; });
    QTRY_VERIFY(ran);
    QTRY_COMPARE_WITH_TIMEOUT(count("SELECT 1"), 1, 1000); // the caller talks to others meanwhile
    QCOMPARE(sent.size(), 0);
    // The server goes away for good: the link says so.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Kelvaro: the school's server is unreachable: "));
    server.close();
    QTRY_COMPARE_WITH_TIMEOUT(sent.size(), 1, 30000);
    const auto result = sent.first().at(0).value<BatchResult>();
    QCOMPARE(result.outcome, BatchResult::Outcome::Failed);
    QCOMPARE(result.status, Status::Unreachable);
}

void tst_school::libpqWaitsOnlyWhereTheServiceSetsNone_data()
{
    QTest::addColumn<QString>("userFile");
    QTest::addColumn<QString>("systemFile");
    QTest::addColumn<QByteArray>("connectTimeoutVariable");
    QTest::addColumn<QString>("options");
    const QString all = "service=kelvaro connect_timeout=10 keepalives_idle=30 keepalives_interval=10"
                        " keepalives_count=3 tcp_user_timeout=30000";
    QTest::newRow("nothing set") << "[kelvaro]\nhost=db.school.example\ndbname=kelvaro\n"
                                 << QString() << QByteArray() << all;
    QTest::newRow("the service's own")
        << "# the school's\n[kelvaro]\nhost=db.school.example\n  connect_timeout=3\nkeepalives_idle=5\n"
           "tcp_user_timeout=1000\n"
        << QString() << QByteArray() << "service=kelvaro keepalives_interval=10 keepalives_count=3";
    QTest::newRow("another service's") << "[other]\nconnect_timeout=3\n[kelvaro]\nhost=db\n[more]\n"
                                          "keepalives_idle=5\n"
                                       << QString() << QByteArray() << all;
    QTest::newRow("libpq's environment") << "[kelvaro]\nhost=db\n"
                                         << QString() << QByteArray("4")
                                         << "service=kelvaro keepalives_idle=30 keepalives_interval=10 "
                                            "keepalives_count=3 tcp_user_timeout=30000";
    // libpq reads the system's file only where the user's lacks the service.
    QTest::newRow("the system's file") << "[other]\nhost=db\n"
                                       << "[kelvaro]\nhost=db\nconnect_timeout=3\n"
                                       << QByteArray()
                                       << "service=kelvaro keepalives_idle=30 keepalives_interval=10"
                                          " keepalives_count=3 tcp_user_timeout=30000";
    QTest::newRow("the user's file first") << "[kelvaro]\nhost=db\n"
                                           << "[kelvaro]\nconnect_timeout=3\n"
                                           << QByteArray() << all;
}

void tst_school::libpqWaitsOnlyWhereTheServiceSetsNone()
{
    QFETCH(QString, userFile);
    QFETCH(QString, systemFile);
    QFETCH(QByteArray, connectTimeoutVariable);
    QFETCH(QString, options);
    QTemporaryDir folder;
    const auto write = [&](const QString &name, const QString &text) {
        QFile file(folder.filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
    };
    QVERIFY(write("user.conf", userFile));
    QVERIFY(write("pg_service.conf", systemFile));
    qputenv("PGSERVICEFILE", folder.filePath("user.conf").toLocal8Bit());
    qputenv("PGSYSCONFDIR", folder.path().toLocal8Bit());
    if (!connectTimeoutVariable.isEmpty())
        qputenv("PGCONNECT_TIMEOUT", connectTimeoutVariable);
    const auto restore = qScopeGuard([] {
        qunsetenv("PGSYSCONFDIR");
        qunsetenv("PGCONNECT_TIMEOUT");
    });
    QCOMPARE(school::connectOptions(), options);
}

void tst_school::aServerThatNeverAnswersTimesOutWithoutAServiceTimeout()
{
    // A service without connect_timeout, to a server that takes the
    // connection and never says a word: libpq gives up by itself.
    SilentServer server;
    QVERIFY(server.port > 0);
    QTemporaryDir folder;
    QFile file(folder.filePath("pg_service.conf"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(
        QStringLiteral("[kelvaro]\nhost=127.0.0.1\nport=%1\ndbname=kelvaro\nuser=pupil_a\nsslmode=disable\n")
            .arg(server.port)
            .toUtf8());
    file.close();
    qputenv("PGSERVICEFILE", file.fileName().toLocal8Bit());
    school::Link link;
    QSignalSpy sent(&link, &school::Link::sent);
    QTest::ignoreMessage(
        QtWarningMsg, QRegularExpression("^Kelvaro: the school's server is unreachable: .*timeout expired"));
    link.offer(answers(uniqueName("Ann"), 1));
    QTRY_COMPARE_WITH_TIMEOUT(sent.size(), 1, 60000);
    const auto result = sent.first().at(0).value<BatchResult>();
    QCOMPARE(result.outcome, BatchResult::Outcome::Failed);
    QCOMPARE(result.status, Status::Unreachable);
    QVERIFY2(result.detail.contains("timeout expired"), qPrintable(result.detail));
}

void tst_school::noSecretInFilesOutputOrProcess()
{
    const QString secret = readText(clusterFolder() + "/secret");
    QVERIFY(secret.size() >= 16);
    QTemporaryDir home;
    const QString until = home.filePath("stop");
    QProcess writer;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("PGSERVICEFILE", serviceFile("pupil_a_tcp"));
    environment.insert("HOME", home.path());
    environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
    environment.insert("XDG_DATA_HOME", home.filePath("data"));
    environment.remove("PGPASSWORD");
    writer.setProcessEnvironment(environment);
    writer.setWorkingDirectory(home.path());
    const QString name = uniqueName("Ann");
    writer.start(
        QString::fromLocal8Bit(qgetenv("KELVARO_SCHOOL_WRITER")),
        {"--name", name, "--until", until, "--batch", "2", "--committed", home.filePath("committed")});
    QVERIFY(writer.waitForStarted());
    // Read the process while it sends over TCP with the password file.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(home.filePath("committed")).size() > 0, 30000);
    const QString proc = QString("/proc/%1/").arg(writer.processId());
    QFile cmdline(proc + "cmdline");
    QVERIFY(cmdline.open(QIODevice::ReadOnly));
    QFile environ(proc + "environ");
    QVERIFY(environ.open(QIODevice::ReadOnly));
    const QByteArray environBytes = environ.readAll();
    QVERIFY(!cmdline.readAll().contains(secret.toUtf8()));
    QVERIFY(!environBytes.contains(secret.toUtf8()));
    QVERIFY(!environBytes.contains("PGPASSWORD="));
    QFile(until).open(QIODevice::WriteOnly);
    QVERIFY(writer.waitForFinished(30000));
    QCOMPARE(writer.exitCode(), 0);
    const QByteArray output = writer.readAllStandardOutput() + writer.readAllStandardError();
    QVERIFY(output.contains("committed="));
    QVERIFY(!output.contains(secret.toUtf8()));
    QDirIterator files(home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY2(!file.readAll().contains(secret.toUtf8()), qPrintable(file.fileName()));
    }
    QVERIFY(count("SELECT count(*) FROM kelvaro.answers WHERE name = ?", {name}) > 0);
}

QTEST_GUILESS_MAIN(tst_school)
#include "tst_school.moc"
