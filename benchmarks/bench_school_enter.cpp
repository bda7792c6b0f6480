// SPDX-License-Identifier: GPL-3.0-or-later
// From Enter to the row committed on the school's server: the program's
// main window (through the test fakes, as bench_answer drives it) with its
// history sending to the service in PGSERVICEFILE. A right answer is typed
// and Enter pressed every GAP_MS (default 300) milliseconds, ANSWERS times
// (default 200). The benchmark listens on kelvaro_answers as the cluster's
// superuser (a connection of its own, on its own thread's event loop here):
// at each notification, which the program raises right after a batch has
// committed, it counts the player's rows on the server, and each answer
// newly counted took from its Enter to that moment. Prints one line:
// "answers=… median_ms=… p99_ms=… slowest_ms=…".
//
// Environment: KELVARO_SCHOOL_CLUSTER_DIR and KELVARO_SCHOOL_PORT (the
// cluster's socket folder and port), ANSWERS, GAP_MS.
#include "main_window/frmMain.h"
#include "test_support.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace testing;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int total = qEnvironmentVariableIsSet("ANSWERS") ? qEnvironmentVariableIntValue("ANSWERS") : 200;
    const int gap = qEnvironmentVariableIsSet("GAP_MS") ? qEnvironmentVariableIntValue("GAP_MS") : 300;
    const QString player = QStringLiteral("Enter %1").arg(QCoreApplication::applicationPid());

    QSqlDatabase server = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("watch"));
    server.setHostName(qEnvironmentVariable("KELVARO_SCHOOL_CLUSTER_DIR"));
    server.setPort(qEnvironmentVariableIntValue("KELVARO_SCHOOL_PORT"));
    server.setDatabaseName(QStringLiteral("kelvaro"));
    server.setUserName(QStringLiteral("postgres"));
    if (!server.open() || !server.driver()->subscribeToNotification(QStringLiteral("kelvaro_answers"))) {
        std::fprintf(stderr, "bench_school_enter: cannot listen: %s\n",
                     qPrintable(server.lastError().text()));
        return 1;
    }

    StoreFolder store;
    FakeServices fakes;
    frmMain window(fakes.services());
    bool started = false;
    if (!startPlayer(window, player, started) || !started)
        return 1;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    QLineEdit *box = answerBox(window);

    QElapsedTimer clock;
    clock.start();
    std::vector<qint64> entered;
    std::vector<double> latencies;
    const auto count = [&] {
        QSqlQuery query(server);
        query.prepare(QStringLiteral("SELECT count(*) FROM kelvaro.answers WHERE name = ?"));
        query.addBindValue(player);
        return query.exec() && query.next() ? query.value(0).toLongLong() : -1;
    };
    QObject::connect(server.driver(), &QSqlDriver::notification, &app, [&] {
        const qint64 now = clock.nsecsElapsed();
        const qint64 committed = std::min<qint64>(count(), qint64(entered.size()));
        for (qint64 i = qint64(latencies.size()); i < committed; ++i)
            latencies.push_back(double(now - entered[size_t(i)]) / 1e6);
    });
    for (int n = 0; n < total; ++n) {
        QTest::keyClicks(box, QString::number(window.intMult1 * window.intMult2));
        entered.push_back(clock.nsecsElapsed());
        QTest::keyClick(box, Qt::Key_Return);
        QTest::qWait(gap);
    }
    (void)QTest::qWaitFor([&] { return latencies.size() >= entered.size(); }, 70000);
    window.close();
    if (latencies.empty()) {
        std::fprintf(stderr, "bench_school_enter: no answer reached the server\n");
        return 1;
    }
    std::vector<double> sorted = latencies;
    std::sort(sorted.begin(), sorted.end());
    const auto at = [&](double q) { return sorted[size_t(double(sorted.size() - 1) * q)]; };
    std::printf("answers=%zu of %zu median_ms=%.1f p99_ms=%.1f slowest_ms=%.1f\n", sorted.size(),
                entered.size(), at(0.5), at(0.99), sorted.back());
    return 0;
}
