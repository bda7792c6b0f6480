// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's Class window, offscreen, against a real PostgreSQL 15: a
// cluster of this suite's own (tests/school/cluster.sh, a CTest fixture),
// read as the teacher's role through the service "kelvaro", with a headless
// pupil (school_writer) answering from another process, the sheets saved
// as a PDF and read back with pdftotext, and the print dialog behind its
// seam.
#include "class_window/class_sheet.h"
#include "class_window/frmClass.h"
#include "class_window/printing.h"
#include "class_window/timed_chart.h"
#include "grid/facts_grid.h"
#include "grid/palette.h"
#include "platform/date_source.h"
#include "platform/translations.h"
#include "school/class_feed.h"
#include "school_cluster.h"
#include "test_support.h"

#include <QAccessible>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <optional>

using class_window::frmClass;
using school::ClassFeed;
using testing::admin;
using testing::clusterFolder;
using testing::exec;
using testing::LocalStandingDate;
using testing::serviceFile;
using testing::useService;

namespace {

// The print seam answered as a teacher would: the printer prints into
// `printed` (a PDF, so that the test reads it), Save as PDF saves to
// `saved`; each asked is counted.
class RecordingPrinting final : public class_window::Printing
{
public:
    // Stands in for the print dialog: the printer is turned to PDF output into `printed`, so a
    // print can be read back like a saved file. With `printed` left empty it answers false, yet
    // the asking is still counted.
    bool choosePrinter(QWidget *, QPrinter &printer) override
    {
        ++printersChosen;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        return !printed.isEmpty();
    }
    // Keeps the suggested file name for the test to check and hands back `saved` without opening a
    // dialog. A test sets `saved` before it clicks the button.
    QString choosePdfFile(QWidget *, const QString &suggested) override
    {
        suggestions.append(suggested);
        return saved;
    }
    QString printed;
    QString saved;
    int printersChosen = 0;
    QStringList suggestions;
};

// Durations in milliseconds, the unit of the `atMs` arguments. As qint64 they keep sums with an
// epoch time in 64 bits: a day is 86,400,000.
constexpr qint64 minute = 60'000;
constexpr qint64 hour = 60 * minute;
constexpr qint64 day = 24 * hour;

// The class goes in first, because its generated id, handed back by RETURNING, is what the
// teacher's row and later addMember() refer to.
qint32 addClass(const QString &name, const QString &teacher)
{
    const qint32 id = exec("INSERT INTO kelvaro.classes (name) VALUES (?) RETURNING id", {name}).toInt();
    exec("INSERT INTO kelvaro.class_teachers VALUES (?, ?)", {id, teacher});
    return id;
}

// The pupils of this suite share the role pupil_a, so it is the name that tells them apart. No row
// in kelvaro.pupils is needed first: Cleo is a member without one.
void addMember(qint32 classId, const QString &name)
{
    exec("INSERT INTO kelvaro.class_members VALUES (?, 'pupil_a', ?)", {classId, name});
}

void addPupil(const QString &name)
{
    exec("INSERT INTO kelvaro.pupils (role, name) VALUES ('pupil_a', ?)", {name});
}

// The given answer is derived from `right`: the product, or the product plus one, so a missed 9 x
// 9 is stored as 82. Dividing by 1000.0 rather than 1000 keeps the milliseconds, which a bigint
// division would cut off.
void addAnswer(const QString &name, int first, int second, bool right, qint64 atMs)
{
    exec("INSERT INTO kelvaro.answers (uuid, role, name, first, second, given, is_right, milliseconds, "
         "source, answered_at, utc_offset) VALUES (gen_random_uuid(), 'pupil_a', ?, ?, ?, ?, ?, 3000, "
         "'practice', to_timestamp(CAST(? AS bigint) / 1000.0), 0)",
         {name, first, second, right ? first * second : first * second + 1, right, atMs});
}

// Writes a verdict directly, independent of the answers in the table. The two values vary
// separately, so a test can have a fact that is still within its time but was right on one day
// only, or one right on two days whose time has run out.
void addVerdict(const QString &name, int first, int second, qint64 knownUntilMs, bool twoDays)
{
    exec("INSERT INTO kelvaro.verdicts (role, name, first, second, known_until, right_on_two_days) "
         "VALUES ('pupil_a', ?, ?, ?, to_timestamp(CAST(? AS bigint) / 1000.0), ?)",
         {name, first, second, knownUntilMs, twoDays});
}

void addTimedTest(const QString &name, int right, int wrong, qint64 atMs)
{
    exec("INSERT INTO kelvaro.timed_tests (uuid, role, name, right_count, wrong_count, ended_at, utc_offset) "
         "VALUES (gen_random_uuid(), 'pupil_a', ?, ?, ?, to_timestamp(CAST(? AS bigint) / 1000.0), 0)",
         {name, right, wrong, atMs});
}

// Runs the headless pupil: `answers` answers of `name` as pupil_a, one a
// batch, until they are all on the server.
bool runWriter(const QString &name, int answers)
{
    QProcess writer;
    // The child starts from this process's environment and only its service file is replaced.
    // Setting the variable here with qputenv instead would turn the teacher's window under test
    // into the pupil's role.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PGSERVICEFILE", serviceFile("pupil_a"));
    writer.setProcessEnvironment(env);
    writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    writer.start(QString::fromLocal8Bit(qgetenv("KELVARO_SCHOOL_WRITER")),
                 {"--name", name, "--answers", QString::number(answers), "--batch", "1", "--attempts", "20"});
    // The exit status is asked before the exit code, since the code means nothing after a crash. A
    // writer that can't start, or runs past a minute, also gives false.
    return writer.waitForFinished(60000) && writer.exitStatus() == QProcess::NormalExit
        && writer.exitCode() == 0;
}

// The text of a PDF as pdftotext reads it, pages split by form feeds.
QString pdfText(const QString &path)
{
    QProcess pdftotext;
    // With -layout a label and its value stay on one line, as on the page, and "-" sends the text
    // to standard output instead of a file.
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    // A failure comes back as text, not as an empty string, so the caller's check on the words or
    // pages fails with the reason in its message.
    if (!pdftotext.waitForFinished(60000) || pdftotext.exitCode() != 0)
        return QStringLiteral("pdftotext failed: ")
            + QString::fromLocal8Bit(pdftotext.readAllStandardError());
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// How often a widget was shown.
class ShowCounter final : public QObject
{
public:
    // The widget becomes the parent, so the counter lives as long as the widget and the test
    // needn't delete it. Shows before the construction aren't counted, so it has to be made before
    // open().
    explicit ShowCounter(QWidget *widget)
        : QObject(widget)
    {
        widget->installEventFilter(this);
    }
    int shown = 0;

protected:
    // Only looks on: the base class answers false, so the Show event still reaches the widget. A
    // window shown and hidden again between two checks is counted all the same.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            ++shown;
        return QObject::eventFilter(watched, event);
    }
};

// The window as the program makes it, opened and reading.
struct Window
{
    // The signal spies are attached before open(), so that nothing the feed reports from the
    // opening on is missed; tests rely on it when they expect exactly one class read. `beforeOpen`
    // gets the finished object but runs before open(), the one moment to hook in before the window
    // can show.
    explicit Window(const QDateTime &now, const std::function<void(Window &)> &beforeOpen = {})
        : dates(now)
        , window(dates, messages, printing)
        , classRead(&window.feed(), &ClassFeed::classRead)
        , pupilRead(&window.feed(), &ClassFeed::pupilRead)
        , ended(&window, &frmClass::ended)
    {
        if (beforeOpen)
            beforeOpen(*this);
        window.open();
    }
    // Finds a control by its object name and type. It gives null if either is wrong, and the
    // callers use the result unchecked, so a renamed control must be renamed in the tests too.
    template<typename T>
    T *child(const char *name)
    {
        return window.findChild<T *>(QString::fromLatin1(name));
    }
    grid::FactsGrid *grid() { return child<grid::FactsGrid>("grdPupils"); }
    // Reads the names from the row headers in the order the grid has now, so a comparison checks
    // the sorting as well as who is there.
    QStringList rows()
    {
        QStringList names;
        for (int row = 0; row < grid()->rows(); ++row)
            names.append(grid()->model()->headerData(row, Qt::Vertical).toString());
        return names;
    }
    // The row is looked up by the name in column 0, so the answer doesn't depend on the table's
    // order. A pupil without a row gives "(no row)", which differs from the empty text of a
    // missing cell. In this suite's checks column 2 holds the week's answers and column 3 the
    // latest timed test.
    QString weekCell(const QString &pupil, int column)
    {
        auto *table = child<QTableWidget>("tblWeek");
        for (int row = 0; row < table->rowCount(); ++row)
            if (table->item(row, 0) && table->item(row, 0)->text() == pupil)
                return table->item(row, column) ? table->item(row, column)->text() : QString();
        return QStringLiteral("(no row)");
    }
    QString message() { return child<QLabel>("lblMessage")->text(); }
    QString status() { return child<QLabel>("lblStatus")->text(); }

    // The order of these members matters, because C++ constructs them as declared and destroys
    // them in reverse. The date, the message boxes and the printing must exist before the window
    // that is given them and outlive it, and the spies need the window's feed.
    LocalStandingDate dates;
    testing::RecordingMessages messages;
    RecordingPrinting printing;
    frmClass window;
    QSignalSpy classRead;
    QSignalSpy pupilRead;
    QSignalSpy ended;
};

} // namespace

// Qt Test runs the private slots in the order declared here, each once for every row of its _data
// slot. They share one cluster, and what a test writes stays: the answers runWriter() adds remain
// for the tests after it. Exact counts therefore belong before those tests, or must be compared
// with a count read beforehand.
class tst_class_window : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void teacherSeesOnlyTheirClasses();
    void cellsSayWhoAndWhat_data();
    void cellsSayWhoAndWhat();
    void arrowKeysMoveThroughTheCells();
    void sortedByNeedsHelp();
    void anAnswerShowsWithoutReadingTheClass();
    void sheetsReadBack_data();
    void sheetsReadBack();
    void timedChartRunsAsTheLanguage_data();
    void timedChartRunsAsTheLanguage();
    void parentsPageRunsAsTheLanguage_data();
    void parentsPageRunsAsTheLanguage();
    void noService();
    void unreachableServerShowsTheWindowAtOnce();
    void noClassTaught();
    void classWithoutPupils();
    void schemaStep_data();
    void schemaStep();
    void serverGoesAwayAndComesBack();
    void arabicWindowWritesWesternDigits();

private:
    // The one moment that both the seeded rows and the windows' date are based on. It stands
    // still, so "a minute ago" stays a minute ago however long the suite runs.
    QDateTime m_now;
};

void tst_class_window::initTestCase()
{
    // A failed check in initTestCase() makes Qt Test skip the test functions, so a missing cluster
    // is reported once and not as a timeout in each.
    QVERIFY2(!clusterFolder().isEmpty(), "the cluster fixture did not start");
    QVERIFY2(admin().isOpen(), "the superuser cannot connect");
    // The window's date stands at the start of the suite, to the second;
    // the headless pupil answers after it, at the wall clock's time.
    // Its answers are of the last minutes: a suite that starts just after
    // midnight, perhaps on the week's first day, stands a quarter of an
    // hour later, so that they all fall in its day and its week.
    m_now = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch(), Qt::UTC);
    // For example, a start at 00:02 becomes 00:17. Ben's oldest misses, five minutes earlier, then
    // fall at 00:12 and not at 23:57 of the day before.
    if (m_now.toLocalTime().time() < QTime(0, 15))
        m_now = m_now.addSecs(15 * 60);
    const qint64 nowMs = m_now.toMSecsSinceEpoch();
    const qint32 own = addClass("4B", "teacher_t");
    const qint32 other = addClass("4C", "teacher_z");
    // The same teacher's second class, deliberately without members, for the test of a class
    // without pupils.
    addClass("Empty", "teacher_t");
    // Cleo is left out here and gets only her membership below, so the window has to list a member
    // who has no row in kelvaro.pupils.
    for (const char *name : {"Ann", "Ben", "Stranger"})
        addPupil(name);
    addMember(own, "Ann");
    addMember(own, "Ben");
    addMember(own, "Cleo"); // her Kelvaro never called
    addMember(other, "Stranger");
    // Ann knows 7 x 8 (right two minutes ago); 7 x 9 was right on one day
    // only; 7 x 3 faded an hour ago; she missed 9 x 9 a minute ago.
    addVerdict("Ann", 7, 8, nowMs + day, true);
    addVerdict("Ann", 7, 9, nowMs + day, false);
    addVerdict("Ann", 7, 3, nowMs - hour, true);
    addAnswer("Ann", 7, 8, true, nowMs - 2 * minute);
    addAnswer("Ann", 9, 9, false, nowMs - minute);
    // Her timed tests over three days: only the last is at least 90
    // percent right, so it is both her best and her latest.
    addTimedTest("Ann", 20, 5, nowMs - 3 * day);
    // 24 of 27 is 88.9 percent, just short of 90, and the 20 of 25 before it is 80. The 27 of 29
    // that follows is 93.1 percent.
    addTimedTest("Ann", 24, 3, nowMs - 2 * day);
    addTimedTest("Ann", 27, 2, nowMs - day);
    // Ben missed 6 x 7 three times in the last five minutes.
    for (int i = 0; i < 3; ++i)
        addAnswer("Ben", 6, 7, false, nowMs - 5 * minute + i * 1000);
    // A miss in the other teacher's class, as recent as Ann's. If the read weren't limited to the
    // teacher's own classes, 2 x 2 would turn up among the missed facts.
    addAnswer("Stranger", 2, 2, false, nowMs - minute);
}

// Runs after each test, also after one that failed. Some tests point these variables at a
// temporary folder that is gone by now, and the next must not start with them.
void tst_class_window::cleanup()
{
    qunsetenv("PGSERVICEFILE");
    qunsetenv("PGSYSCONFDIR");
}

void tst_class_window::teacherSeesOnlyTheirClasses()
{
    useService("teacher");
    Window w(m_now);
    auto *classes = w.child<QComboBox>("cboClass");
    // The feed answers through the event loop, so the test has to wait. The QTRY macros keep
    // processing events until the value fits or 20 seconds have passed.
    QTRY_COMPARE_WITH_TIMEOUT(classes->count(), 2, 20000);
    QCOMPARE(classes->itemText(0), "4B");
    QCOMPARE(classes->itemText(1), "Empty");
    QTRY_COMPARE_WITH_TIMEOUT(w.rows(), QStringList({"Ann", "Ben", "Cleo"}), 20000);
    QCOMPARE(w.weekCell("Stranger", 0), "(no row)");
    QCOMPARE(w.weekCell("Ann", 2), "2");
    QCOMPARE(w.weekCell("Ben", 2), "3");
    QCOMPARE(w.weekCell("Cleo", 2), "0");
    // The latest timed test was a day ago, which on the week's first day lies in the week before.
    // It is expected here all the same, unlike the answers in column 2, which are the week's own.
    QCOMPARE(w.weekCell("Ann", 3), "27 right, 2 wrong");
    QCOMPARE(w.window.windowTitle(), "Kelvaro Class: 4B");
    QVERIFY(w.messages.boxes.isEmpty());
    QVERIFY(w.message().isEmpty());
}

void tst_class_window::cellsSayWhoAndWhat_data()
{
    QTest::addColumn<bool>("facts");
    QTest::addColumn<QString>("pupil");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("name");
    // Tables from 2 to 12: the 7s are the sixth column.
    QTest::newRow("Ann's 7s") << false << "Ann" << 5 << "Ann, the 7s, 1 of 11 known";
    // A column is its table less 2, so the 2s are column 0 and the 12s column 10. Of Ann's 7s only
    // 7 x 8 counts as known: 7 x 9 was right on one day only and 7 x 3 has run out, hence 1 of 11.
    QTest::newRow("Cleo's 2s") << false << "Cleo" << 0 << "Cleo, the 2s, 0 of 11 known";
    QTest::newRow("Ben's 12s") << false << "Ben" << 10 << "Ben, the 12s, 0 of 11 known";
    // Facts 2 x 2 to 12 x 12, eleven a row: first - 2 rows of 11, then second - 2.
    QTest::newRow("known") << true << "Ann" << 5 * 11 + 6 << "Ann, 7 X 8, known";
    // Column 5 * 11 + 7 is 62. Going back, 62 / 11 is 5 and the remainder 7, and adding 2 to each
    // gives 7 x 9.
    QTest::newRow("one day") << true << "Ann" << 5 * 11 + 7 << "Ann, 7 X 9, learning";
    QTest::newRow("faded") << true << "Ann" << 5 * 11 + 1 << "Ann, 7 X 3, needs practice";
    // Here there is no verdict at all, only a wrong answer, and that alone makes the fact one that
    // needs practice. Without an answer, as in the next row, it is not yet asked.
    QTest::newRow("missed now") << true << "Ann" << 7 * 11 + 7 << "Ann, 9 X 9, needs practice";
    QTest::newRow("never asked") << true << "Cleo" << 0 << "Cleo, 2 X 2, not yet asked";
}

void tst_class_window::cellsSayWhoAndWhat()
{
    QFETCH(bool, facts);
    QFETCH(QString, pupil);
    QFETCH(int, column);
    QFETCH(QString, name);
    useService("teacher");
    Window w(m_now);
    QTRY_COMPARE_WITH_TIMEOUT(w.rows().size(), 3, 20000);
    if (facts)
        w.child<QRadioButton>("optFacts")->click();
    // One column for each of the 11 tables, or for each of the 11 x 11 facts. It is checked right
    // after the click, so the change of view must not wait for the server.
    QCOMPARE(w.grid()->columns(), facts ? 121 : 11);
    // indexOf() gives -1 for a name that isn't there, so the row is checked before it is used to
    // reach a cell.
    const int row = int(w.rows().indexOf(pupil));
    QVERIFY(row >= 0);
    QCOMPARE(w.grid()->cell(row, column).accessibleName, name);
    QCOMPARE(w.grid()->cell(row, column).toolTip, name);
    // What a screen reader is told: the cell's name through Qt's
    // accessibility of the table.
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(w.grid());
    QVERIFY(table && table->tableInterface());
    QAccessibleInterface *cell = table->tableInterface()->cellAt(row, column);
    QVERIFY(cell);
    QCOMPARE(cell->text(QAccessible::Name), name);
}

void tst_class_window::arrowKeysMoveThroughTheCells()
{
    useService("teacher");
    Window w(m_now);
    QTRY_COMPARE_WITH_TIMEOUT(w.rows().size(), 3, 20000);
    grid::FactsGrid *grid = w.grid();
    grid->setFocus();
    // The start is set explicitly, so the steps are known: from Ann's 2s, Right leads to Ann's 3s
    // and Down to Ben's 3s, which is the text expected at the end.
    grid->setCurrentIndex(grid->model()->index(0, 0));
    QTest::keyClick(grid, Qt::Key_Right);
    QCOMPARE(grid->currentIndex().column(), 1);
    QTest::keyClick(grid, Qt::Key_Down);
    QCOMPARE(grid->currentIndex().row(), 1);
    QCOMPARE(grid->currentIndex().data(Qt::AccessibleTextRole).toString(), "Ben, the 3s, 0 of 11 known");
}

void tst_class_window::sortedByNeedsHelp()
{
    useService("teacher");
    Window w(m_now);
    QTRY_COMPARE_WITH_TIMEOUT(w.rows(), QStringList({"Ann", "Ben", "Cleo"}), 20000);
    auto *sort = w.child<QComboBox>("cboSort");
    // Setting the index in code is enough for the sort box. The new order is compared without
    // waiting, so sorting has to work on what was already read.
    sort->setCurrentIndex(1);
    // Ben missed three in the last ten minutes, Ann one, Cleo none.
    QCOMPARE(w.rows(), QStringList({"Ben", "Ann", "Cleo"}));
    auto *needsHelp = w.child<QListWidget>("lstNeedsHelp");
    // Cleo has missed nothing, so she is in the grid but not in this list.
    QCOMPARE(needsHelp->count(), 2);
    QCOMPARE(needsHelp->item(0)->text(), "Ben: 3 missed (6 X 7)");
    QCOMPARE(needsHelp->item(1)->text(), "Ann: 1 missed (9 X 9)");
    auto *mostMissed = w.child<QListWidget>("lstMostMissed");
    // The count is checked first because item() gives null past the end of the list, and the lines
    // below use the items directly.
    QVERIFY(mostMissed->count() >= 2);
    QCOMPARE(mostMissed->item(0)->text(), "6 X 7: 3 wrong");
    QCOMPARE(mostMissed->item(1)->text(), "9 X 9: 1 wrong");
    sort->setCurrentIndex(0);
    QCOMPARE(w.rows(), QStringList({"Ann", "Ben", "Cleo"}));
}

void tst_class_window::anAnswerShowsWithoutReadingTheClass()
{
    useService("teacher");
    Window w(m_now);
    QTRY_COMPARE_WITH_TIMEOUT(w.rows().size(), 3, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(w.status().startsWith("Connected"), 20000);
    // The opening has read the class once. The same count is asked again after the answers have
    // arrived, and a second full read would make it 2.
    QCOMPARE(w.classRead.size(), 1);
    // The new count is compared with the one before, not with a fixed number, since the rows in
    // the cluster outlast the tests that wrote them.
    const int before = w.weekCell("Ben", 2).toInt();
    QVERIFY(runWriter("Ben", 2));
    QTRY_COMPARE_WITH_TIMEOUT(w.weekCell("Ben", 2).toInt(), before + 2, 20000);
    // Only Ben was read again.
    QCOMPARE(w.classRead.size(), 1);
    QVERIFY(!w.pupilRead.isEmpty());
    // The second argument of pupilRead carries the pupil's data. There may be one read or several,
    // depending on how the writer's batches arrive, so the number is left open and only the name
    // is checked. as_const keeps the loop from detaching the spy's list.
    for (const QList<QVariant> &read : std::as_const(w.pupilRead))
        QCOMPARE(read.at(1).value<school::PupilData>().name, "Ben");
    QCOMPARE(w.rows(), QStringList({"Ann", "Ben", "Cleo"}));
}

void tst_class_window::sheetsReadBack_data()
{
    QTest::addColumn<bool>("print");
    QTest::newRow("save as PDF") << false;
    QTest::newRow("print") << true;
}

void tst_class_window::sheetsReadBack()
{
    QFETCH(bool, print);
    // Asked for up front, so that a machine without the tool gets a message naming it and not a
    // puzzling count of pages.
    QVERIFY2(!QStandardPaths::findExecutable("pdftotext").isEmpty(), "pdftotext (poppler-utils) is missing");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    useService("teacher");
    Window w(m_now);
    QTRY_COMPARE_WITH_TIMEOUT(w.rows().size(), 3, 20000);
    const QString path = dir.filePath("sheets.pdf");
    (print ? w.printing.printed : w.printing.saved) = path;
    auto *button = w.child<QPushButton>(print ? "cmdPrint" : "cmdSavePdf");
    QVERIFY(button->isEnabled());
    button->click();
    // Each button must use its own question only: saving must not ask for a printer.
    QCOMPARE(w.printing.printersChosen, print ? 1 : 0);
    if (!print) {
        QCOMPARE(w.printing.suggestions.size(), 1);
        QVERIFY(w.printing.suggestions.first().endsWith("4B.pdf"));
    }
    QVERIFY(w.messages.boxes.isEmpty());
    // The file is read right after click() returns, so the sheets have to be painted and written
    // within the click.
    QVERIFY(QFileInfo(path).size() > 0);
    const QString text = pdfText(path);
    // The class sheet, then a page for each pupil.
    const QStringList pages = text.split(u'\f', Qt::SkipEmptyParts);
    // pdftotext puts a form feed after the last page too, and skipping empty parts drops that
    // tail. What remains is one class sheet and three pupils.
    QCOMPARE(pages.size(), 4);
    QVERIFY2(pages[0].contains("4B") && pages[0].contains("Week of"), qPrintable(pages[0]));
    for (const char *name : {"Ann", "Ben", "Cleo"})
        QVERIFY2(pages[0].contains(name), qPrintable(name));
    QVERIFY(!text.contains("Stranger"));
    QVERIFY2(pages[1].contains("Ann") && pages[1].contains("Practised this week: 0 min")
                 && pages[1].contains("Answers this week: 2") && pages[1].contains("27 right, 2 wrong"),
             qPrintable(pages[1]));
    QVERIFY2(pages[2].contains("Ben") && pages[2].contains("No timed test yet."), qPrintable(pages[2]));
    QVERIFY2(pages[3].contains("Cleo"), qPrintable(pages[3]));
    // Her tests over time, each under its date in the short form.
    QVERIFY2(pages[1].contains("Right answers, test by test"), qPrintable(pages[1]));
    for (int daysAgo : {3, 2, 1}) {
        // The seeded tests lie three, two and one days before m_now, so their dates are reckoned
        // from it and not written out. They are looked for on Ann's page alone, which comes right
        // after the class sheet.
        const QString date
            = QLocale(QLocale::English)
                  .toString(m_now.toLocalTime().date().addDays(-daysAgo), QLocale::ShortFormat);
        QVERIFY2(pages[1].contains(date), qPrintable(date + QStringLiteral(" in ") + pages[1]));
    }
    // Ben has no timed test, so his page must leave out the chart together with its heading.
    QVERIFY2(!pages[2].contains("Right answers, test by test"), qPrintable(pages[2]));
    // The date in the teacher's language: English here.
    QVERIFY2(
        pages[1].contains(
            QLocale(QLocale::English).toString(m_now.toLocalTime().date().addDays(-1), QLocale::LongFormat)),
        qPrintable(pages[1]));
}

void tst_class_window::timedChartRunsAsTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("English") << "en" << Qt::LeftToRight;
    QTest::newRow("Arabic") << "ar" << Qt::RightToLeft;
}

void tst_class_window::timedChartRunsAsTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(Qt::LayoutDirection, direction);
    const QLocale locale(language);
    // Two tests: 5 right, then 30 the next day.
    const qint64 first = QDateTime(QDate(2027, 3, 14), QTime(10, 0)).toMSecsSinceEpoch();
    const QList<school::TimedScore> series {{5, 1, first}, {30, 0, first + day}};
    QImage image(600, 200, QImage::Format_RGB32);
    // A new QImage has undefined pixels. The search for ink below takes anything not white as
    // painted, so the ground has to be filled first.
    image.fill(Qt::white);
    {
        // The painter lives in a block of its own, so that painting has ended before the pixels
        // are read.
        QPainter painter(&image);
        class_window::paintTimedChart(painter, QRectF(0, 0, 600, 200), 600, 1, series, locale, direction);
    }
    // The bars are found by their exact colour, the palette's for a known fact. Text and pixels
    // blended at the edges don't match and are not taken for a bar.
    const QRgb bar = grid::statePalette(grid::Shade::Known).background.rgb();
    const auto barColumns = [&](int y) {
        QList<int> xs;
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == bar)
                xs += x;
        return xs;
    };
    // High up, only the taller bar, the later test's; low down, both.
    const QList<int> tall = barColumns(45);
    const QList<int> both = barColumns(image.height() - 25);
    QVERIFY(!tall.isEmpty());
    QVERIFY(both.size() > tall.size());
    const int tallCentre = (tall.first() + tall.last()) / 2;
    // The heading starts at the language's leading edge.
    int inkFrom = image.width();
    // The limits start the wrong way round, at 600 and -1, so the first inked pixel replaces both.
    // If the strip of 16 rows stays white, inkTo is still -1 and the next check fails.
    int inkTo = -1;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != QColor(Qt::white).rgb()) {
                inkFrom = std::min(inkFrom, x);
                inkTo = std::max(inkTo, x);
            }
    QVERIFY(inkTo >= 0);
    if (direction == Qt::LeftToRight)
        QVERIFY2(inkFrom < 10 && inkTo < image.width() / 2,
                 qPrintable(QStringLiteral("%1-%2").arg(inkFrom).arg(inkTo)));
    else
        QVERIFY2(inkTo > image.width() - 10 && inkFrom > image.width() / 2,
                 qPrintable(QStringLiteral("%1-%2").arg(inkFrom).arg(inkTo)));
    if (direction == Qt::LeftToRight) {
        // From the leading edge: the earlier test first.
        QVERIFY2(tallCentre < image.width() / 2, qPrintable(QString::number(tallCentre)));
        // Low down both bars are seen, high up only the later one. A leftmost pixel further left
        // than the tall bar's therefore belongs to the earlier test; for Arabic the same holds
        // from the right.
        QVERIFY(both.first() < tall.first());
    } else {
        QVERIFY2(tallCentre > image.width() / 2, qPrintable(QString::number(tallCentre)));
        QVERIFY(both.last() > tall.last());
    }
    // The dates in the language's short form, with Western digits.
    const QString date = class_window::timedChartDate(first, locale);
    QVERIFY2(date.contains(QStringLiteral("14")), qPrintable(date));
    // isDigit() is true for the decimal digits of any script, Arabic-Indic ones included, so each
    // digit is also held to the range 0 to 9.
    for (const QChar c : date)
        QVERIFY2(!c.isDigit() || (c >= u'0' && c <= u'9'), qPrintable(date));
}

void tst_class_window::parentsPageRunsAsTheLanguage_data()
{
    // The same languages and directions as for the chart, so a row added there is tested on the
    // parent's page too.
    timedChartRunsAsTheLanguage_data();
}

// Where the words of the parent's page stand in the PDF, as pdftotext
// finds them: Arabic's page mirrored, its texts from the right edge.
void tst_class_window::parentsPageRunsAsTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(Qt::LayoutDirection, direction);
    QVERIFY2(!QStandardPaths::findExecutable("pdftotext").isEmpty(), "pdftotext (poppler-utils) is missing");
    school::ClassData data;
    data.className = QStringLiteral("4B");
    school::PupilData pupil;
    // One word in Latin letters: pdftotext reports the place of each word separately, and the
    // pattern below finds this one the same way in both languages.
    pupil.name = QStringLiteral("Annabel");
    for (int table = school::lowestTable; table <= school::highestTable; ++table)
        pupil.tables.append({table, 0, school::factsPerTable});
    data.pupils.append(pupil);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("sheets.pdf");
    {
        // The writer is destroyed at the end of the block, so the PDF is complete on disk before
        // pdftotext opens it.
        QPdfWriter pdf(path);
        QVERIFY(class_window::paintSheets(pdf, data, {0}, QLocale(language), direction));
    }
    QProcess pdftotext;
    // With -bbox the output gives each word's box in the same unit as the page's width. -f 2
    // starts at the second page, past the class sheet, so the first match for the name is on the
    // pupil's own page.
    pdftotext.start(
        QStringLiteral("pdftotext"),
        {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("2"), path, QStringLiteral("-")});
    QVERIFY(pdftotext.waitForFinished(60000) && pdftotext.exitCode() == 0);
    const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
    const QRegularExpression page(QStringLiteral("<page width=\"([0-9.]+)\""));
    const QRegularExpression name(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\"[^>]*>Annabel</word>"));
    const QRegularExpressionMatch pageMatch = page.match(html);
    const QRegularExpressionMatch nameMatch = name.match(html);
    QVERIFY2(pageMatch.hasMatch() && nameMatch.hasMatch(), qPrintable(html.left(2000)));
    // Comparing with the page's own width keeps the check free of the paper size. On a page 595
    // points wide the name has to begin before 148.75 in English, and end beyond 446.25 in Arabic.
    const double width = pageMatch.captured(1).toDouble();
    const double from = nameMatch.captured(1).toDouble();
    const double to = nameMatch.captured(2).toDouble();
    // The heading within the page's margins, at the leading edge.
    if (direction == Qt::LeftToRight)
        QVERIFY2(from < width / 4, qPrintable(QStringLiteral("%1 to %2 of %3").arg(from).arg(to).arg(width)));
    else
        QVERIFY2(to > width * 3 / 4,
                 qPrintable(QStringLiteral("%1 to %2 of %3").arg(from).arg(to).arg(width)));
}

void tst_class_window::noService()
{
    // Neither the user's file nor the system's has the service.
    QTemporaryDir etc;
    QVERIFY(etc.isValid());
    // libpq looks in the user's service file and then in the system's, whose folder this variable
    // sets. An empty folder hides a "kelvaro" service that the machine may really have.
    qputenv("PGSYSCONFDIR", etc.path().toLocal8Bit());
    qputenv("PGSERVICEFILE", serviceFile("none").toLocal8Bit());
    // Optional, so that a box that never opened leaves them empty and the comparisons at the end
    // fail, instead of passing on a default of false or 0.
    std::optional<bool> visibleAtBox;
    std::optional<int> shownAtBox;
    ShowCounter *shows = nullptr;
    Window w(m_now, [&](Window &opening) {
        // This runs inside the constructor of `w`, so it uses the parameter and not `w` itself.
        // The counter belongs to the window, and the pointer to it stays valid as long as `w`
        // does.
        shows = new ShowCounter(&opening.window);
        // Called while the message box is open, the moment at which the window must not yet have
        // been seen. Looking only after the box has closed would miss a window behind it.
        opening.messages.whileOpen = [&] {
            visibleAtBox = opening.window.isVisible();
            shownAtBox = shows->shown;
        };
    });
    // Not even for a moment before the box.
    QVERIFY(!w.window.isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(w.ended.size(), 1, 20000);
    QCOMPARE(w.messages.boxes.size(), 1);
    const QString text = w.messages.boxes.first().text;
    QVERIFY2(text.contains("“kelvaro”") && text.contains("/etc/postgresql-common/pg_service.conf"),
             qPrintable(text));
    QCOMPARE(visibleAtBox, std::optional<bool>(false));
    QCOMPARE(shownAtBox, std::optional<int>(0));
    QVERIFY(!w.window.isVisible());
    // The count covers the whole run, so it also catches a window that flashed up after the box
    // and was hidden again.
    QCOMPARE(shows->shown, 0);
}

void tst_class_window::unreachableServerShowsTheWindowAtOnce()
{
    // A service whose server does not answer: nothing listens on its port.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile service(dir.filePath("pg_service.conf"));
    QVERIFY(service.open(QIODevice::WriteOnly));
    service.write("[kelvaro]\nhost=127.0.0.1\nport=9\nconnect_timeout=2\n");
    // Closing flushes the text to disk, so libpq finds the whole service when it reads the file by
    // name.
    service.close();
    qputenv("PGSERVICEFILE", service.fileName().toLocal8Bit());
    Window w(m_now);
    // Shown before the feed has said anything.
    QVERIFY(w.window.isVisible());
    // No event has been processed since open(), so this shows that opening doesn't wait for the
    // connection. The attempt is made only while the next line waits.
    QCOMPARE(w.window.feed().status(), school::FeedStatus::NotTried);
    QTRY_VERIFY_WITH_TIMEOUT(w.status().startsWith("The school's server cannot be reached"), 20000);
    QVERIFY(w.window.isVisible());
    QVERIFY(w.messages.boxes.isEmpty());
    // Unlike a missing service, a server that is away brings no box and doesn't end the window: it
    // stays open and tells it in the status line.
    QCOMPARE(w.ended.size(), 0);
}

void tst_class_window::noClassTaught()
{
    // For this test, another teacher teaches teacher_t's classes.
    EXEC("UPDATE kelvaro.class_teachers SET teacher = 'teacher_away' WHERE teacher = 'teacher_t'");
    {
        useService("teacher");
        // The window lives in an inner block, so it is gone before the classes are given back to
        // teacher_t below and can't pick up that change.
        Window w(m_now);
        QTRY_VERIFY_WITH_TIMEOUT(w.message().startsWith("You teach no class"), 20000);
        QCOMPARE(w.child<QComboBox>("cboClass")->count(), 0);
        QCOMPARE(w.rows(), QStringList());
        QVERIFY(!w.child<QPushButton>("cmdSavePdf")->isEnabled());
        QVERIFY(w.messages.boxes.isEmpty());
        QCOMPARE(w.ended.size(), 0);
    }
    // Gives the classes back to teacher_t, because the tests that follow expect to find 4B and
    // Empty again.
    EXEC("UPDATE kelvaro.class_teachers SET teacher = 'teacher_t' WHERE teacher = 'teacher_away'");
}

void tst_class_window::classWithoutPupils()
{
    useService("teacher");
    Window w(m_now);
    QTRY_COMPARE_WITH_TIMEOUT(w.rows().size(), 3, 20000);
    auto *classes = w.child<QComboBox>("cboClass");
    classes->setCurrentIndex(1);
    // setCurrentIndex() doesn't emit activated(), which a combo box sends only when the user
    // chooses. The test emits it itself to stand for that choice.
    emit classes->activated(1);
    QTRY_COMPARE_WITH_TIMEOUT(w.message(), "This class has no pupils yet.", 20000);
    QCOMPARE(w.rows(), QStringList());
    QVERIFY(!w.child<QPushButton>("cmdPrint")->isEnabled());
    QCOMPARE(w.window.windowTitle(), "Kelvaro Class: Empty");
    // Back to the class with pupils.
    classes->setCurrentIndex(0);
    emit classes->activated(0);
    QTRY_COMPARE_WITH_TIMEOUT(w.rows().size(), 3, 20000);
    QVERIFY(w.message().isEmpty());
}

void tst_class_window::schemaStep_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("undo");
    QTest::addColumn<QString>("says");
    // Step 3 is the newest that this program expects. Without it the database counts as older, and
    // with a step 4 added as newer; `undo` brings back exactly the row that `change` took or
    // added.
    QTest::newRow("older") << "DELETE FROM kelvaro.version WHERE step = 3"
                           << "INSERT INTO kelvaro.version (step) VALUES (3)"
                           << "has older Kelvaro steps";
    QTest::newRow("newer") << "INSERT INTO kelvaro.version (step) VALUES (4)"
                           << "DELETE FROM kelvaro.version WHERE step = 4"
                           << "has newer Kelvaro steps";
}

void tst_class_window::schemaStep()
{
    QFETCH(QString, change);
    QFETCH(QString, undo);
    QFETCH(QString, says);
    EXEC(change);
    // Read after the change, so it is the state the window finds. The steps are joined in order,
    // which makes the two texts comparable; for the newer row the text ends in "3,4".
    const QString steps
        = exec("SELECT string_agg(step::text, ',' ORDER BY step) FROM kelvaro.version").toString();
    {
        useService("teacher");
        Window w(m_now);
        QTRY_VERIFY_WITH_TIMEOUT(w.message().contains(says), 20000);
        QVERIFY(w.message().contains("Nothing was read or changed."));
        QCOMPARE(w.rows(), QStringList());
        QCOMPARE(w.child<QComboBox>("cboClass")->count(), 0);
        // Proves the message that nothing was changed: the window must neither add the missing
        // step nor remove the one it doesn't know.
        QCOMPARE(exec("SELECT string_agg(step::text, ',' ORDER BY step) FROM kelvaro.version").toString(),
                 steps);
        QVERIFY(w.messages.boxes.isEmpty());
    }
    EXEC(undo);
}

void tst_class_window::serverGoesAwayAndComesBack()
{
    useService("teacher");
    Window w(m_now);
    QTRY_COMPARE_WITH_TIMEOUT(w.rows().size(), 3, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(w.status().startsWith("Connected"), 20000);
    // Row 0 is Ann, as the grid is sorted by name at the start, and column 5 is her 7s. The text
    // is kept to show later that the cell survived the loss of the server.
    const QString annBefore = w.grid()->cell(0, 5).accessibleName;
    // The restart would cut the suite's own superuser connection, so it is closed beforehand. The
    // false keeps QSqlDatabase::database() from opening it just to fetch it.
    QSqlDatabase::database("admin", false).close();

    QProcess restart;
    restart.setProcessChannelMode(QProcess::ForwardedChannels);
    restart.start(QString::fromLocal8Bit(qgetenv("KELVARO_CLUSTER_SCRIPT")),
                  {"restart-immediately", QString::fromLocal8Bit(qgetenv("KELVARO_SCHOOL_CLUSTER"))});
    // This blocks without running the event loop, so the server may already be up again when the
    // window first reports the loss. The status is therefore awaited before the return to
    // "Connected" is.
    QVERIFY(restart.waitForFinished(60000));
    QCOMPARE(restart.exitCode(), 0);

    // It says so, and keeps what it showed.
    QTRY_VERIFY_WITH_TIMEOUT(
        w.status().startsWith("The school's server cannot be reached. What you see was read at"), 20000);
    QCOMPARE(w.rows(), QStringList({"Ann", "Ben", "Cleo"}));
    QCOMPARE(w.grid()->cell(0, 5).accessibleName, annBefore);
    // It comes back by itself, and follows the class live again.
    QTRY_VERIFY_WITH_TIMEOUT(w.status().startsWith("Connected"), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(w.rows().size(), 3, 20000);
    // Read after the reconnection. One more answer then has to raise it by one, which shows that
    // new answers arrive again and not merely that the status text has changed.
    const int before = w.weekCell("Ann", 2).toInt();
    QVERIFY(runWriter("Ann", 1));
    QTRY_COMPARE_WITH_TIMEOUT(w.weekCell("Ann", 2).toInt(), before + 1, 20000);
}

// In Arabic the window's counts and dates are in the Western digits the
// child's program writes, not the Arabic-Indic ones of Qt's Arabic locale,
// and each count takes the form of its number.
void tst_class_window::arabicWindowWritesWesternDigits()
{
    QVERIFY2(!QStandardPaths::findExecutable("pdftotext").isEmpty(), "pdftotext (poppler-utils) is missing");
    // The guard puts English back even if a check fails and returns early. It is declared before
    // the window, so it runs after the window is destroyed and no open window is left between two
    // languages.
    const auto english = qScopeGuard([] { platform::loadTranslations(QLocale(QLocale::English)); });
    // The result names the language that was loaded, so a missing Arabic translation fails here
    // and not later, as a puzzling English text.
    QCOMPARE(platform::loadTranslations(QLocale(QStringLiteral("ar"))), QStringLiteral("ar"));
    useService("teacher");
    Window w(m_now);
    QCOMPARE(w.window.layoutDirection(), Qt::RightToLeft);
    QTRY_COMPARE_WITH_TIMEOUT(w.rows().size(), 3, 20000);
    // The answers of this week: a Western number, whatever the suite added before.
    QVERIFY2(QRegularExpression(QStringLiteral("^[0-9]+$")).match(w.weekCell("Ann", 2)).hasMatch(),
             qPrintable(w.weekCell("Ann", 2)));
    QCOMPARE(w.weekCell("Ann", 3), "الصحيحة 27، الخاطئة 2");
    const int ann = int(w.rows().indexOf("Ann"));
    QVERIFY(ann >= 0);
    // The same cell as "Ann, the 7s, 1 of 11 known" in the English test. Only the words and the
    // comma change with the language; the numbers keep their digits.
    QCOMPARE(w.grid()->cell(ann, 5).accessibleName, "Ann، جدول 7، المحفوظ 1 من 11");

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("sheets.pdf");
    w.printing.saved = path;
    w.child<QPushButton>("cmdSavePdf")->click();
    QVERIFY(w.messages.boxes.isEmpty());
    const QString text = pdfText(path);
    // QString::number() writes Western digits whatever the locale is, so the year is found only if
    // the sheet's date uses them too.
    QVERIFY2(text.contains("27") && text.contains(QString::number(m_now.toLocalTime().date().year())),
             qPrintable(text));
    // The two ranges are the Arabic-Indic digits and their extended forms, as used for Persian and
    // Urdu. One of them anywhere in the sheets fails the test.
    static const QRegularExpression arabicIndic(QStringLiteral("[\\x{0660}-\\x{0669}\\x{06F0}-\\x{06F9}]"));
    QVERIFY2(!text.contains(arabicIndic), qPrintable(text));
}

// Makes the QApplication that the widgets need and runs the slots. The class is declared in this
// source file and has Q_OBJECT, so the moc output has to be included after it.
QTEST_MAIN(tst_class_window)
#include "tst_class_window.moc"
