// SPDX-License-Identifier: GPL-3.0-or-later
#include "link.h"

#include <QThread>
#include <QTimer>

#include <algorithm>
#include <optional>

namespace school {

// Lives on the link's thread: the Sender and the batch that waits.
class LinkWorker final : public QObject
{
    Q_OBJECT

public:
    LinkWorker(Clock clock, std::shared_ptr<Canceller> canceller)
        : m_clock(std::move(clock))
        , m_canceller(std::move(canceller))
    {
        m_timer.setSingleShot(true);
        connect(&m_timer, &QTimer::timeout, this, &LinkWorker::trySend);
    }

    // Offers that come while a batch is on its way wait in the event queue;
    // the last of them is sent, by a timer that fires after them.
    void take(const Batch &batch)
    {
        m_waiting = batch;
        armTimer();
    }

    void trySend()
    {
        if (!m_waiting)
            return;
        if (!m_sender->due()) {
            armTimer();
            return;
        }
        const Batch batch = *m_waiting;
        m_waiting.reset();
        const Status before = m_sender->status();
        const BatchResult result = m_sender->send(batch);
        if (!result.committed() && !m_waiting)
            m_waiting = batch;
        if (result.status != before)
            emit statusChanged(result.status, result.detail);
        emit sent(result);
        if (m_waiting)
            armTimer();
    }

    // The connection is closed on this thread, where it was opened.
    void stop()
    {
        m_timer.stop();
        m_waiting.reset();
        m_sender.reset();
    }

signals:
    void sent(const school::BatchResult &result);
    void statusChanged(school::Status status, const QString &detail);

private:
    void armTimer()
    {
        if (!m_sender)
            m_sender.emplace(m_clock, m_canceller);
        const qint64 wait = m_sender->dueAtMs() - m_clock();
        m_timer.start(int(std::clamp<qint64>(wait, 0, Backoff::longestDelayMs)));
    }

    Clock m_clock;
    std::shared_ptr<Canceller> m_canceller;
    std::optional<Sender> m_sender;
    std::optional<Batch> m_waiting;
    QTimer m_timer {this};
};

Link::Link(Clock clock, QObject *parent)
    : QObject(parent)
    , m_thread(new QThread(this))
    , m_canceller(std::make_shared<Canceller>())
    , m_worker(new LinkWorker(std::move(clock), m_canceller))
{
    qRegisterMetaType<school::Batch>();
    qRegisterMetaType<school::BatchResult>();
    qRegisterMetaType<school::Status>();
    m_thread->setObjectName(QStringLiteral("school"));
    m_worker->moveToThread(m_thread);
    connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    connect(m_worker, &LinkWorker::sent, this, &Link::sent);
    connect(m_worker, &LinkWorker::statusChanged, this, &Link::statusChanged);
    m_thread->start();
}

Link::~Link()
{
    // The thread ends once the connection is closed, after the batch on its
    // way. A batch still on its way after a moment (waiting on a lock, or
    // on a server that does not answer) is cancelled at the server: it is
    // rolled back, and its rows stay unsent, for the next start.
    QMetaObject::invokeMethod(
        m_worker,
        [worker = m_worker, thread = m_thread] {
            worker->stop();
            thread->quit();
        },
        Qt::QueuedConnection);
    // Asked again while it waits: a request that came between two
    // statements cancels nothing.
    int wait = stopGraceMs;
    while (!m_thread->wait(QDeadlineTimer(wait))) {
        m_canceller->cancel();
        wait = 100;
    }
}

void Link::offer(const Batch &batch)
{
    QMetaObject::invokeMethod(
        m_worker, [worker = m_worker, batch] { worker->take(batch); }, Qt::QueuedConnection);
}

void Link::retry()
{
    QMetaObject::invokeMethod(
        m_worker, [worker = m_worker] { worker->trySend(); }, Qt::QueuedConnection);
}

} // namespace school

#include "link.moc"
