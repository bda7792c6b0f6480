// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/palette.h"
#include "school/class_feed.h"

#include <QList>
#include <QString>

// What the Class window and its printed sheets both say of a pupil: the
// shade of each fact, the order of the pupils, and the texts of a table's
// share and of a timed test.
namespace class_window {

// The shade of the fact first × second for `pupil`, judged at the instant
// the pupil was read: known while the child's own Kelvaro's verdict says
// so; needs practice when its prediction has fallen below the threshold
// (it is being forgotten) or it was missed in the last minutes; learning
// when it has a verdict but is not known yet; not yet asked without one.
grid::Shade factShade(const school::PupilData &pupil, int first, int second);

// The facts known of all the tables.
int knownFacts(const school::PupilData &pupil);

// How the pupils are listed.
enum class PupilOrder {
    ByName, // in the alphabet of the teacher's language
    NeedsHelp, // most missed in the last minutes first, then fewest known
};
// The indices of `pupils` in `order`.
QList<int> orderOf(const QList<school::PupilData> &pupils, PupilOrder order);

// "Ann, the 7s, 9 of 11 known": a cell of pupils × tables, to a screen
// reader and in its tooltip.
QString tableCellName(const QString &pupil, const school::TableShare &share);
// "9 of 11 known" on its own.
QString shareText(const school::TableShare &share);
// "27 right, 2 wrong".
QString timedText(const school::TimedScore &score);
// Minutes practised, rounded to the nearest minute.
qint64 weekMinutes(const school::PupilData &pupil);

} // namespace class_window
