// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "progress_data.h"

#include <QDateTime>
#include <QString>
#include <QtPlugin>

#include <functional>

class QWidget;

namespace progress {

// The chart's own words, translated by the window.
struct ChartTexts
{
    QString title; // the chart's accessible name
    QString rightAxis; // the axis of right answers
    QString dateAxis;
    QString rightSeries;
    QString highScore;
    // A date on the axis, as the window writes dates: in the texts'
    // language, with Western digits, which the chart's own locale cannot
    // promise.
    std::function<QString(const QDateTime &)> dateText;
};

// Draws the timed tests through Qt Charts. It lives in a plugin of its own
// (kelvaro_timed_chart) so that the program loads Qt Charts and OpenGL only
// when the Progress window first opens, not at every start.
class TimedChart
{
public:
    virtual ~TimedChart() = default;
    // A chart of each test's right answers against its date, with the high
    // score marked: a series of right answers and a series of the one high
    // score point.
    virtual QWidget *create(const ChartData &data, const ChartTexts &texts, QWidget *parent) = 0;
};

} // namespace progress

#define KelvaroTimedChart_iid "org.kelvaro.TimedChart/1.0"
Q_DECLARE_INTERFACE(progress::TimedChart, KelvaroTimedChart_iid)
