// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "practice/fact_summary.h"

#include <QColor>
#include <QString>

// The colours, marks and words of the facts grid, the same in every window
// that shows it.
namespace grid {

// What a cell shows: a fact's state, or a fact left out of the practice
// (the ones while Remove 1's is on).
enum class Shade {
    NeedsPractice,
    Known,
    Learning,
    NotYetAsked,
    LeftOut,
};
inline constexpr int shadeCount = 5;

// A shade as it is drawn: the cell's colour, the colour of what is written
// on it, and the mark that says the shade to those who cannot tell the
// colours apart.
struct Swatch
{
    QColor background;
    QColor text;
    QString mark;
};

Swatch statePalette(Shade shade);
Shade shadeOf(practice::FactState state);

// The cell of a share of facts known (0 to 1, as the Class window shows a
// table's facts): from the colour of "not yet asked" at nothing to that of
// "known" at all of them, with the text colour that reads on it.
Swatch shareSwatch(double share);

// A shade in words, as a cell's name and the key say it: "needs practice".
QString shadeWord(Shade shade);
// Its rule in words, for the key's tooltip.
QString shadeRule(Shade shade);

// The text of the fact first × second as the main window writes it in the
// language of the texts ("7 X 8"), isolated left to right between LRI and
// PDI where `direction` is right to left, so that it never reads "8 X 7".
QString factText(int first, int second, Qt::LayoutDirection direction);
// A cell's accessible name and the first line of its tooltip:
// "7 X 8, needs practice".
QString factName(int first, int second, Shade shade, Qt::LayoutDirection direction);
// `text` between LRI and PDI where `direction` is right to left.
QString isolated(const QString &text, Qt::LayoutDirection direction);

} // namespace grid
