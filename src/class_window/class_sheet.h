// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "school/class_feed.h"

#include <QList>
#include <QLocale>

class QPagedPaintDevice;

namespace class_window {

// The class's sheets, printed or saved as a PDF: first the class sheet
// (every pupil's share of each table, the week's time and answers), then
// one page per pupil for the parents (the facts grid in colour, the week's
// time and answers, the timed tests and their chart over time), dates in
// `locale`'s language, laid out right to left where `direction` says so.
// `order` lists the pupils as the window shows them. False when the device could not be painted on.
bool paintSheets(QPagedPaintDevice &device, const school::ClassData &data, const QList<int> &order,
                 const QLocale &locale, Qt::LayoutDirection direction);

} // namespace class_window
