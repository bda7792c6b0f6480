// SPDX-License-Identifier: GPL-3.0-or-later
// The history as the main window keeps it, on a real SQLite file in the
// test's data folder: each answer and timed test with its fields, the
// writes at the end of a test, at commit data and on the way out, the box
// about a damaged history after login, and the box at File > Exit when the
// history could not be saved.

#include "drill/adaptive_practice.h"
#include "history/history.h"
#include "history/history_store.h"
#include "main_window/frmMain.h"
#include "platform/translations.h"
#include "progress/frmProgress.h"
#include "test_support.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>

#include <memory>

using namespace testing;

namespace {

// What the history file holds for a player, read afresh.
struct Kept
{
    // In the order the store hands them over, which the field-by-field check relies on when it
    // compares by index.
    QList<drill::AnswerEvent> answers;
    history::PlayerHistory player;
    // Tells an empty history from one that could not be read: it stays false when the opening, the
    // player's summary or the walk through the answers fails.
    bool readable = false;
};

// Reads through a store of its own, so a test sees what has reached the file and not what the
// window still holds in memory. If the file cannot be opened, the result is empty and not
// readable.
Kept keptFor(const QString &file, const QString &player = tiger)
{
    Kept kept;
    history::Store store(QStringLiteral("window test reader"));
    if (store.open(file, 5000) != history::Store::Opening::Opened)
        return kept;
    const std::optional<history::PlayerHistory> read = store.read(player);
    // The && matters: the answers are walked only once the player's summary was read. Check
    // readable before the answers, as a walk that fails part way can leave some of them in the
    // list.
    kept.readable = read && store.forEachAnswer(player, [&](const drill::AnswerEvent &answer) {
        kept.answers.append(answer);
    });
    if (read)
        kept.player = *read;
    return kept;
}

// Tiger's answers of an earlier run: 7 x 8 wrong twice, 3 x 4 right.
void writeEarlierRun(const QString &file)
{
    history::History earlier(file);
    earlier.open();
    // The flag picks the whole answer: false gives 7 x 8 with 55 typed, true gives 3 x 4 with 12.
    // Later checks count on two misses for the one and a single right answer for the other.
    for (const bool right : {false, false, true}) {
        drill::AnswerEvent answer;
        answer.first = right ? 3 : 7;
        answer.second = right ? 4 : 8;
        answer.right = right;
        answer.typed = right ? 12 : 55;
        answer.milliseconds = 1500;
        answer.when = QDateTime(QDate(2025, 6, 2), QTime(17, 0));
        earlier.record(tiger, answer);
    }
    // Callers go on to change or lock the file, so the answers have to be in it by now. A QVERIFY
    // in a helper normally returns from the helper only: the failure is recorded, but the calling
    // test carries on.
    QVERIFY(earlier.finish().whole());
}

// Another program's connection to the file, straight through Qt SQL.
class OtherProgram
{
public:
    // The connection has a name of its own and so leaves Qt's default connection alone. The name
    // is fixed, so keep only one of these objects alive at a time. A failed open shows as false
    // from run().
    explicit OtherProgram(const QString &file)
    {
        m_database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other program"));
        m_database.setDatabaseName(file);
        m_database.open();
    }
    ~OtherProgram()
    {
        m_database.close();
        // Qt expects no QSqlDatabase handle on a connection when it is removed, so the member is
        // emptied first. Removing it earlier would bring a warning that the connection is still in
        // use.
        m_database = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("other program"));
    }
    // The query is a temporary that is gone when the call returns, so no statement is left open on
    // the connection.
    bool run(const QString &statement) { return QSqlQuery(m_database).exec(statement); }

private:
    QSqlDatabase m_database;
};

// Returns null if the menu entry made no such window or it did not get on screen in time, so
// callers check the pointer before using it.
frmProgress *openProgress(frmMain &window)
{
    entry(window, "mnuProgress")->trigger();
    auto *progress = window.findChild<frmProgress *>();
    return progress && QTest::qWaitForWindowExposed(progress) ? progress : nullptr;
}

QString cellName(frmProgress *window, int first, int second)
{
    // Factors count from 1 and the model from 0: 7 x 8 is read from row 6, column 7.
    const QAbstractItemModel *cells = window->findChild<QTableView *>(QStringLiteral("grdFacts"))->model();
    return cells->index(first - 1, second - 1).data(Qt::AccessibleTextRole).toString();
}

} // namespace

// Qt Test runs the private slots as tests, except the one ending in _data, which supplies the rows
// for the test of the same name.
class HistoryWindowTest : public MainWindowTest
{
    Q_OBJECT

private slots:
    void answersAreKeptWithEachField();
    void timedTestsAreKept();
    void theFileOpensAfterTheWindowIsPainted();
    void commitDataWritesTheAnswers();
    void aDamagedHistoryIsToldOnceAfterLogin();
    void anUnsavedHistoryIsToldAtExit();
    void anUnsavedHistoryGoesToTheErrorOutputAfterASignal();
    void aNewerHistoryIsToldOnceAfterLogin_data();
    void aNewerHistoryIsToldOnceAfterLogin();
    void aBusyHistoryIsReadOnceItIsFree();
};

void HistoryWindowTest::answersAreKeptWithEachField()
{
    // A letter outside ASCII and a slash show that the name reaches the file unchanged. The last
    // check asks for the same name with a small omega, which must count as another player.
    const QString player = QStringLiteral("Ωmega/Tiger");
    QVERIFY(start(*m_window, *m_fakes, {7, 8}, player));
    m_fakes->random.queueFactors({3, 4});
    // The fake clock moves only when told to, so the time spent on an answer is exact: 1500 ms
    // here and 250 ms for the next. The later answers come with no further step and are expected
    // to have 0 ms.
    m_fakes->dates.milliseconds += 1500;
    answerRight(*m_window); // 7 x 8, after 1.5 s
    m_fakes->dates.time = QTime(16, 31, 5);
    m_fakes->dates.milliseconds += 250;
    answerWrong(*m_window); // 3 x 4
    QVERIFY(pickTable(*m_window, 5));
    answerRight(*m_window); // 5 x 2 from the table
    entry(*m_window, "mnuTry")->trigger();
    answerRight(*m_window); // 3 x 4 again, from the review list
    // The same entry that started the review list ends it, so the next answer is expected as
    // Random again and not TryAgain.
    entry(*m_window, "mnuTry")->trigger();
    clickStopwatch(*m_window);
    tick(*m_window, 3);
    // The text typed is 4.0, and what is kept is the number 4, marked right.
    answer(*m_window, QStringLiteral("4.0")); // 2 x 2 once the draws run out, timed
    // Written within the second, before the window closes.
    QTRY_COMPARE(m_window->history().outcome().answersKept, 5);
    m_window->close();

    struct Want
    {
        int first, second;
        double typed;
        bool right;
        drill::Source source;
        bool timed;
        qint64 milliseconds;
        QTime time;
    };
    // One row for each answer, in the order given. The wrong answer to 3 x 4 is kept as typed, 13.
    // From the second row on, the time is the 16:31:05 set on the fake clock.
    const QList<Want> wanted = {
        {7, 8, 56, true, drill::Source::Random, false, 1500, QTime(16, 30)},
        {3, 4, 13, false, drill::Source::Random, false, 250, QTime(16, 31, 5)},
        {5, 2, 10, true, drill::Source::PickedTable, false, 0, QTime(16, 31, 5)},
        {3, 4, 12, true, drill::Source::TryAgain, false, 0, QTime(16, 31, 5)},
        {2, 2, 4, true, drill::Source::Random, true, 0, QTime(16, 31, 5)},
    };
    const Kept kept = keptFor(m_store->historyFile(), player);
    QVERIFY(kept.readable);
    // Compared before the loop, so that kept.answers[i] stays within the list.
    QCOMPARE(kept.answers.size(), wanted.size());
    for (qsizetype i = 0; i < wanted.size(); ++i) {
        const drill::AnswerEvent &got = kept.answers[i];
        const Want &want = wanted[i];
        const QByteArray row = "answer " + QByteArray::number(i + 1);
        QVERIFY2(got.first == want.first && got.second == want.second, row);
        // Exact comparison is fine for these doubles, since small whole numbers have no rounding.
        QVERIFY2(got.typed == want.typed, row);
        QVERIFY2(got.right == want.right, row);
        QVERIFY2(got.source == want.source, row);
        QVERIFY2(got.timed == want.timed, row);
        QVERIFY2(got.milliseconds == want.milliseconds, row);
        QVERIFY2(got.when == QDateTime(m_fakes->dates.date, want.time), row);
    }
    // The summaries agree: 3 x 4 once wrong, then right.
    QCOMPARE(kept.player.facts.size(), 4);
    // Five answers make four facts, because both answers to 3 x 4 go into one summary.
    for (const history::FactSummary &fact : kept.player.facts) {
        if (fact.first == 3 && fact.second == 4) {
            QCOMPARE(fact.right, 1);
            QCOMPARE(fact.wrong, 1);
            QCOMPARE(fact.lastCount(), 2);
            // The newest answer comes first: place 0 holds the right one from the review list,
            // place 1 the earlier miss with its 250 ms.
            QVERIFY(fact.last[size_t(0)].right && !fact.last[size_t(1)].right);
            QCOMPARE(fact.last[size_t(1)].milliseconds, 250);
        }
    }
    // Nobody else's.
    QVERIFY(keptFor(m_store->historyFile(), QStringLiteral("ωmega/Tiger")).answers.isEmpty());
}

void HistoryWindowTest::timedTestsAreKept()
{
    QVERIFY(start(*m_window, *m_fakes));
    // A first test with 3 right and none wrong sets the high score; the
    // second, with 1 right and 1 wrong, does not.
    clickStopwatch(*m_window);
    for (int n = 0; n < 3; ++n)
        answerRight(*m_window);
    tick(*m_window, 60);
    // The second test must hold its own counts only: 1 right and 1 wrong, not 4 right with the
    // first test's answers added.
    entry(*m_window, "mnuReset")->trigger();
    clickStopwatch(*m_window);
    answerRight(*m_window);
    answerWrong(*m_window);
    tick(*m_window, 60);
    // The end of a test is written at once.
    QTRY_COMPARE(m_window->history().outcome().testsKept, 2);
    m_window->close();

    const Kept kept = keptFor(m_store->historyFile());
    QVERIFY(kept.readable);
    QCOMPARE(kept.player.timedTests.size(), 2);
    const history::TimedTest &first = kept.player.timedTests[0];
    QCOMPARE(first.player, tiger);
    QCOMPARE(first.right, 3);
    QCOMPARE(first.wrong, 0);
    QCOMPARE(first.total, 3);
    QVERIFY(first.highScore);
    QCOMPARE(first.when, QDateTime(m_fakes->dates.date, m_fakes->dates.time));
    const history::TimedTest &second = kept.player.timedTests[1];
    QCOMPARE(second.right, 1);
    QCOMPARE(second.wrong, 1);
    QCOMPARE(second.total, 2);
    QVERIFY(!second.highScore);
    // Equal times pass: the fake clock's time is not changed between the two tests.
    QVERIFY(second.when >= first.when);
}

void HistoryWindowTest::theFileOpensAfterTheWindowIsPainted()
{
    bool started = false;
    // Logs in without showing the main window, which lets the test look at the moment between the
    // two.
    QVERIFY(startPlayer(*m_window, tiger, started));
    QVERIFY(started);
    // Logged in, but the main window is not on screen yet.
    QCoreApplication::processEvents();
    // Work queued by the login has had its chance to run by now, so a missing file means that
    // logging in alone does not create it.
    QVERIFY(!QFileInfo::exists(m_store->historyFile()));
    m_window->show();
    QTRY_VERIFY(QFileInfo::exists(m_store->historyFile()));
}

void HistoryWindowTest::commitDataWritesTheAnswers()
{
    QVERIFY(start(*m_window, *m_fakes));
    clickStopwatch(*m_window);
    answerRight(*m_window);
    tick(*m_window, 60);
    // Goes straight into the history, past the window's own handling of a test that ends, with 1
    // right, 0 wrong and 1 in all. With the test run on the stopwatch, that makes the 2 awaited
    // below.
    m_window->history().recordTimedTest({tiger, 1, 0, 1, QDateTime::currentDateTime(), false});
    m_window->commitData([] { return true; });
    QTRY_COMPARE(m_window->history().outcome().testsKept, 2);
    QVERIFY(m_fakes->messages.boxes.isEmpty());
}

void HistoryWindowTest::aDamagedHistoryIsToldOnceAfterLogin()
{
    // The file is put in place before the player starts, so its folder may not exist yet.
    QVERIFY(QDir().mkpath(QFileInfo(m_store->historyFile()).path()));
    QFile damaged(m_store->historyFile());
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    // An SQLite file opens with a fixed header text. These 8192 equal bytes lack it, so SQLite
    // refuses the file as not being a database.
    damaged.write(QByteArray(8192, '\x42'));
    damaged.close();

    // Set up before the start, since it covers only messages that come later. It is also a check:
    // Qt Test fails the test if the warning does not come.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not be read")));
    QVERIFY(start(*m_window, *m_fakes));
    QTRY_COMPARE(m_fakes->messages.boxes.size(), 1);
    const QString text = m_fakes->messages.boxes.first().text;
    QVERIFY2(text.startsWith(
                 QStringLiteral("Your practice history could not be read.\nKelvaro kept it aside as ")),
             qPrintable(text));
    const QStringList aside = QDir(QFileInfo(m_store->historyFile()).path())
                                  .entryList({QStringLiteral("history.sqlite.damaged-*")});
    QCOMPARE(aside.size(), 1);
    QVERIFY(text.contains(aside.first()));
    // Once: the rest of the session says nothing more about it.
    clickStopwatch(*m_window);
    answerRight(*m_window);
    tick(*m_window, 60);
    // The count reaches 1, so after the damaged file was put aside, recording goes on in a new
    // one.
    QTRY_COMPARE(m_window->history().outcome().testsKept, 1);
    entry(*m_window, "mnuExit")->trigger();
    QCOMPARE(m_fakes->messages.boxes.size(), 1);
}

void HistoryWindowTest::anUnsavedHistoryIsToldAtExit()
{
    // A folder where the file should be: nothing can be written.
    QVERIFY(QDir().mkpath(m_store->historyFile()));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot be written")));
    QVERIFY(start(*m_window, *m_fakes));
    clickStopwatch(*m_window);
    answerRight(*m_window);
    tick(*m_window, 60);
    // The drill goes on as ever.
    QCOMPARE(labelText(*m_window, "lblRight"), QStringLiteral("1"));
    QVERIFY(m_fakes->messages.boxes.isEmpty());
    entry(*m_window, "mnuExit")->trigger();
    // Compared without waiting: the box has to come up while the exit is being handled.
    QCOMPARE(m_fakes->messages.boxes.size(), 1);
    const QString text = m_fakes->messages.boxes.first().text;
    QVERIFY2(text.startsWith(
                 QStringLiteral("Your practice history could not be saved.\nKelvaro could not write to ")
                 + m_store->historyFile() + QLatin1Char('.')),
             qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("and 0 of the 1 timed tests")), qPrintable(text));
}

void HistoryWindowTest::anUnsavedHistoryGoesToTheErrorOutputAfterASignal()
{
    QVERIFY(QDir().mkpath(m_store->historyFile()));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot be written")));
    QVERIFY(start(*m_window, *m_fakes));
    // No answer is given here, so the finished test itself is what cannot be saved.
    clickStopwatch(*m_window);
    tick(*m_window, 60);
    // A second expected warning, besides the one about writing. The ^ ties it to the start of the
    // message, so the box's text has to come out as a message of its own.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^Your practice history could not be saved")));
    m_window->endNow();
    QVERIFY(m_fakes->messages.boxes.isEmpty());
}

// The macro needs only the class declared above, so it can stand before the remaining test bodies.
QTEST_MAIN(HistoryWindowTest)
void HistoryWindowTest::aNewerHistoryIsToldOnceAfterLogin_data()
{
    QTest::addColumn<QString>("language");
    // One row per language, named after it, with English put in front of the translated ones.
    for (const QString &language : QStringList {"en"} + platform::translatedLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

void HistoryWindowTest::aNewerHistoryIsToldOnceAfterLogin()
{
    QFETCH(QString, language);
    // Puts English back however the test ends, also when a failed check returns early. Otherwise
    // later tests that compare English texts would run in this row's language.
    const auto english = qScopeGuard([] { platform::loadTranslations(QLocale(QLocale::English)); });
    // The language actually loaded comes back, so falling back to another one fails here and not
    // later in a text comparison.
    QCOMPARE(platform::loadTranslations(QLocale(language)), language);
    writeEarlierRun(m_store->historyFile());
    {
        OtherProgram newer(m_store->historyFile());
        // user_version is a number in the database header that SQLite leaves to the application.
        // Raising it to 3 is what makes the history take the file for a newer one. The block
        // closes the connection before the bytes are read.
        QVERIFY(newer.run(QStringLiteral("PRAGMA user_version = 3")));
    }
    QFile file(m_store->historyFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The whole file as it stands before the window starts, for the byte-by-byte comparison at the
    // end.
    const QByteArray before = file.readAll();
    file.close();

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("written by a newer Kelvaro")));
    QVERIFY(start(*m_window, *m_fakes));
    const QString told = QCoreApplication::translate("history", history::notKeptText);
    if (language == QLatin1String("en"))
        QCOMPARE(told,
                 QStringLiteral("Your practice history was saved by a newer version of Kelvaro. This "
                                "version leaves it as it is, so the answers you give now will not be kept."));
    else
        QVERIFY2(told != QString::fromLatin1(history::notKeptText), "not translated");
    QTRY_COMPARE(m_fakes->messages.boxes.size(), 1);
    QCOMPARE(m_fakes->messages.boxes.first().text, told);

    // The Progress window shows this session's answers, and says they are
    // not kept, in a note that holds the whole text.
    drill::AnswerEvent answer;
    answer.first = 7;
    answer.second = 8;
    answer.right = true;
    answer.typed = 56;
    answer.milliseconds = 1200;
    answer.when = QDateTime(m_fakes->dates.date, m_fakes->dates.time);
    // Given to the history directly, with no drill on screen. It is not written to the file, yet
    // the Progress window has to show it.
    m_window->history().record(tiger, answer);
    frmProgress *progress = openProgress(*m_window);
    QVERIFY(progress);
    QTRY_VERIFY(progress->isLoaded());
    auto *note = progress->findChild<QLabel *>(QStringLiteral("lblNote"));
    QVERIFY(note->isVisible());
    QCOMPARE(note->text(), told);
    // Delivers pending layout requests now, so that the label has its final size when it is
    // measured.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QRect room = note->contentsRect();
    // Wraps the text to the label's width and lets the height grow as needed. Too many lines show
    // as excess height, a word too long to wrap as excess width, and a long translation could
    // cause either.
    const QRect needed = QFontMetrics(note->font()).boundingRect(room, Qt::TextWordWrap, note->text());
    QVERIFY2(needed.width() <= room.width() && needed.height() <= room.height(),
             qPrintable(QStringLiteral("needs %1x%2, has %3x%4")
                            .arg(needed.width())
                            .arg(needed.height())
                            .arg(room.width())
                            .arg(room.height())));
    QVERIFY(cellName(progress, 7, 8).startsWith(frmProgress::factText(7, 8)));
    // Cuts the fact's own text off both names and compares what follows. Only 7 x 8 was answered,
    // so the rest must differ from that of 8 x 7; whole names would differ by the order of the
    // factors alone.
    QVERIFY(cellName(progress, 7, 8).mid(frmProgress::factText(7, 8).size())
            != cellName(progress, 8, 7).mid(frmProgress::factText(8, 7).size()));
    // Once: nothing more, at the end either, and the file as it was.
    progress->close();
    entry(*m_window, "mnuExit")->trigger();
    QCOMPARE(m_fakes->messages.boxes.size(), 1);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Neither the start, the recorded answer nor the exit may have changed a single byte.
    QVERIFY(file.readAll() == before);
}

void HistoryWindowTest::aBusyHistoryIsReadOnceItIsFree()
{
    writeEarlierRun(m_store->historyFile());
    // Another program holds the file longer than the history waits (1 s).
    auto other = std::make_unique<OtherProgram>(m_store->historyFile());
    QVERIFY(other->run(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE")));
    // Setting the locking mode takes no lock by itself; the first write does. This update changes
    // no value, but it makes SQLite take the lock, and exclusive mode keeps it after the statement
    // is done.
    QVERIFY(other->run(QStringLiteral("UPDATE player SET name = name")));

    // Set before the start, so that adaptive practice is on from the login and asks for the
    // player's history while the file is still locked.
    m_store->setValue(tigerOptions, QStringLiteral("Adaptive"), QStringLiteral("on"));
    QVERIFY(start(*m_window, *m_fakes));
    frmProgress *progress = openProgress(*m_window);
    QVERIFY(progress);
    // The model's and the window's readings went first, and met the lock,
    // as this one does.
    QObject context;
    std::optional<history::Reading> reading;
    // The answer comes later through the callback, so the optional stays empty until then and the
    // wait below can test it.
    m_window->history().readPlayer(tiger, &context, [&](const auto &result) { reading = result.reading; });
    QTRY_VERIFY_WITH_TIMEOUT(reading, 30000);
    QCOMPARE(*reading, history::Reading::Busy);
    // Busy must not pass for an empty history: neither the practice nor the Progress window may
    // count as loaded yet.
    QVERIFY(!m_window->practice().ready());
    QVERIFY(!progress->isLoaded());

    // Closing the connection frees the file. The test asks for nothing again, so the practice and
    // the Progress window have to get their data by a repeated reading of the history's side.
    other.reset();
    QTRY_VERIFY_WITH_TIMEOUT(m_window->practice().ready(), 30000);
    // 7 x 8 missed twice and 3 x 4 answered right once in the earlier run.
    QCOMPARE(m_window->practice().chooser().model().answers(7, 8), 2);
    QCOMPARE(m_window->practice().chooser().model().answers(3, 4), 1);
    QTRY_VERIFY_WITH_TIMEOUT(progress->isLoaded(), 30000);
    QVERIFY(progress->findChild<QTableView *>(QStringLiteral("grdFacts"))->isVisible());
    // Two misses and no right answer for 7 x 8 give the cell its "needs practice" ending, which
    // shows that the earlier run reached the table.
    QCOMPARE(cellName(progress, 7, 8), frmProgress::factText(7, 8) + QStringLiteral(", needs practice"));
    QVERIFY(m_fakes->messages.boxes.isEmpty());
}

#include "tst_history_window.moc"
