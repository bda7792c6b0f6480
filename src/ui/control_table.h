// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "colours.h"
#include "fonts.h"

#include <Qt>

class QLabel;
class QString;
class QWidget;

// Each window lists its controls in one table, a row per control, in the
// order and with the values of its layout: name, kind, text, place and size
// in twips, font, colours, alignment, and whether a label takes the size of
// its text. createControl() turns a row into a child widget.
namespace ui {

enum class Kind {
    Label,
    TextBox,
    Button,
    // A button that shows a picture instead of a caption; `text` names the
    // picture.
    PictureButton,
    OptionButton,
    CheckBox,
    // A picture that takes the size of its 32 x 32 image; `text` names it.
    Picture,
    // A control of the window's own class: the window creates it, and
    // applyRow() gives it the row's name, place, font and colours.
    Custom,
};

struct Control
{
    const char *name;
    Kind kind;
    // Shown as it stands in English and translated in the window's context;
    // mark it with QT_TRANSLATE_NOOP so that it reaches the translators.
    const char *text;
    int left;
    int top;
    int width;
    int height;
    fonts::Font font;
    quint32 colour;
    quint32 background;
    Qt::Alignment alignment;
    // The control takes the size of its text (labels and check boxes), in a
    // smaller font where that would reach past its parent; otherwise its
    // text is fitted to its box.
    bool autoSize;
};

// The object name of a control: its name, or for an element of a control
// array the name followed by "_" and the element number.
QString controlName(const char *name, int element = -1);

// Creates the control a row describes as a child of `parent`, its text
// translated in `context`, and fits its text to its box (see fitText()).
// The parent must have its size already. Not for Kind::Custom.
QWidget *createControl(const Control &row, QWidget *parent, const char *context, int element = -1);

// Makes a fixed-size control's font smaller, for that control alone, if its
// text would not show whole in its box, as far as the box lies inside its
// parent: a translation, or the desktop's fonts, may need more room than
// the layout gives.
void fitText(QWidget *control);

// Gives an existing control the row's name, place, font, colours, auto-size
// and, for a label, alignment.
void applyRow(QWidget *widget, const Control &row, int element = -1);

// Sets a label's text; an auto-sized label then takes the size of its text,
// keeping its left and top, and a fixed one fits the text to its box.
void setLabelText(QLabel *label, const QString &text);

} // namespace ui

// The names a window's table uses, brought in with one using-directive.
namespace ui::table {

using ui::Control;
using ui::Kind;
namespace colours = ui::colours;
namespace fonts = ui::fonts;

inline constexpr quint32 none = colours::none;
inline constexpr fonts::Font platformFont = fonts::platformDefault;
inline constexpr Qt::Alignment centred = Qt::AlignHCenter;
inline constexpr Qt::Alignment left = Qt::AlignLeft;

} // namespace ui::table
