// SPDX-License-Identifier: GPL-3.0-or-later
#include "termination.h"

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QWidget>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {

namespace {

// The socket's ends, set once before the handler is installed. The handler
// only reads the end it writes to, through a lock-free atomic.
std::atomic<int> writeEnd {-1};
int readEnd = -1;
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void onTerminationSignal(int)
{
    // Only async-signal-safe calls here, and errno is left as it was: the
    // signal may come between a failed call in the program and its look at
    // errno, and a failed write would change it.
    const int savedErrno = errno;
    const char byte = 1;
    // The socket does not block: when it is full the byte is refused at
    // once, and a close is already on its way.
    [[maybe_unused]] const ssize_t written = ::write(writeEnd.load(std::memory_order_relaxed), &byte, 1);
    errno = savedErrno;
}

bool openSocket()
{
    if (readEnd != -1)
        return true;
    // Non-blocking, so that a flood of signals cannot stop the program in
    // its own handler; close-on-exec, so that no program started from
    // Kelvaro inherits the ends.
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, ends) != 0)
        return false;
    readEnd = ends[1];
    writeEnd.store(ends[0]);
    return true;
}

// The boxes and dialogs that wait for the player (each in an event loop of
// its own) go with the program.
void closeOpenBoxes()
{
    QList<QPointer<QWidget>> open;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->isModal())
            open.append(window);
    }
    for (const QPointer<QWidget> &window : std::as_const(open)) {
        if (window)
            window->close();
    }
}

} // namespace

void handleTermination(QWidget *window, TerminationTarget &target)
{
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, window, [&target](QSessionManager &manager) {
        // Leave to talk to the player is asked for only when there is
        // something to say; once given, it is given back.
        bool interacting = false;
        target.commitData([&manager, &interacting] {
            interacting = manager.allowsErrorInteraction();
            return interacting;
        });
        if (interacting)
            manager.release();
    });

    if (!openSocket())
        return;
    auto *notifier = new QSocketNotifier(readEnd, QSocketNotifier::Read, window);
    QObject::connect(notifier, &QSocketNotifier::activated, window, [&target] {
        // One close answers every signal that has come.
        char bytes[64];
        while (::read(readEnd, bytes, sizeof bytes) > 0) { }
        target.endNow();
        closeOpenBoxes();
    });

    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signal, &action, nullptr);
}

std::array<int, 2> terminationSocket()
{
    return {writeEnd.load(), readEnd};
}

} // namespace platform
