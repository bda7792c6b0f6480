// SPDX-License-Identifier: GPL-3.0-or-later
#include "history.h"

#include "history_store.h"
#include "school/link.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QEventLoop>
#include <QHash>
#include <QMutex>
#include <QPointer>
#include <QSet>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>

namespace history {

namespace {

// How often the writer writes while answers come, and tries again after a
// lock held elsewhere.
constexpr int writeInterval = 500;
// After a failed write the writer waits this long, twice as long after each
// failure in a row, up to the longest wait.
constexpr int firstWait = 500;
constexpr int longestWait = 30000;
// How long one statement of the writer waits for another program's lock.
constexpr int busyWait = 1000;
// The most answers and timed tests of one batch to the school's server.
constexpr int batchAnswers = 500;
constexpr int batchTests = 50;
// How long the player's "not kept" message waits for the school's server
// to be tried, and how long the end waits for the last batch.
constexpr int notKeptWait = 3000;
constexpr int lastBatchWait = 2000;

// Each writer's connection has a name of its own.
QString connectionName()
{
    static std::atomic<int> next {0};
    return QStringLiteral("kelvaro-history-%1").arg(next++);
}

// The clock of a History made without one.
class SystemClock final : public Clock
{
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    void callAfter(int milliseconds, QObject *context, std::function<void()> due) override
    {
        QTimer::singleShot(milliseconds, context, std::move(due));
    }
};

} // namespace

// What the program has recorded and the writer has not yet taken.
struct Queue
{
    QMutex mutex;
    QList<Answer> answers;
    QList<TimedTest> tests;
    // What waits, here and in the writer's hands; what is recorded past
    // the bound is not kept.
    int answersWaiting = 0;
    int testsWaiting = 0;
    std::atomic<int> answersWritten {0};
    std::atomic<int> testsWritten {0};
    std::atomic<bool> newerFile {false};
    // The school's server: whether to send to it, what it has of this
    // session, and how it stands.
    std::atomic<bool> sendToSchool {false};
    std::atomic<int> answersOnServer {0};
    std::atomic<int> testsOnServer {0};
    std::atomic<bool> schoolReached {false};
    std::atomic<int> schoolStatus {int(school::Status::NotTried)};
    // Raised when the program stops waiting for the writer: whatever the
    // writer is doing, it gives up and touches nothing of the program's
    // again.
    std::atomic<bool> stop {false};
    // Set under `mutex` with `stop`: the History may be gone.
    bool historyGone = false;
};

// Lives on the writer's thread, with the store's connection.
class Writer final : public QObject
{
public:
    Writer(const QString &path, std::shared_ptr<Queue> queue, History *history, Clock &clock)
        : m_path(path)
        , m_queue(std::move(queue))
        , m_history(history)
        , m_clock(clock)
    {
    }

    bool stopped() const { return m_queue->stop.load(); }

    // Runs `answer` on the History's thread, unless the History is gone.
    void toHistory(std::function<void()> answer)
    {
        QMutexLocker lock(&m_queue->mutex);
        if (!m_queue->historyGone)
            QMetaObject::invokeMethod(m_history, std::move(answer));
    }

    void open()
    {
        // Made here, on the writer's thread, after the first paint: the
        // school's driver is loaded on the link's thread alone.
        if (m_queue->sendToSchool && !m_link) {
            m_link = std::make_unique<school::Link>();
            QObject::connect(m_link.get(), &school::Link::sent, this,
                             [this](const school::BatchResult &result) { sent(result); });
            QObject::connect(m_link.get(), &school::Link::statusChanged, this,
                             [this](school::Status status, const QString &) { statusChanged(status); });
        }
        m_openAsked = true;
        // Opened at once, so that a damaged file is found while the player
        // is there to be told; a lock or a failure is met again at the next
        // write.
        ready();
        write(Why::Asked);
        // Tried at once, with nothing to send if need be, so that the
        // player and the Progress window learn how the server stands.
        offer(true);
        runWaitingJobs();
    }

    // Something was queued: it is written within the interval, or after
    // the wait that follows a failure.
    void schedule() { wake(m_wait > 0 ? m_wait : writeInterval); }

    // Why a write is tried: after a failure only the wait, and the end, try
    // again.
    enum class Why { Asked, Waited, Ending };

    // Writes what waits to the file, then offers the school's server what
    // it lacks: never before the local write.
    void write(Why why = Why::Asked)
    {
        writeLocal(why);
        offer();
    }

    void writeLocal(Why why)
    {
        if (stopped())
            return;
        {
            QMutexLocker lock(&m_queue->mutex);
            for (const Answer &answer : std::as_const(m_queue->answers))
                taken(answer);
            for (const TimedTest &test : std::as_const(m_queue->tests))
                m_sessionTests.insert(test.uuid);
            m_batch.append(m_queue->answers);
            m_tests.append(m_queue->tests);
            m_queue->answers.clear();
            m_queue->tests.clear();
        }
        // What the school's server has already from memory is written as
        // sent.
        if (!m_memorySent.isEmpty()) {
            for (Answer &answer : m_batch)
                answer.sent = answer.sent || m_memorySent.contains(answer.uuid);
            for (TimedTest &test : m_tests)
                test.sent = test.sent || m_memorySent.contains(test.uuid);
        }
        followPath();
        if (nothingToWrite() || m_notKept)
            return;
        if (!m_openAsked)
            return;
        if (m_wait > 0 && why == Why::Asked)
            return;
        if (!ready())
            return;
        const QList<Answer> answers = m_rewriteAnswers + m_batch;
        const QList<TimedTest> tests = m_rewriteTests + m_tests;
        switch (m_store->write(answers, tests)) {
        case Store::Writing::Written:
            written();
            break;
        case Store::Writing::Busy:
            wake(writeInterval);
            break;
        case Store::Writing::Stopped:
            break;
        case Store::Writing::Failed:
            failed();
            // The file is opened again at the next try, and checked again
            // if SQLite found it damaged.
            m_store->close();
            break;
        }
    }

    // Writes what is left and closes the file; the thread ends after it.
    void finish()
    {
        if (stopped()) {
            m_store.reset();
            return;
        }
        m_openAsked = true;
        ++m_wakes;
        write(Why::Ending);
        // One more try after a lock held elsewhere, or a file put in place
        // of the open one at the last write.
        if (!nothingToWrite())
            write(Why::Ending);
        ++m_wakes;
        runWaitingJobs();
        sendTheLast();
        m_link.reset();
        m_store.reset();
    }

    // A job that reads or changes the history, after what is queued.
    void run(std::function<void(Store *, Reading)> job)
    {
        if (!m_openAsked) {
            m_waitingJobs.append(std::move(job));
            return;
        }
        if (stopped())
            return;
        write();
        if (m_notKept) {
            job(nullptr, Reading::NotKept);
            return;
        }
        // A reading opens the file too, but a failure to open it is the
        // writer's to wait after.
        const bool open = ready(false);
        job(open ? m_store.get() : nullptr, open ? Reading::Read : m_opening);
    }

    // Adds to `progress` what of `player` is recorded but not written, and
    // how many answers and tests the reading holds. `taken`: how many of
    // those answers, the first ones, the writer has taken from the queue,
    // so that the player's model (modelOf()) has them already.
    void addUnwritten(const QString &player, PlayerProgress &progress, int *taken = nullptr)
    {
        QMutexLocker lock(&m_queue->mutex);
        for (const QList<Answer> *answers : {&m_batch, &m_queue->answers}) {
            if (answers == &m_queue->answers && taken)
                *taken = int(progress.unwrittenAnswers.size());
            for (const Answer &answer : *answers) {
                if (answer.player == player)
                    progress.unwrittenAnswers.append(answer.event);
            }
        }
        for (const QList<TimedTest> *tests : {&m_tests, &m_queue->tests}) {
            for (const TimedTest &test : *tests) {
                if (test.player == player)
                    progress.unwrittenTests.append(test);
            }
        }
        progress.answersHeld = m_queue->answersWritten + int(m_batch.size() + m_queue->answers.size());
        progress.testsHeld = m_queue->testsWritten + int(m_tests.size() + m_queue->tests.size());
    }

private:
    bool nothingToWrite() const
    {
        return m_batch.isEmpty() && m_tests.isEmpty() && m_rewriteAnswers.isEmpty()
            && m_rewriteTests.isEmpty();
    }

    // Tries again in `milliseconds`, unless a try is already on its way.
    void wake(int milliseconds)
    {
        if (m_awake)
            return;
        m_awake = true;
        const quint64 wake = ++m_wakes;
        m_clock.callAfter(milliseconds, this, [this, wake] {
            if (wake != m_wakes)
                return;
            m_awake = false;
            write(Why::Waited);
        });
    }

    // Whatever wait was on its way, the next try comes after `milliseconds`.
    void wakeOnlyAfter(int milliseconds)
    {
        ++m_wakes;
        m_awake = false;
        wake(milliseconds);
    }

    void written()
    {
        {
            QMutexLocker lock(&m_queue->mutex);
            m_queue->answersWaiting -= int(m_batch.size());
            m_queue->testsWaiting -= int(m_tests.size());
        }
        m_queue->answersWritten += int(m_batch.size());
        m_queue->testsWritten += int(m_tests.size());
        // Still the file at the path: what it took is kept. Otherwise it
        // went to the file as it was, and is written again to the one now
        // there.
        if (m_store->place() == Store::Place::Same) {
            m_store->settle();
            m_rewriteAnswers.clear();
            m_rewriteTests.clear();
        } else {
            m_rewriteAnswers += m_batch;
            m_rewriteTests += m_tests;
            m_store->letGo();
        }
        m_batch.clear();
        m_tests.clear();
        if (m_wait > 0)
            qWarning().noquote() << QStringLiteral("Kelvaro: the history %1 is written again").arg(m_path);
        m_wait = 0;
        if (!nothingToWrite())
            writeLocal(Why::Ending);
    }

    // Before anything is read or written: a file that is no longer the one
    // at the path is let go, and what it took since the path was last seen
    // unchanged is written to the file now there.
    void followPath()
    {
        if (!m_store || !m_store->isOpen() || m_store->place() == Store::Place::Same)
            return;
        m_store->letGo();
    }

    // Whether the file is open, opening it if need be; a failure to open
    // it is one to wait after when `writing`.
    bool ready(bool writing = true)
    {
        if (m_store && m_store->isOpen())
            return true;
        if (m_notKept)
            return false;
        if (!m_store) {
            m_store = std::make_unique<Store>(connectionName(), [&clock = m_clock] { return clock.now(); });
            m_store->stopWhen(&m_queue->stop);
        }
        switch (m_store->open(m_path, busyWait)) {
        case Store::Opening::Opened:
            m_opening = Reading::Read;
            // Perhaps another file than the last one: every model is loaded
            // again from this one when next asked for.
            m_models.clear();
            if (!m_store->keptAside().isEmpty()) {
                const QString file = m_store->keptAside();
                toHistory([history = m_history, file] { emit history->keptAside(file); });
            }
            return true;
        case Store::Opening::Busy:
            m_opening = Reading::Busy;
            wake(m_wait > 0 ? m_wait : writeInterval);
            return false;
        case Store::Opening::Failed:
            m_opening = Reading::Unreadable;
            if (writing)
                failed();
            return false;
        case Store::Opening::Newer:
            // Never opened again: the session's answers stay in memory.
            m_notKept = true;
            m_queue->newerFile = true;
            m_opening = Reading::NotKept;
            qWarning().noquote() << QStringLiteral(
                                        "Kelvaro: the history %1 was written by a newer Kelvaro; "
                                        "it is left as it is, and this session's answers are not kept")
                                        .arg(m_path);
            // With a school's server, the player hears whether it has the
            // answers once it was tried, or after a moment without word.
            if (m_link) {
                m_notKeptUntold = true;
                m_clock.callAfter(notKeptWait, this, [this] {
                    if (m_notKeptUntold)
                        tellNotKept();
                });
            } else {
                tellNotKept();
            }
            return false;
        }
        return false;
    }

    void failed()
    {
        if (m_wait == 0) {
            qWarning().noquote() << QStringLiteral("Kelvaro: the history %1 cannot be written (%2); "
                                                   "the answers are kept until it can")
                                        .arg(m_path, m_store->error());
        }
        m_wait = m_wait == 0 ? firstWait : std::min(2 * m_wait, longestWait);
        wakeOnlyAfter(m_wait);
    }

    void runWaitingJobs()
    {
        const QList<std::function<void(Store *, Reading)>> jobs = std::exchange(m_waitingJobs, {});
        for (const auto &job : jobs)
            run(job);
    }

public:
    // The school's server -------------------------------------------------

    // Offers the link what the server lacks, oldest first, unless a batch
    // is on its way already; `evenEmpty`: a batch with nothing in it, to
    // learn how the server stands.
    void offer(bool evenEmpty = false)
    {
        if (!m_link || m_inFlight || stopped() || !m_openAsked)
            return;
        markWhatWasSent();
        school::Batch batch;
        m_offered = {};
        int answersLeft = batchAnswers;
        int testsLeft = batchTests;
        // The file's rows first: they are older than those in memory.
        if (m_store && m_store->isOpen() && !m_notKept) {
            if (const std::optional<Store::Unsent> unsent = m_store->unsent(batchAnswers, batchTests)) {
                for (const Answer &answer : unsent->answers) {
                    if (!m_markPending.contains(answer.uuid))
                        add(batch, answer, false);
                }
                for (const TimedTest &test : unsent->tests) {
                    if (!m_markPending.contains(test.uuid))
                        add(batch, test, false);
                }
                for (const auto &deletion : unsent->deletions) {
                    // Done already: sent again, it would delete what came
                    // after it.
                    if (m_markPending.deletions.contains(deletion))
                        continue;
                    batch.deletions += deletion.first;
                    m_offered.deletions += deletion;
                }
            }
            answersLeft -= int(batch.answers.size());
            testsLeft -= int(batch.timedTests.size());
        }
        for (const QList<Answer> *answers : {&m_rewriteAnswers, &m_batch}) {
            for (const Answer &answer : *answers) {
                if (answersLeft <= 0)
                    break;
                if (!answer.sent && !m_memorySent.contains(answer.uuid)) {
                    add(batch, answer, true);
                    --answersLeft;
                }
            }
        }
        for (const QList<TimedTest> *tests : {&m_rewriteTests, &m_tests}) {
            for (const TimedTest &test : *tests) {
                if (testsLeft <= 0)
                    break;
                if (!test.sent && !m_memorySent.contains(test.uuid)) {
                    add(batch, test, true);
                    --testsLeft;
                }
            }
        }
        addVerdicts(batch);
        if (batch.isEmpty() && !evenEmpty)
            return;
        m_inFlight = true;
        m_link->offer(batch);
    }

    void clearedOnServer(const QString &player, std::function<void(History::ServerClear)> told)
    {
        m_models.remove(player);
        if (!m_link || stopped()) {
            told(History::ServerClear::NoServer);
            return;
        }
        const auto status = school::Status(m_queue->schoolStatus.load());
        switch (status) {
        case school::Status::NoService:
        case school::Status::NoDriver:
            told(History::ServerClear::NoServer);
            return;
        case school::Status::Refused:
        case school::Status::Unreachable:
            told(History::ServerClear::Owed);
            offer();
            return;
        case school::Status::NotTried:
        case school::Status::Connected:
            break;
        }
        m_clearsWaiting.append({player, std::move(told)});
        offer();
    }

private:
    // An answer taken from the queue: the player's model, when loaded,
    // learns it at once, so that it never misses one or counts one twice.
    void taken(const Answer &answer)
    {
        m_sessionAnswers.insert(answer.uuid);
        const auto model = m_models.find(answer.player);
        if (model != m_models.end())
            model->add(answer.event);
    }

    void add(school::Batch &batch, const Answer &answer, bool fromMemory)
    {
        const drill::AnswerEvent &event = answer.event;
        school::Answer row;
        row.uuid = answer.uuid;
        row.name = answer.player;
        row.first = event.first;
        row.second = event.second;
        if (qIsFinite(event.typed) && event.typed == std::floor(event.typed)
            && std::abs(event.typed) <= double(std::numeric_limits<qint32>::max()))
            row.given = qint32(event.typed);
        row.right = event.right;
        row.milliseconds
            = qint32(std::clamp<qint64>(event.milliseconds, 0, std::numeric_limits<qint32>::max()));
        row.source = event.timed                      ? school::Source::Timed
            : event.source == drill::Source::TryAgain ? school::Source::Review
                                                      : school::Source::Practice;
        row.instantMs = event.when.toMSecsSinceEpoch();
        row.offsetSeconds = event.when.offsetFromUtc();
        batch.answers += row;
        m_offered.facts.insert({answer.player, {event.first, event.second}});
        if (fromMemory)
            m_offered.fromMemory.insert(answer.uuid);
    }

    void add(school::Batch &batch, const TimedTest &test, bool fromMemory)
    {
        school::TimedTest row;
        row.uuid = test.uuid;
        row.name = test.player;
        row.right = test.right;
        row.wrong = test.wrong;
        row.instantMs = test.when.toMSecsSinceEpoch();
        row.offsetSeconds = test.when.offsetFromUtc();
        batch.timedTests += row;
        if (fromMemory)
            m_offered.fromMemory.insert(test.uuid);
    }

    // What the model of each player of the batch says of each fact the
    // batch answers: so the teacher's window shows the child's "known".
    void addVerdicts(school::Batch &batch)
    {
        const qint64 now = m_clock.now().toMSecsSinceEpoch();
        for (const auto &[player, fact] : std::as_const(m_offered.facts)) {
            PlayerModel &model = modelOf(player);
            school::Verdict verdict;
            verdict.name = player;
            verdict.first = fact.first;
            verdict.second = fact.second;
            if (practice::MemoryModel::inRange(fact.first, fact.second)) {
                const qint64 at = std::max(now, model.model.latestInstant());
                verdict.knownUntilMs = model.model.knownUntil(fact.first, fact.second, at);
                verdict.rightOnTwoDays = model.rightOnTwoDays.contains(fact);
            }
            batch.verdicts += verdict;
        }
    }

    // One player's memory model, as the drill's, with the facts right on
    // two different days.
    struct PlayerModel
    {
        practice::MemoryModel model;
        QHash<QPair<qint16, qint16>, QDate> firstRightDay;
        QSet<QPair<qint16, qint16>> rightOnTwoDays;
        // Loaded from every answer the file held (or from memory alone,
        // with a newer Kelvaro's file), at the file's data version then.
        bool whole = false;
        std::optional<qint64> version;
        void add(const drill::AnswerEvent &event) { add(modelAnswer(event)); }
        void add(const practice::Answer &answer)
        {
            model.add(answer);
            if (!answer.right || !answer.localDate.isValid())
                return;
            const QPair<qint16, qint16> fact {answer.first, answer.second};
            const auto first = firstRightDay.constFind(fact);
            if (first == firstRightDay.constEnd())
                firstRightDay.insert(fact, answer.localDate);
            else if (*first != answer.localDate)
                rightOnTwoDays.insert(fact);
        }
    };

    std::optional<qint64> fileVersion() const
    {
        if (!m_store || !m_store->isOpen() || m_notKept)
            return std::nullopt;
        return m_store->dataVersion();
    }

public:
    // The player's model: loaded once from every answer of the player, the
    // file's and those in memory, then fed each answer as the writer takes
    // it from the queue (taken()), so that it holds the file's answers and
    // those of m_batch, each once. Loaded again when the file was opened
    // anew (a restored backup), another program wrote to it, or its answers
    // could not be read last time; forgotten when the player is cleared.
    // `whole` is false when the file's answers could not be read.
    PlayerModel &modelOf(const QString &player)
    {
        const std::optional<qint64> version = fileVersion();
        auto found = m_models.find(player);
        if (found != m_models.end() && found->whole && found->version == version)
            return *found;
        PlayerModel &model = m_models[player];
        model = PlayerModel();
        model.version = version;
        model.whole = m_notKept;
        if (m_store && m_store->isOpen() && !m_notKept) {
            if (const auto answers = m_store->readModelAnswers(player)) {
                for (const practice::Answer &answer : *answers)
                    model.add(answer);
                model.whole = true;
            }
        }
        for (const QList<Answer> *answers : {&m_rewriteAnswers, &m_batch}) {
            for (const Answer &answer : *answers) {
                if (answer.player == player)
                    model.add(answer.event);
            }
        }
        return model;
    }

    // A copy of the player's model with every answer of `unwritten` in it:
    // those the writer has taken (the first `taken`) are in the kept model
    // already, the rest are added to the copy. Nothing when the file's
    // answers could not be read.
    std::optional<practice::MemoryModel> modelSnapshot(const QString &player,
                                                       const QList<drill::AnswerEvent> &unwritten, int taken)
    {
        const PlayerModel &kept = modelOf(player);
        if (!kept.whole)
            return std::nullopt;
        practice::MemoryModel model = kept.model;
        for (qsizetype i = taken; i < unwritten.size(); ++i)
            model.add(modelAnswer(unwritten[i]));
        return model;
    }

private:
    void sent(const school::BatchResult &result)
    {
        m_inFlight = false;
        if (result.committed()) {
            m_queue->schoolReached = true;
            int answers = 0;
            int tests = 0;
            for (const QUuid &uuid : result.answers) {
                if (m_offered.fromMemory.contains(uuid))
                    m_memorySent.insert(uuid);
                else
                    m_markPending.answers += uuid;
                answers += m_sessionAnswers.remove(uuid) ? 1 : 0;
            }
            for (const QUuid &uuid : result.timedTests) {
                if (m_offered.fromMemory.contains(uuid))
                    m_memorySent.insert(uuid);
                else
                    m_markPending.tests += uuid;
                tests += m_sessionTests.remove(uuid) ? 1 : 0;
            }
            m_markPending.deletions += m_offered.deletions;
            m_queue->answersOnServer += answers;
            m_queue->testsOnServer += tests;
            markWhatWasSent();
            // The players whose rows the server has deleted now.
            for (qsizetype i = 0; i < m_clearsWaiting.size();) {
                if (result.deletions.contains(m_clearsWaiting[i].first)) {
                    m_clearsWaiting[i].second(History::ServerClear::Cleared);
                    m_clearsWaiting.removeAt(i);
                } else {
                    ++i;
                }
            }
        } else {
            const auto waiting = std::exchange(m_clearsWaiting, {});
            for (const auto &clear : waiting)
                clear.second(History::ServerClear::Owed);
        }
        if (m_notKeptUntold)
            tellNotKept();
        if (m_lastBatch)
            m_lastBatch->quit();
        // The next batch, if anything waits; after a failure the link
        // sends it once its wait is over.
        if (!m_lastBatch)
            offer();
    }

    void statusChanged(school::Status status)
    {
        m_queue->schoolStatus = int(status);
        toHistory([history = m_history, status] { emit history->schoolStatusChanged(status); });
    }

    // The file's rows the server has now are marked sent; where the file
    // cannot take the marks now, they are tried again before the next
    // batch, which leaves those rows out meanwhile.
    void markWhatWasSent()
    {
        if (m_markPending.isEmpty() || !m_store || !m_store->isOpen() || m_notKept)
            return;
        if (m_store->markSent(m_markPending.answers.values(), m_markPending.tests.values(),
                              m_markPending.deletions)
            == Store::Writing::Written)
            m_markPending = {};
    }

    void tellNotKept()
    {
        m_notKeptUntold = false;
        if (m_notKeptTold)
            return;
        m_notKeptTold = true;
        const bool onServer = school::Status(m_queue->schoolStatus.load()) == school::Status::Connected;
        toHistory([history = m_history, file = m_path, onServer] { emit history->notKept(file, onServer); });
    }

    // At the end, with the server reached, what is left is sent before the
    // link goes, for at most lastBatchWait.
    void sendTheLast()
    {
        if (!m_link || school::Status(m_queue->schoolStatus.load()) != school::Status::Connected)
            return;
        const QDeadlineTimer deadline(lastBatchWait);
        QEventLoop loop;
        m_lastBatch = &loop;
        while (!deadline.hasExpired() && !stopped()) {
            if (!m_inFlight)
                offer();
            if (!m_inFlight)
                break;
            QTimer::singleShot(int(std::max<qint64>(1, deadline.remainingTime())), &loop, &QEventLoop::quit);
            loop.exec();
            if (school::Status(m_queue->schoolStatus.load()) != school::Status::Connected)
                break;
        }
        m_lastBatch = nullptr;
    }

    // What the last batch offered holds, to be told apart when its result
    // comes.
    struct Offered
    {
        QSet<QUuid> fromMemory;
        QList<QPair<QString, qint64>> deletions;
        QSet<QPair<QString, QPair<qint16, qint16>>> facts;
    };
    struct MarkPending
    {
        QSet<QUuid> answers;
        QSet<QUuid> tests;
        QList<QPair<QString, qint64>> deletions;
        bool isEmpty() const { return answers.isEmpty() && tests.isEmpty() && deletions.isEmpty(); }
        bool contains(const QUuid &uuid) const { return answers.contains(uuid) || tests.contains(uuid); }
    };

    std::unique_ptr<school::Link> m_link;
    bool m_inFlight = false;
    Offered m_offered;
    MarkPending m_markPending;
    // Rows in memory (not in the file) that the server has.
    QSet<QUuid> m_memorySent;
    // This session's rows the server has not yet committed.
    QSet<QUuid> m_sessionAnswers;
    QSet<QUuid> m_sessionTests;
    QHash<QString, PlayerModel> m_models;
    QList<QPair<QString, std::function<void(History::ServerClear)>>> m_clearsWaiting;
    bool m_notKeptUntold = false;
    bool m_notKeptTold = false;
    QEventLoop *m_lastBatch = nullptr;

    const QString m_path;
    const std::shared_ptr<Queue> m_queue;
    History *const m_history;
    Clock &m_clock;
    std::unique_ptr<Store> m_store;
    QList<Answer> m_batch;
    QList<TimedTest> m_tests;
    // Written to a file that was then found moved or written over: written
    // again to the file at the path.
    QList<Answer> m_rewriteAnswers;
    QList<TimedTest> m_rewriteTests;
    QList<std::function<void(Store *, Reading)>> m_waitingJobs;
    // How the last opening went, for a reading without a file.
    Reading m_opening = Reading::Unreadable;
    bool m_openAsked = false;
    // The file is a newer Kelvaro's.
    bool m_notKept = false;
    // The wait before the next try after a failure; 0 while writes work.
    int m_wait = 0;
    // A try is on its way; each wait has a number, and only the latest
    // counts.
    bool m_awake = false;
    quint64 m_wakes = 0;
};

namespace {

template<typename T>
ReadResult<T> readResult(std::optional<T> value, Reading reading)
{
    ReadResult<T> result;
    if (value)
        result.emplace(std::move(*value));
    result.reading = reading;
    return result;
}

// Hands a result back to the thread of the History, where `context` lives,
// and there only while `context` does.
void answerOnHistoryThread(Writer &writer, const QPointer<QObject> &context, std::function<void()> answer)
{
    writer.toHistory([context, answer = std::move(answer)] {
        if (context)
            answer();
    });
}

} // namespace

History::History(const QString &path, QObject *parent)
    : History(path, std::make_unique<SystemClock>(), nullptr, parent)
{
}

History::History(const QString &path, const platform::DateSource &dates, QObject *parent)
    : History(path, std::make_unique<DateClock>(dates), nullptr, parent)
{
}

History::History(const QString &path, Clock &clock, QObject *parent)
    : History(path, nullptr, &clock, parent)
{
}

History::History(const QString &path, std::unique_ptr<Clock> ownClock, Clock *clock, QObject *parent)
    : QObject(parent)
    , m_path(path)
    , m_ownClock(std::move(ownClock))
    , m_clock(clock ? *clock : *m_ownClock)
    , m_queue(std::make_shared<Queue>())
    , m_thread(std::make_unique<QThread>())
{
    m_thread->setObjectName(QStringLiteral("history writer"));
    m_writer = new Writer(m_path, m_queue, this, m_clock);
    m_writer->moveToThread(m_thread.get());
    QObject::connect(m_thread.get(), &QThread::finished, m_writer, &QObject::deleteLater);
}

History::~History()
{
    finish();
}

QString History::defaultPath()
{
    return history::defaultPath();
}

void History::post(std::function<void(Writer &)> job)
{
    if (m_finished)
        return;
    // The thread starts with the first thing to do, not with the window.
    if (!m_thread->isRunning())
        m_thread->start(QThread::LowPriority);
    QMetaObject::invokeMethod(m_writer, [writer = m_writer, job = std::move(job)] { job(*writer); });
}

void History::sendToSchool(bool send)
{
    m_queue->sendToSchool = send;
}

school::Status History::schoolStatus() const
{
    return school::Status(m_queue->schoolStatus.load());
}

void History::open()
{
    post([](Writer &writer) { writer.open(); });
}

void History::enqueue(const std::function<void(Queue &)> &add)
{
    if (m_finished)
        return;
    bool first = false;
    {
        QMutexLocker lock(&m_queue->mutex);
        first = m_queue->answers.isEmpty() && m_queue->tests.isEmpty();
        add(*m_queue);
    }
    // One wake-up of the writer for each batch, not for each answer.
    if (first)
        post([](Writer &writer) { writer.schedule(); });
}

void History::record(const QString &player, const drill::AnswerEvent &answer)
{
    if (m_finished)
        return;
    ++m_answers;
    Answer kept {player, answer, QUuid::createUuid(), false};
    if (!kept.event.when.isValid())
        kept.event.when = m_clock.now();
    enqueue([&](Queue &queue) {
        // Past the bound the oldest answers are kept, not the latest.
        if (queue.answersWaiting >= maxUnwrittenAnswers)
            return;
        ++queue.answersWaiting;
        queue.answers.append(kept);
    });
    emit answerRecorded(player, answer);
}

void History::recordTimedTest(const TimedTest &test)
{
    if (m_finished)
        return;
    ++m_tests;
    TimedTest kept = test;
    kept.uuid = QUuid::createUuid();
    kept.sent = false;
    if (!kept.when.isValid())
        kept.when = m_clock.now();
    enqueue([&](Queue &queue) {
        if (queue.testsWaiting >= maxUnwrittenTests)
            return;
        ++queue.testsWaiting;
        queue.tests.append(kept);
    });
    // The end of a test is a moment to write.
    flush();
    emit timedTestRecorded(test);
}

void History::flush()
{
    post([](Writer &writer) { writer.write(); });
}

Outcome History::outcome() const
{
    return {m_answers,
            m_queue->answersWritten.load(),
            m_tests,
            m_queue->testsWritten.load(),
            m_queue->newerFile.load(),
            m_queue->answersOnServer.load(),
            m_queue->testsOnServer.load(),
            m_queue->schoolReached.load()};
}

Outcome History::finish(int waitMilliseconds)
{
    if (!m_finished && !m_thread->isRunning()) {
        // Nothing was ever asked of it.
        m_finished = true;
        delete m_writer;
    }
    if (!m_finished) {
        // The thread ends after the last write, which a quit() from here
        // could come before.
        post([thread = m_thread.get()](Writer &writer) {
            writer.finish();
            thread->quit();
        });
        m_finished = true;
        if (!m_thread->wait(QDeadlineTimer(waitMilliseconds))) {
            qWarning().noquote()
                << QStringLiteral("Kelvaro: the history %1 did not answer in time").arg(m_path);
            // The writer gives up what it is writing (nothing of it is
            // kept) and never again reaches this object, which may be gone
            // long before the thread.
            {
                QMutexLocker lock(&m_queue->mutex);
                m_queue->stop = true;
                m_queue->historyGone = true;
            }
            // A write gives up within a statement, a lock held elsewhere
            // within busyWait; only a file that hangs (a network folder gone
            // away) keeps its thread, and the program ends without it.
            if (!m_thread->wait(QDeadlineTimer(2 * busyWait)))
                (void)m_thread.release();
        }
    }
    return outcome();
}

void History::readPlayer(const QString &player, QObject *context,
                         std::function<void(const ReadResult<PlayerHistory> &)> done)
{
    post([player, context = QPointer<QObject>(context), done = std::move(done)](Writer &writer) {
        writer.run([player, context, done, &writer](Store *store, Reading reading) {
            ReadResult<PlayerHistory> result;
            if (store) {
                result = readResult(store->read(player), store->reading());
            } else if (reading == Reading::NotKept) {
                // What this session recorded is all there is.
                PlayerProgress unwritten;
                writer.addUnwritten(player, unwritten);
                QMap<QPair<qint16, qint16>, FactSummary> facts;
                for (const drill::AnswerEvent &answer : std::as_const(unwritten.unwrittenAnswers))
                    addToSummary(facts[{answer.first, answer.second}], answer);
                result.emplace(PlayerHistory {facts.values(), unwritten.unwrittenTests});
                result.reading = reading;
            } else {
                result.reading = reading;
            }
            answerOnHistoryThread(writer, context, [done, result] { done(result); });
        });
    });
}

void History::readProgress(const QString &player, const ProgressQuery &query, QObject *context,
                           std::function<void(const ReadResult<PlayerProgress> &)> done,
                           std::function<void(const std::optional<QList<FactMedian>> &)> medians)
{
    post([player, query, context = QPointer<QObject>(context), done = std::move(done),
          medians = std::move(medians)](Writer &writer) {
        writer.run([player, query, context, done, medians, &writer](Store *store, Reading reading) {
            ReadResult<PlayerProgress> result;
            result.reading = reading;
            if (store) {
                result = readResult(store->readProgress(player, query), store->reading());
            } else if (reading == Reading::NotKept) {
                result.emplace();
            }
            if (result) {
                int taken = 0;
                writer.addUnwritten(player, *result, &taken);
                // The grid's states come from the memory model of every
                // answer: a copy of the one the writer keeps up to date,
                // not one built again from the whole history.
                if (query.withModel) {
                    std::optional<practice::MemoryModel> model
                        = writer.modelSnapshot(player, result->unwrittenAnswers, taken);
                    if (model) {
                        result->model = std::move(*model);
                    } else {
                        result.reset();
                        result.reading = store ? store->reading() : reading;
                    }
                }
            }
            answerOnHistoryThread(writer, context, [done, result] { done(result); });
            if (!result || !store)
                return;
            const std::optional<QList<FactMedian>> counted = store->readMedians(player);
            answerOnHistoryThread(writer, context, [medians, counted] { medians(counted); });
        });
    });
}

void History::readAnswers(const QString &player, QObject *context,
                          std::function<void(const ReadResult<QList<drill::AnswerEvent>> &)> done)
{
    post([player, context = QPointer<QObject>(context), done = std::move(done)](Writer &writer) {
        writer.run([player, context, done, &writer](Store *store, Reading reading) {
            ReadResult<QList<drill::AnswerEvent>> result;
            result.reading = reading;
            if (store) {
                QList<drill::AnswerEvent> answers;
                if (store->forEachAnswer(player,
                                         [&](const drill::AnswerEvent &answer) { answers.append(answer); }))
                    result.emplace(std::move(answers));
                result.reading = store->reading();
            } else if (reading == Reading::NotKept) {
                PlayerProgress unwritten;
                writer.addUnwritten(player, unwritten);
                result.emplace(unwritten.unwrittenAnswers);
            }
            answerOnHistoryThread(writer, context, [done, result] { done(result); });
        });
    });
}

namespace {

// Every answer of `player` for the model, the file's and then those not
// written yet; nothing when the file could not be read.
ReadResult<PlayerAnswers> modelAnswers(Writer &writer, Store *store, Reading reading, const QString &player)
{
    ReadResult<PlayerAnswers> result;
    result.reading = reading;
    if (store) {
        std::optional<std::vector<practice::Answer>> answers = store->readModelAnswers(player);
        result.reading = store->reading();
        if (answers)
            result.emplace(PlayerAnswers {std::move(*answers), 0});
    } else if (reading == Reading::NotKept) {
        result.emplace();
    }
    if (result) {
        PlayerProgress unwritten;
        writer.addUnwritten(player, unwritten);
        for (const drill::AnswerEvent &answer : std::as_const(unwritten.unwrittenAnswers))
            result->answers.push_back(modelAnswer(answer));
        result->answersHeld = unwritten.answersHeld;
    }
    return result;
}

} // namespace

void History::readModelAnswers(const QString &player, QObject *context,
                               std::function<void(const ReadResult<PlayerAnswers> &)> done)
{
    post([player, context = QPointer<QObject>(context), done = std::move(done)](Writer &writer) {
        writer.run([player, context, done, &writer](Store *store, Reading reading) {
            const ReadResult<PlayerAnswers> result = modelAnswers(writer, store, reading, player);
            answerOnHistoryThread(writer, context, [done, result] { done(result); });
        });
    });
}

void History::readMemory(const QString &player, QObject *context,
                         std::function<void(const ReadResult<PlayerMemory> &)> done)
{
    post([player, context = QPointer<QObject>(context), done = std::move(done)](Writer &writer) {
        writer.run([player, context, done, &writer](Store *store, Reading reading) {
            // The same model as the Progress window's, kept by the writer
            // from now on: loaded here, at the login, once.
            ReadResult<PlayerMemory> result;
            result.reading = reading;
            if (store || reading == Reading::NotKept) {
                PlayerProgress unwritten;
                int taken = 0;
                writer.addUnwritten(player, unwritten, &taken);
                const std::optional<practice::MemoryModel> model
                    = writer.modelSnapshot(player, unwritten.unwrittenAnswers, taken);
                if (store && !model)
                    result.reading = store->reading();
                if (model) {
                    result.emplace();
                    result->chooser.load(*model);
                    result->answersHeld = unwritten.answersHeld;
                }
            }
            answerOnHistoryThread(writer, context, [done, result] { done(result); });
        });
    });
}

void History::clearPlayer(const QString &player, QObject *context, std::function<void(bool)> done)
{
    clearPlayer(player, context, [done = std::move(done)](bool cleared, ServerClear) { done(cleared); });
}

void History::clearPlayer(const QString &player, QObject *context,
                          std::function<void(bool cleared, ServerClear server)> done)
{
    post([this, player, context = QPointer<QObject>(context), done = std::move(done)](Writer &writer) {
        writer.run([this, player, context, done, &writer](Store *store, Reading) {
            const bool cleared = store && store->clearPlayer(player) == Store::Writing::Written;
            // Told whoever asked: what keeps a model of the player's facts
            // forgets them too.
            if (cleared)
                writer.toHistory([history = this, player] { emit history->playerCleared(player); });
            if (!cleared) {
                answerOnHistoryThread(writer, context, [done] { done(false, ServerClear::NoServer); });
                return;
            }
            // The deletion owed goes with the next batch.
            writer.clearedOnServer(player, [&writer, context, done](ServerClear server) {
                answerOnHistoryThread(writer, context, [done, server] { done(true, server); });
            });
        });
    });
}

} // namespace history
