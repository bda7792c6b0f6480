// SPDX-License-Identifier: GPL-3.0-or-later
// The local history as the outbox of a school's server, against a real
// PostgreSQL 15: a cluster of the tests' own (tests/school/cluster.sh, a
// fixture of this test's), reached through the service file the test
// names (PGSERVICEFILE). Real history files in a temporary folder. Each test
// uses names of its own, so that the tests share the cluster.
//
// It runs as a GUI program (offscreen), so that the sender's own check
// that it never talks to the server on the GUI thread holds in every test
// of the debug tree.
#include "history/history.h"
#include "history/history_store.h"
#include "school/status.h"
#include "school_cluster.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMutex>
#include <QSet>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

using history::History;
using school::Status;
using testing::admin;
using testing::clusterFolder;
using testing::fillDisk;
using testing::SmallDisk;
using testing::useService;
using testing::useServiceWith;

namespace {

QStringList column(const QSqlDatabase &db, const QString &sql, const QVariantList &values = {})
{
    QSqlQuery query(db);
    query.prepare(sql);
    for (const QVariant &value : values)
        query.addBindValue(value);
    QStringList rows;
    if (!query.exec())
        return {QStringLiteral("error: ") + query.lastError().text()};
    while (query.next())
        rows += query.value(0).toString();
    return rows;
}

qint64 onServer(const QString &sql, const QVariantList &values)
{
    const QStringList rows = column(admin(), sql, values);
    return rows.size() == 1 ? rows.first().toLongLong() : -1;
}

qint64 serverAnswers(const QString &name, const QString &role = QStringLiteral("pupil_a"))
{
    return onServer(QStringLiteral("SELECT count(*) FROM kelvaro.answers WHERE name = ? AND role = ?"),
                    {name, role});
}

// The local file, through a connection of the test's own.
struct LocalFile
{
    explicit LocalFile(const QString &path)
    {
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("local"));
        db.setDatabaseName(path);
        db.open();
    }
    ~LocalFile()
    {
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("local"));
    }
    QSqlDatabase db;
};

QString uniqueName(const QString &base)
{
    return base + u' ' + QUuid::createUuid().toString(QUuid::WithoutBraces).left(8);
}

drill::AnswerEvent answerAt(int n, const QDateTime &when)
{
    drill::AnswerEvent answer;
    answer.first = qint16(n % 12 + 1);
    answer.second = qint16(n / 12 % 12 + 1);
    answer.typed = answer.first * answer.second;
    answer.right = true;
    answer.milliseconds = 1000 + n;
    answer.when = when.addSecs(n);
    return answer;
}

void record(History &history, const QString &name, int count)
{
    const QDateTime start = QDateTime::currentDateTime().addSecs(-3600);
    for (int n = 0; n < count; ++n)
        history.record(name, answerAt(n, start));
    history.flush();
}

bool psqlDriverLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libqsqlpsql");
}

// Counts the lines the history and the sender give on standard error.
QStringList schoolLines;
QtMessageHandler previousHandler = nullptr;
void countSchoolLines(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QStringLiteral("Kelvaro: the school's server")))
        schoolLines += message;
    previousHandler(type, context, message);
}

// The history's clock, whose waits (after a failed write) end only when
// the test moves it on; the time of day stands still.
class SteppedClock final : public history::Clock
{
public:
    QDateTime now() const override { return m_start; }
    void callAfter(int milliseconds, QObject *context, std::function<void()> due) override
    {
        QMutexLocker lock(&m_mutex);
        m_pending.append({m_elapsed + milliseconds, context, std::move(due)});
    }
    void advance(int milliseconds)
    {
        QList<Pending> over;
        {
            QMutexLocker lock(&m_mutex);
            m_elapsed += milliseconds;
            for (qsizetype i = 0; i < m_pending.size();) {
                if (m_pending[i].at <= m_elapsed)
                    over.append(m_pending.takeAt(i));
                else
                    ++i;
            }
        }
        for (Pending &pending : over)
            QMetaObject::invokeMethod(pending.context, std::move(pending.due));
    }

private:
    struct Pending
    {
        qint64 at;
        QObject *context;
        std::function<void()> due;
    };
    const QDateTime m_start = QDateTime::currentDateTime().addSecs(-3600);
    QMutex m_mutex;
    qint64 m_elapsed = 0;
    QList<Pending> m_pending;
};

} // namespace

class OutboxTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    // First: nothing has loaded the PostgreSQL driver yet.
    void theDriverWaitsForTheOpening();
    void answersReachTheServerAndAreMarkedSent();
    void whileTheServerIsAwayTheyWaitInTheFile();
    void aServerThatSaysNoIsOneLineAndTheStatus_data();
    void aServerThatSaysNoIsOneLineAndTheStatus();
    void clearingDeletesOnlyThatNameOnTheServer();
    void aClearOwedWhileAwayIsDoneLater();
    void aNewerFileStillSendsItsAnswers();
    void aFullDiskStillSendsTheAnswersAndWritesThemSentLater();
    void theEndDoesNotWaitForABatchOnALock();

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    QString path() const { return m_folder->filePath(QStringLiteral("history.sqlite")); }
};

void OutboxTest::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    QVERIFY(!clusterFolder().isEmpty());
}

void OutboxTest::theDriverWaitsForTheOpening()
{
    useService(QStringLiteral("pupil_a"));
    const QString name = uniqueName(QStringLiteral("Early"));
    History history(path());
    history.sendToSchool(true);
    // Recorded before the opening (which the program asks for after its
    // first paint): no driver, no connection.
    record(history, name, 3);
    QTest::qWait(0);
    QVERIFY(!psqlDriverLoaded());
    QCOMPARE(history.schoolStatus(), Status::NotTried);
    history.open();
    QTRY_COMPARE(history.schoolStatus(), Status::Connected);
    QVERIFY(psqlDriverLoaded());
    QTRY_COMPARE(serverAnswers(name), 3);
}

void OutboxTest::answersReachTheServerAndAreMarkedSent()
{
    useService(QStringLiteral("pupil_a"));
    const QString name = uniqueName(QStringLiteral("O'Brien \\ DROP TABLE"));
    {
        History history(path());
        history.sendToSchool(true);
        history.open();
        // More than one batch's worth.
        record(history, name, 700);
        history::TimedTest test;
        test.player = name;
        test.right = 20;
        test.wrong = 1;
        test.total = 21;
        history.recordTimedTest(test);
        QTRY_COMPARE_WITH_TIMEOUT(serverAnswers(name), 700, 20000);
        QTRY_COMPARE(
            onServer(QStringLiteral("SELECT count(*) FROM kelvaro.timed_tests WHERE name = ?"), {name}), 1);
        const history::Outcome outcome = history.finish();
        QCOMPARE(outcome.answersKept, 700);
        QVERIFY(outcome.schoolReached);
        QCOMPARE(outcome.answersOnServer, 700);
    }
    LocalFile local(path());
    const QStringList localUuids = column(local.db, QStringLiteral("SELECT lower(hex(uuid)) FROM answer"));
    QCOMPARE(localUuids.size(), 700);
    QCOMPARE(column(local.db, QStringLiteral("SELECT count(*) FROM answer WHERE sent = 0")),
             QStringList {QStringLiteral("0")});
    QCOMPARE(column(local.db, QStringLiteral("SELECT count(*) FROM timed_test WHERE sent = 0")),
             QStringList {QStringLiteral("0")});
    // The same uuids, each once.
    QStringList serverUuids = column(
        admin(), QStringLiteral("SELECT replace(uuid::text, '-', '') FROM kelvaro.answers WHERE name = ?"),
        {name});
    QCOMPARE(QSet<QString>(serverUuids.begin(), serverUuids.end()),
             QSet<QString>(localUuids.begin(), localUuids.end()));
    // A verdict for each fact answered: 700 answers go round the 144 facts.
    QCOMPARE(onServer(QStringLiteral("SELECT count(*) FROM kelvaro.verdicts WHERE name = ?"), {name}), 144);
}

void OutboxTest::whileTheServerIsAwayTheyWaitInTheFile()
{
    const QString name = uniqueName(QStringLiteral("Away"));
    useService(QStringLiteral("unreachable"));
    {
        History history(path());
        history.sendToSchool(true);
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("school's server is unreachable")));
        history.open();
        record(history, name, 10);
        QTRY_COMPARE(history.schoolStatus(), Status::Unreachable);
        QVERIFY(history.finish().whole());
    }
    {
        LocalFile local(path());
        QCOMPARE(column(local.db, QStringLiteral("SELECT count(*) FROM answer WHERE sent = 0")),
                 QStringList {QStringLiteral("10")});
    }
    QCOMPARE(serverAnswers(name), 0);
    // Back: what waited goes at the next start, once.
    useService(QStringLiteral("pupil_a"));
    History history(path());
    history.sendToSchool(true);
    history.open();
    QTRY_COMPARE(serverAnswers(name), 10);
    record(history, name, 2);
    QTRY_COMPARE(serverAnswers(name), 12);
    QCOMPARE(
        onServer(QStringLiteral("SELECT count(DISTINCT milliseconds) FROM kelvaro.answers WHERE name = ?"),
                 {name}),
        10);
}

void OutboxTest::aServerThatSaysNoIsOneLineAndTheStatus_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<Status>("status");
    QTest::newRow("wrong password") << QStringLiteral("wrong_password") << Status::Refused;
    QTest::newRow("a role that may not send") << QStringLiteral("outsider") << Status::Refused;
    QTest::newRow("no such service") << QStringLiteral("none") << Status::NoService;
}

void OutboxTest::aServerThatSaysNoIsOneLineAndTheStatus()
{
    QFETCH(QString, service);
    QFETCH(Status, status);
    useService(service);
    const QString name = uniqueName(QStringLiteral("Refused"));
    schoolLines.clear();
    previousHandler = qInstallMessageHandler(countSchoolLines);
    const auto restore = qScopeGuard([] { qInstallMessageHandler(previousHandler); });
    History history(path());
    history.sendToSchool(true);
    history.open();
    // A role that may not send is let in, and refused its rows.
    record(history, name, 2);
    QTRY_COMPARE(history.schoolStatus(), status);
    // Several writes, each offered: still one line.
    for (int round = 0; round < 3; ++round) {
        record(history, name, 2);
        QCoreApplication::processEvents();
    }
    QVERIFY(history.finish().whole());
    QCOMPARE(schoolLines.size(), 1);
    // The Progress window's line says why (a service file of the user's is
    // named, so even no such service is said).
    QVERIFY(!school::statusLine(status).isEmpty());
    QVERIFY(school::statusLine(status) != school::statusLine(Status::Connected));
    QCOMPARE(serverAnswers(name), 0);
}

void OutboxTest::clearingDeletesOnlyThatNameOnTheServer()
{
    const QString tiger = uniqueName(QStringLiteral("Tiger"));
    const QString lion = uniqueName(QStringLiteral("Lion"));
    // Another child of the same name on another account.
    useService(QStringLiteral("pupil_b"));
    {
        QTemporaryDir other;
        History history(other.filePath(QStringLiteral("history.sqlite")));
        history.sendToSchool(true);
        history.open();
        record(history, tiger, 4);
        QTRY_COMPARE(serverAnswers(tiger, QStringLiteral("pupil_b")), 4);
    }
    useService(QStringLiteral("pupil_a"));
    History history(path());
    history.sendToSchool(true);
    history.open();
    record(history, tiger, 5);
    record(history, lion, 6);
    QTRY_COMPARE(serverAnswers(tiger), 5);
    QTRY_COMPARE(serverAnswers(lion), 6);
    std::optional<History::ServerClear> told;
    history.clearPlayer(tiger, this, [&](bool cleared, History::ServerClear server) {
        QVERIFY(cleared);
        told = server;
    });
    QTRY_VERIFY(told.has_value());
    QCOMPARE(*told, History::ServerClear::Cleared);
    QCOMPARE(serverAnswers(tiger), 0);
    QCOMPARE(serverAnswers(lion), 6);
    QCOMPARE(serverAnswers(tiger, QStringLiteral("pupil_b")), 4);
    // Answers after the clear are sent as before.
    record(history, tiger, 1);
    QTRY_COMPARE(serverAnswers(tiger), 1);
}

void OutboxTest::aClearOwedWhileAwayIsDoneLater()
{
    const QString name = uniqueName(QStringLiteral("Owed"));
    useService(QStringLiteral("pupil_a"));
    {
        History history(path());
        history.sendToSchool(true);
        history.open();
        record(history, name, 3);
        QTRY_COMPARE(serverAnswers(name), 3);
    }
    useService(QStringLiteral("unreachable"));
    {
        History history(path());
        history.sendToSchool(true);
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("school's server is unreachable")));
        history.open();
        QTRY_COMPARE(history.schoolStatus(), Status::Unreachable);
        std::optional<History::ServerClear> told;
        history.clearPlayer(name, this, [&](bool, History::ServerClear server) { told = server; });
        QTRY_VERIFY(told.has_value());
        QCOMPARE(*told, History::ServerClear::Owed);
    }
    QCOMPARE(serverAnswers(name), 3);
    useService(QStringLiteral("pupil_a"));
    History history(path());
    history.sendToSchool(true);
    history.open();
    QTRY_COMPARE(serverAnswers(name), 0);
    history.finish();
    LocalFile local(path());
    QTRY_COMPARE(column(local.db, QStringLiteral("SELECT count(*) FROM owed_deletion")),
                 QStringList {QStringLiteral("0")});
}

void OutboxTest::aNewerFileStillSendsItsAnswers()
{
    {
        LocalFile newer(path());
        QSqlQuery query(newer.db);
        QVERIFY(query.exec(QStringLiteral("PRAGMA application_id = %1").arg(history::applicationId)));
        QVERIFY(query.exec(QStringLiteral("PRAGMA user_version = 4")));
    }
    useService(QStringLiteral("pupil_a"));
    const QString name = uniqueName(QStringLiteral("Newer"));
    History history(path());
    history.sendToSchool(true);
    QSignalSpy notKept(&history, &History::notKept);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("written by a newer Kelvaro")));
    history.open();
    QTRY_COMPARE(notKept.size(), 1);
    QCOMPARE(notKept.first().at(1).toBool(), true);
    record(history, name, 5);
    QTRY_COMPARE(serverAnswers(name), 5);
    const history::Outcome outcome = history.finish();
    QVERIFY(outcome.newerFile);
    QCOMPARE(outcome.answersKept, 0);
    QCOMPARE(outcome.answersOnServer, 5);
}

void OutboxTest::aFullDiskStillSendsTheAnswersAndWritesThemSentLater()
{
    const QString folder = m_folder->filePath(QStringLiteral("disk"));
    const SmallDisk disk(folder, 4096);
    if (!disk.mounted())
        QSKIP("this test may not mount a small file system here (needs root in a mount namespace)");
    const QString file = QDir(folder).filePath(QStringLiteral("history.sqlite"));
    useService(QStringLiteral("pupil_a"));
    const QString name = uniqueName(QStringLiteral("Full"));
    SteppedClock clock;
    History history(file, clock);
    history.sendToSchool(true);
    history.open();
    record(history, name, 1);
    QTRY_COMPARE(history.outcome().answersKept, 1);
    QTRY_COMPARE(serverAnswers(name), 1);

    const QString filler = QDir(folder).filePath(QStringLiteral("filler"));
    fillDisk(filler);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot be written")));
    const QDateTime start = QDateTime::currentDateTime().addSecs(-1800);
    for (int n = 1; n < 800; ++n)
        history.record(name, answerAt(n, start));
    history.flush();
    // The disk takes none of them; the server has each, once.
    QTRY_COMPARE_WITH_TIMEOUT(serverAnswers(name), 800, 20000);
    QCOMPARE(
        onServer(QStringLiteral("SELECT count(DISTINCT uuid) FROM kelvaro.answers WHERE name = ?"), {name}),
        800);
    // What the message that they are not kept is made of, were the session
    // to end now: 1 of 800 kept, and the school's server has all 800.
    QTRY_COMPARE(history.outcome().answersOnServer, 800);
    history::Outcome outcome = history.outcome();
    QCOMPARE(outcome.answers, 800);
    QCOMPARE(outcome.answersKept, 1);
    QVERIFY(!outcome.whole());
    QVERIFY(outcome.schoolReached);
    QVERIFY(!outcome.newerFile);

    // Room again: the next try writes them, already marked sent.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("is written again")));
    QVERIFY(QFile::remove(filler));
    clock.advance(30000);
    QTRY_COMPARE_WITH_TIMEOUT(history.outcome().answersKept, 800, 10000);
    outcome = history.finish();
    QVERIFY(outcome.whole());
    QCOMPARE(outcome.answersOnServer, 800);
    {
        LocalFile local(file);
        QCOMPARE(column(local.db, QStringLiteral("SELECT count(*) FROM answer")),
                 QStringList {QStringLiteral("800")});
        QCOMPARE(column(local.db, QStringLiteral("SELECT count(*) FROM answer WHERE sent = 0")),
                 QStringList {QStringLiteral("0")});
        const QStringList localUuids
            = column(local.db, QStringLiteral("SELECT lower(hex(uuid)) FROM answer"));
        const QStringList serverUuids = column(
            admin(),
            QStringLiteral("SELECT replace(uuid::text, '-', '') FROM kelvaro.answers WHERE name = ?"),
            {name});
        QCOMPARE(QSet<QString>(serverUuids.begin(), serverUuids.end()),
                 QSet<QString>(localUuids.begin(), localUuids.end()));
    }
    // Opened again, nothing is sent twice.
    History again(file);
    again.sendToSchool(true);
    again.open();
    QTRY_COMPARE(again.schoolStatus(), Status::Connected);
    again.finish();
    QCOMPARE(serverAnswers(name), 800);
}

void OutboxTest::theEndDoesNotWaitForABatchOnALock()
{
    // A service that lets a statement wait on a lock without end, as an
    // administrator may have it.
    QTemporaryDir services;
    QVERIFY(useServiceWith(services, QStringLiteral("pupil_a"),
                           QStringLiteral("options=-c lock_timeout=0 -c statement_timeout=0")));
    const QString name = uniqueName(QStringLiteral("Locked"));
    // A session of its own: the test's look at the server, in a
    // transaction, would see the activity of its start only.
    QSqlDatabase holder = admin(QStringLiteral("holder"));
    QVERIFY(holder.transaction());
    QSqlQuery lock(holder);
    QVERIFY(lock.exec(QStringLiteral("LOCK TABLE kelvaro.answers IN EXCLUSIVE MODE")));
    const QString waiting
        = QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE usename = 'pupil_a'"
                         " AND wait_event_type = 'Lock' AND query LIKE '%kelvaro.answers%'");
    {
        History history(path());
        history.sendToSchool(true);
        history.open();
        QTRY_COMPARE(history.schoolStatus(), Status::Connected);
        record(history, name, 6);
        QTRY_COMPARE_WITH_TIMEOUT(column(admin(), waiting), QStringList {QStringLiteral("1")}, 20000);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("due to user request")));
        QTest::failOnWarning(QRegularExpression(QStringLiteral("did not answer in time")));
        // The end gives the batch a moment, then cancels it: it is all
        // written locally, and the writer's thread is not given up.
        const history::Outcome outcome = history.finish();
        QVERIFY(outcome.whole());
        QCOMPARE(outcome.answersOnServer, 0);
    }
    QTRY_COMPARE(column(admin(), waiting), QStringList {QStringLiteral("0")});
    lock.finish();
    QVERIFY(holder.commit());
    holder.close();
    {
        LocalFile local(path());
        QCOMPARE(column(local.db, QStringLiteral("SELECT count(*) FROM answer WHERE sent = 0")),
                 QStringList {QStringLiteral("6")});
    }
    QCOMPARE(serverAnswers(name), 0);
    // The next start sends them, once.
    useService(QStringLiteral("pupil_a"));
    History history(path());
    history.sendToSchool(true);
    history.open();
    QTRY_COMPARE(serverAnswers(name), 6);
    history.finish();
    QCOMPARE(serverAnswers(name), 6);
    LocalFile local(path());
    QCOMPARE(column(local.db, QStringLiteral("SELECT count(*) FROM answer WHERE sent = 0")),
             QStringList {QStringLiteral("0")});
}

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    OutboxTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_outbox.moc"
