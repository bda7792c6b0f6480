// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Which window system the program draws on. Its windows open at their
// designed places, beside the window that called them, and take the
// keyboard when they open: all of that needs X11. On a Wayland desktop the
// program therefore goes through XWayland, the X server such a desktop
// provides, unless the player chose a platform (QT_QPA_PLATFORM, or Qt's
// -platform option, which wins over both).
//
// Call it before the QApplication is created.
namespace platform {

void preferX11();

} // namespace platform
