// SPDX-License-Identifier: GPL-3.0-or-later
#include "colours.h"

#include <QPalette>
#include <QWidget>

namespace ui {

QColor bgrColor(quint32 value)
{
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

void setTextColor(QWidget *widget, quint32 bgr)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, bgrColor(bgr));
    palette.setColor(QPalette::Text, bgrColor(bgr));
    widget->setPalette(palette);
}

void setBackgroundColor(QWidget *widget, quint32 bgr)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, bgrColor(bgr));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace ui
