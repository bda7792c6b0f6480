#pragma once

class QWidget;

namespace platform {

// Closes the window the normal way (so that it saves) when the program is
// told to end from outside: SIGTERM, SIGINT or SIGHUP, or the desktop
// session ending. The signal handler only writes a byte to a socket; the
// window is closed from the event loop.
void closeOnTermination(QWidget *window);

} // namespace platform
