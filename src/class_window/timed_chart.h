// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "school/class_feed.h"

#include <QList>
#include <QLocale>
#include <QRectF>

class QPainter;

namespace class_window {

// A parent's page's chart of a child's timed tests over time: a bar of the
// right answers for each test, oldest first, the number above it, and
// under the bars the dates in `locale`'s short form with Western digits
// (under a day's first test only, and as many as fit without overlapping,
// the latest day's always). `area` is in points as it stands on a left-to-right page
// `pageWidth` points wide; where `direction` is right to left the chart is
// mirrored on the page, the oldest test on the right. The painter is
// scaled to points, and a font's size is multiplied by `fontScale` to be
// in points on it. Draws nothing for no test.
void paintTimedChart(QPainter &painter, const QRectF &area, double pageWidth, double fontScale,
                     const QList<school::TimedScore> &series, const QLocale &locale,
                     Qt::LayoutDirection direction);

// The date under a test's bar.
QString timedChartDate(qint64 instantMs, const QLocale &locale);

} // namespace class_window
