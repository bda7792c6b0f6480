// SPDX-License-Identifier: GPL-3.0-or-later
#include "twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace ui {

static qreal logicalDpi()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        return screen->logicalDotsPerInchY();
    return 96.0;
}

int twips(int value)
{
    return qRound(value * logicalDpi() / 1440.0);
}

QSize twipsSize(int width, int height)
{
    return {twips(width), twips(height)};
}

QRect twipsRect(int left, int top, int width, int height)
{
    return {QPoint(twips(left), twips(top)), twipsSize(width, height)};
}

void place(QWidget *widget, int left, int top, int width, int height)
{
    widget->setGeometry(twipsRect(left, top, width, height));
}

void placeWindow(QWidget *window, int left, int top, int width, int height)
{
    window->setFixedSize(twipsSize(width, height));
    // The geometry of a window leaves out its frame: this is the client area.
    window->setGeometry(twipsRect(left, top, width, height));
}

} // namespace ui
