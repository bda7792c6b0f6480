// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QString>

namespace ui {

// One of the program's pictures ("notebook", "key", "hand", "stopwatch",
// "keypress"), in its 32 x 32 and 16 x 16 images.
QIcon picture(const QString &name);

} // namespace ui
