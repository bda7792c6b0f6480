// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's Class window's view of the school's server, timed on a
// filled server (benchmarks/school_fill.sh): the feed reads as the teacher
// through the service "kelvaro" (PGSERVICEFILE), at the fill's END.
//
//   bench_class_feed --class ID --now ISO --pupil-host DIR --port PORT
//                    [--runs N] [--updates M] [--interval-ms T]
//
//  1. The first read: from start() to the class read (connect, checks,
//     LISTEN, the classes, then the class).
//  2. The class read again, N times: from chooseClass() to classRead.
//  3. A live update, M times: one answer of a pupil of the class committed
//     on the server as that pupil's Kelvaro commits it (a transaction of
//     its own, then kelvaro.announce() in another), timed from just before
//     COMMIT to the feed's pupilRead for that pupil; T ms apart (default
//     50), as children answer at their own pace.
//  4. The process's peak resident memory, and before the feed started.
// Each prints one line; not part of the test suite.
#include "platform/date_source.h"
#include "school/class_feed.h"
#include "school_cluster.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>
#include <QUuid>

#include <algorithm>
#include <cstdio>

using testing::StandingDate;

namespace {

// The process's resident memory: now (VmRSS) or at its peak (VmHWM), KiB.
qint64 memoryKiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// Spins the event loop until `done` or `timeoutMs`; false on a timeout.
template<typename F>
bool waitFor(F done, int timeoutMs = 30000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    return true;
}

QString figures(QList<double> ms)
{
    if (ms.isEmpty())
        return QStringLiteral("none");
    std::sort(ms.begin(), ms.end());
    const auto at = [&](double q) { return ms.at(qsizetype((ms.size() - 1) * q)); };
    return QStringLiteral("median %1 ms, 99th percentile %2 ms, slowest %3 ms (%4 runs)")
        .arg(at(0.5), 0, 'f', 1)
        .arg(at(0.99), 0, 'f', 1)
        .arg(ms.last(), 0, 'f', 1)
        .arg(ms.size());
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption classOption("class", "The class to read.", "id", "1");
    const QCommandLineOption nowOption("now", "The feed's now, ISO 8601.", "instant");
    const QCommandLineOption hostOption("pupil-host", "The server's socket folder, for the pupil.", "dir");
    const QCommandLineOption portOption("port", "The server's port.", "port");
    const QCommandLineOption runsOption("runs", "Reads of the class.", "count", "21");
    const QCommandLineOption updatesOption("updates", "Live updates.", "count", "201");
    const QCommandLineOption intervalOption("interval-ms", "Between live updates.", "ms", "50");
    parser.addOptions(
        {classOption, nowOption, hostOption, portOption, runsOption, updatesOption, intervalOption});
    parser.process(app);
    const qint32 classId = parser.value(classOption).toInt();
    const int runs = parser.value(runsOption).toInt();
    const int updates = parser.value(updatesOption).toInt();
    const int intervalMs = parser.value(intervalOption).toInt();
    const qint64 baselineKiB = memoryKiB("VmRSS:");

    StandingDate date(QDateTime::fromString(parser.value(nowOption), Qt::ISODate));
    school::ClassFeed feed(date, Qt::Monday);
    int classReads = 0;
    school::ClassData latest;
    QUuid awaited;
    QElapsedTimer clock;
    clock.start();
    qint64 seenAtNs = 0;
    QObject::connect(&feed, &school::ClassFeed::classRead, &app, [&](const school::ClassData &data) {
        ++classReads;
        latest = data;
        seenAtNs = clock.nsecsElapsed();
    });
    int pupilReads = 0;
    QObject::connect(&feed, &school::ClassFeed::pupilRead, &app,
                     [&](qint32, const school::PupilData &pupil, const QList<school::MissedFact> &) {
                         if (pupil.id == awaited) {
                             ++pupilReads;
                             seenAtNs = clock.nsecsElapsed();
                         }
                     });

    // 1. The first read.
    qint64 startNs = clock.nsecsElapsed();
    feed.start();
    feed.chooseClass(classId);
    if (!waitFor([&] { return classReads == 1; })) {
        std::fprintf(stderr, "bench_class_feed: no class read (%s)\n", qPrintable(feed.statusDetail()));
        return 1;
    }
    int verdicts = 0;
    int weekAnswers = 0;
    for (const school::PupilData &pupil : latest.pupils) {
        verdicts += int(pupil.verdicts.size());
        weekAnswers += pupil.weekAnswers;
    }
    std::printf("  first read (connect, LISTEN, classes, class): %.1f ms; %d pupils, %d verdicts, %d answers "
                "this week, %d most-missed facts\n",
                double(seenAtNs - startNs) / 1e6, int(latest.pupils.size()), verdicts, weekAnswers,
                int(latest.mostMissedThisWeek.size()));

    // 2. The class again.
    QList<double> reads;
    for (int i = 0; i < runs; ++i) {
        const int before = classReads;
        startNs = clock.nsecsElapsed();
        feed.chooseClass(classId);
        if (!waitFor([&] { return classReads > before; }))
            return 1;
        reads += double(seenAtNs - startNs) / 1e6;
    }
    std::printf("  the class read again: %s\n", qPrintable(figures(reads)));

    // 3. Live updates, each for the next pupil of the class in turn, as
    // that pupil's Kelvaro sends it.
    QSqlDatabase pupilDb = QSqlDatabase::addDatabase("QPSQL", "pupil");
    pupilDb.setHostName(parser.value(hostOption));
    pupilDb.setPort(parser.value(portOption).toInt());
    pupilDb.setDatabaseName("kelvaro");
    pupilDb.setUserName("pupil_a");
    if (!pupilDb.open()) {
        std::fprintf(stderr, "bench_class_feed: %s\n", qPrintable(pupilDb.lastError().text()));
        return 1;
    }
    QSqlQuery insert(pupilDb);
    insert.prepare(
        "INSERT INTO kelvaro.answers (uuid, name, first, second, given, is_right, milliseconds, source, "
        "answered_at, utc_offset) VALUES (CAST(? AS uuid), ?, 7, 8, 54, false, 2100, 'practice', "
        "to_timestamp(CAST(? AS bigint) / 1000.0), 3600)");
    QSqlQuery announce(pupilDb);
    announce.prepare("SELECT kelvaro.announce(CAST(? AS text[]))");
    QList<double> live;
    const qint64 nowMs = date.now().toMSecsSinceEpoch();
    for (int i = 0; i < updates; ++i) {
        const school::PupilData &pupil = latest.pupils.at(i % latest.pupils.size());
        awaited = pupil.id;
        const int before = pupilReads;
        pupilDb.transaction();
        insert.addBindValue(QUuid::createUuid().toString(QUuid::WithoutBraces));
        insert.addBindValue(pupil.name);
        insert.addBindValue(nowMs - 1000);
        if (!insert.exec()) {
            std::fprintf(stderr, "bench_class_feed: %s\n", qPrintable(insert.lastError().text()));
            return 1;
        }
        startNs = clock.nsecsElapsed();
        pupilDb.commit();
        announce.addBindValue(QStringLiteral("{\"%1\"}").arg(pupil.name));
        if (!announce.exec()) {
            std::fprintf(stderr, "bench_class_feed: %s\n", qPrintable(announce.lastError().text()));
            return 1;
        }
        if (!waitFor([&] { return pupilReads > before; })) {
            std::fprintf(stderr, "bench_class_feed: no live update for %s\n", qPrintable(pupil.name));
            return 1;
        }
        live += double(seenAtNs - startNs) / 1e6;
        QElapsedTimer pause;
        pause.start();
        waitFor([&] { return pause.elapsed() >= intervalMs; });
    }
    std::printf("  a live update, from COMMIT to pupilRead: %s (goal 1000 ms)\n", qPrintable(figures(live)));
    std::printf("  class reads during the live updates: %d (none expected)\n", classReads - 1 - runs);
    std::printf("  resident memory: %.1f MiB before the feed started, %.1f MiB at its peak\n",
                double(baselineKiB) / 1024, double(memoryKiB("VmHWM:")) / 1024);
    return 0;
}
