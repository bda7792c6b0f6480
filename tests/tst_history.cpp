// SPDX-License-Identifier: GPL-3.0-or-later
// The history on a real SQLite file in a temporary data folder: what is
// written and read back, the summaries against the answers, two programs at
// once, and the faults (a damaged file, a newer one, a read-only folder, a
// full disk, a folder without write-ahead log).

#include "history/history.h"
#include "history/history_store.h"
#include "progress/progress_data.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QProcess>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <sys/mount.h>
#include <unistd.h>

using history::Answer;
using history::History;
using history::Store;

namespace {

// The data folder of one test: XDG_DATA_HOME for as long as it lives.
class DataFolder
{
public:
    // The old value is read in the initialiser, before the body sets the variable to the new
    // folder; m_dir is declared first, so the folder already exists by then.
    DataFolder()
        : m_old(qgetenv("XDG_DATA_HOME"))
    {
        qputenv("XDG_DATA_HOME", m_dir.path().toLocal8Bit());
    }
    // Runs before the members are destroyed, so the variable has stopped naming the temporary
    // folder by the time QTemporaryDir deletes it.
    ~DataFolder() { qputenv("XDG_DATA_HOME", m_old); }
    QString path() const { return m_dir.path(); }
    // Spelled out here and not taken from history::defaultPath(), which theFileIsInTheDataFolder
    // compares with it. Nothing makes the Kelvaro folder at this point: a test that writes the
    // file by itself has to call mkpath first.
    QString file() const { return m_dir.filePath(QStringLiteral("Kelvaro/history.sqlite")); }

private:
    QTemporaryDir m_dir;
    QByteArray m_old;
};

// One answer, made up: the n-th of a run, with a time of its own.
drill::AnswerEvent madeUpAnswer(int n, const QDateTime &start = QDateTime(QDate(2026, 3, 1), QTime(16, 0)))
{
    // The factors run through all 144 facts before one comes again: n = 0 gives 1 x 1, n = 12
    // gives 1 x 2, n = 143 gives 12 x 12 and n = 144 is 1 x 1 once more. Every third answer, from
    // n = 0 on, is wrong, with one more than the product typed.
    drill::AnswerEvent answer;
    answer.first = qint16(1 + n % 12);
    answer.second = qint16(1 + (n / 12) % 12);
    answer.right = n % 3 != 0;
    answer.typed = answer.right ? answer.first * answer.second : answer.first * answer.second + 1;
    answer.source = drill::Source(n % 3);
    answer.timed = n % 5 == 0;
    // Different for each n, so a test can tell from this number alone which answers came back: 700
    // is n = 0, 1403 is n = 19. The times rise with n too, seven seconds apart.
    answer.milliseconds = 700 + 37 * n;
    answer.when = start.addSecs(7 * n);
    return answer;
}

// A connection of the test's own to the file, opened as the program does.
struct Reader
{
    // The name is fixed so that a test can run SQL of its own on the store's connection, through
    // QSqlDatabase::database with the same name. A connection name stands for one connection in
    // Qt, so one Reader lives at a time; answersOf has let go of its own when it returns.
    explicit Reader(const QString &file)
        : store(QStringLiteral("test reader"))
    {
        // The result is kept and not checked here, so that a test can compare it with Opened
        // itself.
        opening = store.open(file, 5000);
    }
    Store store;
    Store::Opening opening;
};

// Opens the file afresh on each call and closes it again, so the list comes from what has reached
// the file and not from the memory of a History that is still running.
QList<drill::AnswerEvent> answersOf(const QString &file, const QString &player)
{
    Reader reader(file);
    QList<drill::AnswerEvent> answers;
    reader.store.forEachAnswer(player, [&](const drill::AnswerEvent &answer) { answers.append(answer); });
    return answers;
}

// The summary of one fact worked out from its answers here, oldest first.
struct Expected
{
    // The counters start at zero because summariesFrom makes an entry simply by looking a fact up
    // in the map.
    int right = 0;
    int wrong = 0;
    // Never more than three after summariesFrom has dealt with an answer.
    QList<QPair<bool, qint64>> last; // latest first
    QDateTime when;
};

// Works only on answers in the order given: the newest result goes to the front, and the time of
// the last answer seen stays. It shares no code with the store or with history::addToSummary, so a
// mistake there cannot repeat itself here.
QMap<QPair<int, int>, Expected> summariesFrom(const QList<drill::AnswerEvent> &answers)
{
    QMap<QPair<int, int>, Expected> expected;
    for (const drill::AnswerEvent &answer : answers) {
        Expected &fact = expected[{answer.first, answer.second}];
        (answer.right ? fact.right : fact.wrong)++;
        // Put in front and then cut to three: after the results a, b, c and d the list holds d, c,
        // b.
        fact.last.prepend({answer.right, answer.milliseconds});
        fact.last = fact.last.mid(0, 3);
        fact.when = answer.when;
    }
    return expected;
}

// A file that the history has to keep aside, made by `make`.
QStringList keptAsideFiles(const QString &folder)
{
    // The pattern also finds a log kept aside with its database. Sorted by name, the database
    // comes before its "-wal", whose name is the same with an ending, so first() is the database
    // and last() the log.
    return QDir(folder).entryList({QStringLiteral("history.sqlite.damaged-*")}, QDir::Files, QDir::Name);
}

// A file system of `kilobytes` mounted on `folder` for as long as it lives,
// where the test may mount one.
class SmallDisk
{
public:
    // The folder has to exist before something can be mounted on it. Mounting needs privileges;
    // where it fails, mounted() stays false and the test skips itself instead of filling a real
    // disk.
    SmallDisk(const QString &folder, int kilobytes)
        : m_folder(folder)
    {
        QDir().mkpath(folder);
        // The size is in the form tmpfs takes: 4096 becomes "size=4096k", that is 4 MiB.
        const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
        m_mounted
            = ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, options.constData()) == 0;
    }
    ~SmallDisk()
    {
        // MNT_DETACH takes the mount away even when a file on it is still open. It has to go
        // before the DataFolder deletes its tree, so a SmallDisk is declared after the DataFolder.
        if (m_mounted)
            ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
    }
    bool mounted() const { return m_mounted; }

private:
    QString m_folder;
    bool m_mounted = false;
};

// Fills the file system of `folder` until nothing more fits.
void fillDisk(const QString &file)
{
    // The full file stays behind when this returns; removing it is how the test makes room again.
    QFile filler(file);
    if (!filler.open(QIODevice::WriteOnly))
        return;
    const QByteArray block(4096, 'x');
    // The flush is needed to see the full disk: QFile takes a block of 4096 bytes into its buffer,
    // and the write would report success before the file system was asked.
    while (filler.write(block) == block.size() && filler.flush()) { }
}

// Decides in main() what this executable does: with a player's name in this variable it is a
// writer, without it the test program.
const char childVariable[] = "KELVARO_HISTORY_WRITER";
// Used by the child that writes and by the parent that counts, so the two agree.
constexpr int childAnswers = 400;

// A connection of the test's own to the file, straight through Qt SQL, as
// another program (or a parent with sqlite3) has one.
class Connection
{
public:
    // Two connections alive at once need two names, since Qt would replace the first by the
    // second. SQLite makes a missing file on opening but not a missing folder.
    explicit Connection(const QString &file, const QString &name = QStringLiteral("test connection"))
        : m_name(name)
    {
        m_database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        m_database.setDatabaseName(file);
        // Has to be set before open(), which is when Qt reads the options. With it a statement
        // waits up to five seconds for another connection's lock before it fails.
        m_database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        m_database.open();
    }
    ~Connection()
    {
        // The order matters: Qt complains that a connection is still in use when removeDatabase is
        // called while a QSqlDatabase refers to it, so the member is emptied first. When this was
        // the last connection to the file, closing it also folds the write-ahead log into the
        // file.
        m_database.close();
        m_database = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
    }
    // Runs a statement, with the values bound in order; false, with a
    // warning, when it fails.
    bool run(const QString &statement, const QVariantList &values = {})
    {
        // The query is local, so it is gone before the destructor closes the connection. The
        // SQLite driver takes one statement at a time, which is why the tests hand over their
        // tables in a loop.
        QSqlQuery query(m_database);
        bool ok = query.prepare(statement);
        for (const QVariant &value : values)
            query.addBindValue(value);
        // A statement that could not be prepared is not executed, so the warning below carries the
        // error of the preparation.
        ok = ok && query.exec();
        if (!ok)
            qWarning().noquote() << statement << query.lastError().text();
        return ok;
    }
    // Gives the first column of the first row. A statement that fails and one without rows both
    // give an invalid QVariant, which toInt() turns into 0 and toString() into an empty string.
    QVariant value(const QString &statement)
    {
        QSqlQuery query(m_database);
        if (!query.exec(statement) || !query.next())
            return {};
        return query.value(0);
    }

private:
    QString m_name;
    QSqlDatabase m_database;
};

// Reads past SQLite, so what is only in the write-ahead log does not show. A file that cannot be
// opened gives an empty array.
QByteArray bytesOf(const QString &file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// Hidden files count too, and the order is by name, so two listings can be compared to show that
// nothing was added or removed.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// A clock that stands still, and whose waits end only when the test moves
// it on: it keeps every wait the writer asked for.
class SteppedClock final : public history::Clock
{
public:
    // Does not follow advance(): the moment is the one at which madeUpAnswer starts by default, so
    // the made-up answers fall on the clock's own day.
    QDateTime now() const override { return QDateTime(QDate(2026, 3, 1), QTime(16, 0)); }
    // Called by the writer, on its own thread, while the test reads and advances from the main
    // thread; hence the mutex. Nothing is started here: the function is put away until advance()
    // reaches its time.
    void callAfter(int milliseconds, QObject *context, std::function<void()> due) override
    {
        QMutexLocker lock(&m_mutex);
        m_waits.append(milliseconds);
        // The time due counts from the clock's present position: a wait of 1000 asked for at 500
        // ends at 1500.
        m_pending.append({m_elapsed + milliseconds, context, std::move(due)});
    }
    // Moves the clock on; each wait that is over ends, on its own thread.
    void advance(int milliseconds)
    {
        // What is over is collected under the lock and started after it is released. A function
        // run directly could ask for its next wait at once, and callAfter would then block on a
        // mutex its own thread holds.
        QList<Pending> over;
        {
            QMutexLocker lock(&m_mutex);
            m_elapsed += milliseconds;
            // The index stays where it is after takeAt, because the next entry has moved into that
            // place; stepping on would pass over it.
            for (qsizetype i = 0; i < m_pending.size();) {
                // A wait of 500 is over at exactly 500: advance(499) leaves it and a further
                // advance(1) ends it.
                if (m_pending[i].at <= m_elapsed)
                    over.append(m_pending.takeAt(i));
                else
                    ++i;
            }
        }
        // For a context on another thread this only posts the call, so advance() returns before
        // the work is done. Tests therefore follow it with QTRY_COMPARE or writerCaughtUp. The
        // context is a plain pointer and has to be alive here; the tests advance the clock before
        // they finish the History.
        for (Pending &pending : over)
            QMetaObject::invokeMethod(pending.context, std::move(pending.due));
    }
    // A copy made under the lock, since the writer may append while the test compares.
    QList<int> waits() const
    {
        QMutexLocker lock(&m_mutex);
        return m_waits;
    }

private:
    struct Pending
    {
        // Measured on m_elapsed, not on the time of day.
        qint64 at;
        QObject *context;
        std::function<void()> due;
    };
    // Mutable so that waits(), which is const, can lock it.
    mutable QMutex m_mutex;
    qint64 m_elapsed = 0;
    QList<int> m_waits;
    QList<Pending> m_pending;
};

// Waits until the writer has done everything asked of it before: a reading
// comes after it. False when none came.
bool writerCaughtUp(History &history)
{
    // The content of the reading does not matter, nor does it matter whether it succeeds: that the
    // callback came shows that the requests before it were dealt with. The waiting runs the event
    // loop, without which the callback would not be delivered to this thread.
    QObject context;
    bool read = false;
    history.readPlayer(QStringLiteral("nobody"), &context, [&](const auto &) { read = true; });
    return QTest::qWaitFor([&] { return read; }, 20000);
}

// Sets the time zone of the process for as long as it lives.
class TimeZone
{
public:
    // Whether the variable was set is kept beside its value, because an empty TZ and a missing one
    // mean different things to the C library.
    explicit TimeZone(const char *zone)
        : m_old(qgetenv("TZ"))
        , m_had(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", zone);
        // The C library keeps the zone it has read, so it has to be told to read the variable
        // again, here and after it is put back.
        tzset();
    }
    ~TimeZone()
    {
        if (m_had)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    QByteArray m_old;
    bool m_had;
};

} // namespace

// QTest runs each slot as a test of its own, in the order declared; a slot ending in _data is not
// a test but supplies the rows for the one it is named after. Each test has a DataFolder of its
// own, declared before the objects that use the file, so that it is destroyed after them.
class HistoryTest : public QObject
{
    Q_OBJECT

private slots:
    void theFileIsInTheDataFolder();
    void answersAndTimedTestsAreKept();
    void summariesAgreeWithTheAnswers();
    void answersWaitUntilTheFileIsOpened();
    void playersAreTheirNamesExactly();
    void clearingAPlayerLeavesTheOthers();
    void damagedFilesAreKeptAside_data();
    void damagedFilesAreKeptAside();
    void anOlderFileIsBroughtUpToDate();
    void aVersion2FileBecomesTheOutbox();
    void withoutWriteAheadLogTheJournalServes();
    void anUnwritableFolderNeverBlocks_data();
    void anUnwritableFolderNeverBlocks();
    void aFullDiskKeepsTheAnswersUntilThereIsRoom();
    void aLongOutageKeepsTheOldestAnswers();
    void aNewerFileIsLeftAsItIs_data();
    void aNewerFileIsLeftAsItIs();
    void anotherProgramsFileIsKeptAside_data();
    void anotherProgramsFileIsKeptAside();
    void aBackupPutInPlaceKeepsItsAnswers_data();
    void aBackupPutInPlaceKeepsItsAnswers();
    void aBusyFileIsNotABrokenOne();
    void aStatementThatCannotBePreparedSaysWhy_data();
    void aStatementThatCannotBePreparedSaysWhy();
    void instantsAreKeptBesideTheLocalTime();
    void theModelReadsEveryAnswerInOrder();
    void aHistoryThatCannotBeReadGivesTheModelNothing();
    void foreignKeysHold();
    void theRepeatedHourIsReadInTheOrderGiven();
    void twoProgramsAtOnceKeepEveryAnswer();
    void aWriterLeftBehindKeepsNothingHalfWritten();
};

void HistoryTest::theFileIsInTheDataFolder()
{
    const DataFolder data;
    QCOMPARE(history::defaultPath(), data.file());
    // Without any data folder set, the XDG default under the home folder.
    qunsetenv("XDG_DATA_HOME");
    // The path is worked out at each call, so dropping the variable shows at once. The destructor
    // of data puts back the value from before the test.
    QCOMPARE(history::defaultPath(),
             QDir::homePath() + QStringLiteral("/.local/share/Kelvaro/history.sqlite"));
}

// Compares field by field what was given with what a second connection reads once the History is
// gone, so nothing can come from its memory.
void HistoryTest::answersAndTimedTestsAreKept()
{
    const DataFolder data;
    QList<drill::AnswerEvent> given;
    {
        History history(data.file());
        history.open();
        // Thirty answers bring right and wrong ones, the three sources and timed and untimed ones,
        // all in the pattern of madeUpAnswer.
        for (int n = 0; n < 30; ++n) {
            given.append(madeUpAnswer(n));
            history.record(QStringLiteral("Tiger"), given.last());
        }
        history::TimedTest test;
        test.player = QStringLiteral("Tiger");
        test.right = 41;
        test.wrong = 3;
        test.total = 44;
        test.when = QDateTime(QDate(2026, 3, 2), QTime(17, 5, 9));
        test.highScore = true;
        history.recordTimedTest(test);
        // Waits for the writer, so the numbers are final: answers is what was given, answersKept
        // what reached the file.
        const history::Outcome outcome = history.finish();
        QCOMPARE(outcome.answers, 30);
        QCOMPARE(outcome.answersKept, 30);
        QCOMPARE(outcome.testsKept, 1);
        QVERIFY(outcome.whole());
    }

    const QList<drill::AnswerEvent> kept = answersOf(data.file(), QStringLiteral("Tiger"));
    QCOMPARE(kept.size(), given.size());
    // Index against index: the order in which the answers were given has to survive as well as
    // their values.
    for (qsizetype i = 0; i < kept.size(); ++i) {
        QCOMPARE(kept[i].first, given[i].first);
        QCOMPARE(kept[i].second, given[i].second);
        QCOMPARE(kept[i].typed, given[i].typed);
        QCOMPARE(kept[i].right, given[i].right);
        QCOMPARE(kept[i].source, given[i].source);
        QCOMPARE(kept[i].timed, given[i].timed);
        QCOMPARE(kept[i].milliseconds, given[i].milliseconds);
        QCOMPARE(kept[i].when, given[i].when);
    }

    Reader reader(data.file());
    QCOMPARE(reader.opening, Store::Opening::Opened);
    // The usual case on a local disk; withoutWriteAheadLogTheJournalServes is the other one.
    QVERIFY(reader.store.writeAheadLog());
    const std::optional<history::PlayerHistory> tiger = reader.store.read(QStringLiteral("Tiger"));
    QVERIFY(tiger);
    QCOMPARE(tiger->timedTests.size(), 1);
    const history::TimedTest &test = tiger->timedTests.first();
    QCOMPARE(test.right, 41);
    QCOMPARE(test.wrong, 3);
    QCOMPARE(test.total, 44);
    QCOMPARE(test.when, QDateTime(QDate(2026, 3, 2), QTime(17, 5, 9)));
    QVERIFY(test.highScore);
    // The file says which version of the tables it holds.
    QSqlQuery version(QSqlDatabase::database(QStringLiteral("test reader")));
    // Runs on the connection the Reader opened, found by its name. A query stands before its first
    // row until next() is called.
    QVERIFY(version.exec(QStringLiteral("PRAGMA user_version")) && version.next());
    QCOMPARE(version.value(0).toInt(), history::schemaVersion);
}

void HistoryTest::summariesAgreeWithTheAnswers()
{
    const DataFolder data;
    {
        History history(data.file());
        history.open();
        // Several answers to each of 101 facts, over several writes, so that
        // the last three results roll over; then one fact asked once and
        // one asked twice.
        for (int n = 0; n < 700; ++n) {
            // 7 and 101 have no common factor, so any 101 values of n in a row meet each of the
            // numbers 0 to 100 once. 700 is 6 times 101 and 94 more: 94 facts are asked seven
            // times and 7 facts six times.
            drill::AnswerEvent answer = madeUpAnswer(n * 7 % 101);
            // madeUpAnswer takes the time from its number, which jumps about here; the times have
            // to rise with n for "the last answer" to mean the same in both workings.
            answer.when = QDateTime(QDate(2026, 3, 1), QTime(16, 0)).addSecs(n);
            // A fact is right each time or wrong each time in this loop, because that follows from
            // its number. The milliseconds are what tells one result from another and shows a
            // wrong order among the last three.
            answer.milliseconds = 500 + n;
            history.record(QStringLiteral("Tiger"), answer);
            // The flushes come at n = 0, 50, 100 and so on, so a fact's summary has to be carried
            // on from one write to the next and not only built within one.
            if (n % 50 == 0)
                history.flush();
        }
        // 142 gives 11 x 12 and 143 gives 12 x 12. Neither is among the facts 0 to 100 above, so
        // these two keep fewer than three results: 700 and 3 answers, 101 and 2 facts.
        for (const int k : {142, 143, 143}) {
            drill::AnswerEvent answer = madeUpAnswer(k);
            answer.when = QDateTime(QDate(2026, 3, 2), QTime(9, 0)).addSecs(k);
            history.record(QStringLiteral("Tiger"), answer);
        }
        QVERIFY(history.finish().whole());
    }
    const QList<drill::AnswerEvent> answers = answersOf(data.file(), QStringLiteral("Tiger"));
    QCOMPARE(answers.size(), 703);
    const QMap<QPair<int, int>, Expected> expected = summariesFrom(answers);

    Reader reader(data.file());
    const std::optional<history::PlayerHistory> tiger = reader.store.read(QStringLiteral("Tiger"));
    QVERIFY(tiger);
    QCOMPARE(tiger->facts.size(), 103);
    QCOMPARE(expected.size(), 103);
    QMap<int, int> factsByResultsKept;
    for (const history::FactSummary &fact : tiger->facts) {
        const QByteArray name = QByteArray::number(fact.first) + " x " + QByteArray::number(fact.second);
        QVERIFY2(expected.contains({fact.first, fact.second}), name);
        const Expected &want = expected[{fact.first, fact.second}];
        QVERIFY2(fact.right == want.right && fact.wrong == want.wrong, name);
        // Checked before the loop below, which goes up to lastCount() and indexes want.last with
        // it.
        QVERIFY2(fact.lastCount() == want.last.size(), name);
        for (qsizetype k = 0; k < fact.lastCount(); ++k) {
            QVERIFY2(fact.last[size_t(k)].right == want.last[k].first, name);
            QVERIFY2(fact.last[size_t(k)].milliseconds == want.last[k].second, name);
        }
        QVERIFY2(fact.lastWhen == want.when, name);
        ++factsByResultsKept[int(fact.lastCount())];
    }
    // 11 x 12 once, 12 x 12 twice, every other fact six or seven times.
    const QMap<int, int> wantByResultsKept = {{1, 1}, {2, 1}, {3, 101}};
    QCOMPARE(factsByResultsKept, wantByResultsKept);

    // The rule a live view applies gives the same, last results included.
    for (const history::FactSummary &fact : tiger->facts) {
        const QByteArray name = QByteArray::number(fact.first) + " x " + QByteArray::number(fact.second);
        // Starts from an empty summary and adds the fact's answers oldest first, one by one, the
        // way results arrive while the program runs.
        history::FactSummary live;
        for (const drill::AnswerEvent &answer : answers) {
            if (answer.first == fact.first && answer.second == fact.second)
                history::addToSummary(live, answer);
        }
        QCOMPARE(live.right, fact.right);
        QCOMPARE(live.wrong, fact.wrong);
        QCOMPARE(live.lastCount(), fact.lastCount());
        for (qsizetype k = 0; k < fact.lastCount(); ++k) {
            QVERIFY2(live.last[size_t(k)].right == fact.last[size_t(k)].right, name);
            QVERIFY2(live.last[size_t(k)].milliseconds == fact.last[size_t(k)].milliseconds, name);
        }
        QCOMPARE(live.lastWhen, fact.lastWhen);
    }
}

// Recording, flushing and reading are all allowed before open(); they wait in order. The reading
// was asked for after the five answers, so it has to include them.
void HistoryTest::answersWaitUntilTheFileIsOpened()
{
    const DataFolder data;
    History history(data.file());
    QSignalSpy recorded(&history, &History::answerRecorded);
    for (int n = 0; n < 5; ++n)
        history.record(QStringLiteral("Tiger"), madeUpAnswer(n));
    // Compared without waiting: the signal is given during record() itself and does not depend on
    // the file.
    QCOMPARE(recorded.size(), 5);
    history.flush();
    // A read asked for before the opening waits for it too.
    std::optional<history::PlayerHistory> read;
    bool answered = false;
    QObject context;
    history.readPlayer(QStringLiteral("Tiger"), &context,
                       [&](const std::optional<history::PlayerHistory> &result) {
                           read = result;
                           answered = true;
                       });
    // Lets events already posted be handled, so an answer that came too early would show in the
    // next check.
    QTest::qWait(0);
    QVERIFY(!answered);
    QVERIFY(!QFileInfo::exists(data.file()));
    QCOMPARE(history.outcome().answersKept, 0);

    history.open();
    QTRY_VERIFY(answered);
    QVERIFY(read);
    // Each answer adds one to either the right or the wrong count of its fact, so the sum over the
    // facts is the number of answers.
    int asked = 0;
    for (const history::FactSummary &fact : read->facts)
        asked += fact.right + fact.wrong;
    QCOMPARE(asked, 5);
    QCOMPARE(history.outcome().answersKept, 5);
}

void HistoryTest::playersAreTheirNamesExactly()
{
    const DataFolder data;
    // Names that differ only in case, that contain a slash or a per cent sign, or that go beyond
    // ASCII: each is a player of its own and none may be read as a path or a pattern.
    const QStringList names = {QStringLiteral("Tiger"),    QStringLiteral("tiger"), QStringLiteral("/Tiger"),
                               QStringLiteral("Ann//Bob"), QStringLiteral("Zoë 🐯"), QStringLiteral("%/x")};
    {
        History history(data.file());
        history.open();
        for (qsizetype i = 0; i < names.size(); ++i) {
            // The name at index i gets i + 1 answers, from one for "Tiger" to six for "%/x", so
            // answers filed under a wrong name show in the counts.
            for (int n = 0; n <= i; ++n)
                history.record(names[i], madeUpAnswer(n));
        }
        QVERIFY(history.finish().whole());
    }
    for (qsizetype i = 0; i < names.size(); ++i)
        QCOMPARE(answersOf(data.file(), names[i]).size(), i + 1);
    // A spelling that was never recorded finds nothing, although two others differ from it only in
    // case.
    QVERIFY(answersOf(data.file(), QStringLiteral("TIGER")).isEmpty());
}

void HistoryTest::clearingAPlayerLeavesTheOthers()
{
    const DataFolder data;
    History history(data.file());
    history.open();
    // The two players get the same answers in turn, so their rows lie mixed in the tables and only
    // the player tells them apart.
    for (int n = 0; n < 10; ++n) {
        history.record(QStringLiteral("Tiger"), madeUpAnswer(n));
        history.record(QStringLiteral("Lion"), madeUpAnswer(n));
    }
    history.recordTimedTest({QStringLiteral("Tiger"), 10, 0, 10, QDateTime::currentDateTime(), false});
    QObject context;
    // Empty until the callback has run, which keeps "no answer yet" apart from "answered with
    // false".
    std::optional<bool> cleared;
    history.clearPlayer(QStringLiteral("Tiger"), &context, [&](bool ok) { cleared = ok; });
    QTRY_VERIFY(cleared);
    QVERIFY(*cleared);
    std::optional<history::PlayerHistory> tiger, lion;
    history.readPlayer(QStringLiteral("Tiger"), &context, [&](const auto &result) { tiger = result; });
    history.readPlayer(QStringLiteral("Lion"), &context, [&](const auto &result) { lion = result; });
    QTRY_VERIFY(tiger && lion);
    // A cleared player reads as a history with nothing in it, not as a failed reading: both
    // optionals already hold a value here.
    QVERIFY(tiger->facts.isEmpty() && tiger->timedTests.isEmpty());
    // The numbers 0 to 9 are ten different facts, 1 x 1 to 10 x 1.
    QCOMPARE(lion->facts.size(), 10);
    std::optional<QList<drill::AnswerEvent>> answers;
    history.readAnswers(QStringLiteral("Tiger"), &context, [&](const auto &result) { answers = result; });
    QTRY_VERIFY(answers);
    QVERIFY(answers->isEmpty());
}

void HistoryTest::damagedFilesAreKeptAside_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("not a database") << "text";
    QTest::newRow("a damaged page") << "page";
    QTest::newRow("damaged with its log") << "log";
}

// Whatever is wrong with the file, three things have to hold: its bytes are kept unchanged under
// another name, a new file takes the answers of this session, and the user is told once.
void HistoryTest::damagedFilesAreKeptAside()
{
    QFETCH(QString, kind);
    const DataFolder data;
    QDir().mkpath(QFileInfo(data.file()).path());
    QByteArray log;
    if (kind == QLatin1String("text")) {
        QFile file(data.file());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Tiger]\nHSRight=12\n");
    } else {
        {
            History history(data.file());
            history.open();
            // Enough answers to make the file larger than the eight pages asked for below.
            for (int n = 0; n < 2000; ++n)
                history.record(QStringLiteral("Tiger"), madeUpAnswer(n));
            QVERIFY(history.finish().whole());
        }
        // Scribbles over the middle pages of the tables.
        QFile file(data.file());
        QVERIFY(file.open(QIODevice::ReadWrite));
        const qint64 size = file.size();
        // With more than 32768 bytes, the third that is overwritten starts beyond the second page.
        // The header on the first page stays readable, so the file still passes for a database and
        // the damage shows only further in.
        QVERIFY(size > 8 * 4096);
        file.seek(size / 3);
        file.write(QByteArray(size / 3, '\x5a'));
        if (kind == QLatin1String("log")) {
            // Not a log SQLite could use; what counts is that it is moved together with its
            // database and keeps its bytes. The name with "-wal" is where SQLite looks for it.
            log = "a log that goes with the file";
            QFile file(data.file() + QStringLiteral("-wal"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(log);
        }
    }
    QFile original(data.file());
    QVERIFY(original.open(QIODevice::ReadOnly));
    // Read before the History opens the file, which will rename it.
    const QByteArray before = original.readAll();
    original.close();

    History history(data.file());
    QSignalSpy keptAside(&history, &History::keptAside);
    // Has to come before the warning. QTest also fails a test whose expected message never
    // arrives, so this line checks that the warning is given.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not be read")));
    history.open();
    history.record(QStringLiteral("Lion"), madeUpAnswer(1));
    QVERIFY(history.finish().whole());
    // The signal may still be on its way from the writer's thread when finish() returns, hence the
    // waiting.
    QTRY_COMPARE(keptAside.size(), 1);

    const QString folder = QFileInfo(data.file()).path();
    const QStringList aside = keptAsideFiles(folder);
    QCOMPARE(aside.size(), log.isEmpty() ? 1 : 2);
    QCOMPARE(keptAside.first().first().toString(), QDir(folder).filePath(aside.first()));
    // The end of the name is a date of eight digits and a time of six. The pattern is anchored, so
    // it also shows that first() is the database and not its log.
    QVERIFY(QRegularExpression(QStringLiteral("^history\\.sqlite\\.damaged-\\d{8}-\\d{6}$"))
                .match(aside.first())
                .hasMatch());
    QFile kept(QDir(folder).filePath(aside.first()));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), before);
    if (!log.isEmpty()) {
        QCOMPARE(aside.last(), aside.first() + QStringLiteral("-wal"));
        QFile keptLog(QDir(folder).filePath(aside.last()));
        QVERIFY(keptLog.open(QIODevice::ReadOnly));
        QCOMPARE(keptLog.readAll(), log);
    }
    // A new history, with the new answer only.
    QCOMPARE(answersOf(data.file(), QStringLiteral("Lion")).size(), 1);
    QVERIFY(answersOf(data.file(), QStringLiteral("Tiger")).isEmpty());
    // and told once: a second opening finds it whole.
    History again(data.file());
    QSignalSpy keptAgain(&again, &History::keptAside);
    again.open();
    again.finish();
    QCOMPARE(keptAgain.size(), 0);
    QCOMPARE(keptAsideFiles(folder).size(), aside.size());
}

// The counterpart of the row "a player table at version 0" in anotherProgramsFileIsKeptAside_data:
// version 0 without tables is filled, version 0 with a table is not touched.
void HistoryTest::anOlderFileIsBroughtUpToDate()
{
    // An empty file is an SQLite database of version 0, as is one from
    // before the history had tables.
    const DataFolder data;
    QDir().mkpath(QFileInfo(data.file()).path());
    QFile empty(data.file());
    // Opening for writing makes the file, with no bytes in it.
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    History history(data.file());
    history.open();
    history.record(QStringLiteral("Tiger"), madeUpAnswer(2));
    QVERIFY(history.finish().whole());
    QCOMPARE(answersOf(data.file(), QStringLiteral("Tiger")).size(), 1);
    QVERIFY(keptAsideFiles(QFileInfo(data.file()).path()).isEmpty());
}

// Takes a file through the upgrade on opening, then checks rows, header and the clearing of a
// player on the upgraded tables. The SQL is written out here, so a change to the program's own
// statements does not change the old file.
void HistoryTest::aVersion2FileBecomesTheOutbox()
{
    const DataFolder data;
    QVERIFY(QDir().mkpath(QFileInfo(data.file()).path()));
    {
        // A file as Kelvaro wrote it with version 2 of its tables.
        Connection old(data.file());
        // The application id below is 0x4b4c5652 in decimal, the number checked after the upgrade.
        for (const char *statement : {
                 "CREATE TABLE player (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE)",
                 "CREATE TABLE answer (id INTEGER PRIMARY KEY, player INTEGER NOT NULL REFERENCES player(id),"
                 " first INTEGER NOT NULL, second INTEGER NOT NULL, typed REAL, is_right INTEGER NOT NULL,"
                 " source INTEGER NOT NULL, timed INTEGER NOT NULL, milliseconds INTEGER NOT NULL,"
                 " answered_at TEXT NOT NULL, answered_ms INTEGER NOT NULL DEFAULT 0,"
                 " answered_offset INTEGER NOT NULL DEFAULT 0)",
                 "CREATE INDEX answer_by_player ON answer(player)",
                 "CREATE TABLE timed_test (id INTEGER PRIMARY KEY, player INTEGER NOT NULL REFERENCES "
                 "player(id), right_count INTEGER NOT NULL, wrong_count INTEGER NOT NULL, total INTEGER NOT "
                 "NULL,"
                 " taken_at TEXT NOT NULL, high_score INTEGER NOT NULL, taken_ms INTEGER NOT NULL DEFAULT 0,"
                 " taken_offset INTEGER NOT NULL DEFAULT 0)",
                 "CREATE INDEX timed_test_by_player ON timed_test(player, taken_at)",
                 "CREATE TABLE fact_summary (player INTEGER NOT NULL REFERENCES player(id),"
                 " first INTEGER NOT NULL, second INTEGER NOT NULL, right_count INTEGER NOT NULL,"
                 " wrong_count INTEGER NOT NULL, result1 INTEGER, ms1 INTEGER, result2 INTEGER, ms2 INTEGER,"
                 " result3 INTEGER, ms3 INTEGER, last_at TEXT NOT NULL,"
                 " PRIMARY KEY (player, first, second)) WITHOUT ROWID",
                 "INSERT INTO player (id, name) VALUES (1, 'Tiger'), (2, 'Lion')",
                 "INSERT INTO answer (player, first, second, typed, is_right, source, timed, milliseconds,"
                 " answered_at, answered_ms, answered_offset) VALUES"
                 " (1, 7, 8, 56, 1, 0, 0, 900, '2026-12-01T10:00:00.000', 1764579600000, 3600),"
                 " (2, 3, 4, 12, 1, 0, 0, 800, '2026-12-01T10:01:00.000', 1764579660000, 3600),"
                 " (1, 6, 7, 41, 0, 2, 0, 700, '2026-12-01T10:02:00.000', 1764579720000, 3600)",
                 "INSERT INTO fact_summary (player, first, second, right_count, wrong_count, result1, ms1,"
                 " last_at) VALUES (1, 7, 8, 1, 0, 1, 900, '2026-12-01T10:00:00.000')",
                 "INSERT INTO timed_test (player, right_count, wrong_count, total, taken_at, high_score,"
                 " taken_ms, taken_offset) VALUES (1, 20, 1, 21, '2026-12-01T10:05:00.000', 1,"
                 " 1764579900000, 3600)",
                 "PRAGMA application_id = 1263294034", // "KLVR"
                 "PRAGMA user_version = 2",
             })
            QVERIFY(old.run(QString::fromLatin1(statement)));
    }
    {
        // The upgrade happens on opening, and the answer recorded after it has to fit the new
        // tables: three old rows and this one make the four counted below.
        History history(data.file());
        history.open();
        history.record(QStringLiteral("Tiger"), madeUpAnswer(1));
        QVERIFY(history.finish().whole());
    }
    // Every row is there, each with a uuid of its own and not yet sent.
    Connection file(data.file());
    QCOMPARE(file.value(QStringLiteral("PRAGMA user_version")).toInt(), 3);
    QCOMPARE(file.value(QStringLiteral("PRAGMA application_id")).toInt(), 0x4b4c5652);
    QCOMPARE(file.value(QStringLiteral("SELECT count(*) FROM answer")).toInt(), 4);
    // Counts distinct values among those of 16 bytes, so four means that no two rows share one and
    // none lacks it.
    QCOMPARE(
        file.value(QStringLiteral("SELECT count(DISTINCT uuid) FROM answer WHERE length(uuid) = 16")).toInt(),
        4);
    QCOMPARE(file.value(QStringLiteral("SELECT count(*) FROM answer WHERE sent = 0")).toInt(), 4);
    QCOMPARE(
        file.value(QStringLiteral("SELECT count(*) FROM timed_test WHERE length(uuid) = 16 AND sent = 0"))
            .toInt(),
        1);
    QCOMPARE(file.value(QStringLiteral("SELECT count(*) FROM owed_deletion")).toInt(), 0);
    // Two of the old answers were Tiger's and one was Lion's; with the new one Tiger has three.
    QCOMPARE(answersOf(data.file(), QStringLiteral("Tiger")).size(), 3);
    // A Kelvaro of version 2 reads the version in the header, finds it
    // above its own and leaves the file as it is; the id stays Kelvaro's.
    const QByteArray header = bytesOf(data.file()).left(100);
    // SQLite keeps user_version at byte 60 of its header and the application id at byte 68, both
    // big-endian. They are read from the bytes of the file, which hold them because the History,
    // then the last connection, had closed and its log was folded in.
    QCOMPARE(qFromBigEndian<qint32>(header.constData() + 60), 3);
    QCOMPARE(qFromBigEndian<qint32>(header.constData() + 68), 0x4b4c5652);
    // Clear History leaves the deletion owed to the school's server.
    {
        History history(data.file());
        history.open();
        // The spy has to exist before clearPlayer; the test waits for the signal, and the callback
        // does nothing.
        QSignalSpy cleared(&history, &History::playerCleared);
        history.clearPlayer(QStringLiteral("Tiger"), this, [](bool) {});
        QTRY_COMPARE(cleared.size(), 1);
        QVERIFY(history.finish().whole());
    }
    // The connection opened above is still in use; a new statement on it sees what another
    // connection has committed since.
    QCOMPARE(file.value(QStringLiteral("SELECT name FROM owed_deletion")).toString(),
             QStringLiteral("Tiger"));
    // Tiger's three answers are gone and Lion's one is left.
    QCOMPARE(file.value(QStringLiteral("SELECT count(*) FROM answer")).toInt(), 1);
}

void HistoryTest::withoutWriteAheadLogTheJournalServes()
{
    // Where the log's shared memory cannot be made (as on a network file
    // system; here a folder stands where it would go), SQLite refuses the
    // log and the rollback journal takes over.
    const DataFolder data;
    // Also makes the Kelvaro folder on the way, being its parent.
    QVERIFY(QDir().mkpath(data.file() + QStringLiteral("-shm")));
    History history(data.file());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot use a write-ahead log")));
    history.open();
    for (int n = 0; n < 20; ++n)
        history.record(QStringLiteral("Tiger"), madeUpAnswer(n));
    QVERIFY(history.finish().whole());
    QCOMPARE(answersOf(data.file(), QStringLiteral("Tiger")).size(), 20);
    Reader reader(data.file());
    // The folder still stands in the way of the shared memory, so a second connection does without
    // the log as well.
    QVERIFY(!reader.store.writeAheadLog());
}

void HistoryTest::anUnwritableFolderNeverBlocks_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a file where the folder should be") << "file";
    QTest::newRow("a folder where the file should be") << "folder";
    QTest::newRow("a read-only mount") << "read-only";
}

// Three ways in which the file cannot be made. In each the program must go on: recording returns
// at once, the end comes in time, and the outcome says that nothing was kept.
void HistoryTest::anUnwritableFolderNeverBlocks()
{
    QFETCH(QString, kind);
    const DataFolder data;
    const QString folder = QFileInfo(data.file()).path();
    bool mounted = false;
    if (kind == QLatin1String("file")) {
        QFile file(folder);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else if (kind == QLatin1String("folder")) {
        // mkpath makes a folder with the very name of the database, so SQLite cannot open a file
        // there.
        QVERIFY(QDir().mkpath(data.file()));
    } else {
        QVERIFY(QDir().mkpath(folder));
        const QByteArray path = QFile::encodeName(folder);
        // Takes two calls: the first binds the folder onto itself, and only a remount makes that
        // binding read-only. Permission bits would not do, as they do not hold root back, and
        // mounting needs root.
        mounted = ::mount(path.constData(), path.constData(), nullptr, MS_BIND, nullptr) == 0
            && ::mount(nullptr, path.constData(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
        // The first of the two mounts may have worked before the second failed, so the binding is
        // taken off before the test is skipped; the guard below does not exist yet.
        if (!mounted) {
            ::umount2(path.constData(), MNT_DETACH);
            QSKIP("this test may not mount a read-only folder here (needs root in a mount namespace)");
        }
    }
    // Declared after data and before the History, so it runs once the History is gone and before
    // the temporary folder is deleted.
    const auto unmount = qScopeGuard([&] {
        if (mounted)
            ::umount2(QFile::encodeName(folder).constData(), MNT_DETACH);
    });

    History history(data.file());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot be written")));
    history.open();
    // Recording never waits for the file: a hundred answers take far less
    // than one statement's wait for a lock (1 s). And the writer, which
    // meets the failure, answers the end well within the time the program
    // gives it (5 s), without being left behind.
    QDeadlineTimer recording(1000);
    // The limit covers the loop and the flush, which asks for a write without waiting for it.
    for (int n = 0; n < 100; ++n)
        history.record(QStringLiteral("Tiger"), madeUpAnswer(n));
    history.flush();
    QVERIFY2(!recording.hasExpired(), "recording waited for the file");
    QDeadlineTimer ending(5000);
    const history::Outcome outcome = history.finish();
    QVERIFY2(!ending.hasExpired(), "the writer did not answer in time");
    QCOMPARE(outcome.answers, 100);
    QCOMPARE(outcome.answersKept, 0);
    QVERIFY(!outcome.whole());
    // Asks for a file and not for existence, since in one row a folder has that name.
    QVERIFY(!QFileInfo(data.file()).isFile());
}

// Follows the retries step by step on a clock that moves only when the test says so, so the
// intervals are checked to the millisecond without waiting for them. The clock is declared before
// the History, which uses it until its end.
void HistoryTest::aFullDiskKeepsTheAnswersUntilThereIsRoom()
{
    const DataFolder data;
    const QString folder = QFileInfo(data.file()).path();
    // Destroyed after the History and before data, as the order of declaration gives it.
    const SmallDisk disk(folder, 4096);
    if (!disk.mounted())
        QSKIP("this test may not mount a small file system here (needs root in a mount namespace)");
    SteppedClock clock;
    History history(data.file(), clock);
    history.open();
    history.record(QStringLiteral("Tiger"), madeUpAnswer(0));
    history.flush();
    QTRY_COMPARE(history.outcome().answersKept, 1);
    // The first answer asked for the interval in which it is written.
    QCOMPARE(clock.waits(), QList<int> {500});

    const QString filler = QDir(folder).filePath(QStringLiteral("filler"));
    // From here on the file system has no block left, while the answer already written stays
    // readable.
    fillDisk(filler);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot be written")));
    for (int n = 1; n < 3000; ++n)
        history.record(QStringLiteral("Tiger"), madeUpAnswer(n));
    history.flush();
    // The write met the full disk, and waits half a second.
    QTRY_COMPARE(clock.waits(), (QList<int> {500, 500}));
    // Asked to write meanwhile, and read, it waits on.
    history.flush();
    QVERIFY(writerCaughtUp(history));
    // Both waits were asked for at 0 and are due at 500, so 499 ends neither. writerCaughtUp then
    // gives the writer the time to do something it should not.
    clock.advance(499);
    QVERIFY(writerCaughtUp(history));
    QCOMPARE(clock.waits(), (QList<int> {500, 500}));
    QCOMPARE(history.outcome().answersKept, 1);
    // Each failure in a row waits twice as long, up to half a minute.
    const QList<int> waits = {500, 500, 1000, 2000, 4000, 8000, 16000, 30000, 30000};
    clock.advance(1);
    // The first entry is the interval of the first answer; the failures begin at the second. The
    // try at 500 fails and asks for 1000.
    QTRY_COMPARE(clock.waits(), waits.mid(0, 3));
    // Each round stops one millisecond short of the last wait, finds no new one, then ends it. For
    // n = 3 that is 999 and 1, after which 2000 is added. After 16000 comes 30000 and not 32000,
    // and it stays there.
    for (qsizetype n = 3; n < waits.size(); ++n) {
        clock.advance(waits[n - 1] - 1);
        QVERIFY(writerCaughtUp(history));
        QCOMPARE(clock.waits().size(), n);
        clock.advance(1);
        QTRY_COMPARE(clock.waits(), waits.mid(0, n + 1));
    }
    QCOMPARE(history.outcome().answersKept, 1);

    // Room again: what waited is written at the next try.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("is written again")));
    // Removing the filler does not start a write; the writer finds the room only when its present
    // wait of 30000 is over.
    QVERIFY(QFile::remove(filler));
    clock.advance(30000);
    // One answer from before the disk was full and 2999 from after.
    QTRY_COMPARE_WITH_TIMEOUT(history.outcome().answersKept, 3000, 10000);
    QVERIFY(history.finish().whole());
    QCOMPARE(answersOf(data.file(), QStringLiteral("Tiger")).size(), 3000);
    Reader reader(data.file());
    QSqlQuery check(QSqlDatabase::database(QStringLiteral("test reader")));
    // The writes that broke off must not have left the database damaged either.
    QVERIFY(check.exec(QStringLiteral("PRAGMA integrity_check")) && check.next());
    QCOMPARE(check.value(0).toString(), QStringLiteral("ok"));
}

// Answers that cannot be written wait in memory, up to a bound. This test goes ten beyond it and
// checks which are dropped: the newest, so that what is kept is a run without gaps from the start.
void HistoryTest::aLongOutageKeepsTheOldestAnswers()
{
    // A folder where the file should be: nothing can be written until it
    // goes.
    const DataFolder data;
    QVERIFY(QDir().mkpath(data.file()));
    SteppedClock clock;
    History history(data.file(), clock);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot be written")));
    history.open();
    constexpr int bound = History::maxUnwrittenAnswers;
    // Pins the bound down, so that changing it means looking at this test as well.
    QCOMPARE(bound, 100000);
    for (int n = 0; n < bound + 10; ++n)
        history.record(QStringLiteral("Tiger"), madeUpAnswer(n));
    QVERIFY(writerCaughtUp(history));
    QCOMPARE(history.outcome().answersKept, 0);

    // With the folder gone the name is free, and the next try can make the file.
    QVERIFY(QDir(data.file()).removeRecursively());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("is written again")));
    // As long as the longest wait between two tries, so the pending one ends however many failures
    // there were before.
    clock.advance(30000);
    QTRY_COMPARE_WITH_TIMEOUT(history.outcome().answersKept, bound, 60000);
    const history::Outcome outcome = history.finish();
    // Those not kept still count as given: 100010 against 100000.
    QCOMPARE(outcome.answers, bound + 10);
    QCOMPARE(outcome.answersKept, bound);
    // The oldest, in their order; the ten after the bound are not kept.
    const QList<drill::AnswerEvent> kept = answersOf(data.file(), QStringLiteral("Tiger"));
    QCOMPARE(kept.size(), bound);
    QCOMPARE(kept.first().milliseconds, 700);
    // The last one kept is n = 99999, with 700 + 37 x 99999 = 3700663 milliseconds.
    QCOMPARE(kept.last().milliseconds, 700 + 37 * qint64(bound - 1));
}

// Two real processes write to one file, each for a player of its own. Neither may lose an answer
// while it waits for the other's lock.
void HistoryTest::twoProgramsAtOnceKeepEveryAnswer()
{
    const DataFolder data;
    QList<QProcess *> children;
    for (const QString &player : {QStringLiteral("Tiger"), QStringLiteral("Lion")}) {
        auto *child = new QProcess(this);
        // The child inherits XDG_DATA_HOME as data has set it, so its history::defaultPath() is
        // the file of this test.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(childVariable), player);
        child->setProcessEnvironment(environment);
        child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Starts this same executable, which main() turns into a writer because of the variable.
        // Both are started before either is waited for, so that their writes overlap.
        child->start(QCoreApplication::applicationFilePath(), {});
        children.append(child);
    }
    for (QProcess *child : children) {
        QVERIFY(child->waitForFinished(60000));
        QCOMPARE(child->exitStatus(), QProcess::NormalExit);
        // The child returns 0 only when its own outcome was whole.
        QCOMPARE(child->exitCode(), 0);
        delete child;
    }
    for (const QString &player : {QStringLiteral("Tiger"), QStringLiteral("Lion")}) {
        const QList<drill::AnswerEvent> answers = answersOf(data.file(), player);
        QCOMPARE(answers.size(), childAnswers);
        Reader reader(data.file());
        const std::optional<history::PlayerHistory> read = reader.store.read(player);
        QVERIFY(read);
        // The summaries are changed in place, where one writer could undo the work of another;
        // their sum has to reach 400 as the rows do.
        int counted = 0;
        for (const history::FactSummary &fact : read->facts)
            counted += fact.right + fact.wrong;
        QCOMPARE(counted, childAnswers);
    }
}

void HistoryTest::aWriterLeftBehindKeepsNothingHalfWritten()
{
    // The program stops waiting long before so many answers are written:
    // the writer gives up, the History goes away at once, and the file
    // holds exactly what was reported as kept. Under the sanitizers this
    // also shows that the writer never reaches the History once it is gone.
    const DataFolder data;
    // Twice as many as may wait unwritten, and far more than can be written in the millisecond
    // finish() is given below.
    constexpr int given = 200000;
    history::Outcome outcome;
    {
        History history(data.file());
        history.open();
        for (int n = 0; n < given; ++n)
            history.record(QStringLiteral("Tiger"), madeUpAnswer(n));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("did not answer in time")));
        outcome = history.finish(1);
    }
    QCOMPARE(outcome.answers, given);
    QVERIFY(!outcome.whole());
    // Whatever was written is whole, and nobody holds the file any longer.
    History again(data.file());
    again.open();
    again.record(QStringLiteral("Lion"), madeUpAnswer(0));
    // Shows that no lock was left on the file: a new History can write to it at once.
    QVERIFY(again.finish().whole());
    // The number reported when the first History gave up has to agree with the rows in the file,
    // so a write that was broken off leaves nothing behind.
    QCOMPARE(answersOf(data.file(), QStringLiteral("Tiger")).size(), outcome.answersKept);
}

// The version decides before everything else: neither a foreign application id nor damage makes
// the program touch a file newer than itself.
void HistoryTest::aNewerFileIsLeftAsItIs_data()
{
    QTest::addColumn<int>("application");
    QTest::addColumn<bool>("damaged");
    QTest::newRow("a newer Kelvaro's") << int(history::applicationId) << false;
    QTest::newRow("newer, with another application id") << 0x12345678 << false;
    QTest::newRow("newer, with damaged pages") << int(history::applicationId) << true;
}

// The file has to stay as it is to the last byte, so the session goes on in memory: answers can be
// recorded and read, and the outcome says they were not kept.
void HistoryTest::aNewerFileIsLeftAsItIs()
{
    QFETCH(int, application);
    QFETCH(bool, damaged);
    const DataFolder data;
    {
        History history(data.file());
        history.open();
        for (int n = 0; n < 50; ++n)
            history.record(QStringLiteral("Tiger"), madeUpAnswer(n));
        QVERIFY(history.finish().whole());
    }
    {
        // The newer program's version; its last connection folds the log
        // into the file and removes it.
        Connection newer(data.file());
        QVERIFY(newer.run(QStringLiteral("PRAGMA user_version = 99")));
        QVERIFY(newer.run(QStringLiteral("PRAGMA application_id = %1").arg(application)));
    }
    if (damaged) {
        QFile file(data.file());
        QVERIFY(file.open(QIODevice::ReadWrite));
        file.seek(file.size() / 3);
        file.write(QByteArray(int(file.size() / 3), '\x5a'));
    }
    const QString folder = QFileInfo(data.file()).path();
    const QByteArray before = bytesOf(data.file());
    const QStringList filesBefore = filesIn(folder);
    // The starting point has to be one file without a log, or the comparison at the end would say
    // nothing about files the History adds.
    QCOMPARE(filesBefore, QStringList {QStringLiteral("history.sqlite")});

    SteppedClock clock;
    History history(data.file(), clock);
    QSignalSpy notKept(&history, &History::notKept);
    QSignalSpy keptAside(&history, &History::keptAside);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("written by a newer Kelvaro")));
    history.open();
    for (int n = 0; n < 3; ++n)
        history.record(QStringLiteral("Lion"), madeUpAnswer(n));
    history.flush();
    // Longer than the longest wait between tries, so a writer that still meant to try again would
    // do so now.
    clock.advance(60000);
    // The session's answers are read from memory, and the reading says so.
    QObject context;
    std::optional<history::ReadResult<history::PlayerProgress>> progress;
    // The days asked for take in 1 March 2026, on which madeUpAnswer puts these answers.
    history.readProgress(
        QStringLiteral("Lion"), {QDate(2026, 3, 1), QDate(2026, 3, 7), 10000}, &context,
        [&](const history::ReadResult<history::PlayerProgress> &result) { progress = result; },
        [](const auto &) {});
    std::optional<history::ReadResult<history::PlayerHistory>> lion;
    history.readPlayer(QStringLiteral("Lion"), &context,
                       [&](const history::ReadResult<history::PlayerHistory> &result) { lion = result; });
    QTRY_VERIFY(progress && lion);
    QCOMPARE(progress->reading, history::Reading::NotKept);
    // NotKept does not mean that nothing came: the reading has a value, made of the three answers
    // still in memory.
    QVERIFY(*progress);
    QCOMPARE((*progress)->unwrittenAnswers.size(), 3);
    QCOMPARE(lion->reading, history::Reading::NotKept);
    QVERIFY(*lion);
    QCOMPARE((*lion)->facts.size(), 3);
    const history::Outcome outcome = history.finish();
    QCOMPARE(outcome.answers, 3);
    QCOMPARE(outcome.answersKept, 0);
    // Told once, though there were several answers, a flush and two readings.
    QCOMPARE(notKept.size(), 1);
    QCOMPARE(notKept.first().first().toString(), data.file());
    // This holds in the row with damaged pages too, where a file of the program's own version
    // would have been moved aside.
    QCOMPARE(keptAside.size(), 0);
    // Not renamed, not written, nothing beside it.
    QCOMPARE(filesIn(folder), filesBefore);
    QVERIFY(bytesOf(data.file()) == before);
}

void HistoryTest::anotherProgramsFileIsKeptAside_data()
{
    QTest::addColumn<QStringList>("statements");
    // 305419896 is 0x12345678, the foreign id also used in aNewerFileIsLeftAsItIs_data. There the
    // version is newer and the file stays in place; here it is 2 and the file is moved aside.
    QTest::newRow("another application id") << QStringList {
        QStringLiteral("CREATE TABLE note (id INTEGER PRIMARY KEY, text TEXT)"),
        QStringLiteral("PRAGMA application_id = 305419896"), QStringLiteral("PRAGMA user_version = 2")};
    QTest::newRow("version 2 without Kelvaro's id")
        << QStringList {QStringLiteral("CREATE TABLE player (id INTEGER PRIMARY KEY, name TEXT)"),
                        QStringLiteral("PRAGMA user_version = 2")};
    // A file of version 1 need not carry an application id, as the one in
    // theRepeatedHourIsReadInTheOrderGiven does not, so here it is the tables that show it to be
    // another program's.
    QTest::newRow("version 1 with other tables") << QStringList {
        QStringLiteral("CREATE TABLE player (id INTEGER PRIMARY KEY, name TEXT, age INTEGER)"),
        QStringLiteral("CREATE TABLE answer (id INTEGER PRIMARY KEY, text TEXT)"),
        QStringLiteral("PRAGMA user_version = 1")};
    QTest::newRow("a player table at version 0") << QStringList {
        QStringLiteral("CREATE TABLE player (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE)"),
        QStringLiteral("INSERT INTO player (name) VALUES ('Tiger')")};
}

void HistoryTest::anotherProgramsFileIsKeptAside()
{
    QFETCH(QStringList, statements);
    const DataFolder data;
    const QString folder = QFileInfo(data.file()).path();
    QVERIFY(QDir().mkpath(folder));
    {
        // Closed at the end of the block, so the bytes read below are the whole file with no
        // connection left on it.
        Connection other(data.file());
        for (const QString &statement : std::as_const(statements))
            QVERIFY(other.run(statement));
    }
    const QByteArray before = bytesOf(data.file());

    {
        History history(data.file());
        QSignalSpy keptAside(&history, &History::keptAside);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("another program's file")));
        history.open();
        history.record(QStringLiteral("Lion"), madeUpAnswer(1));
        QVERIFY(history.finish().whole());
        // Inside the block, because the History has to be alive for its signal to reach the spy.
        QTRY_COMPARE(keptAside.size(), 1);
    }
    const QStringList aside = keptAsideFiles(folder);
    QCOMPARE(aside.size(), 1);
    QVERIFY(bytesOf(QDir(folder).filePath(aside.first())) == before);
    QCOMPARE(answersOf(data.file(), QStringLiteral("Lion")).size(), 1);
    // Once only: the next start finds Kelvaro's own file.
    History again(data.file());
    QSignalSpy keptAgain(&again, &History::keptAside);
    again.open();
    again.record(QStringLiteral("Lion"), madeUpAnswer(2));
    QVERIFY(again.finish().whole());
    // A signal posted by the writer would be delivered here; without this the count of 0 could
    // come too early.
    QCoreApplication::processEvents();
    QCOMPARE(keptAgain.size(), 0);
    QCOMPARE(keptAsideFiles(folder), aside);
    QCOMPARE(answersOf(data.file(), QStringLiteral("Lion")).size(), 2);
    Connection mine(data.file());
    // The file made in place of the other one carries the program's id, which is how the second
    // start knew it.
    QCOMPARE(mine.value(QStringLiteral("PRAGMA application_id")).toInt(), history::applicationId);
}

void HistoryTest::aBackupPutInPlaceKeepsItsAnswers_data()
{
    QTest::addColumn<bool>("inPlace");
    QTest::newRow("moved over the file (mv)") << false;
    QTest::newRow("copied over the file in place (cp)") << true;
}

// The file is replaced under a running History. Its writer has to notice, leave the log of the old
// file unused, and go on in the file that is there now.
void HistoryTest::aBackupPutInPlaceKeepsItsAnswers()
{
    QFETCH(bool, inPlace);
    const DataFolder data;
    const QString folder = QFileInfo(data.file()).path();
    // Beside the Kelvaro folder and on the same file system, which std::rename needs.
    const QString backup = QDir(data.path()).filePath(QStringLiteral("backup.sqlite"));
    History history(data.file());
    history.open();
    for (int n = 0; n < 20; ++n)
        history.record(QStringLiteral("Tiger"), madeUpAnswer(n));
    history.flush();
    // The twenty must be in the file before the backup is made, or it would hold fewer.
    QTRY_COMPARE(history.outcome().answersKept, 20);
    {
        // A parent's backup, made by SQLite from the open file.
        Connection parent(data.file(), QStringLiteral("parent"));
        // SQLite makes this copy from what the connection reads, so rows that are still in the
        // write-ahead log are in the backup as well.
        QVERIFY(parent.run(QStringLiteral("VACUUM INTO ?"), {backup}));
    }
    // Answers after the backup, lost by the restore itself.
    for (int n = 20; n < 23; ++n)
        history.record(QStringLiteral("Tiger"), madeUpAnswer(n));
    history.flush();
    QTRY_COMPARE(history.outcome().answersKept, 23);

    if (inPlace) {
        // Writing into the existing file keeps its inode, while the rename below puts another
        // inode under the name. The two rows are therefore two different signs that the file was
        // replaced. The target is closed at the end of the block, before the next answers are
        // recorded.
        QFile target(data.file());
        QVERIFY(target.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QVERIFY(target.write(bytesOf(backup)) > 0);
    } else {
        // std::rename replaces a file that exists; QFile::rename would refuse to.
        QCOMPARE(
            std::rename(QFile::encodeName(backup).constData(), QFile::encodeName(data.file()).constData()),
            0);
    }
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("was moved or written over")));
    for (int n = 23; n < 26; ++n)
        history.record(QStringLiteral("Tiger"), madeUpAnswer(n));
    QVERIFY(history.finish().whole());

    // The backup's answers, and those given after it was put back.
    const QList<drill::AnswerEvent> kept = answersOf(data.file(), QStringLiteral("Tiger"));
    QList<qint64> times;
    for (const drill::AnswerEvent &answer : kept)
        times.append(answer.milliseconds);
    QList<qint64> expected;
    for (int n = 0; n < 20; ++n)
        expected.append(700 + 37 * n);
    for (int n = 23; n < 26; ++n)
        expected.append(700 + 37 * n);
    // 700 to 1403 from the backup, then 1551 to 1625 for n = 23 to 25. The total is again 23, as
    // before the restore, so it takes the values to show that n = 20 to 22 are gone.
    QCOMPARE(times, expected);
    {
        Connection check(data.file(), QStringLiteral("check"));
        QCOMPARE(check.value(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    }
    // The old file's log is kept aside, never replayed or deleted.
    const QStringList aside = keptAsideFiles(folder);
    // Only logs and shared memory may carry the name of a file kept aside; the backup put in place
    // must not be among them.
    QVERIFY2(!aside.isEmpty()
                 && std::all_of(aside.cbegin(), aside.cend(),
                                [](const QString &file) {
                                    return file.endsWith(QStringLiteral("-wal"))
                                        || file.endsWith(QStringLiteral("-shm"));
                                }),
             qPrintable(aside.join(QLatin1Char(' '))));
    // A restart finds the same.
    QCOMPARE(answersOf(data.file(), QStringLiteral("Tiger")).size(), 23);
}

// Keeps three results of a reading apart: Busy while another program holds the file, Read once it
// lets go, and Unreadable when a table is missing.
void HistoryTest::aBusyFileIsNotABrokenOne()
{
    const DataFolder data;
    {
        History earlier(data.file());
        earlier.open();
        for (int n = 0; n < 5; ++n)
            earlier.record(QStringLiteral("Tiger"), madeUpAnswer(n));
        QVERIFY(earlier.finish().whole());
    }
    // Another program holds the file longer than the history waits (1 s):
    // in exclusive locking mode its write lock keeps readers out too.
    auto other = std::make_unique<Connection>(data.file(), QStringLiteral("other program"));
    QVERIFY(other->run(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE")));
    // In exclusive mode the lock is taken by the first write and held until the connection closes.
    // Setting each name to itself is such a write and changes nothing.
    QVERIFY(other->run(QStringLiteral("UPDATE player SET name = name")));

    History history(data.file());
    history.open();
    QObject context;
    std::optional<history::ReadResult<history::PlayerHistory>> read;
    history.readPlayer(QStringLiteral("Tiger"), &context,
                       [&](const history::ReadResult<history::PlayerHistory> &result) { read = result; });
    QTRY_VERIFY_WITH_TIMEOUT(read, 20000);
    QCOMPARE(read->reading, history::Reading::Busy);
    QVERIFY(!*read);

    // Destroying the connection releases the lock. The result is emptied too, or the next wait
    // would end at once on the old one.
    other.reset();
    read.reset();
    history.readPlayer(QStringLiteral("Tiger"), &context,
                       [&](const history::ReadResult<history::PlayerHistory> &result) { read = result; });
    QTRY_VERIFY_WITH_TIMEOUT(read, 20000);
    QCOMPARE(read->reading, history::Reading::Read);
    // The same History reads now, without being opened again: a busy file at the start is not
    // given up.
    QVERIFY(*read);
    QCOMPARE((*read)->facts.size(), 5);

    // A damaged file is not a busy one.
    Store store(QStringLiteral("damaged reader"));
    QCOMPARE(store.open(data.file(), 1000), Store::Opening::Opened);
    {
        Connection vandal(data.file(), QStringLiteral("vandal"));
        // Dropped on another connection while the store has the file open, so the store meets the
        // loss only when it reads.
        QVERIFY(vandal.run(QStringLiteral("DROP TABLE fact_summary")));
    }
    QVERIFY(!store.read(QStringLiteral("Tiger")));
    QCOMPARE(store.reading(), history::Reading::Unreadable);
}

void HistoryTest::aStatementThatCannotBePreparedSaysWhy_data()
{
    QTest::addColumn<QString>("table");
    QTest::newRow("the answers' table gone") << QStringLiteral("answer");
    QTest::newRow("the summaries' table gone") << QStringLiteral("fact_summary");
}

// Uses the Store without a History, to see the error text of one write and that the write leaves
// no part of itself behind.
void HistoryTest::aStatementThatCannotBePreparedSaysWhy()
{
    QFETCH(QString, table);
    const DataFolder data;
    Store store(QStringLiteral("writer"));
    QCOMPARE(store.open(data.file(), 1000), Store::Opening::Opened);
    // The first write works, so the failure below is due to the missing table alone. Nothing made
    // the folder before, so opening the store did.
    QCOMPARE(store.write({{QStringLiteral("Tiger"), madeUpAnswer(0)}}, {}), Store::Writing::Written);
    // The table gone on the store's own connection, which then knows it
    // when it prepares the write's statements.
    QVERIFY(QSqlQuery(QSqlDatabase::database(QStringLiteral("writer")))
                .exec(QStringLiteral("DROP TABLE %1").arg(table)));
    // Two players in one write, one of them new: Lion's row in the player table would stay if the
    // write were not undone as a whole.
    QCOMPARE(store.write(
                 {{QStringLiteral("Tiger"), madeUpAnswer(1)}, {QStringLiteral("Lion"), madeUpAnswer(2)}}, {}),
             Store::Writing::Failed);
    QVERIFY2(store.error().contains(QStringLiteral("no such table: %1").arg(table)),
             qPrintable(store.error()));
    // Nothing of the write was kept: Lion, added in it, is not there.
    Connection check(data.file(), QStringLiteral("check"));
    QCOMPARE(check.value(QStringLiteral("SELECT count(*) FROM player")).toInt(), 1);
}

// Each time is stored as the local time it was, the instant in milliseconds UTC and the offset in
// seconds; the three have to come back together.
void HistoryTest::instantsAreKeptBesideTheLocalTime()
{
    const DataFolder data;
    // 09:30:15.250 at two hours ahead of UTC is 07:30:15.250 UTC, the 1783150215250 below, with an
    // offset of 7200. The fixed offset makes the result independent of the zone the test runs in.
    const QDateTime when(QDate(2026, 7, 4), QTime(9, 30, 15, 250), Qt::OffsetFromUTC, 2 * 3600);
    {
        History history(data.file());
        history.open();
        drill::AnswerEvent answer = madeUpAnswer(1);
        answer.when = when;
        history.record(QStringLiteral("Tiger"), answer);
        history.recordTimedTest({QStringLiteral("Tiger"), 30, 2, 32, when.addSecs(60), true});
        QVERIFY(history.finish().whole());
    }
    Connection file(data.file());
    QCOMPARE(file.value(QStringLiteral("SELECT answered_ms FROM answer")).toLongLong(), 1783150215250);
    QCOMPARE(file.value(QStringLiteral("SELECT answered_offset FROM answer")).toInt(), 7200);
    // Sixty seconds after the answer, so 60000 more.
    QCOMPARE(file.value(QStringLiteral("SELECT taken_ms FROM timed_test")).toLongLong(), 1783150275250);
    QCOMPARE(file.value(QStringLiteral("SELECT taken_offset FROM timed_test")).toInt(), 7200);
    QCOMPARE(file.value(QStringLiteral("PRAGMA application_id")).toInt(), 0x4b4c5652);
    const QList<drill::AnswerEvent> kept = answersOf(data.file(), QStringLiteral("Tiger"));
    QCOMPARE(kept.size(), 1);
    QCOMPARE(kept.first().when.toMSecsSinceEpoch(), 1783150215250);
    QCOMPARE(kept.first().when.offsetFromUtc(), 7200);
    // The answer as the CSV file has it: the local time as it was, and the
    // instant last.
    const QByteArray csv = progress::csvFile(QStringLiteral("Tiger"), kept);
    QVERIFY2(csv.contains("\r\n2026-07-04T09:30:15,Tiger,"), csv.constData());
    QVERIFY2(csv.endsWith(",2026-07-04T07:30:15.250Z\r\n"), csv.constData());
}

// What the memory model is loaded from: every answer of the player in the
// order given, with its instant and its local day; a time that cannot be
// read, and factors outside 1 to 12, mark the answer as evidence of nothing
// without moving it onto another fact. Answers not written yet come last.
void HistoryTest::theModelReadsEveryAnswerInOrder()
{
    const DataFolder data;
    // 23:30 at UTC+2 is 21:30 UTC, the same day; at UTC-5, 04:30 UTC the
    // next day.
    const QDateTime east(QDate(2026, 7, 4), QTime(23, 30), Qt::OffsetFromUTC, 2 * 3600);
    // The two share the local date and the time on the clock; their instants are seven hours
    // apart.
    const QDateTime west(QDate(2026, 7, 4), QTime(23, 30), Qt::OffsetFromUTC, -5 * 3600);
    {
        History history(data.file());
        history.open();
        for (const auto &[first, second, right, when] :
             {std::tuple(7, 8, true, east), std::tuple(8, 7, false, west), std::tuple(3, 4, true, east),
              std::tuple(6, 6, true, east), std::tuple(2, 5, true, east)}) {
            drill::AnswerEvent answer = madeUpAnswer(1);
            answer.first = qint16(first);
            answer.second = qint16(second);
            answer.right = right;
            answer.milliseconds = 1200;
            answer.when = when;
            history.record(QStringLiteral("Tiger"), answer);
        }
        // Another player's answer in the same file, which must not turn up in Tiger's reading.
        history.record(QStringLiteral("Lion"), madeUpAnswer(2));
        QVERIFY(history.finish().whole());
    }
    {
        Connection file(data.file());
        // 3 x 4: a time that could not be read; 6 x 6 and 2 x 5: factors out
        // of range, one of which would read as 6 x 6 in 16 bits.
        QVERIFY(file.run(QStringLiteral("UPDATE answer SET answered_ms = 0 WHERE first = 3")));
        // 65542 is 65536 + 6, so its lower 16 bits are 6. The factor has to be checked before it
        // is made a qint16.
        QVERIFY(file.run(QStringLiteral("UPDATE answer SET first = 65542 WHERE first = 6")));
        QVERIFY(file.run(QStringLiteral("UPDATE answer SET first = 13 WHERE first = 2")));
    }
    History history(data.file());
    history.open();
    drill::AnswerEvent later = madeUpAnswer(3);
    // 9 x 9 is not among the facts above, so this answer can be recognised at the end of the
    // reading.
    later.first = 9;
    later.second = 9;
    later.when = east.addSecs(60);
    QObject context;
    std::optional<history::ReadResult<history::PlayerAnswers>> read;
    history.readModelAnswers(QStringLiteral("Tiger"), &context, [&](const auto &result) { read = result; });
    // Recorded after the reading was asked for: it may or may not be in the
    // file by then, and is in the reading either way.
    history.record(QStringLiteral("Tiger"), later);
    QTRY_VERIFY(read);
    QVERIFY(read->has_value());
    QCOMPARE(read->reading, history::Reading::Read);
    const std::vector<practice::Answer> &answers = read->value().answers;
    // Five from the file and the one recorded after the request; answers that cannot be used keep
    // their place instead of being left out.
    QCOMPARE(answers.size(), std::size_t(6));
    QCOMPARE(answers[0].first, qint16(7));
    QCOMPARE(answers[0].second, qint16(8));
    QVERIFY(answers[0].right);
    QCOMPARE(answers[0].milliseconds, qint64(1200));
    QCOMPARE(answers[0].utcMs, qint64(1783200600000)); // 2026-07-04T21:30Z
    QCOMPARE(answers[0].localDate, QDate(2026, 7, 4));
    QCOMPARE(answers[1].first, qint16(8));
    QVERIFY(!answers[1].right);
    QCOMPARE(answers[1].utcMs, qint64(1783225800000)); // 2026-07-05T04:30Z
    // The day is the one where the answer was given: the instant is already 5 July in UTC, the
    // local date is still the 4th.
    QCOMPARE(answers[1].localDate, QDate(2026, 7, 4));
    QCOMPARE(answers[2].first, qint16(3));
    // Only the time is lost: the answer still belongs to the fact with 3 as its first factor.
    QCOMPARE(answers[2].utcMs, practice::Answer::unknownInstant);
    QVERIFY(!answers[2].localDate.isValid());
    // The stored instants of these two are intact, but an answer with an impossible factor is
    // marked unknown all the same.
    for (const std::size_t k : {std::size_t(3), std::size_t(4)}) {
        QVERIFY2(answers[k].first != 6 && answers[k].first != 2,
                 qPrintable(QString::number(answers[k].first)));
        QCOMPARE(answers[k].utcMs, practice::Answer::unknownInstant);
    }
    QCOMPARE(answers[5].first, qint16(9));
    QCOMPARE(answers[5].utcMs, qint64(1783200660000));
    history.finish();
}

// A history that cannot be opened gives the model nothing, and says so.
void HistoryTest::aHistoryThatCannotBeReadGivesTheModelNothing()
{
    const DataFolder data;
    // A folder with the name of the database, as in anUnwritableFolderNeverBlocks.
    QVERIFY(QDir().mkpath(data.file()));
    History history(data.file());
    history.open();
    QObject context;
    std::optional<history::ReadResult<history::PlayerMemory>> read;
    history.readMemory(QStringLiteral("Tiger"), &context, [&](const auto &result) { read = result; });
    QTRY_VERIFY(read);
    // No value at all, unlike a player without answers, whose reading has a value with nothing in
    // it.
    QVERIFY(!read->has_value());
    QCOMPARE(read->reading, history::Reading::Unreadable);
    // Nothing was recorded, so there is no writing to wait for.
    history.finish(0);
}

// SQLite checks foreign keys only on a connection that has switched them on. The statements
// therefore run on the store's own connection; the plain Connection above would not show whether
// the store does so.
void HistoryTest::foreignKeysHold()
{
    const DataFolder data;
    {
        History history(data.file());
        history.open();
        history.record(QStringLiteral("Tiger"), madeUpAnswer(1));
        QVERIFY(history.finish().whole());
    }
    // On the store's own connection: a row of a player the file does not
    // know is refused, and so is removing a player who has rows.
    {
        Reader reader(data.file());
        QCOMPARE(reader.opening, Store::Opening::Opened);
        QSqlQuery query(QSqlDatabase::database(QStringLiteral("test reader")));
        QVERIFY(!query.exec(
            QStringLiteral("INSERT INTO answer (player, first, second, typed, is_right, source, timed,"
                           " milliseconds, answered_at) VALUES (99, 7, 8, 56, 1, 0, 0, 900, 'x')")));
        // The text is checked because an INSERT can be refused for other reasons, such as a column
        // that needs a value.
        QVERIFY2(query.lastError().text().contains(QStringLiteral("FOREIGN KEY")),
                 qPrintable(query.lastError().text()));
        QVERIFY(!query.exec(
            QStringLiteral("INSERT INTO timed_test (player, right_count, wrong_count, total, taken_at,"
                           " high_score) VALUES (99, 1, 0, 1, 'x', 0)")));
        QVERIFY(!query.exec(QStringLiteral("DELETE FROM player WHERE name = 'Tiger'")));
    }
    QCOMPARE(answersOf(data.file(), QStringLiteral("Tiger")).size(), 1);
}

// A file without instants is brought up to date by working them out from local times. In the
// repeated hour that is ambiguous, and the order of a player's answers settles it: a time that
// goes back means the second reading.
void HistoryTest::theRepeatedHourIsReadInTheOrderGiven()
{
    // In Berlin the clocks go back from 03:00 to 02:00 on 25 October 2026:
    // 02:30 comes twice, at 00:30 and at 01:30 UTC.
    const TimeZone berlin("Europe/Berlin");
    const DataFolder data;
    QVERIFY(QDir().mkpath(QFileInfo(data.file()).path()));
    {
        // A file of version 1, as Kelvaro wrote it before it kept instants.
        Connection old(data.file());
        // Version 1 has neither the columns for instant and offset nor an application id, so the
        // upgrade has to add both.
        for (const char *statement : {
                 "CREATE TABLE player (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE)",
                 "CREATE TABLE answer (id INTEGER PRIMARY KEY, player INTEGER NOT NULL REFERENCES player(id),"
                 " first INTEGER NOT NULL, second INTEGER NOT NULL, typed REAL, is_right INTEGER NOT NULL,"
                 " source INTEGER NOT NULL, timed INTEGER NOT NULL, milliseconds INTEGER NOT NULL,"
                 " answered_at TEXT NOT NULL)",
                 "CREATE INDEX answer_by_player ON answer(player)",
                 "CREATE TABLE timed_test (id INTEGER PRIMARY KEY, player INTEGER NOT NULL REFERENCES "
                 "player(id),"
                 " right_count INTEGER NOT NULL, wrong_count INTEGER NOT NULL, total INTEGER NOT NULL,"
                 " taken_at TEXT NOT NULL, high_score INTEGER NOT NULL)",
                 "CREATE INDEX timed_test_by_player ON timed_test(player, taken_at)",
                 "CREATE TABLE fact_summary (player INTEGER NOT NULL REFERENCES player(id),"
                 " first INTEGER NOT NULL, second INTEGER NOT NULL, right_count INTEGER NOT NULL,"
                 " wrong_count INTEGER NOT NULL, result1 INTEGER, ms1 INTEGER, result2 INTEGER, ms2 INTEGER,"
                 " result3 INTEGER, ms3 INTEGER, last_at TEXT NOT NULL,"
                 " PRIMARY KEY (player, first, second)) WITHOUT ROWID",
                 "INSERT INTO player (id, name) VALUES (1, 'Tiger'), (2, 'Lion')",
                 "PRAGMA user_version = 1",
             })
            QVERIFY(old.run(QString::fromLatin1(statement)));
        // Tiger's answers, in the order given, with Lion's between them.
        const QList<QPair<int, QString>> answers = {
            {1, QStringLiteral("2026-10-25T01:50:00.000")}, {1, QStringLiteral("2026-10-25T02:30:00.000")},
            {2, QStringLiteral("2026-10-25T02:35:00.000")}, {1, QStringLiteral("2026-10-25T02:45:00.000")},
            {1, QStringLiteral("2026-10-25T02:10:00.000")}, {2, QStringLiteral("2026-10-25T02:40:00.000")},
            {1, QStringLiteral("2026-10-25T02:30:00.000")}, {1, QStringLiteral("2026-10-25T03:05:00.000")},
        };
        // The rows get their ids in this order, and the order is what the upgrade has to go by.
        for (const auto &[player, when] : answers)
            QVERIFY(old.run(
                QStringLiteral("INSERT INTO answer (player, first, second, typed, is_right, source,"
                               " timed, milliseconds, answered_at) VALUES (?, 7, 8, 56, 1, 0, 0, 900, ?)"),
                {player, when}));
        QVERIFY(old.run(
            QStringLiteral("INSERT INTO timed_test (player, right_count, wrong_count, total, taken_at,"
                           " high_score) VALUES (1, 20, 1, 21, '2026-10-25T02:20:00.000', 1)")));
    }
    {
        History history(data.file());
        history.open();
        // Nothing is recorded: opening alone brings the file up to date.
        QVERIFY(history.finish().whole());
    }
    Connection file(data.file());
    QCOMPARE(file.value(QStringLiteral("PRAGMA user_version")).toInt(), 3);
    QSqlQuery rows(QSqlDatabase::database(QStringLiteral("test connection")));
    QVERIFY(rows.exec(QStringLiteral("SELECT answered_ms, answered_offset FROM answer ORDER BY id")));
    QStringList instants;
    while (rows.next())
        instants.append(QDateTime::fromMSecsSinceEpoch(rows.value(0).toLongLong(), Qt::UTC)
                            .toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz'Z'"))
                        + QStringLiteral(" %1").arg(rows.value(1).toInt()));
    // The step back is followed for each player apart. Tiger goes from 02:45 to 02:10, which makes
    // 02:10 the second reading, 01:10 UTC at 3600. Lion's 02:40 comes after that in the table and
    // still gets the first, 00:40 UTC at 7200, because Lion's own 02:35 was earlier.
    QCOMPARE(instants,
             (QStringList {
                 QStringLiteral("2026-10-24T23:50:00.000Z 7200"), // before the repeated hour
                 QStringLiteral("2026-10-25T00:30:00.000Z 7200"), // its first reading
                 QStringLiteral("2026-10-25T00:35:00.000Z 7200"), // Lion's time never goes back
                 QStringLiteral("2026-10-25T00:45:00.000Z 7200"),
                 QStringLiteral("2026-10-25T01:10:00.000Z 3600"), // Tiger's time went back
                 QStringLiteral("2026-10-25T00:40:00.000Z 7200"),
                 QStringLiteral("2026-10-25T01:30:00.000Z 3600"), // and stays in the second
                 QStringLiteral("2026-10-25T02:05:00.000Z 3600"), // after it
             }));
    // 02:20 in its first reading, which is 00:20 UTC.
    QCOMPARE(file.value(QStringLiteral("SELECT taken_ms FROM timed_test")).toLongLong(), 1792887600000);
    // The CSV file gives the instant of each.
    const QList<drill::AnswerEvent> tiger = answersOf(data.file(), QStringLiteral("Tiger"));
    QCOMPARE(tiger.size(), 6);
    const QByteArray csv = progress::csvFile(QStringLiteral("Tiger"), tiger);
    // This line and the next one expected differ in the last column alone: the same local time, an
    // hour apart.
    QVERIFY2(csv.contains("\r\n2026-10-25T02:30:00,Tiger,7,8,56,1,900,random,0,2026-10-25T00:30:00.000Z\r\n"),
             csv.constData());
    QVERIFY2(csv.contains("\r\n2026-10-25T02:30:00,Tiger,7,8,56,1,900,random,0,2026-10-25T01:30:00.000Z\r\n"),
             csv.constData());
}

// A child of twoProgramsAtOnceKeepEveryAnswer: a program that records
// answers in many small writes, as fast as it can.
int writeAsAChild(const QString &player)
{
    // The path comes from XDG_DATA_HOME, which the parent passed on with the environment.
    History history(history::defaultPath());
    history.open();
    for (int n = 0; n < childAnswers; ++n) {
        history.record(player, madeUpAnswer(n));
        // A flush after n = 0, 4, 8 and so on, a hundred in all, so the two children meet at the
        // lock many times.
        if (n % 4 == 0)
            history.flush();
        QCoreApplication::processEvents();
    }
    // Thirty seconds to finish is half of what the parent waits for the child. The exit code tells
    // it whether all answers were kept.
    return history.finish(30000).whole() ? 0 : 1;
}

int main(int argc, char *argv[])
{
    // Made before the roles part: both need an application for their events, and the test needs
    // its path to start the children.
    QCoreApplication app(argc, argv);
    // Looked at before any test runs; otherwise a child would run the whole test program again and
    // start children of its own.
    const QString player = qEnvironmentVariable(childVariable);
    if (!player.isEmpty())
        return writeAsAChild(player);
    HistoryTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_history.moc"
