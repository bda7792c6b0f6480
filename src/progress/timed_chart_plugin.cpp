// SPDX-License-Identifier: GPL-3.0-or-later
// The chart of timed tests through Qt Charts, loaded by the Progress window
// when it first opens.
#include "timed_chart.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QObject>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>

namespace {

class QtTimedChart final : public QObject, public progress::TimedChart
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID KelvaroTimedChart_iid)
    Q_INTERFACES(progress::TimedChart)

public:
    QWidget *create(const progress::ChartData &data, const progress::ChartTexts &texts,
                    QWidget *parent) override
    {
        auto *chart = new QChart;
        auto *right = new QLineSeries(chart);
        right->setName(texts.rightSeries);
        right->setPointsVisible(true);
        auto *best = new QScatterSeries(chart);
        best->setName(texts.highScore);
        best->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
        best->setMarkerSize(14);
        int most = 0;
        for (int i = 0; i < data.points.size(); ++i) {
            const progress::ChartPoint &point = data.points[i];
            const QPointF at(qreal(point.when.toMSecsSinceEpoch()), point.right);
            right->append(at);
            if (i == data.highScore)
                best->append(at);
            most = std::max(most, point.right);
        }
        chart->addSeries(right);
        chart->addSeries(best);

        // The dates are written by the window (texts.dateText), so the
        // axis is one of labelled values: the milliseconds since the epoch,
        // with a date at each of evenly spaced ticks, at least a day apart
        // so that no date is written twice.
        auto *dates = new QCategoryAxis(chart);
        dates->setTitleText(texts.dateAxis);
        dates->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        if (!data.points.isEmpty()) {
            // One test alone still gets a day either side to stand in.
            const QDateTime first = data.points.first().when.addDays(-1);
            const QDateTime last = data.points.last().when.addDays(1);
            const qreal from = qreal(first.toMSecsSinceEpoch());
            const qreal to = qreal(last.toMSecsSinceEpoch());
            const int days = int(first.daysTo(last));
            const int ticks = std::min(std::clamp(int(data.points.size()), 2, 6), days + 1);
            dates->setRange(from, to);
            dates->setStartValue(from);
            for (int i = 0; i < ticks; ++i) {
                const qreal at = i == ticks - 1 ? to : from + (to - from) * i / (ticks - 1);
                dates->append(texts.dateText(QDateTime::fromMSecsSinceEpoch(qint64(at))), at);
            }
        }
        auto *counts = new QValueAxis(chart);
        counts->setTitleText(texts.rightAxis);
        counts->setLabelFormat(QStringLiteral("%d"));
        counts->setRange(0, std::max(10, most + most / 10 + 1));
        chart->addAxis(dates, Qt::AlignBottom);
        chart->addAxis(counts, Qt::AlignLeft);
        for (QAbstractSeries *series :
             {static_cast<QAbstractSeries *>(right), static_cast<QAbstractSeries *>(best)}) {
            series->attachAxis(dates);
            series->attachAxis(counts);
        }

        auto *view = new QChartView(chart, parent);
        view->setObjectName(QStringLiteral("chtTimedTests"));
        view->setRenderHint(QPainter::Antialiasing);
        view->setAccessibleName(texts.title);
        view->setFocusPolicy(Qt::NoFocus);
        return view;
    }
};

} // namespace

#include "timed_chart_plugin.moc"
