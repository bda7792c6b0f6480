// SPDX-License-Identifier: GPL-3.0-or-later
// The Class window's view of the school's server against a real
// PostgreSQL 15: a cluster of this suite's own (tests/school/cluster.sh, a
// CTest fixture), read as the teacher's role through the service "kelvaro",
// with a fixed date and a headless pupil (school_writer) answering from
// another process.
#include "platform/date_source.h"
#include "school/class_feed.h"
#include "school/service_file.h"
#include "school_cluster.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cstdio>

using school::ClassData;
using school::ClassFeed;
using school::FeedStatus;
using school::MissedFact;
using school::PupilData;
using school::TaughtClass;
using testing::admin;
using testing::clusterFolder;
using testing::clusterPort;
using testing::exec;
using testing::serviceFile;
using testing::StandingDate;
using testing::useService;

namespace {

// Wednesday noon, UTC: the week began on Monday 2027-01-04 at midnight.
const QDateTime fixedNow(QDate(2027, 1, 6), QTime(12, 0), Qt::UTC);
const qint64 nowMs = fixedNow.toMSecsSinceEpoch();
const qint64 weekStartMs = QDateTime(QDate(2027, 1, 4), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
constexpr qint64 minute = 60'000;
constexpr qint64 hour = 60 * minute;
constexpr qint64 day = 24 * hour;

QString uniqueName(const QString &base)
{
    return base + u' ' + QUuid::createUuid().toString(QUuid::WithoutBraces).left(8);
}

// The tests' set-up, all as the superuser.
qint32 addClass(const QString &name, const QStringList &teachers)
{
    const qint32 id = exec("INSERT INTO kelvaro.classes (name) VALUES (?) RETURNING id", {name}).toInt();
    for (const QString &teacher : teachers)
        exec("INSERT INTO kelvaro.class_teachers VALUES (?, ?)", {id, teacher});
    return id;
}

void addMember(qint32 classId, const QString &name, const QString &role = QStringLiteral("pupil_a"))
{
    exec("INSERT INTO kelvaro.class_members VALUES (?, ?, ?)", {classId, role, name});
}

// A pupil whose Kelvaro called: its opaque id.
QUuid addPupil(const QString &name, const QString &role = QStringLiteral("pupil_a"))
{
    return QUuid::fromString(
        exec("INSERT INTO kelvaro.pupils (role, name) VALUES (?, ?) RETURNING token::text", {role, name})
            .toString());
}

void addAnswer(const QString &name, int first, int second, bool right, qint64 atMs, int milliseconds = 2000)
{
    exec("INSERT INTO kelvaro.answers (uuid, role, name, first, second, given, is_right, milliseconds, "
         "source, "
         "answered_at, utc_offset) VALUES (gen_random_uuid(), 'pupil_a', ?, ?, ?, ?, ?, ?, 'practice', "
         "to_timestamp(CAST(? AS bigint) / 1000.0), 0)",
         {name, first, second, right ? first * second : first * second + 1, right, milliseconds, atMs});
}

void addVerdict(const QString &name, int first, int second, std::optional<qint64> knownUntilMs, bool twoDays)
{
    exec("INSERT INTO kelvaro.verdicts (role, name, first, second, known_until, right_on_two_days) "
         "VALUES ('pupil_a', ?, ?, ?, to_timestamp(CAST(? AS bigint) / 1000.0), ?)",
         {name, first, second,
          knownUntilMs ? QVariant(*knownUntilMs) : QVariant(QMetaType(QMetaType::LongLong)), twoDays});
}

void addTimedTest(const QString &name, int right, int wrong, qint64 atMs)
{
    exec("INSERT INTO kelvaro.timed_tests (uuid, role, name, right_count, wrong_count, ended_at, utc_offset) "
         "VALUES (gen_random_uuid(), 'pupil_a', ?, ?, ?, to_timestamp(CAST(? AS bigint) / 1000.0), 0)",
         {name, right, wrong, atMs});
}

const PupilData *pupilNamed(const ClassData &data, const QString &name)
{
    for (const PupilData &pupil : data.pupils)
        if (pupil.name == name)
            return &pupil;
    return nullptr;
}

QString describe(const QList<MissedFact> &facts)
{
    QStringList parts;
    for (const MissedFact &fact : facts)
        parts += QStringLiteral("%1x%2:%3").arg(fact.first).arg(fact.second).arg(fact.misses);
    return parts.join(u' ');
}

// A feed as the window makes one, started and followed by spies.
struct Feed
{
    explicit Feed(const QDateTime &now = fixedNow)
        : date(now)
        , feed(date, Qt::Monday)
        , status(&feed, &ClassFeed::statusChanged)
        , classes(&feed, &ClassFeed::classesRead)
        , classRead(&feed, &ClassFeed::classRead)
        , pupilRead(&feed, &ClassFeed::pupilRead)
    {
        feed.start();
    }
    QList<TaughtClass> lastClasses() const { return classes.last().at(0).value<QList<TaughtClass>>(); }
    ClassData lastClass() const { return classRead.last().at(0).value<ClassData>(); }
    PupilData pupilAt(qsizetype i) const { return pupilRead.at(i).at(1).value<PupilData>(); }

    StandingDate date;
    ClassFeed feed;
    QSignalSpy status;
    QSignalSpy classes;
    QSignalSpy classRead;
    QSignalSpy pupilRead;
};

// Runs the headless pupil: `answers` answers of `name` as pupil_a, one a
// batch, until they are all on the server.
bool runWriter(const QString &name, int answers)
{
    QProcess writer;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PGSERVICEFILE", serviceFile("pupil_a"));
    writer.setProcessEnvironment(env);
    writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    writer.start(QString::fromLocal8Bit(qgetenv("KELVARO_SCHOOL_WRITER")),
                 {"--name", name, "--answers", QString::number(answers), "--batch", "1", "--attempts", "20"});
    return writer.waitForFinished(60000) && writer.exitStatus() == QProcess::NormalExit
        && writer.exitCode() == 0;
}

} // namespace

class tst_class_feed : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void teacherReadsOnlyTheirClasses();
    void aClassAsItsTeacherSeesIt();
    void weekTimeCapsEachAnswer();
    void timedTestsOverTime();
    void namesComeBackExactly_data();
    void namesComeBackExactly();
    void classWithoutPupils();
    void roleThatTeachesNoClass();
    void roleThatIsNoTeacher();
    void noService_data();
    void noService();
    void serviceLookedUpAsLibpqDoes_data();
    void serviceLookedUpAsLibpqDoes();
    void noDriver();
    void schemaStep_data();
    void schemaStep();
    void anAnswerReadsThatPupilOnly();
    void aConnectionEndedByTheServer();
    void listensAgainAfterTheServerRestarted();

private:
    qint32 m_own = 0;
    qint32 m_other = 0;
    QString m_ann;
    QString m_ben;
    QString m_never;
    QString m_stranger;
    QUuid m_annId;
    QUuid m_benId;
    QUuid m_strangerId;
};

void tst_class_feed::initTestCase()
{
    QVERIFY2(!clusterFolder().isEmpty(), "the cluster fixture did not start");
    QVERIFY2(admin().isOpen(), "the superuser cannot connect");
    // The teacher's class, another teacher's class, and their pupils.
    m_own = addClass(uniqueName("4B"), {"teacher_t"});
    m_other = addClass(uniqueName("4C"), {"teacher_z"});
    m_ann = uniqueName("Ann");
    m_ben = uniqueName("Ben");
    m_never = uniqueName("Never Called");
    m_stranger = uniqueName("Stranger");
    m_annId = addPupil(m_ann);
    m_benId = addPupil(m_ben);
    m_strangerId = addPupil(m_stranger);
    addMember(m_own, m_ann);
    addMember(m_own, m_ben);
    addMember(m_own, m_never);
    addMember(m_other, m_stranger);

    // Ann's verdicts: 7 x 8 and 3 x 7 known; 7 x 9 known until tomorrow
    // but right on one day only; 7 x 3 right on two days but forgotten an
    // hour ago; 12 x 12 known.
    addVerdict(m_ann, 7, 8, nowMs + day, true);
    addVerdict(m_ann, 3, 7, nowMs + 3 * day, true);
    addVerdict(m_ann, 7, 9, nowMs + day, false);
    addVerdict(m_ann, 7, 3, nowMs - hour, true);
    addVerdict(m_ann, 12, 12, nowMs + 5 * minute, true);
    addVerdict(m_ann, 4, 4, std::nullopt, false);
    // Ann this week: 7 x 8 missed twice two minutes ago, 9 x 9 once a
    // minute ago, 6 x 7 missed twenty minutes ago, and two right answers;
    // last week she missed 6 x 7 too, which counts for nothing this week.
    addAnswer(m_ann, 7, 8, false, nowMs - 2 * minute);
    addAnswer(m_ann, 7, 8, false, nowMs - 2 * minute + 5000);
    addAnswer(m_ann, 9, 9, false, nowMs - minute);
    addAnswer(m_ann, 6, 7, false, nowMs - 20 * minute);
    addAnswer(m_ann, 2, 2, true, nowMs - 3 * hour);
    addAnswer(m_ann, 5, 5, true, weekStartMs + 1000);
    addAnswer(m_ann, 6, 7, false, weekStartMs - 1000);
    // Ben missed 6 x 7 three times on Monday.
    for (int i = 0; i < 3; ++i)
        addAnswer(m_ben, 6, 7, false, weekStartMs + hour + i * 1000);
    // Ann's timed tests: 20 of 21 (95 %); 25 of 30 (83 %, no high score);
    // 20 of 22 (90.9 %, the latest of the best); 12 of 12, the last.
    addTimedTest(m_ann, 20, 1, nowMs - 4 * day);
    addTimedTest(m_ann, 25, 5, nowMs - 3 * day);
    addTimedTest(m_ann, 20, 2, nowMs - 2 * day);
    addTimedTest(m_ann, 12, 0, nowMs - day);
    // The other teacher's pupil answers too.
    addAnswer(m_stranger, 6, 7, false, nowMs - minute);
}

void tst_class_feed::cleanup()
{
    qunsetenv("PGSERVICEFILE");
    qunsetenv("PGSYSCONFDIR");
}

void tst_class_feed::teacherReadsOnlyTheirClasses()
{
    useService("teacher");
    Feed f;
    QTRY_VERIFY_WITH_TIMEOUT(!f.classes.isEmpty(), 20000);
    QCOMPARE(f.feed.status(), FeedStatus::Connected);
    // The connection belongs to the feed's thread, not to this one.
    QVERIFY(f.feed.connectionThread() != QThread::currentThread());
    QStringList feeds;
    for (const QString &name : QSqlDatabase::connectionNames())
        if (name.startsWith("kelvaro-class-feed-"))
            feeds += name;
    QCOMPARE(feeds.size(), 1);
    QTest::ignoreMessage(
        QtWarningMsg,
        "QSqlDatabasePrivate::database: requested database does not belong to the calling thread.");
    QVERIFY(!QSqlDatabase::database(feeds.first(), false).isValid());
    const QList<TaughtClass> classes = f.lastClasses();
    QStringList ids;
    for (const TaughtClass &taught : classes)
        ids += QString::number(taught.id);
    QVERIFY2(ids.contains(QString::number(m_own)), qPrintable(ids.join(u',')));
    QVERIFY2(!ids.contains(QString::number(m_other)), qPrintable(ids.join(u',')));
    // Asked for the other teacher's class, it reads nothing of it.
    f.feed.chooseClass(m_other);
    QTRY_COMPARE_WITH_TIMEOUT(f.classRead.size(), 1, 20000);
    const ClassData other = f.lastClass();
    QCOMPARE(other.classId, m_other);
    QVERIFY(other.className.isEmpty());
    QVERIFY(other.pupils.isEmpty());
    QVERIFY(other.mostMissedThisWeek.isEmpty());
}

void tst_class_feed::aClassAsItsTeacherSeesIt()
{
    useService("teacher");
    Feed f;
    QTRY_VERIFY_WITH_TIMEOUT(!f.classes.isEmpty(), 20000);
    f.feed.chooseClass(m_own);
    QTRY_COMPARE_WITH_TIMEOUT(f.classRead.size(), 1, 20000);
    const ClassData data = f.lastClass();
    QCOMPARE(data.classId, m_own);
    QVERIFY(data.className.startsWith("4B "));
    QCOMPARE(data.readAtMs, nowMs);
    QCOMPARE(data.weekStartMs, weekStartMs);
    QCOMPARE(data.pupils.size(), 3);
    QCOMPARE(data.pupils.at(0).name, m_ann);
    QCOMPARE(data.pupils.at(1).name, m_ben);
    QCOMPARE(data.pupils.at(2).name, m_never);

    const PupilData &ann = data.pupils.at(0);
    QCOMPARE(ann.id, m_annId);
    QVERIFY(ann.registered());
    // Every verdict as it was sent, 2 x 2 and the others answered without
    // one among them.
    QStringList verdicts;
    for (const school::FactVerdict &v : ann.verdicts)
        verdicts += QStringLiteral("%1x%2 %3 %4")
                        .arg(v.first)
                        .arg(v.second)
                        .arg(v.knownUntilMs ? QString::number((*v.knownUntilMs - nowMs) / minute) : "-")
                        .arg(v.rightOnTwoDays);
    QCOMPARE(verdicts.join(", "),
             "2x2 - 0, 3x7 4320 1, 4x4 - 0, 5x5 - 0, 6x7 - 0, 7x3 -60 1, 7x8 1440 1, 7x9 1440 0, 9x9 - 0, "
             "12x12 5 1");
    QCOMPARE(ann.tables.size(), 11);
    QStringList shares;
    for (const school::TableShare &share : ann.tables)
        shares += QStringLiteral("%1:%2/%3").arg(share.table).arg(share.known).arg(share.facts);
    QCOMPARE(shares.join(u' '),
             "2:0/11 3:1/11 4:0/11 5:0/11 6:0/11 7:1/11 8:0/11 9:0/11 10:0/11 11:0/11 12:1/11");
    QCOMPARE(ann.weekAnswers, 6);
    QCOMPARE(ann.weekMilliseconds, 6 * 2000);
    QCOMPARE(describe(ann.missedRecently), "7x8:2 9x9:1");
    QCOMPARE(ann.missesRecently, 3);
    QVERIFY(ann.bestTimed && ann.lastTimed);
    QCOMPARE(ann.bestTimed->right, 20);
    QCOMPARE(ann.bestTimed->wrong, 2);
    QCOMPARE(ann.bestTimed->instantMs, nowMs - 2 * day);
    QCOMPARE(ann.lastTimed->right, 12);
    QCOMPARE(ann.lastTimed->wrong, 0);
    QCOMPARE(ann.lastTimed->instantMs, nowMs - day);
    // All four over time, oldest first.
    QStringList series;
    for (const school::TimedScore &score : ann.timedSeries)
        series += QStringLiteral("%1/%2 %3")
                      .arg(score.right)
                      .arg(score.wrong)
                      .arg((nowMs - score.instantMs) / day);
    QCOMPARE(series.join(", "), "20/1 4, 25/5 3, 20/2 2, 12/0 1");

    const PupilData &ben = data.pupils.at(1);
    QCOMPARE(ben.id, m_benId);
    QCOMPARE(ben.weekAnswers, 3);
    QVERIFY(ben.missedRecently.isEmpty());
    QVERIFY(!ben.bestTimed && !ben.lastTimed);

    // A member whose Kelvaro never called.
    const PupilData &never = data.pupils.at(2);
    QVERIFY(!never.registered());
    QVERIFY(never.verdicts.isEmpty());
    QCOMPARE(never.weekAnswers, 0);
    QCOMPARE(never.tables.size(), 11);

    // The class's misses this week: not the other class's pupil, not last
    // week's.
    QCOMPARE(describe(data.mostMissedThisWeek), "6x7:4 7x8:2 9x9:1");
}

void tst_class_feed::weekTimeCapsEachAnswer()
{
    const QString cap = uniqueName("Cap");
    addPupil(cap);
    const qint32 classId = addClass(uniqueName("Cap class"), {"teacher_t"});
    addMember(classId, cap);
    // 1.5 s, just under a minute, a minute, just over, an hour: each
    // counted for at most a minute; last week's answer not at all.
    const QList<int> times {1500, 59999, 60000, 60001, 3600000};
    for (qsizetype i = 0; i < times.size(); ++i)
        addAnswer(cap, 3, 4, true, weekStartMs + i * hour, times[i]);
    addAnswer(cap, 3, 4, true, weekStartMs - 1, 5000);
    useService("teacher");
    Feed f;
    f.feed.chooseClass(classId);
    QTRY_COMPARE_WITH_TIMEOUT(f.classRead.size(), 1, 20000);
    const ClassData data = f.lastClass();
    QCOMPARE(data.pupils.size(), 1);
    QCOMPARE(data.pupils.at(0).weekAnswers, 5);
    QCOMPARE(data.pupils.at(0).weekMilliseconds, 1500 + 59999 + 60000 + 60000 + 60000);
}

void tst_class_feed::timedTestsOverTime()
{
    // A keen pupil's 33 timed tests, one an hour, written in a shuffled
    // order: test i has i right answers and i % 3 wrong.
    const QString keen = uniqueName("Keen");
    const QUuid keenId = addPupil(keen);
    const qint32 own = addClass(uniqueName("5A"), {"teacher_t"});
    addMember(own, keen);
    const int tests = 33;
    const auto at = [](int i) { return nowMs - 2 * day + i * hour; };
    for (int k = 0; k < tests; ++k) {
        const int i = (k * 7) % tests;
        addTimedTest(keen, i, i % 3, at(i));
    }
    const auto expected = [&](int from, int to) {
        QStringList lines;
        for (int i = from; i <= to; ++i)
            lines += QStringLiteral("%1/%2 @%3").arg(i).arg(i % 3).arg(at(i));
        return lines.join(", ");
    };
    const auto seriesOf = [](const PupilData &pupil) {
        QStringList lines;
        for (const school::TimedScore &score : pupil.timedSeries)
            lines += QStringLiteral("%1/%2 @%3").arg(score.right).arg(score.wrong).arg(score.instantMs);
        return lines.join(", ");
    };

    useService("teacher");
    Feed f;
    f.feed.chooseClass(own);
    QTRY_COMPARE_WITH_TIMEOUT(f.classRead.size(), 1, 20000);
    const PupilData *read = pupilNamed(f.lastClass(), keen);
    QVERIFY(read);
    // The latest 30, oldest first: the three first tests are left out.
    QCOMPARE(read->timedSeries.size(), school::timedSeriesLimit);
    QCOMPARE(seriesOf(*read), expected(3, 32));
    QVERIFY(read->lastTimed);
    QCOMPARE(read->lastTimed->right, 32);
    QCOMPARE(read->lastTimed->instantMs, at(32));

    // A new test, announced: the pupil read again has it last, and the
    // oldest one goes.
    addTimedTest(keen, tests, 0, at(tests));
    EXEC("SELECT pg_notify('kelvaro_answers', ?)", {keenId.toString(QUuid::WithoutBraces)});
    QTRY_COMPARE_WITH_TIMEOUT(f.pupilRead.size(), 1, 20000);
    const PupilData again = f.pupilAt(0);
    QCOMPARE(again.name, keen);
    QCOMPARE(again.timedSeries.size(), school::timedSeriesLimit);
    QCOMPARE(seriesOf(again), expected(4, 33));
    QCOMPARE(again.lastTimed->right, tests);
    QCOMPARE(f.classRead.size(), 1);
}

void tst_class_feed::namesComeBackExactly_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("quotes") << QStringLiteral("O'Brien \"Bob\" `x`");
    QTest::newRow("backslashes") << QStringLiteral("back\\slash \\' \\\\ \\n");
    QTest::newRow("sql words") << QStringLiteral("Robert'); DROP TABLE kelvaro.answers; --");
    QTest::newRow("placeholders") << QStringLiteral("? :name $1 %s ::uuid");
    QTest::newRow("unicode") << QStringLiteral("Zoë 山田 علي 👩‍🎓 Ǆ\u200f\u00a0ﬁ");
    QTest::newRow("spaces") << QStringLiteral("  two  spaces  ");
}

void tst_class_feed::namesComeBackExactly()
{
    QFETCH(QString, name);
    const QString className = name + QStringLiteral(" class ") + uniqueName("");
    const qint32 classId = addClass(className, {"teacher_t"});
    const QUuid id = addPupil(name);
    addMember(classId, name);
    addAnswer(name, 2, 3, false, nowMs - minute);
    useService("teacher");
    Feed f;
    QTRY_VERIFY_WITH_TIMEOUT(!f.classes.isEmpty(), 20000);
    bool listed = false;
    for (const TaughtClass &taught : f.lastClasses())
        listed = listed || (taught.id == classId && taught.name == className);
    QVERIFY(listed);
    f.feed.chooseClass(classId);
    QTRY_COMPARE_WITH_TIMEOUT(f.classRead.size(), 1, 20000);
    const ClassData data = f.lastClass();
    QCOMPARE(data.className, className);
    QCOMPARE(data.pupils.size(), 1);
    QCOMPARE(data.pupils.at(0).name, name);
    QCOMPARE(data.pupils.at(0).id, id);
    QCOMPARE(data.pupils.at(0).missesRecently, 1);
    QCOMPARE(exec("SELECT count(*) FROM kelvaro.answers WHERE name = ?", {name}).toInt(), 1);
}

void tst_class_feed::classWithoutPupils()
{
    const qint32 classId = addClass(uniqueName("Empty"), {"teacher_t"});
    useService("teacher");
    Feed f;
    f.feed.chooseClass(classId);
    QTRY_COMPARE_WITH_TIMEOUT(f.classRead.size(), 1, 20000);
    const ClassData data = f.lastClass();
    QCOMPARE(data.classId, classId);
    QVERIFY(data.className.startsWith("Empty "));
    QVERIFY(data.pupils.isEmpty());
    QVERIFY(data.mostMissedThisWeek.isEmpty());
    QCOMPARE(f.feed.status(), FeedStatus::Connected);
}

void tst_class_feed::roleThatTeachesNoClass()
{
    // A teacher of the school's who teaches no class yet, over TCP with a
    // password file of the test's own.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString role = QStringLiteral("teacher_idle");
    const QString secret = QUuid::createUuid().toString(QUuid::Id128);
    // A role and its password are names and literals in CREATE ROLE, not
    // values to bind; these are the test's own letters and hex digits.
    QSqlQuery ddl(admin());
    ddl.exec(QStringLiteral("DROP ROLE IF EXISTS ") + role);
    QVERIFY2(
        ddl.exec(
            QStringLiteral("CREATE ROLE %1 LOGIN IN ROLE kelvaro_teacher PASSWORD '%2'").arg(role, secret)),
        qPrintable(ddl.lastError().text()));
    QFile pass(dir.filePath("pgpass"));
    QVERIFY(pass.open(QIODevice::WriteOnly));
    pass.write(QStringLiteral("*:%1:kelvaro:%2:%3\n").arg(clusterPort()).arg(role, secret).toUtf8());
    pass.close();
    pass.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    QFile service(dir.filePath("service.conf"));
    QVERIFY(service.open(QIODevice::WriteOnly));
    service.write(
        QStringLiteral("[kelvaro]\nhost=127.0.0.1\nport=%1\ndbname=kelvaro\nuser=%2\nsslmode=disable\n"
                       "passfile=%3\nconnect_timeout=10\n")
            .arg(clusterPort())
            .arg(role, pass.fileName())
            .toUtf8());
    service.close();
    qputenv("PGSERVICEFILE", service.fileName().toLocal8Bit());
    {
        Feed f;
        QTRY_COMPARE_WITH_TIMEOUT(f.classes.size(), 1, 20000);
        QCOMPARE(f.feed.status(), FeedStatus::Connected);
        QVERIFY(f.lastClasses().isEmpty());
        // Choosing a class it does not teach reads nothing of it.
        f.feed.chooseClass(m_own);
        QTRY_COMPARE_WITH_TIMEOUT(f.classRead.size(), 1, 20000);
        QVERIFY(f.lastClass().pupils.isEmpty());
    }
    QVERIFY(ddl.exec(QStringLiteral("DROP ROLE ") + role));
}

void tst_class_feed::roleThatIsNoTeacher()
{
    useService("outsider");
    Feed f;
    QTRY_COMPARE_WITH_TIMEOUT(f.feed.status(), FeedStatus::Refused, 20000);
    QVERIFY2(f.feed.statusDetail().contains("kelvaro_teacher"), qPrintable(f.feed.statusDetail()));
    QVERIFY(f.classes.isEmpty());
}

void tst_class_feed::noService_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("detail");
    QTest::newRow("no such service") << serviceFile("none") << "definition of service \"kelvaro\" not found";
    QTest::newRow("no service file") << serviceFile("missing") << "not found";
}

void tst_class_feed::noService()
{
    QFETCH(QString, file);
    QFETCH(QString, detail);
    qputenv("PGSERVICEFILE", file.toLocal8Bit());
    Feed f;
    QTRY_COMPARE_WITH_TIMEOUT(f.feed.status(), FeedStatus::NoService, 20000);
    QVERIFY2(f.feed.statusDetail().contains(detail), qPrintable(f.feed.statusDetail()));
    QCOMPARE(f.status.size(), 1);
    QVERIFY(f.classes.isEmpty());
}

void tst_class_feed::serviceLookedUpAsLibpqDoes_data()
{
    // What the user's file and the system's file hold (none: no such
    // file), and whether the service "kelvaro" is set up.
    QTest::addColumn<QString>("userFile");
    QTest::addColumn<QString>("systemFile");
    QTest::addColumn<bool>("defined");
    const QString kelvaro = QStringLiteral("# the school\n  [kelvaro]  \nhost=127.0.0.1\n");
    const QString other = QStringLiteral("[elsewhere]\nhost=127.0.0.1\n[kelvaro_old]\nhost=127.0.0.1\n");
    QTest::newRow("in the user's file") << kelvaro << "none" << true;
    QTest::newRow("in the system's file") << other << kelvaro << true;
    // A user's file named in PGSERVICEFILE must be there; ~/.pg_service.conf
    // need not.
    QTest::newRow("named user's file missing") << "none" << kelvaro << false;
    QTest::newRow("in neither") << other << other << false;
    QTest::newRow("no files") << "none"
                              << "none" << false;
    QTest::newRow("another case") << "[Kelvaro]\nhost=127.0.0.1\n"
                                  << "none" << false;
    QTest::newRow("commented out") << "#[kelvaro]\nhost=127.0.0.1\n"
                                   << "none" << false;
}

void tst_class_feed::serviceLookedUpAsLibpqDoes()
{
    QFETCH(QString, userFile);
    QFETCH(QString, systemFile);
    QFETCH(bool, defined);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The service points at a port where nothing listens, and gives up at
    // once: libpq's own verdict comes without a wait.
    const auto write = [&](const QString &path, QString text) {
        if (text == QStringLiteral("none"))
            return true;
        text.replace(QStringLiteral("host=127.0.0.1\n"),
                     QStringLiteral("host=127.0.0.1\nport=9\nconnect_timeout=2\n"));
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) > 0;
    };
    QVERIFY(write(dir.filePath("user.conf"), userFile));
    QVERIFY(QDir(dir.path()).mkdir("etc"));
    QVERIFY(write(dir.filePath("etc/pg_service.conf"), systemFile));
    qputenv("PGSERVICEFILE", dir.filePath("user.conf").toLocal8Bit());
    qputenv("PGSYSCONFDIR", dir.filePath("etc").toLocal8Bit());
    QCOMPARE(school::serviceDefined(QStringLiteral("kelvaro")), defined);
    // libpq agrees: without the service, it says so; with it, it tries
    // the server.
    Feed f;
    QTRY_VERIFY_WITH_TIMEOUT(f.feed.status() != FeedStatus::NotTried, 20000);
    QCOMPARE(f.feed.status(), defined ? FeedStatus::Unreachable : FeedStatus::NoService);
}

void tst_class_feed::noDriver()
{
    // This suite's program again, as a feed alone whose Qt finds no SQL
    // driver (see main below).
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("KELVARO_CLASS_FEED_WITHOUT_DRIVERS", "1");
    env.insert("PGSERVICEFILE", serviceFile("teacher"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).trimmed(),
             "no driver: Qt SQL's PostgreSQL driver is not installed (libqt6sql6-psql)");
}

void tst_class_feed::schemaStep_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("undo");
    QTest::addColumn<FeedStatus>("status");
    QTest::addColumn<QString>("detail");
    QTest::newRow("older") << "DELETE FROM kelvaro.version WHERE step = 3"
                           << "INSERT INTO kelvaro.version (step) VALUES (3)" << FeedStatus::SchemaOlder
                           << "the server's schema is at step 2; this program reads step 3";
    QTest::newRow("newer") << "INSERT INTO kelvaro.version (step) VALUES (4)"
                           << "DELETE FROM kelvaro.version WHERE step = 4" << FeedStatus::SchemaNewer
                           << "the server's schema is at step 4; this program reads step 3";
}

void tst_class_feed::schemaStep()
{
    QFETCH(QString, change);
    QFETCH(QString, undo);
    QFETCH(FeedStatus, status);
    QFETCH(QString, detail);
    const QString before
        = exec("SELECT string_agg(step::text, ',' ORDER BY step) FROM kelvaro.version").toString();
    QCOMPARE(before, "1,2,3");
    EXEC(change);
    const QString changed
        = exec("SELECT string_agg(step::text, ',' ORDER BY step) FROM kelvaro.version").toString();
    useService("teacher");
    {
        Feed f;
        f.feed.chooseClass(m_own);
        QTRY_COMPARE_WITH_TIMEOUT(f.feed.status(), status, 20000);
        QCOMPARE(f.feed.statusDetail(), detail);
        // It read nothing, and changed nothing.
        QVERIFY(f.classes.isEmpty());
        QVERIFY(f.classRead.isEmpty());
        QCOMPARE(exec("SELECT string_agg(step::text, ',' ORDER BY step) FROM kelvaro.version").toString(),
                 changed);
        // Once the server's schema is this program's, the feed reads the
        // class on its next try.
        EXEC(undo);
        f.feed.refresh();
        QTRY_COMPARE_WITH_TIMEOUT(f.classRead.size(), 1, 20000);
        QCOMPARE(f.feed.status(), FeedStatus::Connected);
    }
    QCOMPARE(exec("SELECT string_agg(step::text, ',' ORDER BY step) FROM kelvaro.version").toString(),
             before);
}

void tst_class_feed::anAnswerReadsThatPupilOnly()
{
    // The headless pupil answers at the wall clock's time: the feed's date
    // stands still at the test's start.
    const QDateTime start = QDateTime::currentDateTimeUtc();
    const QString dana = uniqueName("Dana");
    const QString outsider = uniqueName("Not in the class");
    addMember(m_own, dana); // her Kelvaro has not called yet
    useService("teacher");
    Feed f(start);
    f.feed.chooseClass(m_own);
    QTRY_COMPARE_WITH_TIMEOUT(f.classRead.size(), 1, 20000);
    QCOMPARE(f.lastClass().pupils.size(), 4);
    QVERIFY(!pupilNamed(f.lastClass(), dana)->registered());

    // A pupil of no class of this teacher's answers: nothing is read.
    QVERIFY(runWriter(outsider, 2));
    // Another teacher's pupil's token, announced: nothing is read either.
    EXEC("SELECT pg_notify('kelvaro_answers', ?)", {m_strangerId.toString(QUuid::WithoutBraces)});
    // Dana's first answers register her, and she alone is read, as many
    // times as the batches came or fewer.
    QVERIFY(runWriter(dana, 3));
    QTRY_VERIFY_WITH_TIMEOUT(!f.pupilRead.isEmpty() && f.pupilAt(f.pupilRead.size() - 1).weekAnswers == 3,
                             20000);
    for (qsizetype i = 0; i < f.pupilRead.size(); ++i) {
        QCOMPARE(f.pupilRead.at(i).at(0).toInt(), m_own);
        QCOMPARE(f.pupilAt(i).name, dana);
    }
    const PupilData read = f.pupilAt(f.pupilRead.size() - 1);
    QVERIFY(read.registered());
    QCOMPARE(read.id.toString(QUuid::WithoutBraces),
             exec("SELECT token::text FROM kelvaro.pupils WHERE name = ?", {dana}).toString());
    QCOMPARE(read.tables.size(), 11);
    // The class was never read again.
    QCOMPARE(f.classRead.size(), 1);

    // Once known, she is read again on her next answer.
    const qsizetype before = f.pupilRead.size();
    QVERIFY(runWriter(dana, 1));
    QTRY_VERIFY_WITH_TIMEOUT(
        f.pupilRead.size() > before && f.pupilAt(f.pupilRead.size() - 1).weekAnswers == 4, 20000);
    QCOMPARE(f.pupilAt(f.pupilRead.size() - 1).id, read.id);
    // The class's misses came with her: Ann's and Ben's, kept from the
    // class's read.
    QCOMPARE(describe(f.pupilRead.last().at(2).value<QList<MissedFact>>()),
             describe(f.lastClass().mostMissedThisWeek));
    QCOMPARE(f.classRead.size(), 1);
}

void tst_class_feed::aConnectionEndedByTheServer()
{
    useService("teacher");
    Feed f;
    f.feed.chooseClass(m_own);
    QTRY_COMPARE_WITH_TIMEOUT(f.classRead.size(), 1, 20000);
    const qsizetype pupils = f.lastClass().pupils.size();
    QCOMPARE(exec("SELECT count(pg_terminate_backend(pid)) FROM pg_stat_activity WHERE usename = 'teacher_t'")
                 .toInt(),
             1);
    // Another class chosen before the feed noticed, then this one again:
    // it reads this one on its return.
    f.feed.chooseClass(m_other);
    f.feed.chooseClass(m_own);
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            for (const QList<QVariant> &change : f.status)
                if (change.at(0).value<FeedStatus>() == FeedStatus::Unreachable)
                    return true;
            return false;
        }(),
        20000);
    QTRY_VERIFY_WITH_TIMEOUT(f.feed.status() == FeedStatus::Connected && f.lastClass().classId == m_own
                                 && f.lastClass().pupils.size() == pupils,
                             30000);
    for (const QList<QVariant> &read : f.classRead) {
        const ClassData data = read.at(0).value<ClassData>();
        QVERIFY(data.classId == m_other || data.pupils.size() == pupils);
    }
    QCOMPARE(exec("SELECT count(*) FROM pg_stat_activity WHERE usename = 'teacher_t'").toInt(), 1);
}

void tst_class_feed::listensAgainAfterTheServerRestarted()
{
    const QDateTime start = QDateTime::currentDateTimeUtc();
    const QString eve = uniqueName("Eve");
    addPupil(eve);
    addMember(m_own, eve);
    useService("teacher");
    Feed f(start);
    f.feed.chooseClass(m_own);
    QTRY_COMPARE_WITH_TIMEOUT(f.classRead.size(), 1, 20000);
    const ClassData first = f.lastClass();
    QSqlDatabase::database("admin", false).close();

    const QString script = QString::fromLocal8Bit(qgetenv("KELVARO_CLUSTER_SCRIPT"));
    QProcess restart;
    restart.setProcessChannelMode(QProcess::ForwardedChannels);
    restart.start(script, {"restart-immediately", QString::fromLocal8Bit(qgetenv("KELVARO_SCHOOL_CLUSTER"))});
    QVERIFY(restart.waitForFinished(60000));
    QCOMPARE(restart.exitCode(), 0);

    // The feed notices, says so, and comes back by itself.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            for (const QList<QVariant> &change : f.status)
                if (change.at(0).value<FeedStatus>() == FeedStatus::Unreachable)
                    return true;
            return false;
        }(),
        20000);
    QTRY_COMPARE_WITH_TIMEOUT(f.feed.status(), FeedStatus::Connected, 30000);
    // It reads the class again on its return (notifications sent while it
    // was away are lost), and never an empty class meanwhile.
    QTRY_COMPARE_WITH_TIMEOUT(f.classRead.size(), 2, 20000);
    QCOMPARE(f.lastClass().pupils.size(), first.pupils.size());

    // It listens again: Eve's answer reaches it.
    QVERIFY(runWriter(eve, 1));
    QTRY_VERIFY_WITH_TIMEOUT(!f.pupilRead.isEmpty() && f.pupilAt(f.pupilRead.size() - 1).name == eve, 20000);
    QCOMPARE(f.pupilAt(f.pupilRead.size() - 1).weekAnswers, 1);
    QCOMPARE(f.classRead.size(), 2);
}

// With KELVARO_CLASS_FEED_WITHOUT_DRIVERS set, a feed alone whose Qt looks
// for its plugins in a folder that has none: it prints the status it
// reaches and ends.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsSet("KELVARO_CLASS_FEED_WITHOUT_DRIVERS")) {
        QTemporaryDir empty;
        QCoreApplication::setLibraryPaths({empty.path()});
        StandingDate date(fixedNow);
        ClassFeed feed(date, Qt::Monday);
        QObject::connect(
            &feed, &ClassFeed::statusChanged, &app, [](FeedStatus status, const QString &detail) {
                std::printf("%s: %s\n", qPrintable(school::feedStatusName(status)), qPrintable(detail));
                QCoreApplication::exit(0);
            });
        feed.start();
        return app.exec();
    }
    tst_class_feed test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_class_feed.moc"
