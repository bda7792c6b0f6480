// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

class QWidget;

// Every colour the windows use, by name. The values are 0x00BBGGRR, the
// way the layouts give them; bgrColor() turns one into a QColor.
namespace ui::colours {

inline constexpr quint32 black = 0x00000000;
inline constexpr quint32 white = 0x00FFFFFF;
inline constexpr quint32 grey = 0x00808080;
inline constexpr quint32 green = 0x00008000;
inline constexpr quint32 red = 0x000000C0;
inline constexpr quint32 blue = 0x00C00000;
inline constexpr quint32 darkBlue = 0x00800000;
inline constexpr quint32 dateColour = 0x00404080;

// No colour of its own: the control keeps the platform's.
inline constexpr quint32 none = 0xFFFFFFFF;

} // namespace ui::colours

namespace ui {

// A fixed colour 0x00BBGGRR.
QColor bgrColor(quint32 value);

void setTextColor(QWidget *widget, quint32 bgr);
void setBackgroundColor(QWidget *widget, quint32 bgr);

} // namespace ui
