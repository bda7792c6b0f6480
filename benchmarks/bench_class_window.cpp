// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's Class window (kelvaro-class's), timed on a filled server
// (benchmarks/school_fill.sh), as the teacher through the service
// "kelvaro" (PGSERVICEFILE), at the fill's END:
//
//   bench_class_window --now ISO --pupil-host DIR --port PORT [--updates M] [--interval-ms T]
//
//  1. From the process's start to the first paint of the grid filled with
//     the class (the window shows at once, empty, then reads); and from
//     main() to it.
//  2. A live update, M times: one answer of a pupil of the class (its row
//     scrolled into view first) committed as that pupil's Kelvaro commits
//     it (a transaction of its own, then kelvaro.announce() in another),
//     from just before COMMIT to the window's row of that pupil painted
//     anew (its answers this week); T ms apart (default 50).
//  3. The process's peak resident memory.
// One run of the program is one start-up figure: the script runs it
// several times. Each figure is one line; not part of the test suite.
#include "class_window/frmClass.h"
#include "class_window/printing.h"
#include "grid/facts_grid.h"
#include "platform/date_source.h"
#include "platform/message_box.h"
#include "school/class_feed.h"
#include "school_cluster.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTimer>
#include <QUuid>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <unistd.h>

using testing::LocalStandingDate;

namespace {

class NoBoxes final : public platform::MessageBoxes
{
public:
    void show(QWidget *, const QString &text, const QString &) override
    {
        std::fprintf(stderr, "bench_class_window: a box: %s\n", qPrintable(text));
    }
    bool ask(QWidget *parent, const QString &text, const QString &caption) override
    {
        show(parent, text, caption);
        return false;
    }
};

class NoPrinting final : public class_window::Printing
{
public:
    bool choosePrinter(QWidget *, QPrinter &) override { return false; }
    QString choosePdfFile(QWidget *, const QString &) override { return {}; }
};

// Nanoseconds on the clock the kernel dates a process's start by.
qint64 bootNs()
{
    timespec now {};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// When this process started, on that clock (to the kernel's tick).
qint64 processStartNs()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // The fields after the command's closing parenthesis; the start is the 22nd field.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    const qint64 ticks = fields.value(19).toLongLong();
    return ticks * (1'000'000'000 / sysconf(_SC_CLK_TCK));
}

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

// Records the instant of each paint of the widgets it watches.
class PaintWatch final : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            lastPaintNs = bootNs();
        return false;
    }
    qint64 lastPaintNs = 0;
};

QString figures(QList<double> ms)
{
    if (ms.isEmpty())
        return QStringLiteral("none");
    std::sort(ms.begin(), ms.end());
    const auto at = [&](double q) { return ms.at(qsizetype((ms.size() - 1) * q)); };
    return QStringLiteral("median %1 ms, 99th percentile %2 ms, slowest %3 ms (%4 updates)")
        .arg(at(0.5), 0, 'f', 1)
        .arg(at(0.99), 0, 'f', 1)
        .arg(ms.last(), 0, 'f', 1)
        .arg(ms.size());
}

} // namespace

int main(int argc, char *argv[])
{
    const qint64 mainNs = bootNs();
    QApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption nowOption("now", "The window's now, ISO 8601.", "instant");
    const QCommandLineOption hostOption("pupil-host", "The server's socket folder, for the pupil.", "dir");
    const QCommandLineOption portOption("port", "The server's port.", "port");
    const QCommandLineOption updatesOption("updates", "Live updates (0: start-up only).", "count", "0");
    const QCommandLineOption intervalOption("interval-ms", "Between live updates.", "ms", "50");
    parser.addOptions({nowOption, hostOption, portOption, updatesOption, intervalOption});
    parser.process(app);
    const int updates = parser.value(updatesOption).toInt();
    const int intervalMs = parser.value(intervalOption).toInt();

    LocalStandingDate date(QDateTime::fromString(parser.value(nowOption), Qt::ISODate));
    NoBoxes boxes;
    NoPrinting printing;
    class_window::frmClass window(date, boxes, printing);
    auto *grid = window.findChild<grid::FactsGrid *>(QStringLiteral("grdPupils"));
    auto *week = window.findChild<QTableWidget *>(QStringLiteral("tblWeek"));
    // The grid's cells and the week's table, where an answer shows.
    PaintWatch watch;
    grid->viewport()->installEventFilter(&watch);
    week->viewport()->installEventFilter(&watch);
    // Connected after the window's own connections, so these run once the
    // window has filled its grid and rows.
    qint64 filledNs = 0;
    qint64 shownNs = 0;
    QObject::connect(&window.feed(), &school::ClassFeed::classRead, &app, [&] { filledNs = bootNs(); });
    QObject::connect(&window.feed(), &school::ClassFeed::pupilRead, &app, [&] { shownNs = bootNs(); });
    // As kelvaro-class opens it: shown at once, the service being set up.
    window.open();

    // 1. The grid filled and painted.
    if (!waitFor([&] { return filledNs && grid->rows() > 0 && watch.lastPaintNs > filledNs; })) {
        std::fprintf(stderr, "bench_class_window: the grid was never filled (%s)\n",
                     qPrintable(window.feed().statusDetail()));
        return 1;
    }
    QGuiApplication::sync();
    const qint64 paintedNs = watch.lastPaintNs;
    std::printf(
        "  start to the grid filled and painted: %.1f ms from the process's start, %.1f ms from main(); "
        "%d pupils\n",
        double(paintedNs - processStartNs()) / 1e6, double(paintedNs - mainNs) / 1e6, grid->rows());

    // 2. Live updates: each pupil of the class in turn answers once.
    if (updates > 0) {
        QSqlDatabase pupilDb = QSqlDatabase::addDatabase("QPSQL", "pupil");
        pupilDb.setHostName(parser.value(hostOption));
        pupilDb.setPort(parser.value(portOption).toInt());
        pupilDb.setDatabaseName("kelvaro");
        pupilDb.setUserName("pupil_a");
        if (!pupilDb.open()) {
            std::fprintf(stderr, "bench_class_window: %s\n", qPrintable(pupilDb.lastError().text()));
            return 1;
        }
        QSqlQuery insert(pupilDb);
        insert.prepare(
            "INSERT INTO kelvaro.answers (uuid, name, first, second, given, is_right, milliseconds, "
            "source, answered_at, utc_offset) VALUES (CAST(? AS uuid), ?, 7, 8, 56, true, 2100, "
            "'practice', to_timestamp(CAST(? AS bigint) / 1000.0), 3600)");
        QSqlQuery announce(pupilDb);
        announce.prepare("SELECT kelvaro.announce(CAST(? AS text[]))");
        const qint64 nowMs = date.now().toMSecsSinceEpoch();
        QList<double> live;
        for (int i = 0; i < updates; ++i) {
            const int row = i % week->rowCount();
            const QString name = week->item(row, 0)->text();
            const QString before = week->item(row, 2)->text();
            // The teacher looks at that pupil's row: only a row on the
            // screen is painted anew.
            week->scrollToItem(week->item(row, 0));
            grid->scrollTo(grid->model()->index(row, 0));
            const qint64 scrolledNs = bootNs();
            waitFor([&] { return watch.lastPaintNs > scrolledNs; }, 200);
            pupilDb.transaction();
            insert.addBindValue(QUuid::createUuid().toString(QUuid::WithoutBraces));
            insert.addBindValue(name);
            insert.addBindValue(nowMs - 1000);
            if (!insert.exec()) {
                std::fprintf(stderr, "bench_class_window: %s\n", qPrintable(insert.lastError().text()));
                return 1;
            }
            const qint64 commitNs = bootNs();
            pupilDb.commit();
            announce.addBindValue(QStringLiteral("{\"%1\"}").arg(name));
            announce.exec();
            shownNs = 0;
            if (!waitFor(
                    [&] {
                        return shownNs && week->item(row, 2)->text() != before && watch.lastPaintNs > shownNs;
                    },
                    10000)) {
                std::fprintf(stderr,
                             "bench_class_window: the answer of %s never showed (read again: %s; answers %s, "
                             "then %s; row now %s; %s)\n",
                             qPrintable(name), shownNs ? "yes" : "no", qPrintable(before),
                             qPrintable(week->item(row, 2)->text()), qPrintable(week->item(row, 0)->text()),
                             qPrintable(window.feed().statusDetail()));
                return 1;
            }
            live += double(watch.lastPaintNs - commitNs) / 1e6;
            QElapsedTimer pause;
            pause.start();
            waitFor([&] { return pause.elapsed() >= intervalMs; });
        }
        std::printf("  a live update, from COMMIT to the pupil's row painted: %s (goal 1000 ms)\n",
                    qPrintable(figures(live)));
    }
    std::printf("  peak resident memory: %.1f MiB (goal 80 MiB)\n", double(memoryKiB("VmHWM:")) / 1024);
    return 0;
}
