// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

class QWidget;

// The windows are laid out in twips (1/1440 inch); these turn twips into
// device-independent pixels, in one place.
namespace ui {

// Twips to device-independent pixels at the screen's logical DPI
// (15 twips to the pixel at 96 DPI).
int twips(int value);
QRect twipsRect(int left, int top, int width, int height);
QSize twipsSize(int width, int height);

// Places a child at left, top with width x height, all in twips.
void place(QWidget *widget, int left, int top, int width, int height);
// Gives a window a fixed client area of width x height whose top-left corner
// opens at left, top on the screen, all in twips.
void placeWindow(QWidget *window, int left, int top, int width, int height);

} // namespace ui
