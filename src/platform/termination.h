// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <functional>

class QWidget;

namespace platform {

// The main window as the requests from outside the program see it.
class TerminationTarget
{
public:
    // Saves and closes the window, which ends the program. Told to end from
    // outside, there may be nobody to read a box: nothing is shown.
    virtual void endNow() = 0;
    // Saves and goes on running. `mayShowFailure` is asked only when the
    // save failed: whether the player may be told so in a box.
    virtual void commitData(const std::function<bool()> &mayShowFailure) = 0;

protected:
    ~TerminationTarget() = default;
};

// Answers the requests from outside for the window:
// - SIGTERM, SIGINT and SIGHUP end the program with endNow(), and every box
//   or dialog still open is closed, so that its wait ends too. The signal
//   handler only writes a byte to a socket; the rest happens in the event
//   loop, also in the loop of a box that is open.
// - The first of these signals gives all three back their default action:
//   a second one, while the first is still being answered (the save takes
//   long, say), ends the program at once by that signal.
// - A signal that was ignored when the program started (nohup) gets no
//   handler and stays ignored.
// - The desktop session's request to save before it ends (commit data)
//   calls commitData() and leaves the program running: the player may still
//   cancel the logout. The session is asked for leave to show a box only
//   when the save failed.
void handleTermination(QWidget *window, TerminationTarget &target);

// The ends of the socket that the signal handler writes to (element 0) and
// the event loop reads from (element 1); -1 before handleTermination().
std::array<int, 2> terminationSocket();

} // namespace platform
