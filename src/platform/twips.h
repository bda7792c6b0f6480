#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QRect>
#include <QString>

class QWidget;

// The windows are laid out in twips (1/1440 inch) and colours are given as
// 0x00BBGGRR values, with 0x800000NN naming a system colour. These helpers
// turn both into what Qt wants, in one place.
namespace platform {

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

// A fixed colour 0x00BBGGRR.
QColor bgrColor(quint32 value);

QFont makeFont(const QString &family, qreal pointSize, bool bold = false);

// Makes the widget's font smaller, if need be, until the widget's preferred
// width fits `width` pixels: the platform's default font may be wider than
// the layout was made for.
void shrinkFontToFit(QWidget *widget, int width);

// One of the program's pictures ("notebook", "key", "hand", "stopwatch",
// "keypress"), in its 32 x 32 and 16 x 16 images.
QIcon picture(const QString &name);

void setTextColor(QWidget *widget, quint32 bgr);
void setBackgroundColor(QWidget *widget, quint32 bgr);

} // namespace platform
