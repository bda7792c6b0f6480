// SPDX-License-Identifier: GPL-3.0-or-later
// The Progress window over three years of practice: the time from asking
// for the window to its first paint with the grid, the summary and the
// chart of timed tests filled in, for the player with the most answers. It
// reads the history that `bench_history FOLDER` leaves in FOLDER, already
// opened, as it is in the program by the time a player opens the window.
// Prints the first opening (which loads the chart plugin and Qt Charts) and
// the median of the openings after it, and when the tooltips' medians,
// which the history counts after the rest, came; and how long after the
// main window is shown the player's model is ready (it is read at the
// login, on the history's thread). scripts/bench.sh runs it.

#include "drill/adaptive_practice.h"
#include "history/history.h"
#include "main_window/frmMain.h"
#include "progress/frmProgress.h"
#include "test_support.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <algorithm>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr,
                     "usage: bench_progress FOLDER (with the history.sqlite of bench_history FOLDER)\n");
        return 2;
    }
    const QString file = QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("history.sqlite"));
    if (!QFileInfo::exists(file)) {
        std::fprintf(stderr, "no history in %s\n", qPrintable(file));
        return 2;
    }
    // The main window opens the history of its data folder.
    testing::StoreFolder store;
    QDir().mkpath(QFileInfo(store.historyFile()).path());
    if (!QFile::copy(file, store.historyFile())) {
        std::fprintf(stderr, "could not copy the history to %s\n", qPrintable(store.historyFile()));
        return 1;
    }
    testing::FakeServices fakes;
    fakes.dates.date = QDate::currentDate();
    frmMain window(fakes.services());
    window.strName = QStringLiteral("Tiger");
    history::History &history = window.history();
    QElapsedTimer login;
    login.start();
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    // The login's reading of the player's model, for Practise What I Miss,
    // which the history keeps from then on.
    if (!QTest::qWaitFor([&] { return window.practice().ready(); }, 60000))
        return 1;
    const double modelReady = login.nsecsElapsed() / 1e6;
    // The history is open once a first read has come back.
    bool opened = false;
    history.readPlayer(QString(), &window, [&](const auto &) { opened = true; });
    if (!QTest::qWaitFor([&] { return opened; }, 60000))
        return 1;

    constexpr int runs = 15;
    std::vector<double> times;
    std::vector<double> medianTimes;
    int answers = 0;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer clock;
        clock.start();
        auto *progress = new frmProgress(window, window.strName, true, history, fakes.services());
        progress->show();
        if (!QTest::qWaitFor([progress] { return progress->isLoaded(); }, 10000)) {
            std::fprintf(stderr, "the window did not read the history\n");
            return 1;
        }
        progress->repaint();
        times.push_back(clock.nsecsElapsed() / 1e6);
        if (!progress->findChild<QWidget *>(QStringLiteral("chtTimedTests"))) {
            std::fprintf(stderr, "no chart (is the kelvaro_timed_chart plugin beside the program?)\n");
            return 1;
        }
        // The tooltips' medians, counted after the rest.
        if (!QTest::qWaitFor([progress] { return progress->hasMedians(); }, 10000)) {
            std::fprintf(stderr, "the window got no medians\n");
            return 1;
        }
        medianTimes.push_back(clock.nsecsElapsed() / 1e6);
        answers = progress->answerCount();
        delete progress;
    }
    const double first = times.front();
    std::vector<double> rest(times.begin() + 1, times.end());
    std::sort(rest.begin(), rest.end());
    std::sort(medianTimes.begin() + 1, medianTimes.end());
    std::printf("Open the Progress window over %d answers, chart included: first %.1f ms (loads Qt Charts), "
                "then %.1f ms, median of %d; the tooltips' medians after %.1f ms (median)\n",
                answers, first, rest[rest.size() / 2], runs - 1,
                medianTimes[1 + (medianTimes.size() - 1) / 2]);
    std::printf("The player's model ready for Practise What I Miss %.1f ms after the main window was shown\n",
                modelReady);
    return 0;
}
