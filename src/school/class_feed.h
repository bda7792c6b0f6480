// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the teacher's Class window reads from the school's server: the
// classes the teacher teaches, and for the chosen class each pupil's
// verdicts on the facts, this week's practice and timed tests, and what
// the class misses; then, live, each pupil again as their answers arrive.
// Read as the teacher's own role (the libpq service "kelvaro"), through the
// server's row-level security: a teacher reads the classes they teach and
// nothing else. Plain values, so that they pass between threads as they
// are; no widget.

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QUuid>

#include <optional>

class QThread;

namespace platform {
class DateSource;
}

namespace school {

// The tables the Class window shows, each with its facts table × 2 to
// table × 12, as the Pick Table dialog asks them: 11 tables of 11 facts.
inline constexpr int lowestTable = 2;
inline constexpr int highestTable = 12;
inline constexpr int factsPerTable = highestTable - lowestTable + 1;
// An answer counts towards the week's time for at most this long, as in
// the child's Progress window.
inline constexpr qint64 answerCapMilliseconds = 60'000;
// "Missed now": wrong answers in this many last minutes.
inline constexpr qint64 recentMinutes = 10;
// A pupil's timed tests over time: at most this many, the latest. A
// number rather than a stretch of weeks, so that a child who tests every
// day and one who tested twice last term both show a history, and a class
// of 30 reads at most 30 × this many rows.
inline constexpr int timedSeriesLimit = 30;
// The server's schema step this program reads (kelvaro.version).
inline constexpr int classFeedSchemaStep = 3;

// Where the feed stands; what the window's status line says.
enum class FeedStatus {
    NotTried, // nothing was read yet
    Connected,
    NoService, // no service "kelvaro" (or no service file)
    Refused, // the role, its password or the server's certificate was not accepted,
             // or the role may not read the Class window's tables
    Unreachable, // no answer, or the connection was lost: it tries again
    NoDriver, // Qt SQL's PostgreSQL driver (libqt6sql6-psql) is not installed
    SchemaOlder, // the server's steps end before this program's: nothing read
    SchemaNewer, // the server has steps after this program's: nothing read
};

// A class the teacher teaches.
struct TaughtClass
{
    qint32 id = 0;
    QString name;
};

// The child's own Kelvaro's verdict on one fact (first × second): the
// instant (ms since 1970, UTC) after which the fact is no longer known
// (none: not known), and whether it was right on two days.
struct FactVerdict
{
    qint16 first = 0;
    qint16 second = 0;
    std::optional<qint64> knownUntilMs;
    bool rightOnTwoDays = false;
    // Known at `nowMs`: known_until after now, and right on two days; the
    // same rule as the child's Progress window.
    bool knownAt(qint64 nowMs) const { return rightOnTwoDays && knownUntilMs && *knownUntilMs > nowMs; }
};

// How many of a table's facts are known.
struct TableShare
{
    qint32 table = 0; // lowestTable to highestTable
    qint32 known = 0;
    qint32 facts = factsPerTable;
};

// One timed test: its right and wrong answers and when it ended (ms since
// 1970, UTC).
struct TimedScore
{
    qint32 right = 0;
    qint32 wrong = 0;
    qint64 instantMs = 0;
};

// A fact and how often it was answered wrongly in a stretch of time.
struct MissedFact
{
    qint16 first = 0;
    qint16 second = 0;
    qint32 misses = 0;
};

// One pupil of the chosen class, as read at `readAtMs`.
struct PupilData
{
    // The pupil's opaque id, the one the server's notifications carry;
    // null for a member the administrator listed whose Kelvaro never
    // called (everything else then empty or zero).
    QUuid id;
    QString name; // exactly as the child typed it
    // Every fact that has a verdict, by first then second factor.
    QList<FactVerdict> verdicts;
    // lowestTable to highestTable, in order: always factsPerTable entries.
    QList<TableShare> tables;
    // This week (from the week's first day, at midnight local time): the
    // time practised, each answer counted for at most answerCapMilliseconds,
    // and the answers.
    qint64 weekMilliseconds = 0;
    qint32 weekAnswers = 0;
    // The best timed test ever (most right answers, at least 90 percent of
    // them right, the latest of equals: the child's high score rule) and
    // the last one.
    std::optional<TimedScore> bestTimed;
    std::optional<TimedScore> lastTimed;
    // The latest timedSeriesLimit timed tests, oldest first (the last of
    // them is lastTimed).
    QList<TimedScore> timedSeries;
    // The facts missed in the last recentMinutes, most missed first, and
    // all their misses together.
    QList<MissedFact> missedRecently;
    qint32 missesRecently = 0;
    // The instant (ms since 1970, UTC) the figures were read for; "known"
    // and the shares are judged at this instant.
    qint64 readAtMs = 0;
    bool registered() const { return !id.isNull(); }
};

// The chosen class, read at once.
struct ClassData
{
    qint32 classId = 0;
    QString className;
    // By name (as the server sorts text in the C locale: the window sorts
    // for the teacher's language itself).
    QList<PupilData> pupils;
    // The class's facts answered wrongly most often this week, most first,
    // at most mostMissedLimit of them.
    QList<MissedFact> mostMissedThisWeek;
    qint64 readAtMs = 0;
    qint64 weekStartMs = 0;
    static constexpr int mostMissedLimit = 10;
};

class ClassFeedWorker;

// The Class window's view of the server. Lives on the GUI thread; the
// connection lives on a thread of its own with an event loop, created
// there, so the window never waits on the network. Every signal arrives on
// the thread that owns the feed.
//
// Nothing is read until start(). Then the feed connects with the service
// "kelvaro" (the service file says where the server is; the server's own
// authentication says who the teacher is: Kelvaro knows no password),
// checks the server's schema step, reads the classes (classesRead), and
// listens for answers. chooseClass() reads that class (classRead). On each
// answer the server announces for a pupil of the chosen class, only that
// pupil is read again (pupilRead); tokens of other pupils are ignored (a
// pupil the administrator adds to the class later shows on refresh()).
// "Missed in the last ten minutes" is judged when a pupil is read: the
// window calls refresh() now and then to let old misses go.
// When the server goes away, statusChanged says so, what was read stays
// valid, and the feed reconnects with a growing delay (1 s doubling to
// 60 s), listens again and reads the chosen class again once it is back.
class ClassFeed final : public QObject
{
    Q_OBJECT

public:
    // `date` gives "now" and the week's first day (with `firstDayOfWeek`),
    // and its monotonic clock times the back-off. It must outlive the feed
    // and is read on the feed's thread: the system's date is safe to; a
    // test sets its fixed date before start() and leaves it.
    explicit ClassFeed(const platform::DateSource &date, Qt::DayOfWeek firstDayOfWeek,
                       QObject *parent = nullptr);
    // Ends the feed's thread (at most the service's connect_timeout when
    // the server does not answer).
    ~ClassFeed() override;

    // Connects and reads the classes; nothing happens before.
    void start();
    // Reads the class `classId` (one of classesRead's) and follows it live
    // from then on; 0 follows no class.
    void chooseClass(qint32 classId);
    // Reads the classes and the chosen class again now, and tries to
    // connect at once if the feed was waiting to.
    void refresh();

    FeedStatus status() const { return m_status; }
    QString statusDetail() const { return m_detail; }
    // The thread the connection lives on, for tests that look.
    QThread *connectionThread() const { return m_thread; }

signals:
    void statusChanged(school::FeedStatus status, const QString &detail);
    // The classes the teacher teaches, by name; empty for a role that
    // teaches none.
    void classesRead(const QList<school::TaughtClass> &classes);
    // The chosen class with all its pupils (none for a class without any).
    void classRead(const school::ClassData &data);
    // One pupil of the chosen class read again after their answers came,
    // with the class's most-missed facts of the week read again with it.
    // A member whose Kelvaro called for the first time comes this way too,
    // with an id classRead did not have: the window replaces the member of
    // that name, or adds the pupil.
    void pupilRead(qint32 classId, const school::PupilData &pupil,
                   const QList<school::MissedFact> &mostMissedThisWeek);

private:
    void setStatus(school::FeedStatus status, const QString &detail);

    QThread *m_thread = nullptr;
    ClassFeedWorker *m_worker = nullptr;
    FeedStatus m_status = FeedStatus::NotTried;
    QString m_detail;
};

// The status's name for standard error and logs (not a text for the
// teacher).
QString feedStatusName(FeedStatus status);

} // namespace school

Q_DECLARE_METATYPE(school::FeedStatus)
Q_DECLARE_METATYPE(school::TaughtClass)
Q_DECLARE_METATYPE(school::PupilData)
Q_DECLARE_METATYPE(school::ClassData)
Q_DECLARE_METATYPE(school::MissedFact)
