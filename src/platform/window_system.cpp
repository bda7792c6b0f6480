// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_system.h"

#include <QByteArray>
#include <QtGlobal>

namespace platform {

void preferX11()
{
    // Qt reads the variable when the application starts; an empty one
    // counts as not set, as it does for Qt. Without an X display (a Wayland
    // desktop without XWayland) the choice stays with Qt.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("xcb"));
}

} // namespace platform
