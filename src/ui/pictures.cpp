// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures.h"

namespace ui {

QIcon picture(const QString &name)
{
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/%1-32.xpm").arg(name), QSize(32, 32));
    icon.addFile(QStringLiteral(":/icons/%1-16.xpm").arg(name), QSize(16, 16));
    return icon;
}

} // namespace ui
