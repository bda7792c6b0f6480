// SPDX-License-Identifier: GPL-3.0-or-later
// The Progress window over a real history file: the facts grid's states,
// what a screen reader reads of it, its keys, the update while answers come,
// the chart's series, the CSV file read back, clearing, and the empty and
// the unreadable history.

#include "grid/facts_grid.h"
#include "history/history.h"
#include "main_window/frmMain.h"
#include "platform/translations.h"
#include "progress/frmProgress.h"
#include "progress/progress_data.h"
#include "school/status.h"
#include "test_support.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QApplication>
#include <QCategoryAxis>
#include <QChartView>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScatterSeries>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>
#include <tuple>

using namespace testing;

namespace {

// One answer to a fact: right or not, how long it took, how many days
// before the test's date, and at what time of that day (the test's clock
// stands at 16:30).
struct Given
{
    bool right;
    int milliseconds;
    int daysAgo;
    QTime at {16, 0};
};

// A sitting of `count` answers to one fact, all right or all wrong, 20
// seconds apart from `at` on the day `daysAgo` days back.
QList<Given> sitting(int count, bool right, int daysAgo, const QTime &at = QTime(16, 0))
{
    QList<Given> answers;
    for (int k = 0; k < count; ++k)
        answers.append({right, 1500, daysAgo, at.addSecs(20 * k)});
    return answers;
}

// What a child who practised a fact well does: eight right answers in a
// sitting on each of three days before the test's, and a few today.
QList<Given> practisedOnDays()
{
    return sitting(8, true, 3) + sitting(8, true, 2) + sitting(8, true, 1) + sitting(4, true, 0);
}

// The main window's history (a real file in the test's data folder), with
// answers put into it, and the Progress window opened on it from the menu.
class Kept
{
public:
    // Both references point into the main window, so a Kept must not outlive it. The tests build
    // it after start() has succeeded.
    explicit Kept(frmMain &window)
        : m_window(window)
        , history(window.history())
    {
    }

    void answer(const QString &player, int first, int second, const Given &given, const QDate &today)
    {
        answerAt(player, first, second, given.right, given.milliseconds,
                 QDateTime(today.addDays(-given.daysAgo), given.at).addMSecs(++m_count));
    }

    void answerAt(const QString &player, int first, int second, bool right, int milliseconds,
                  const QDateTime &when)
    {
        drill::AnswerEvent event;
        event.first = qint16(first);
        event.second = qint16(second);
        event.right = right;
        event.typed = first * second + (right ? 0 : 1);
        event.milliseconds = milliseconds;
        event.when = when;
        history.record(player, event);
    }

    // Waits until what was recorded is in the file.
    bool written(QObject *context)
    {
        // The content of the read does not matter here. Its callback sets the flag while qWaitFor
        // runs the event loop, and false means that no callback came within 10 seconds.
        bool read = false;
        history.readPlayer(QString(), context, [&](const auto &) { read = true; });
        return QTest::qWaitFor([&] { return read; }, 10000);
    }

    // Opens the window from the menu; null unless it opened and has read
    // the history.
    frmProgress *open()
    {
        // Failures come back as null because QVERIFY leaves its function with a plain return,
        // which a function with a result cannot use. The caller checks the pointer with QVERIFY
        // before using it.
        QAction *progress = entry(m_window, "mnuProgress");
        if (!progress || !progress->isEnabled())
            return nullptr;
        progress->trigger();
        // The window is found as a child of the main window, so this depends on that parentage. A
        // window opened earlier is found as well.
        auto *window = m_window.findChild<frmProgress *>();
        if (!window || !QTest::qWaitForWindowExposed(window))
            return nullptr;
        // Being on screen is not enough: the history is read asynchronously, and cells checked
        // before isLoaded() could still lack their answers.
        if (!QTest::qWaitFor([window] { return window->isLoaded(); }, 5000))
            return nullptr;
        return window;
    }

private:
    frmMain &m_window;
    // Milliseconds past 16:00 given to the latest answer; it goes up before use, so the first
    // answer gets 1.
    int m_count = 0;

public:
    history::History &history;
};

grid::FactsGrid *factsGrid(frmProgress *window)
{
    return window->findChild<grid::FactsGrid *>(QStringLiteral("grdFacts"));
}

// What the grid's view shows of a cell under `role`, row first - 1, column
// second - 1.
QString shown(frmProgress *window, int first, int second, int role)
{
    const QAbstractItemModel *cells = factsGrid(window)->model();
    return cells->index(first - 1, second - 1).data(role).toString();
}

QString cellName(frmProgress *window, int first, int second)
{
    return shown(window, first, second, Qt::AccessibleTextRole);
}

// A CSV file's records as RFC 4180 reads them.
QList<QStringList> parseCsv(const QByteArray &bytes)
{
    QString text = QString::fromUtf8(bytes);
    // The byte order mark belongs to the file, not to the first field. Left in, it would make the
    // first header name compare unequal.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    QList<QStringList> records;
    QStringList record;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // Inside quotes a doubled quote stands for one, and the index skips the second. This
            // must be tested before the single quote, which would otherwise end the field too
            // early. In "say ""hi""" the last three quotes are one pair and the closing quote.
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                field += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                // Commas and line breaks inside quotes are plain text, which is how the field
                // "Ann, Bob" stays in one piece.
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            record << field;
            field.clear();
        } else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            // A record ends at CR LF outside quotes; a lone line feed stays in the field. The
            // index steps over the LF so that it does not open the next field.
            record << field;
            records << record;
            record.clear();
            field.clear();
            ++i;
        } else {
            field += c;
        }
    }
    // Text after the last CR LF is not returned, so a caller must end its last record with one. A
    // file that lacks the final line end comes back one record short.
    return records;
}

} // namespace

class ProgressTest : public MainWindowTest
{
    Q_OBJECT

private slots:
    void theEntryOpensTheWindowOfThePlayer();
    void gridStates_data();
    void gridStates();
    void weekStartsOnTheLocalesFirstDay_data();
    void weekStartsOnTheLocalesFirstDay();
    void summaryCountsKnownAndThisWeek();
    void weekEdges_data();
    void weekEdges();
    void medianTimes_data();
    void medianTimes();
    void unwrittenAnswersShow();
    void accessibleNamesAndArrowKeys();
    void onesGreyedWhileRemoved();
    void updatesWhileOpen();
    void knownFadesWhileOpen();
    void everyOpeningHasEveryAnswerOnce();
    void confidenceBands_data();
    void confidenceBands();
    void unreadableTimesAreEvidenceOfNothing();
    void chartSeries();
    void chartDatesInTheTextsLanguage_data();
    void chartDatesInTheTextsLanguage();
    void noTimedTests();
    void csvFields_data();
    void csvFields();
    void csvReadBack();
    void clearHistory_data();
    void clearHistory();
    void emptyHistory();
    void unreadableHistory();
    void textsShowWholeInEveryLanguage_data();
    void textsShowWholeInEveryLanguage();
    void factsReadLeftToRightInArabic();
    void theSummaryIsAPlainLabel();
    void theSchoolsLineSaysWhyNot_data();
    void theSchoolsLineSaysWhyNot();
};

void ProgressTest::theEntryOpensTheWindowOfThePlayer()
{
    QVERIFY(start(*m_window, *m_fakes));
    QAction *progress = entry(*m_window, "mnuProgress");
    QVERIFY(progress);
    Kept kept(*m_window);
    // After the Review menu's own entries, with an access key of its own.
    const QList<QAction *> review = entry(*m_window, "mnuReview")->menu()->actions();
    // The position matters as well as the presence: an entry added to the Review menu after this
    // one fails here.
    QCOMPARE(review.last(), progress);
    QCOMPARE(progress->text(), QStringLiteral("&Progress..."));
    for (QAction *other : review) {
        // The letter after the ampersand is the access key, compared in lower case because access
        // keys ignore case. Entries without an ampersand, such as separators, have no key that
        // could clash.
        if (other != progress && other->text().contains(u'&'))
            QVERIFY(other->text().toLower()[other->text().indexOf(u'&') + 1] != u'p');
    }
    frmProgress *window = kept.open();
    QVERIFY(window);
    QVERIFY(qobject_cast<QDialog *>(window));
    // A modal window would block the drill, which has to stay usable beside this one.
    QVERIFY(!window->isModal());
    QCOMPARE(window->player(), tiger);
    QCOMPARE(window->windowTitle(), QStringLiteral("Progress of Tiger"));
    QCOMPARE(window->property("helpTopic").toInt(), 250);
    // The drill goes on beside it.
    QVERIFY(answerBox(*m_window)->isEnabled());
    // Opening it again shows the same window.
    progress->trigger();
    // Counting the children catches a second window that a mere lookup would miss, since findChild
    // returns one match however many there are.
    QCOMPARE(m_window->findChildren<frmProgress *>().size(), 1);
}

void ProgressTest::textsShowWholeInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    // English is put in front of the list of translations, and the language code names the row, so
    // a failure tells which language it was.
    for (const QString &language : QStringList {"en"} + platform::translatedLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

void ProgressTest::textsShowWholeInEveryLanguage()
{
    // The window is laid out for its texts: in every language, each label
    // and button holds its whole text, and the window runs in the
    // language's direction.
    QFETCH(QString, language);
    // The guard runs however the test ends, also when a QVERIFY returns early. Without it the
    // later tests, which compare English texts, would run in the last language loaded.
    const auto english = qScopeGuard([] { platform::loadTranslations(QLocale(QLocale::English)); });
    // The translation is loaded before start(), so the windows are set up with it. The returned
    // code must be the one asked for, or the row would measure some other language's texts.
    QCOMPARE(platform::loadTranslations(QLocale(language)), language);
    QVERIFY(start(*m_window, *m_fakes));
    Kept kept(*m_window);
    const QDate today = m_fakes->dates.date;
    // One wrong answer and three right ones give the window real figures to lay out instead of the
    // note for an empty history.
    kept.answer(tiger, 7, 8, {false, 2000, 0}, today);
    for (int i = 0; i < 3; ++i)
        kept.answer(tiger, 3, 4, {true, 1000, i}, today);
    QVERIFY(kept.written(this));
    frmProgress *window = kept.open();
    QVERIFY(window);
    QCOMPARE(window->layoutDirection(), QLocale(language).textDirection());
    // The layout's answer to the texts just set.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // Problems are gathered and reported together, so one run names each label and button that is
    // too small.
    QStringList problems;
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        // Hidden and empty labels have nothing to cut off. Rich text is left out because
        // QFontMetrics would measure its markup as if it were text.
        if (!label->isVisibleTo(window) || label->text().isEmpty() || label->textFormat() == Qt::RichText)
            continue;
        const QRect room = label->contentsRect();
        const QFontMetrics metrics(label->font());
        // A wrapping label is measured at its own width, so a long text shows up as too much
        // height and a long single word as too much width. Other labels are measured in a huge
        // rectangle, so that the label's size does not limit the result.
        const QRect needed = label->wordWrap()
            ? metrics.boundingRect(room, Qt::TextWordWrap, label->text())
            : metrics.boundingRect(QRect(room.topLeft(), QSize(100000, 100000)), 0, label->text());
        if (needed.width() > room.width() || needed.height() > room.height())
            problems << QStringLiteral("%1 \"%2\": needs %3x%4, has %5x%6")
                            .arg(label->objectName(), label->text())
                            .arg(needed.width())
                            .arg(needed.height())
                            .arg(room.width())
                            .arg(room.height());
    }
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (!button->isVisibleTo(window) || button->text().isEmpty())
            continue;
        // For buttons the width is compared, against the size hint, which takes in the style's
        // margins around the text as well as the text.
        if (button->sizeHint().width() > button->width())
            problems << QStringLiteral("%1 \"%2\": needs %3, has %4")
                            .arg(button->objectName(), button->text())
                            .arg(button->sizeHint().width())
                            .arg(button->width());
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void ProgressTest::gridStates_data()
{
    QTest::addColumn<QList<Given>>("answers"); // to 7 x 8, oldest first
    QTest::addColumn<QString>("seven8");
    QTest::addColumn<QString>("eight7");

    const QString needs = QStringLiteral("needs practice"), known = QStringLiteral("known"),
                  learning = QStringLiteral("learning"), notAsked = QStringLiteral("not yet asked");
    const QTime aMomentAgo(16, 29, 58);
    QTest::newRow("never asked") << QList<Given> {} << notAsked << notAsked;
    // Learnt today: remembered now, but no later day has shown it kept.
    QTest::newRow("one right a moment ago")
        << QList<Given> {{true, 1000, 0, aMomentAgo}} << learning << notAsked;
    QTest::newRow("a sitting right today, the swap not asked")
        << sitting(8, true, 0, QTime(16, 27)) << learning << notAsked;
    // Half an hour after a single answer, the model expects it forgotten.
    QTest::newRow("one right half an hour ago") << QList<Given> {{true, 1000, 0}} << needs << notAsked;
    QTest::newRow("one wrong") << QList<Given> {{false, 1000, 0, aMomentAgo}} << needs << notAsked;
    QTest::newRow("right in sittings on four days") << practisedOnDays() << known << notAsked;
    QTest::newRow("right on four days, then the last one wrong")
        << practisedOnDays() + QList<Given> {{false, 1000, 0, QTime(16, 29)}} << needs << notAsked;
    // A miss today, then right again: not shown kept until a later day.
    QTest::newRow("right on four days, a wrong before the last")
        << practisedOnDays() + QList<Given> {{false, 1000, 0, QTime(16, 28)}, {true, 1000, 0, QTime(16, 29)}}
        << learning << notAsked;
    QTest::newRow("right on four days, a wrong two days ago") << sitting(8, true, 3) + sitting(8, true, 2)
            + QList<Given> {{false, 1000, 2, QTime(16, 10)}} + sitting(8, true, 1)
            + sitting(4, true, 0) << known << notAsked;
    // Right on one day only, however often: not yet shown kept.
    QTest::newRow("many right today only") << sitting(30, true, 0, QTime(16, 10)) << learning << notAsked;
    // Answered long ago and not since: forgotten by now.
    QTest::newRow("right on four days, 60 days ago")
        << sitting(8, true, 63) + sitting(8, true, 62) + sitting(8, true, 61) + sitting(8, true, 60) << needs
        << notAsked;
}

void ProgressTest::gridStates()
{
    QFETCH(QList<Given>, answers);
    QFETCH(QString, seven8);
    QFETCH(QString, eight7);
    QVERIFY(start(*m_window, *m_fakes));
    Kept kept(*m_window);
    for (const Given &given : answers)
        kept.answer(tiger, 7, 8, given, m_fakes->dates.date);
    // Another player's answers to the swap are not Tiger's.
    kept.answer(QStringLiteral("tiger"), 8, 7, {false, 1000, 0}, m_fakes->dates.date);
    frmProgress *window = kept.open();
    QVERIFY(window);
    QCOMPARE(cellName(window, 7, 8), QStringLiteral("7 X 8, ") + seven8);
    QCOMPARE(cellName(window, 8, 7), QStringLiteral("8 X 7, ") + eight7);
    // The cell shows the product; the state shows in its mark too, not in
    // its colour alone.
    const QString symbol = seven8 == u"needs practice" ? QStringLiteral("!")
        : seven8 == u"known"                           ? QStringLiteral("\u2713")
        : seven8 == u"learning"                        ? QStringLiteral("~")
                                                       : QStringLiteral("?");
    QCOMPARE(shown(window, 7, 8, Qt::DisplayRole), QStringLiteral("56"));
    QCOMPARE(grid::statePalette(factsGrid(window)->cell(6, 7).shade).mark, symbol);
    const QString tip = shown(window, 7, 8, Qt::ToolTipRole);
    QVERIFY2(tip.startsWith(QStringLiteral("7 X 8, ") + seven8), qPrintable(tip));
    if (answers.isEmpty()) {
        QVERIFY(tip.contains(QStringLiteral("not yet asked")));
    } else {
        const auto rights
            = std::count_if(answers.begin(), answers.end(), [](const Given &g) { return g.right; });
        QVERIFY2(tip.contains(QStringLiteral("%1 right, %2 wrong").arg(rights).arg(answers.size() - rights)),
                 qPrintable(tip));
        // In the texts' language, English here, whatever the desktop's.
        QVERIFY2(tip.contains(QStringLiteral("Last answered: ")
                              + QLocale(QLocale::English)
                                    .toString(m_fakes->dates.date.addDays(-answers.last().daysAgo),
                                              QLocale::ShortFormat)),
                 qPrintable(tip));
        // The medians come a moment after the rest.
        QTRY_VERIFY2(shown(window, 7, 8, Qt::ToolTipRole).contains(QStringLiteral("Median time: ")),
                     qPrintable(tip));
    }
}

void ProgressTest::weekStartsOnTheLocalesFirstDay_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QDate>("start");
    // 2025-06-03 is a Tuesday.
    QTest::newRow("Germany, Tuesday") << "de_DE" << QDate(2025, 6, 3) << QDate(2025, 6, 2);
    QTest::newRow("Germany, Monday") << "de_DE" << QDate(2025, 6, 2) << QDate(2025, 6, 2);
    // The longest way back in a week that starts on Monday: Sunday 8 June belongs to the week of
    // the 2nd, six days earlier.
    QTest::newRow("Germany, Sunday") << "de_DE" << QDate(2025, 6, 8) << QDate(2025, 6, 2);
    QTest::newRow("USA, Tuesday") << "en_US" << QDate(2025, 6, 3) << QDate(2025, 6, 1);
    // The same Sunday starts a new week in the USA, so the result is the day itself, while
    // Saturday the 7th still goes back to the 1st.
    QTest::newRow("USA, Sunday") << "en_US" << QDate(2025, 6, 8) << QDate(2025, 6, 8);
    QTest::newRow("USA, Saturday") << "en_US" << QDate(2025, 6, 7) << QDate(2025, 6, 1);
}

void ProgressTest::weekStartsOnTheLocalesFirstDay()
{
    QFETCH(QString, locale);
    QFETCH(QDate, today);
    QFETCH(QDate, start);
    QCOMPARE(progress::weekStart(today, QLocale(locale)), start);
}

void ProgressTest::summaryCountsKnownAndThisWeek()
{
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    QVERIFY(start(*m_window, *m_fakes));
    Kept kept(*m_window);
    const QDate today = m_fakes->dates.date; // a Tuesday: the week began yesterday
    // Known: sittings of 1.5 s answers on Saturday and Sunday, and 12 of
    // them this week (18 s).
    for (const Given &given : practisedOnDays())
        kept.answer(tiger, 2, 3, given, today);
    kept.answer(tiger, 4, 5, {false, 90'000, 0}, today); // counts 60 s
    kept.answer(tiger, 6, 6, {true, 2'500, 2}, today); // last week
    frmProgress *window = kept.open();
    QLocale::setDefault(QLocale::c());
    QVERIFY(window);
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("lblSummary"))->text(),
             QStringLiteral(
                 "Facts known: 1 of 3 asked. Answers this week: 13. Time practised this week: 1 min 18 s."));
}

static QString tipOf(frmProgress *window, int first, int second)
{
    return shown(window, first, second, Qt::ToolTipRole);
}

void ProgressTest::weekEdges_data()
{
    // The week of Tuesday 2025-06-03 in Germany: Monday 2 to Sunday 8 June.
    QTest::addColumn<QDateTime>("when");
    QTest::addColumn<int>("milliseconds");
    QTest::addColumn<QString>("figures");
    const QDate monday(2025, 6, 2);
    QTest::newRow("the last moment of the week before")
        << QDateTime(monday.addDays(-1), QTime(23, 59, 59, 999)) << 5000
        << "Answers this week: 0. Time practised this week: 0 min 0 s.";
    QTest::newRow("the first moment of the week")
        << QDateTime(monday, QTime(0, 0)) << 5000
        << "Answers this week: 1. Time practised this week: 0 min 5 s.";
    QTest::newRow("the last moment of the week")
        << QDateTime(monday.addDays(6), QTime(23, 59, 59, 999)) << 5000
        << "Answers this week: 1. Time practised this week: 0 min 5 s.";
    QTest::newRow("the first moment of the week after")
        << QDateTime(monday.addDays(7), QTime(0, 0)) << 5000
        << "Answers this week: 0. Time practised this week: 0 min 0 s.";
    QTest::newRow("a minute counts whole") << QDateTime(monday, QTime(9, 0)) << 60'000
                                           << "Answers this week: 1. Time practised this week: 1 min 0 s.";
    QTest::newRow("a longer answer counts a minute")
        << QDateTime(monday, QTime(9, 0)) << 60'001
        << "Answers this week: 1. Time practised this week: 1 min 0 s.";
}

void ProgressTest::weekEdges()
{
    QFETCH(QDateTime, when);
    QFETCH(int, milliseconds);
    QFETCH(QString, figures);
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    QVERIFY(start(*m_window, *m_fakes));
    Kept kept(*m_window);
    // The exact moment is needed: the millisecond that answer() adds would push 23:59:59.999 on
    // Sunday into the next week.
    kept.answerAt(tiger, 4, 6, true, milliseconds, when);
    // Another player's answers are not Tiger's week.
    kept.answerAt(QStringLiteral("Lion"), 4, 6, true, 7000, QDateTime(QDate(2025, 6, 3), QTime(9, 0)));
    QVERIFY(kept.written(m_window));
    frmProgress *window = kept.open();
    QLocale::setDefault(QLocale::c());
    QVERIFY(window);
    const QString summary = window->findChild<QLabel *>(QStringLiteral("lblSummary"))->text();
    // The summary begins with the known facts, which are not this test's subject, so the end of
    // the text is compared. Lion's 7 s would show here if players were mixed.
    QVERIFY2(summary.endsWith(figures), qPrintable(summary));
}

void ProgressTest::medianTimes_data()
{
    QTest::addColumn<QList<int>>("times"); // of right answers to 7 x 8, in the file
    QTest::addColumn<QString>("median");
    QTest::addColumn<QString>("then"); // after two more of 10 s each
    QTest::newRow("one answer") << QList<int> {1500} << "1.5"
                                << "10.0";
    QTest::newRow("an odd count") << QList<int> {1000, 5000, 2000} << "2.0"
                                  << "5.0";
    QTest::newRow("an even count: the lower middle one") << QList<int> {4000, 1000, 3000, 2000} << "2.0"
                                                         << "3.0";
    QTest::newRow("slow answers count in full") << QList<int> {60'000, 90'000, 1000} << "60.0"
                                                << "10.0";
}

void ProgressTest::medianTimes()
{
    QFETCH(QList<int>, times);
    QFETCH(QString, median);
    QFETCH(QString, then);
    QVERIFY(start(*m_window, *m_fakes));
    Kept kept(*m_window);
    for (int time : times)
        kept.answer(tiger, 7, 8, {true, time, 1}, m_fakes->dates.date);
    // Neither the swap nor another player's answers to the fact count.
    kept.answer(tiger, 8, 7, {true, 30'000, 1}, m_fakes->dates.date);
    kept.answer(QStringLiteral("Lion"), 7, 8, {true, 30'000, 1}, m_fakes->dates.date);
    frmProgress *window = kept.open();
    QVERIFY(window);
    QTRY_VERIFY2(tipOf(window, 7, 8).endsWith(QStringLiteral("Median time: %1 s").arg(median)),
                 qPrintable(tipOf(window, 7, 8)));
    QVERIFY2(tipOf(window, 8, 7).endsWith(QStringLiteral("Median time: 30.0 s")),
             qPrintable(tipOf(window, 8, 7)));
    // Answers while it is open: the median follows.
    kept.answer(tiger, 7, 8, {true, 10'000, 0}, m_fakes->dates.date);
    kept.answer(tiger, 7, 8, {true, 10'000, 0}, m_fakes->dates.date);
    QTRY_VERIFY2(tipOf(window, 7, 8).endsWith(QStringLiteral("Median time: %1 s").arg(then)),
                 qPrintable(tipOf(window, 7, 8)));
    QVERIFY(tipOf(window, 7, 8).contains(QStringLiteral("%1 right, 0 wrong").arg(times.size() + 2)));
}

void ProgressTest::unwrittenAnswersShow()
{
    QVERIFY(start(*m_window, *m_fakes));
    Kept kept(*m_window);
    const QDate today = m_fakes->dates.date;
    kept.answer(tiger, 2, 3, {true, 1000, 0}, today);
    QVERIFY(kept.written(m_window));
    {
        // Another program holds the write lock: the answers after this stay
        // with the writer. They show all the same, once each.
        QSqlDatabase other
            = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("another program"));
        other.setDatabaseName(m_store->historyFile());
        QVERIFY(other.open());
        QSqlQuery lock(other);
        QVERIFY(lock.exec(QStringLiteral("BEGIN IMMEDIATE")));
        kept.answer(tiger, 7, 8, {false, 1000, 0}, today);
        kept.answer(tiger, 2, 3, {false, 1000, 0}, today);
        frmProgress *window = kept.open();
        QVERIFY(window);
        QCOMPARE(cellName(window, 7, 8), QStringLiteral("7 X 8, needs practice"));
        QCOMPARE(cellName(window, 2, 3), QStringLiteral("2 X 3, needs practice"));
        QVERIFY(tipOf(window, 2, 3).contains(QStringLiteral("1 right, 1 wrong")));
        QVERIFY(window->findChild<QLabel *>(QStringLiteral("lblSummary"))
                    ->text()
                    .contains(QStringLiteral("Answers this week: 3.")));
        // Once the lock is gone and they are written, the window reads the same.
        QVERIFY(lock.exec(QStringLiteral("ROLLBACK")));
        lock.finish();
        other.close();
        QVERIFY(kept.written(window));
        window->reload();
        QTRY_VERIFY(window->isLoaded());
        QCOMPARE(cellName(window, 2, 3), QStringLiteral("2 X 3, needs practice"));
        QVERIFY(tipOf(window, 2, 3).contains(QStringLiteral("1 right, 1 wrong")));
        QVERIFY(window->findChild<QLabel *>(QStringLiteral("lblSummary"))
                    ->text()
                    .contains(QStringLiteral("Answers this week: 3.")));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("another program"));
}

void ProgressTest::accessibleNamesAndArrowKeys()
{
    QVERIFY(start(*m_window, *m_fakes));
    Kept kept(*m_window);
    kept.answer(tiger, 7, 8, {false, 1000, 0}, m_fakes->dates.date);
    frmProgress *window = kept.open();
    QVERIFY(window);
    grid::FactsGrid *table = factsGrid(window);
    // What a screen reader asks for: a table, its cells by row and column.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(table);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::Table);
    QAccessibleTableInterface *cells = accessible->tableInterface();
    QVERIFY(cells);
    QCOMPARE(cells->rowCount(), 12);
    QCOMPARE(cells->columnCount(), 12);
    QCOMPARE(cells->cellAt(6, 7)->text(QAccessible::Name), QStringLiteral("7 X 8, needs practice"));
    QCOMPARE(cells->cellAt(7, 6)->text(QAccessible::Name), QStringLiteral("8 X 7, not yet asked"));
    QCOMPARE(cells->cellAt(11, 11)->text(QAccessible::Name), QStringLiteral("12 X 12, not yet asked"));

    table->setFocus();
    table->setCurrentIndex(table->model()->index(0, 0));
    QTest::keyClick(table, Qt::Key_Right);
    QCOMPARE(table->currentIndex().column(), 1);
    QTest::keyClick(table, Qt::Key_Down);
    QTest::keyClick(table, Qt::Key_Down);
    QCOMPARE(table->currentIndex().row(), 2);
    QTest::keyClick(table, Qt::Key_Left);
    QCOMPARE(table->currentIndex().column(), 0);
    QTest::keyClick(table, Qt::Key_Up);
    QCOMPARE(table->currentIndex().row(), 1);
}

void ProgressTest::onesGreyedWhileRemoved()
{
    QVERIFY(start(*m_window, *m_fakes));
    Kept kept(*m_window);
    frmProgress *window = kept.open();
    QVERIFY(window);
    // Remove 1's is on at first.
    QCOMPARE(cellName(window, 1, 5), QStringLiteral("1 X 5, not yet asked, left out"));
    QCOMPARE(cellName(window, 5, 1), QStringLiteral("5 X 1, not yet asked, left out"));
    QCOMPARE(cellName(window, 2, 5), QStringLiteral("2 X 5, not yet asked"));
    // Queued before the trigger, so that known factors are ready if the change of setting asks for
    // a new problem.
    m_fakes->random.queueFactors({7, 8});
    entry(*m_window, "mnuRemoveOnes")->trigger();
    // Read with no wait and no reload: the open window has to follow the menu entry by itself, and
    // the name loses its ", left out".
    QCOMPARE(cellName(window, 1, 5), QStringLiteral("1 X 5, not yet asked"));
}

void ProgressTest::updatesWhileOpen()
{
    QVERIFY(start(*m_window, *m_fakes, {7, 8, 3, 4}));
    Kept kept(*m_window);
    frmProgress *window = kept.open();
    QVERIFY(window);
    QCOMPARE(cellName(window, 7, 8), QStringLiteral("7 X 8, not yet asked"));
    answerWrong(*m_window);
    QCOMPARE(cellName(window, 7, 8), QStringLiteral("7 X 8, needs practice"));
    // One right answer makes a fact not yet asked "learning".
    QCOMPARE(problem(*m_window), qMakePair(3, 4));
    answerRight(*m_window);
    QCOMPARE(cellName(window, 3, 4), QStringLiteral("3 X 4, learning"));
    QVERIFY(window->findChild<QLabel *>(QStringLiteral("lblSummary"))
                ->text()
                .contains(QStringLiteral("Answers this week: 2.")));
    // The reading for the medians a moment after an answer keeps the
    // window's model, which took each answer once.
    QTRY_VERIFY(!window->findChild<QTimer *>(QStringLiteral("tmrRefresh"))->isActive()
                && !window->isReading());
    QCOMPARE(window->model().answers(7, 8), 1);
    QCOMPARE(window->model().answers(3, 4), 1);
    // Read again from the file, the window shows the same.
    window->reload();
    QTRY_VERIFY(window->isLoaded());
    QCOMPARE(cellName(window, 7, 8), QStringLiteral("7 X 8, needs practice"));
    QCOMPARE(cellName(window, 3, 4), QStringLiteral("3 X 4, learning"));
    QCOMPARE(window->model().answers(7, 8), 1);
    QVERIFY(window->findChild<QLabel *>(QStringLiteral("lblSummary"))
                ->text()
                .contains(QStringLiteral("Answers this week: 2.")));
    // A timed test ending while it is open joins the chart.
    kept.history.recordTimedTest({tiger, 30, 2, 32, QDateTime(m_fakes->dates.date, QTime(17, 0)), true});
    QTRY_VERIFY(window->findChild<QChartView *>(QStringLiteral("chtTimedTests")));
}

// The grid is a function of now: a known fact left alone goes back to
// "learning" as days pass, while the window stays open, each minute's
// working out taking the clock's new reading.
void ProgressTest::knownFadesWhileOpen()
{
    QVERIFY(start(*m_window, *m_fakes));
    Kept kept(*m_window);
    for (const Given &given : practisedOnDays())
        kept.answer(tiger, 7, 8, given, m_fakes->dates.date);
    frmProgress *window = kept.open();
    QVERIFY(window);
    auto *recompute = window->findChild<QTimer *>(QStringLiteral("tmrRecompute"));
    QVERIFY(recompute);
    QVERIFY(recompute->isActive());
    QCOMPARE(recompute->interval(), 60'000);
    const auto summary
        = [window] { return window->findChild<QLabel *>(QStringLiteral("lblSummary"))->text(); };
    QCOMPARE(cellName(window, 7, 8), QStringLiteral("7 X 8, known"));
    QVERIFY2(summary().startsWith(QStringLiteral("Facts known: 1 of 1 asked.")), qPrintable(summary()));
    QVERIFY(!tipOf(window, 7, 8).contains(QStringLiteral("not sure yet")));
    const QDate today = m_fakes->dates.date;

    // The clock put back before the answers: they count as given at the
    // latest one, and the fact stays as it was then.
    m_fakes->dates.date = today.addDays(-10);
    QVERIFY(QMetaObject::invokeMethod(recompute, "timeout"));
    QCOMPARE(cellName(window, 7, 8), QStringLiteral("7 X 8, known"));

    // A day at a time: known each day means that the next day's prediction
    // was at the threshold, so the day it stops being known it is still
    // remembered now ("learning", not "needs practice").
    int days = 0;
    do {
        ++days;
        m_fakes->dates.date = today.addDays(days);
        QVERIFY(QMetaObject::invokeMethod(recompute, "timeout"));
    } while (days < 7 && cellName(window, 7, 8) == QStringLiteral("7 X 8, known"));
    QCOMPARE(cellName(window, 7, 8), QStringLiteral("7 X 8, learning"));
    QVERIFY2(summary().startsWith(QStringLiteral("Facts known: 0 of 1 asked.")), qPrintable(summary()));
    QVERIFY2(tipOf(window, 7, 8)
                 .contains(QStringLiteral("Kelvaro is not sure yet that it will be remembered "
                                          "tomorrow.")),
             qPrintable(tipOf(window, 7, 8)));
    // Weeks later, it is forgotten.
    m_fakes->dates.date = today.addDays(60);
    QVERIFY(QMetaObject::invokeMethod(recompute, "timeout"));
    QCOMPARE(cellName(window, 7, 8), QStringLiteral("7 X 8, needs practice"));
}

// The window's model is a copy of the one the history keeps on its thread:
// an answer given while the window is open, one given while it is shut, one
// that another program wrote to the file and Clear History all reach the
// next opening, each answer once; and that model agrees with one built
// again from every answer the file holds.
void ProgressTest::everyOpeningHasEveryAnswerOnce()
{
    QVERIFY(start(*m_window, *m_fakes, {7, 8, 3, 4}));
    Kept kept(*m_window);
    const QDate today = m_fakes->dates.date;
    const QList<Given> practised = practisedOnDays();
    for (const Given &given : practised)
        kept.answer(tiger, 7, 8, given, today);
    const auto reopen = [&](QPointer<frmProgress> &window) {
        if (window) {
            window->close();
            QTRY_VERIFY(!window);
        }
        window = kept.open();
    };
    QPointer<frmProgress> window = kept.open();
    QVERIFY(window);
    QCOMPARE(cellName(window, 7, 8), QStringLiteral("7 X 8, known"));
    QCOMPARE(window->model().answers(7, 8), practised.size());

    // Given while it is open: the cell changes at once.
    answerWrong(*m_window);
    QCOMPARE(cellName(window, 7, 8), QStringLiteral("7 X 8, needs practice"));
    // Given while it is shut, and not yet written when it opens again.
    window->close();
    QTRY_VERIFY(!window);
    QCOMPARE(problem(*m_window), qMakePair(3, 4));
    answerRight(*m_window);
    window = kept.open();
    QVERIFY(window);
    QCOMPARE(cellName(window, 7, 8), QStringLiteral("7 X 8, needs practice"));
    QCOMPARE(cellName(window, 3, 4), QStringLiteral("3 X 4, learning"));
    QCOMPARE(window->model().answers(7, 8), practised.size() + 1);
    QCOMPARE(window->model().answers(3, 4), 1);

    // Once everything is written, the same, and the same as a model of the
    // file's answers.
    QVERIFY(kept.written(m_window));
    reopen(window);
    QVERIFY(window);
    QCOMPARE(window->model().answers(7, 8), practised.size() + 1);
    QCOMPARE(window->model().answers(3, 4), 1);
    std::optional<practice::MemoryModel> rebuilt;
    kept.history.readModelAnswers(tiger, m_window,
                                  [&](const history::ReadResult<history::PlayerAnswers> &read) {
                                      rebuilt.emplace();
                                      if (read)
                                          rebuilt->load(read->answers);
                                  });
    QTRY_VERIFY(rebuilt);
    const qint64 tomorrow = QDateTime(today.addDays(1), QTime(16, 30)).toMSecsSinceEpoch();
    for (qint16 first = 1; first <= 12; ++first) {
        for (qint16 second = 1; second <= 12; ++second) {
            const QByteArray fact = QByteArray::number(first) + " x " + QByteArray::number(second);
            QVERIFY2(window->model().answers(first, second) == rebuilt->answers(first, second), fact);
            QVERIFY2(window->model().state(first, second, tomorrow)
                         == rebuilt->state(first, second, tomorrow),
                     fact);
            QVERIFY2(window->model().recallChance(first, second, tomorrow)
                         == rebuilt->recallChance(first, second, tomorrow),
                     fact);
        }
    }

    // Another program writes to the file: the next opening has its answers.
    {
        history::History other(m_store->historyFile());
        other.open();
        for (int k = 0; k < 2; ++k) {
            drill::AnswerEvent event;
            event.first = 4;
            event.second = 6;
            event.right = true;
            event.typed = 24;
            event.milliseconds = 1200;
            event.when = QDateTime(today, QTime(16, 31, 10 * k));
            other.record(tiger, event);
        }
        QVERIFY(other.finish().whole());
    }
    reopen(window);
    QVERIFY(window);
    QCOMPARE(cellName(window, 4, 6), QStringLiteral("4 X 6, learning"));
    QCOMPARE(window->model().answers(4, 6), 2);
    QCOMPARE(window->model().answers(7, 8), practised.size() + 1);

    // Clear History: nothing is left for the next opening either.
    m_fakes->messages.answerYes = true;
    window->findChild<QPushButton *>(QStringLiteral("cmdClear"))->click();
    QTRY_COMPARE(cellName(window, 7, 8), QStringLiteral("7 X 8, not yet asked"));
    reopen(window);
    QVERIFY(window);
    QCOMPARE(cellName(window, 7, 8), QStringLiteral("7 X 8, not yet asked"));
    QCOMPARE(cellName(window, 4, 6), QStringLiteral("4 X 6, not yet asked"));
    QCOMPARE(window->model().answers(3, 4), 0);
}

void ProgressTest::confidenceBands_data()
{
    QTest::addColumn<double>("chance");
    QTest::addColumn<QString>("words");
    const QString almost = QStringLiteral("Kelvaro is almost sure it will be remembered tomorrow.");
    const QString fairly = QStringLiteral("Kelvaro is fairly sure it will be remembered tomorrow.");
    const QString notYet = QStringLiteral("Kelvaro is not sure yet that it will be remembered tomorrow.");
    QTest::newRow("certain") << 1.0 << almost;
    QTest::newRow("nine in ten") << 0.9 << almost;
    QTest::newRow("just under nine in ten") << 0.899 << fairly;
    QTest::newRow("one half") << 0.5 << fairly;
    QTest::newRow("just under one half") << 0.499 << notYet;
    QTest::newRow("never met") << 0.0 << notYet;
}

// The tooltip says in words how sure Kelvaro is that the fact is
// remembered tomorrow.
void ProgressTest::confidenceBands()
{
    QFETCH(double, chance);
    QFETCH(QString, words);
    QCOMPARE(frmProgress::confidenceText(chance), words);
}

// Answers whose stored time cannot be read count for nothing: however many
// right answers there are, the fact is never known, and the tooltip does
// not guess about tomorrow.
void ProgressTest::unreadableTimesAreEvidenceOfNothing()
{
    QVERIFY(start(*m_window, *m_fakes));
    Kept kept(*m_window);
    for (const Given &given : practisedOnDays())
        kept.answer(tiger, 7, 8, given, m_fakes->dates.date);
    QVERIFY(kept.written(this));
    {
        QSqlDatabase file = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("times"));
        file.setDatabaseName(m_store->historyFile());
        QVERIFY(file.open());
        // What a row whose local time could not be read keeps: instant 0.
        QSqlQuery unread(file);
        QVERIFY(unread.exec(QStringLiteral("UPDATE answer SET answered_ms = 0")));
        file.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("times"));
    frmProgress *window = kept.open();
    QVERIFY(window);
    QCOMPARE(cellName(window, 7, 8), QStringLiteral("7 X 8, learning"));
    QVERIFY2(tipOf(window, 7, 8).contains(QStringLiteral("28 right, 0 wrong")),
             qPrintable(tipOf(window, 7, 8)));
    QVERIFY(!tipOf(window, 7, 8).contains(QStringLiteral("Kelvaro")));
}

void ProgressTest::chartSeries()
{
    QVERIFY(start(*m_window, *m_fakes));
    Kept kept(*m_window);
    const QDate today = m_fakes->dates.date;
    const QList<history::TimedTest> tests = {
        {tiger, 20, 5, 25, QDateTime(today.addDays(-9), QTime(10, 0)), true},
        {tiger, 31, 1, 32, QDateTime(today.addDays(-5), QTime(10, 0)), true},
        {tiger, 28, 3, 31, QDateTime(today.addDays(-1), QTime(10, 0)), false},
        {QStringLiteral("Lion"), 50, 0, 50, QDateTime(today.addDays(-2), QTime(10, 0)), true},
    };
    for (const history::TimedTest &test : tests)
        kept.history.recordTimedTest(test);
    frmProgress *window = kept.open();
    QVERIFY(window);
    auto *view = window->findChild<QChartView *>(QStringLiteral("chtTimedTests"));
    QVERIFY(view);
    QVERIFY(!window->findChild<QLabel *>(QStringLiteral("lblNoTests"))->isVisible());
    const QList<QAbstractSeries *> series = view->chart()->series();
    QCOMPARE(series.size(), 2);
    auto *right = qobject_cast<QLineSeries *>(series[0]);
    auto *best = qobject_cast<QScatterSeries *>(series[1]);
    QVERIFY(right && best);
    QCOMPARE(right->name(), QStringLiteral("Right answers"));
    QCOMPARE(best->name(), QStringLiteral("High score"));
    const QList<QPointF> expected = {
        {qreal(tests[0].when.toMSecsSinceEpoch()), 20},
        {qreal(tests[1].when.toMSecsSinceEpoch()), 31},
        {qreal(tests[2].when.toMSecsSinceEpoch()), 28},
    };
    QCOMPARE(right->points(), expected);
    QCOMPARE(best->points(), QList<QPointF> {expected[1]});
    QCOMPARE(view->accessibleName(), QStringLiteral("Timed tests"));
    QVERIFY(
        view->accessibleDescription().startsWith(QStringLiteral("3 timed tests. The high score: 31 right")));
}

void ProgressTest::chartDatesInTheTextsLanguage_data()
{
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<QString>("texts");
    QTest::addColumn<QStringList>("axis");
    QTest::addColumn<QString>("description");
    // Short dates: "d/M/yyyy" with a right-to-left mark after the day and
    // the month in Arabic, "M/d/yy" in American English.
    const QString mark = QString(QChar(0x200F));
    const auto arabic = [&mark](int day) { return QStringLiteral("%1%2/6%2/2025").arg(day).arg(mark); };
    QTest::newRow("Arabic texts on a Syrian desktop")
        << "ar_SY"
        << "ar" << QStringList {arabic(2), arabic(7), arabic(12)}
        << QStringLiteral("3 اختبارات موقوتة. أفضل نتيجة: 31 إجابة صحيحة، يوم %1.").arg(arabic(7));
    QTest::newRow("Arabic texts on an Egyptian desktop")
        << "ar_EG"
        << "ar" << QStringList {arabic(2), arabic(7), arabic(12)}
        << QStringLiteral("3 اختبارات موقوتة. أفضل نتيجة: 31 إجابة صحيحة، يوم %1.").arg(arabic(7));
    QTest::newRow("English texts on a German desktop")
        << "de_DE"
        << "en" << QStringList {"6/2/25", "6/7/25", "6/12/25"}
        << "3 timed tests. The high score: 31 right on 6/7/25.";
}

// The chart's axis and its description write the dates in the language of
// the texts, with Western digits, whatever the desktop's locale is: the
// desktop's own formats stand in for the texts' only in an Arabic window
// on an Arabic desktop, for its months' names.
void ProgressTest::chartDatesInTheTextsLanguage()
{
    QFETCH(QString, desktop);
    QFETCH(QString, texts);
    QFETCH(QStringList, axis);
    QFETCH(QString, description);
    // The desktop's locale where Qt takes it for QLocale() too.
    const auto restore = qScopeGuard([] {
        QLocale::setDefault(QLocale::system());
        platform::loadTranslations(QLocale(QLocale::English));
    });
    QLocale::setDefault(QLocale(desktop));
    const QLocale desktopLocale(desktop);
    QCOMPARE(platform::loadTranslations(desktopLocale.language() == QLocale::Arabic ? desktopLocale
                                                                                    : QLocale(texts)),
             texts);
    QVERIFY(start(*m_window, *m_fakes));
    Kept kept(*m_window);
    for (const auto &[right, day, high] : {std::tuple {20, 3, true}, {31, 7, true}, {28, 11, false}})
        kept.history.recordTimedTest(
            {tiger, right, 2, right + 2, QDateTime(QDate(2025, 6, day), QTime(10, 0)), high});
    frmProgress *window = kept.open();
    QVERIFY(window);
    auto *view = window->findChild<QChartView *>(QStringLiteral("chtTimedTests"));
    QVERIFY(view);
    QCOMPARE(view->accessibleDescription(), description);
    const QList<QAbstractAxis *> dates = view->chart()->axes(Qt::Horizontal);
    QCOMPARE(dates.size(), 1);
    auto *labelled = qobject_cast<QCategoryAxis *>(dates[0]);
    QVERIFY(labelled);
    QCOMPARE(labelled->categoriesLabels(), axis);
    // What the chart draws, the counts' axis too: Western digits only.
    static const QRegularExpression otherDigits(QStringLiteral("[\u0660-\u0669\u06F0-\u06F9]"));
    QStringList drawn;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            drawn.clear();
            for (QGraphicsItem *item : view->scene()->items()) {
                if (auto *text = dynamic_cast<QGraphicsTextItem *>(item))
                    drawn << text->toPlainText();
            }
            return drawn.contains(axis.first()) && drawn.contains(QStringLiteral("0"));
        }(),
        5000);
    for (const QString &text : std::as_const(drawn))
        QVERIFY2(!otherDigits.match(text).hasMatch(), qPrintable(text));
}

void ProgressTest::noTimedTests()
{
    QVERIFY(start(*m_window, *m_fakes));
    Kept kept(*m_window);
    // An answer without a timed test makes sure that the note depends on the tests and not on the
    // history being empty.
    kept.answer(tiger, 7, 8, {true, 1000, 0}, m_fakes->dates.date);
    frmProgress *window = kept.open();
    QVERIFY(window);
    QVERIFY(!window->findChild<QChartView *>());
    auto *none = window->findChild<QLabel *>(QStringLiteral("lblNoTests"));
    QVERIFY(none->isVisible());
    QCOMPARE(none->text(), QStringLiteral("No timed tests yet: each timed test will show here."));
}

void ProgressTest::csvFields_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("field");
    QTest::newRow("plain") << "Tiger" << QByteArray("Tiger");
    // The field is UTF-8: the ë takes two bytes and the Chinese character three. Letters outside
    // ASCII are no reason for quotes.
    QTest::newRow("not Latin-1") << "Zoë 李" << QByteArray("Zo\xC3\xAB \xE6\x9D\x8E");
    QTest::newRow("comma") << "Ann, Bob" << QByteArray("\"Ann, Bob\"");
    // Each quote in the text is doubled and the field is wrapped in quotes, so it ends in three:
    // two for the text's last quote and one that closes the field.
    QTest::newRow("double quote") << "say \"hi\"" << QByteArray("\"say \"\"hi\"\"\"");
    // A line feed alone already needs quotes, although records end in CR LF.
    QTest::newRow("line break") << "a\nb" << QByteArray("\"a\nb\"");
    QTest::newRow("slash") << "Ann/Bob" << QByteArray("Ann/Bob");
}

void ProgressTest::csvFields()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, field);
    QCOMPARE(progress::csvField(text), field);
    // And back again, as a spreadsheet reads it.
    QCOMPARE(parseCsv(progress::csvField(text) + "\r\n"), QList<QStringList> {QStringList {text}});
}

void ProgressTest::csvReadBack()
{
    const QString name = QStringLiteral("Ann, Bob");
    QVERIFY(start(*m_window, *m_fakes, {7, 8}, name));
    Kept kept(*m_window);
    kept.answer(name, 12, 11, {true, 2345, 1}, m_fakes->dates.date);
    // And one from the window, not yet written when the file is asked for.
    m_fakes->random.queueFactors({3, 4});
    answer(*m_window, QStringLiteral("57"));
    frmProgress *window = kept.open();
    QVERIFY(window);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("answers.csv"));
    QString suggested;
    window->chooseCsvFile = [&](QWidget *, const QString &name) {
        suggested = name;
        return file;
    };
    window->findChild<QPushButton *>(QStringLiteral("cmdSaveCsv"))->click();
    QTRY_VERIFY(QFile::exists(file));
    QVERIFY2(!suggested.contains(u'/')
                 || QFileInfo(suggested).fileName() == QStringLiteral("Ann, Bob answers.csv"),
             qPrintable(suggested));
    QFile csv(file);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QByteArray bytes = csv.readAll();
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    QVERIFY(bytes.endsWith("\r\n"));
    const QList<QStringList> records = parseCsv(bytes);
    QCOMPARE(records.size(), 3);
    QCOMPARE(records[0],
             (QStringList {"date and time", "player", "first factor", "second factor", "answer", "right",
                           "milliseconds", "source", "timed", "UTC time"}));
    const QDate yesterday = m_fakes->dates.date.addDays(-1);
    QCOMPARE(records[1].mid(0, 9),
             (QStringList {yesterday.toString(Qt::ISODate) + QStringLiteral("T16:00:00"), name, "12", "11",
                           "132", "1", "2345", records[1][7], "0"}));
    // The instant, in UTC with its milliseconds (the test's answer came
    // 1 ms after 16:00).
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.001Z$"))
                 .match(records[1][9])
                 .hasMatch(),
             qPrintable(records[1][9]));
    QCOMPARE(QDateTime::fromString(records[1][9], Qt::ISODateWithMs),
             QDateTime(yesterday, QTime(16, 0, 0, 1)));
    QCOMPARE(records[2].mid(1, 6), (QStringList {name, "7", "8", "57", "0", records[2][6]}));
    QCOMPARE(records[2][0],
             QDateTime(m_fakes->dates.date, m_fakes->dates.time).toString(Qt::ISODate).left(19));
    QCOMPARE(records[2][7], QStringLiteral("random"));
    QCOMPARE(records[2][8], QStringLiteral("0"));
    // Only the main window's own box (its tip after a wrong answer), no
    // failure.
    for (const RecordingMessages::Box &box : std::as_const(m_fakes->messages.boxes))
        QVERIFY2(!box.text.contains(QStringLiteral("saved")), qPrintable(box.text));
}

void ProgressTest::clearHistory_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("confirmed") << true;
    QTest::newRow("refused") << false;
}

void ProgressTest::clearHistory()
{
    QFETCH(bool, yes);
    QVERIFY(start(*m_window, *m_fakes));
    Kept kept(*m_window);
    kept.answer(tiger, 7, 8, {false, 1000, 0}, m_fakes->dates.date);
    kept.answer(QStringLiteral("tiger"), 7, 8, {false, 1000, 0}, m_fakes->dates.date);
    kept.history.recordTimedTest({tiger, 30, 2, 32, QDateTime(m_fakes->dates.date, QTime(9, 0)), true});
    frmProgress *window = kept.open();
    QVERIFY(window);
    QVERIFY(window->findChild<QChartView *>());
    m_fakes->messages.answerYes = yes;
    window->findChild<QPushButton *>(QStringLiteral("cmdClear"))->click();
    QCOMPARE(m_fakes->messages.boxes.size(), 1);
    QCOMPARE(m_fakes->messages.boxes[0].text,
             QStringLiteral(
                 "Remove every answer and timed test of Tiger from the history? The high scores stay."));
    if (yes) {
        QTRY_COMPARE(cellName(window, 7, 8), QStringLiteral("7 X 8, not yet asked"));
        QTRY_VERIFY(!window->findChild<QChartView *>());
    } else {
        QTest::qWait(0);
        QVERIFY(window->isLoaded());
        QCOMPARE(cellName(window, 7, 8), QStringLiteral("7 X 8, needs practice"));
    }
    // The file agrees; another player's answers stay.
    bool read = false;
    int tigers = -1, others = -1;
    kept.history.readAnswers(tiger, window,
                             [&](const auto &answers) { tigers = answers ? int(answers->size()) : -1; });
    kept.history.readAnswers(QStringLiteral("tiger"), window, [&](const auto &answers) {
        others = answers ? int(answers->size()) : -1;
        read = true;
    });
    QTRY_VERIFY(read);
    QCOMPARE(tigers, yes ? 0 : 1);
    QCOMPARE(others, 1);
    QCOMPARE(m_fakes->messages.boxes.size(), 1);
}

void ProgressTest::emptyHistory()
{
    QVERIFY(start(*m_window, *m_fakes));
    Kept kept(*m_window);
    frmProgress *window = kept.open();
    QVERIFY(window);
    for (int first = 1; first <= 12; ++first) {
        for (int second = 1; second <= 12; ++second)
            QVERIFY(cellName(window, first, second)
                        .startsWith(QStringLiteral("%1 X %2, not yet asked").arg(first).arg(second)));
    }
    auto *note = window->findChild<QLabel *>(QStringLiteral("lblNote"));
    QVERIFY(note->isVisible());
    QCOMPARE(note->text(),
             QStringLiteral("No answers yet: every fact is not yet asked, and practice fills the grid."));
    QVERIFY(factsGrid(window)->isVisible());
}

void ProgressTest::unreadableHistory()
{
    // A folder where the history file should be: SQLite cannot open it.
    QVERIFY(QDir().mkpath(m_store->historyFile()));
    QVERIFY(start(*m_window, *m_fakes));
    Kept kept(*m_window);
    frmProgress *window = kept.open();
    QVERIFY(window);
    QVERIFY(!factsGrid(window)->isVisible());
    auto *note = window->findChild<QLabel *>(QStringLiteral("lblNote"));
    QVERIFY(note->isVisible());
    QCOMPARE(note->text(),
             QStringLiteral("The history of answers cannot be read, so there is nothing to show. "
                            "The practice goes on without it."));
    QVERIFY(!window->findChild<QPushButton *>(QStringLiteral("cmdClear"))->isEnabled());
    // Answers still come; the window stays as it is.
    answerRight(*m_window);
    QVERIFY(!factsGrid(window)->isVisible());
}

// In Arabic, whose texts run right to left, each fact still reads first
// factor first: row 3, column 4 is "3 × 4" in logical order, isolated left
// to right, in what a screen reader reads and in the tooltip.
void ProgressTest::factsReadLeftToRightInArabic()
{
    const auto english = qScopeGuard([] { platform::loadTranslations(QLocale(QLocale::English)); });
    QCOMPARE(platform::loadTranslations(QLocale(QStringLiteral("ar"))), QStringLiteral("ar"));
    QVERIFY(start(*m_window, *m_fakes));
    Kept kept(*m_window);
    kept.answer(tiger, 3, 4, {false, 2000, 0}, m_fakes->dates.date);
    frmProgress *window = kept.open();
    QVERIFY(window);
    QCOMPARE(window->layoutDirection(), Qt::RightToLeft);
    const QString fact = QChar(0x2066) + QStringLiteral("3 × 4") + QChar(0x2069);
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(factsGrid(window));
    QVERIFY(table && table->tableInterface());
    QCOMPARE(table->tableInterface()->cellAt(2, 3)->text(QAccessible::Name),
             fact + QStringLiteral("، تحتاج تدريبًا"));
    QCOMPARE(table->tableInterface()->cellAt(3, 2)->text(QAccessible::Name),
             QChar(0x2066) + QStringLiteral("4 × 3") + QChar(0x2069) + QStringLiteral("، لم تُسأل بعد"));
    const QString tip = shown(window, 3, 4, Qt::ToolTipRole);
    QVERIFY2(tip.startsWith(fact), qPrintable(tip));
    QVERIFY2(shown(window, 4, 3, Qt::ToolTipRole).startsWith(QChar(0x2066) + QStringLiteral("4 × 3")),
             qPrintable(shown(window, 4, 3, Qt::ToolTipRole)));
    // The key stands on the left of the grid, the row headers on its right.
    const QWidget *key = window->findChild<QWidget *>(QStringLiteral("fraLegend"));
    QVERIFY(key->geometry().right() < factsGrid(window)->geometry().left());
    QVERIFY(factsGrid(window)->verticalHeader()->geometry().left()
            > factsGrid(window)->viewport()->geometry().right());
}

// The summary is read, not edited: no text cursor, no selection, no stop
// for the Tab key; a screen reader finds it as a label, and hears it as the
// grid's description too.
void ProgressTest::theSummaryIsAPlainLabel()
{
    QVERIFY(start(*m_window, *m_fakes));
    Kept kept(*m_window);
    kept.answer(tiger, 7, 8, {true, 2000, 0}, m_fakes->dates.date);
    frmProgress *window = kept.open();
    QVERIFY(window);
    auto *summary = window->findChild<QLabel *>(QStringLiteral("lblSummary"));
    QCOMPARE(summary->textInteractionFlags(), Qt::NoTextInteraction);
    QCOMPARE(summary->focusPolicy(), Qt::NoFocus);
    QVERIFY(summary->cursor().shape() != Qt::IBeamCursor);
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(summary);
    QVERIFY(read);
    QCOMPARE(read->role(), QAccessible::StaticText);
    QVERIFY(read->text(QAccessible::Name).startsWith(QStringLiteral("Facts known: 0 of 1 asked.")));
    QCOMPARE(factsGrid(window)->accessibleDescription(), summary->text());
    QVERIFY(!summary->hasSelectedText());
}

void ProgressTest::theSchoolsLineSaysWhyNot_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("serviceFile");
    // A home without a school's server: no service file of the account's.
    QTest::newRow("no service file") << QStringLiteral("en") << false;
    // A service file without the service: the line says so, in every
    // language, and holds its whole text.
    for (const QString &language : QStringList {"en"} + platform::translatedLanguages())
        QTest::newRow(qPrintable(QStringLiteral("no such service, ") + language)) << language << true;
}

void ProgressTest::theSchoolsLineSaysWhyNot()
{
    QFETCH(QString, language);
    QFETCH(bool, serviceFile);
    const auto english = qScopeGuard([] { platform::loadTranslations(QLocale(QLocale::English)); });
    QCOMPARE(platform::loadTranslations(QLocale(language)), language);
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    const auto restore = qScopeGuard([oldHome] {
        qputenv("HOME", oldHome);
        qunsetenv("PGSERVICEFILE");
    });
    qputenv("HOME", home.path().toLocal8Bit());
    if (serviceFile) {
        const QString file = home.filePath(QStringLiteral("services.conf"));
        QFile services(file);
        QVERIFY(services.open(QIODevice::WriteOnly));
        services.write("[another]\nhost=localhost\n");
        services.close();
        qputenv("PGSERVICEFILE", file.toLocal8Bit());
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("school's server is no such service")));
    } else {
        qunsetenv("PGSERVICEFILE");
    }
    QVERIFY(start(*m_window, *m_fakes));
    Kept kept(*m_window);
    frmProgress *window = kept.open();
    QVERIFY(window);
    auto *line = window->findChild<QLabel *>(QStringLiteral("lblSchool"));
    QVERIFY(line);
    QTRY_COMPARE(m_window->history().schoolStatus(), school::Status::NoService);
    QCOMPARE(line->isVisibleTo(window), serviceFile);
    if (serviceFile) {
        if (language == QLatin1String("en"))
            QCOMPARE(line->text(),
                     QStringLiteral("Your answers do not reach the school's server: this computer "
                                    "knows no school's server by the name kelvaro."));
        else
            QVERIFY2(!line->text().contains(QStringLiteral("Your answers")), "not translated");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QRect room = line->contentsRect();
        const QRect needed = QFontMetrics(line->font()).boundingRect(room, Qt::TextWordWrap, line->text());
        QVERIFY2(needed.width() <= room.width() && needed.height() <= room.height(),
                 qPrintable(line->text()));
    }
    // Never a box for the child.
    QVERIFY(m_fakes->messages.boxes.isEmpty());
}

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(ProgressTest)
#include "tst_progress.moc"
