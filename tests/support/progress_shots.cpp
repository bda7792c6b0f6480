// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the Progress window after simulated practice, for the README
// and the documentation: `progress_shots FOLDER` writes, offscreen, at the
// window's size of 730 x 790,
//   progress-one-day.png   English, after one day,
//   progress-one-week.png  English, after a week,
//   progress-en.png, progress-ar.png, progress-ja.png  after a week, in
//                          English, Arabic and Japanese,
// into FOLDER. The child is scripted (a fixed seed): 150 answers a day at
// 16:00, 88% of them right, half of them in the tables of 2, 5, 10 and 11,
// the rest anywhere from 2 × 2 to 12 × 12, and a timed test each day.

#include "history/history.h"
#include "main_window/frmMain.h"
#include "platform/translations.h"
#include "progress/frmProgress.h"
#include "test_support.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <cstdio>
#include <random>

namespace {

constexpr QSize shotSize(730, 790);

// Puts `days` days of practice ending today into `history`, answer by
// answer as the main window records them.
void practise(history::History &history, const QString &player, const QDate &today, int days)
{
    std::mt19937 draws(20270103);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::uniform_int_distribution<int> factor(2, 12);
    std::uniform_int_distribution<int> milliseconds(1200, 5200);
    const int daily[] = {2, 5, 10, 11};
    for (int day = days - 1; day >= 0; --day) {
        const QDateTime sitting(today.addDays(-day), QTime(16, 0));
        int right = 0;
        for (int k = 0; k < 150; ++k) {
            drill::AnswerEvent answer;
            const bool table = unit(draws) < 0.5;
            const int one = table ? daily[int(unit(draws) * 4)] : factor(draws);
            const int other = factor(draws);
            const bool swap = unit(draws) < 0.5;
            answer.first = qint16(swap ? other : one);
            answer.second = qint16(swap ? one : other);
            answer.right = unit(draws) < 0.88;
            right += answer.right ? 1 : 0;
            answer.typed = answer.first * answer.second + (answer.right ? 0 : 1);
            answer.milliseconds = milliseconds(draws);
            answer.when = sitting.addSecs(8 * k);
            history.record(player, answer);
        }
        history::TimedTest test;
        test.player = player;
        test.right = 20 + (days - day) * 2 + int(unit(draws) * 4);
        test.wrong = 3;
        test.total = test.right + test.wrong;
        test.when = sitting.addSecs(8 * 150 + 60);
        history.recordTimedTest(test);
    }
}

bool shoot(const QString &folder, const QString &name, const QString &language, int days)
{
    platform::loadTranslations(QLocale(language));
    testing::StoreFolder store;
    testing::FakeServices fakes;
    fakes.dates.date = QDate(2027, 1, 8);
    fakes.dates.time = QTime(16, 30);
    frmMain window(fakes.services());
    window.strName = QStringLiteral("Sam");
    history::History &history = window.history();
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return false;
    practise(history, window.strName, fakes.dates.date, days);
    bool written = false;
    history.readPlayer(QString(), &window, [&](const auto &) { written = true; });
    if (!QTest::qWaitFor([&] { return written; }, 60000)) {
        std::fprintf(stderr, "the history was not written\n");
        return false;
    }
    auto *progress = new frmProgress(window, window.strName, true, history, fakes.services());
    progress->resize(shotSize);
    progress->show();
    if (!QTest::qWaitForWindowExposed(progress)
        || !QTest::qWaitFor([progress] { return progress->isLoaded() && progress->hasMedians(); }, 20000)) {
        std::fprintf(stderr, "the Progress window did not read the history\n");
        return false;
    }
    // The chart shows once the window's events have run.
    const bool charted = QTest::qWaitFor(
        [progress] {
            const QWidget *chart = progress->findChild<QWidget *>(QStringLiteral("chtTimedTests"));
            return chart && chart->isVisible();
        },
        5000);
    if (!charted) {
        std::fprintf(stderr, "the chart did not show\n");
        return false;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // A window whose layout asks more room than the picture's is a fault.
    if (progress->size() != shotSize) {
        std::fprintf(stderr, "the window is %dx%d, not %dx%d\n", progress->width(), progress->height(),
                     shotSize.width(), shotSize.height());
        return false;
    }
    const QString file = QDir(folder).filePath(name);
    const bool saved = progress->grab().save(file);
    std::printf("%s: %s\n", qPrintable(file), saved ? "written" : "NOT written");
    delete progress;
    return saved;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: progress_shots FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    const bool all = shoot(folder, QStringLiteral("progress-one-day.png"), QStringLiteral("en"), 1)
        && shoot(folder, QStringLiteral("progress-one-week.png"), QStringLiteral("en"), 7)
        && shoot(folder, QStringLiteral("progress-en.png"), QStringLiteral("en"), 7)
        && shoot(folder, QStringLiteral("progress-ar.png"), QStringLiteral("ar"), 7)
        && shoot(folder, QStringLiteral("progress-ja.png"), QStringLiteral("ja"), 7);
    return all ? 0 : 1;
}
