#pragma once

// Start-up timing: when the environment variable
// KELVARO_EXIT_AFTER_FIRST_PAINT is set (to anything), the program ends
// itself at once, with status 0, as soon as its first window has been
// painted. Timing whole runs of the program then measures the time from
// process start to the first window on screen, and the memory it took to
// get there. Without the variable this does nothing.
//
// Call it right after the QApplication is created.
namespace platform {

void exitAfterFirstPaintIfAsked();

} // namespace platform
