// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the teacher's Class window, offscreen, with a sample class of the
// language's names as the school's server would send it, and saves it as
// a PNG: the pictures of the Class window in docs/.
//
//   class_screenshot LANGUAGE OUTPUT.png
#include "class_window/frmClass.h"
#include "class_window/printing.h"
#include "platform/date_source.h"
#include "platform/message_box.h"
#include "platform/translations.h"
#include "school/class_feed.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>

namespace {

class FixedDate final : public platform::DateSource
{
public:
    QDate today() const override { return now().date(); }
    QDateTime now() const override { return QDateTime(QDate(2027, 1, 14), QTime(10, 40)); }
    qint64 monotonicMilliseconds() const override { return m_monotonic.elapsed(); }

private:
    QElapsedTimer m_monotonic;
};

class NoBoxes final : public platform::MessageBoxes
{
public:
    void show(QWidget *, const QString &, const QString &) override { }
    bool ask(QWidget *, const QString &, const QString &) override { return false; }
};

class NoPrinting final : public class_window::Printing
{
public:
    bool choosePrinter(QWidget *, QPrinter &) override { return false; }
    QString choosePdfFile(QWidget *, const QString &) override { return {}; }
};

// The match is exact, so "ar_EG" gets the Latin names like any other language. Each list needs at
// least nine names, because sampleClass writes to pupils 3 and 8 by index.
QStringList namesOf(const QString &language)
{
    if (language == QLatin1String("ar"))
        return {"أحمد", "ليلى", "يوسف", "مريم", "عمر", "سارة", "خالد", "نور", "هدى", "كريم", "رنا", "سامي"};
    if (language == QLatin1String("ja"))
        return {"あおい", "はると", "ゆい", "そうた", "さくら", "れん",
                "ひな",   "ゆうと", "めい", "こうき", "りん",   "たくみ"};
    return {"Amara",  "Ben",  "Chloé", "Dmitri", "Elif", "Farah",
            "George", "Hana", "Isaac", "Jun",    "Kofi", "Lena"};
}

// The figures come from arithmetic on the pupil's index and the fact, not from a random source, so
// each run gives the same ones; only the pupil ids differ.
school::ClassData sampleClass(const QString &language, qint64 nowMs)
{
    school::ClassData data;
    data.classId = 1;
    data.className = QStringLiteral("4B");
    data.readAtMs = nowMs;
    data.weekStartMs = nowMs - 3 * 24 * 3600'000LL;
    const QStringList names = namesOf(language);
    for (int p = 0; p < names.size(); ++p) {
        school::PupilData pupil;
        pupil.id = QUuid::createUuid();
        pupil.name = names[p];
        pupil.readAtMs = nowMs;
        for (int first = school::lowestTable; first <= school::highestTable; ++first) {
            int known = 0;
            for (int second = school::lowestTable; second <= school::highestTable; ++second) {
                // seed runs from 0 to 16. For first = 12 the limit below is 7 for pupil 0 and 12
                // for pupil 5; for first = 2 it is at least 17, so every fact counts as asked.
                const int seed = (p * 31 + first * 7 + second * 3) % 17;
                // Lower tables known sooner, some pupils further on.
                const bool asked = seed < 19 - first + p % 6;
                if (!asked)
                    continue;
                school::FactVerdict verdict;
                verdict.first = qint16(first);
                verdict.second = qint16(second);
                verdict.rightOnTwoDays = seed % 5 != 0;
                // Seeds 0, 7 and 14 ran out an hour ago; the others hold for another day.
                verdict.knownUntilMs = nowMs + (seed % 7 == 0 ? -3600'000LL : 86'400'000LL);
                // Counting through knownAt keeps the table's total in step with the verdicts
                // listed beside it.
                if (verdict.knownAt(nowMs))
                    ++known;
                pupil.verdicts.append(verdict);
            }
            pupil.tables.append({first, known, school::factsPerTable});
        }
        // The remainder is taken before the sum: pupil 6 gives 42 % 40 = 2, so 14 minutes.
        pupil.weekMilliseconds = (12 + p * 7 % 40) * 60'000LL;
        pupil.weekAnswers = 140 + p * 37 % 260;
        pupil.bestTimed = school::TimedScore {22 + p % 9, p % 3, nowMs - 2 * 86'400'000LL};
        pupil.lastTimed = school::TimedScore {18 + p * 5 % 12, p % 4, nowMs - 3600'000LL};
        data.pupils.append(pupil);
    }
    data.pupils[3].missedRecently = {{7, 8, 3}, {8, 6, 2}};
    // The sum of the counts above, 3 + 2.
    data.pupils[3].missesRecently = 5;
    data.pupils[8].missedRecently = {{12, 7, 2}};
    data.pupils[8].missesRecently = 2;
    data.mostMissedThisWeek = {{7, 8, 14}, {8, 6, 11}, {12, 7, 9}, {6, 9, 7}, {7, 6, 6}};
    return data;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Checked after QApplication is built, since that removes Qt's own options, such as -platform,
    // from argc and argv.
    if (argc != 3) {
        std::fprintf(stderr, "usage: class_screenshot LANGUAGE OUTPUT.png\n");
        return 2;
    }
    const QString language = QString::fromLocal8Bit(argv[1]);
    platform::loadTranslations(QLocale(language));
    FixedDate dates;
    NoBoxes boxes;
    NoPrinting printing;
    class_window::frmClass window(dates, boxes, printing);
    window.resize(980, 720);
    window.show();
    school::ClassFeed &feed = window.feed();
    emit feed.classesRead({{1, QStringLiteral("4B")}, {2, QStringLiteral("4C")}});
    // Class 1 matches the first entry of the list just sent.
    emit feed.classRead(sampleClass(language, dates.now().toMSecsSinceEpoch()));
    emit feed.statusChanged(school::FeedStatus::Connected, {});
    // The grab waits 200 ms inside the event loop, so that pending layout and paint events are
    // handled first.
    QTimer::singleShot(200, &app, [&] {
        const bool saved = window.grab().save(QString::fromLocal8Bit(argv[2]));
        app.exit(saved ? 0 : 1);
    });
    return app.exec();
}
