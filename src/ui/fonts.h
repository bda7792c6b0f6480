// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

class QWidget;

// Every font the windows use, by name: a face, a size in points and a
// weight. A control whose font is `platformDefault` keeps the desktop's.
namespace ui::fonts {

struct Font
{
    const char *face;
    qreal points;
    bool bold;
};

inline constexpr char comicSans[] = "Comic Sans MS";
inline constexpr char arial[] = "Arial";

inline constexpr Font platformDefault {nullptr, 0, false};

// The main window.
inline constexpr Font question {comicSans, 28.2, false};
inline constexpr Font score {comicSans, 19.8, false};
inline constexpr Font answer {arial, 16.2, false};
inline constexpr Font frameTitle {comicSans, 10.2, false};
inline constexpr Font recordValue {arial, 16.2, false};
inline constexpr Font recordCaption {arial, 10.2, true};
// The Login dialog.
inline constexpr Font loginName {comicSans, 16.2, false};
inline constexpr Font loginButton {arial, 16.2, false};
// The About box.
inline constexpr Font aboutTitle {comicSans, 13.8, true};
inline constexpr Font aboutVersion {arial, 10.2, true};

} // namespace ui::fonts

namespace ui {

QFont makeFont(const fonts::Font &font);

// Makes the widget's font smaller, if need be, until the widget's preferred
// width fits `width` pixels: the platform's default font may be wider than
// the layout was made for.
void shrinkFontToFit(QWidget *widget, int width);
// Makes the widget's font smaller, if need be, until its text shows whole
// within `room`, measured from the widget's top-left corner: the platform's
// fonts, and other languages' words, may be wider or taller than the layout
// was made for. A label's text and margins must fit; a button's, option's or
// check box's text must fit the inside that its style leaves for text. Never
// below 6 points.
void shrinkFontToFit(QWidget *widget, QSize room);

} // namespace ui
