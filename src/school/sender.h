// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "backoff.h"
#include "outbox.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <mutex>

namespace school {

// A monotonic clock in milliseconds; tests give one they step.
using Clock = std::function<qint64()>;
Clock steadyClock();

// The Sender's connection options: the service, and libpq's waits for a
// server that does not answer (connect_timeout 10 s, TCP keepalives after
// 30 s, unacknowledged data for 30 s) where neither the service nor
// libpq's environment sets them.
QString connectOptions();

// Asks the server to cancel the statement a Sender's connection is
// waiting on, from any thread (libpq's cancel request, on a connection of
// its own). Nothing happens where no connection is open, or where libpq is
// not loaded (no driver).
class Canceller
{
public:
    Canceller() = default;
    ~Canceller();
    Canceller(const Canceller &) = delete;
    Canceller &operator=(const Canceller &) = delete;

    // Any thread. Whether the request reached the server.
    bool cancel();

    // The Sender's thread: the connection opened (the driver's handle), and
    // closed.
    void arm(void *connection);
    void disarm();

private:
    std::mutex m_mutex;
    void *m_cancel = nullptr;
};

// The connection to the school's server and the sending of batches, on the
// one thread that calls it (never the GUI thread: the PostgreSQL driver,
// and with it libpq, libssl and krb5, is loaded by the first send). The
// server is the libpq service "kelvaro"; who the child is, the server's
// own authentication says. Kelvaro gives nothing else: no password, no
// host, no user.
//
// Each call blocks its thread while it talks to the server, for at most the
// connect_timeout (the service's, or 10 s) when the server does not answer. Where neither
// the service nor the server's administrator set them, a statement waits
// at most lockTimeoutMs for a lock and runs at most statementTimeoutMs:
// the batch then fails, is rolled back, and goes again after the back-off.
class Sender
{
public:
    // The server's waits where nobody configured them (see above).
    static constexpr int lockTimeoutMs = 5000;
    static constexpr int statementTimeoutMs = 15000;

    explicit Sender(Clock clock = steadyClock(), std::shared_ptr<Canceller> canceller = {});
    ~Sender();
    Sender(const Sender &) = delete;
    Sender &operator=(const Sender &) = delete;

    // Sends one batch in one transaction: the deletions owed, the players'
    // registration, then the answers, timed tests and verdicts. A row the
    // server has already (same uuid) is left as it is, so a batch sent
    // again after a lost reply doubles nothing. While backing off, returns
    // Deferred at once without a word to the server.
    BatchResult send(const Batch &batch);

    Status status() const { return m_status; }
    QString detail() const { return m_detail; }
    // Whether a send now would talk to the server, and from when on it will.
    bool due() const { return m_backoff.due(m_clock()); }
    qint64 dueAtMs() const { return m_backoff.dueAtMs(); }
    const Backoff &backoff() const { return m_backoff; }
    const Clock &clock() const { return m_clock; }

    struct Statements;

private:
    bool open();
    void close();
    BatchResult fail(const QString &message, BatchResult::Outcome outcome = BatchResult::Outcome::Failed);
    void setStatus(Status status, const QString &detail);

    Clock m_clock;
    Backoff m_backoff;
    QString m_connectionName;
    Status m_status = Status::NotTried;
    QString m_detail;
    std::unique_ptr<Statements> m_statements;
    std::shared_ptr<Canceller> m_canceller;
};

} // namespace school
