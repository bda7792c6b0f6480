// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The school's server as the local history's outbox sees it: a Sender on a
// thread of its own with an event loop, so that neither the history's
// writes nor the GUI ever wait on the network.

#include "outbox.h"
#include "sender.h"

#include <QObject>

class QThread;

namespace school {

class LinkWorker;

// Owned by one thread (the history's), whose event loop gets its signals.
// offer() returns at once: the batch is sent on the link's thread, and its
// result comes back through sent(). A batch offered while another is being
// sent, or while the link backs off, waits, and a later offer replaces it:
// offer what the server lacks, oldest first, each time something was
// added or a result came back. While the server is away, the link tries
// again after 1 s, 2 s, 4 s … up to 60 s, and sends what waits when it is
// back.
class Link final : public QObject
{
    Q_OBJECT

public:
    // How long the end waits for a batch on its way before it cancels it.
    static constexpr int stopGraceMs = 1000;

    explicit Link(Clock clock = steadyClock(), QObject *parent = nullptr);
    // Ends the link's thread, waiting a moment (stopGraceMs) for a batch on
    // its way, then cancelling it at the server: the statement that waits
    // on a lock there ends at once. Still bound by the service's
    // connect_timeout while a connection is being opened.
    ~Link() override;

    void offer(const school::Batch &batch);
    // Tries what waits now if its time has come (by the clock): for a test
    // that steps its clock, or for a caller that learns the network is back.
    void retry();
    // The thread the connection lives on, for tests that look.
    QThread *connectionThread() const { return m_thread; }

signals:
    // Each batch tried, committed or failed (never a deferred one: the
    // link waits for the back-off itself); on the owner's thread.
    void sent(const school::BatchResult &result);
    void statusChanged(school::Status status, const QString &detail);

private:
    QThread *m_thread = nullptr;
    std::shared_ptr<Canceller> m_canceller;
    LinkWorker *m_worker = nullptr;
};

} // namespace school
