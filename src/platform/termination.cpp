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
#include <iterator>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {

namespace {

// The socket's ends, set once before the handler is installed. The handler
// only reads the end it writes to, through a lock-free atomic.
std::atomic<int> writeEnd {-1};
int readEnd = -1;
static_assert(std::atomic<int>::is_always_lock_free);

// The signals that end the program, and which of them have the handler:
// one that was ignored when the program started stays ignored.
constexpr int endingSignals[] = {SIGTERM, SIGINT, SIGHUP};
std::atomic<bool> handled[std::size(endingSignals)];
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void onTerminationSignal(int)
{
    // Only async-signal-safe calls here, and errno is left as it was: the
    // signal may come between a failed call in the program and its look at
    // errno, and a failed write would change it.
    const int savedErrno = errno;
    // The first signal saves and ends; a second one, while the save is
    // still under way, ends the program at once, as if there had been no
    // handler: whoever presses Ctrl+C twice is never kept waiting.
    struct sigaction byDefault = {};
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    for (std::size_t i = 0; i < std::size(endingSignals); ++i) {
        if (handled[i].load(std::memory_order_relaxed))
            ::sigaction(endingSignals[i], &byDefault, nullptr);
    }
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

    // While the handler runs, the other two wait: they find the default
    // action it leaves behind.
    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    for (const int signal : endingSignals)
        sigaddset(&action.sa_mask, signal);
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (std::size_t i = 0; i < std::size(endingSignals); ++i) {
        // A signal ignored from the start (nohup kelvaro &) stays ignored.
        struct sigaction inherited = {};
        ::sigaction(endingSignals[i], nullptr, &inherited);
        const bool ignored = inherited.sa_handler == SIG_IGN;
        handled[i].store(!ignored);
        if (!ignored)
            ::sigaction(endingSignals[i], &action, nullptr);
    }
}

std::array<int, 2> terminationSocket()
{
    return {writeEnd.load(), readEnd};
}

} // namespace platform
