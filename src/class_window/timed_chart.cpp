// SPDX-License-Identifier: GPL-3.0-or-later
#include "timed_chart.h"

#include "grid/palette.h"
#include "platform/date_source.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace class_window {

namespace {

// The context of the chart's texts.
struct TimedChart
{
    Q_DECLARE_TR_FUNCTIONS(TimedChart)
};

// The top of the chart's scale: the most right answers, up to a multiple
// of 10 (and at least 10), so that its lines, at the top and half way,
// fall on round numbers.
int scaleTop(const QList<school::TimedScore> &series)
{
    int most = 0;
    for (const school::TimedScore &score : series)
        most = std::max(most, score.right);
    return std::max(10, (most + 9) / 10 * 10);
}

} // namespace

QString timedChartDate(qint64 instantMs, const QLocale &locale)
{
    return platform::recordDateText(QDateTime::fromMSecsSinceEpoch(instantMs).date(), locale,
                                    locale.dateFormat(QLocale::ShortFormat));
}

void paintTimedChart(QPainter &painter, const QRectF &area, double pageWidth, double fontScale,
                     const QList<school::TimedScore> &series, const QLocale &locale,
                     Qt::LayoutDirection direction)
{
    if (series.isEmpty())
        return;
    const bool mirrored = direction == Qt::RightToLeft;
    const auto place = [&](const QRectF &rect) {
        if (!mirrored)
            return rect;
        return QRectF(pageWidth - rect.x() - rect.width(), rect.y(), rect.width(), rect.height());
    };
    const auto setFont = [&](double points, bool bold) {
        QFont font = painter.font();
        font.setPointSizeF(points * fontScale);
        font.setBold(bold);
        painter.setFont(font);
    };
    // Leading and trailing as the language reads, on the page as it
    // stands: absolute, or the painter's direction would swap them again.
    const Qt::Alignment leading = mirrored ? Qt::AlignRight : Qt::AlignLeft;
    const Qt::Alignment trailing = mirrored ? Qt::AlignLeft : Qt::AlignRight;
    const auto text = [&](const QRectF &rect, const QString &line, Qt::Alignment horizontal) {
        painter.drawText(place(rect),
                         int(horizontal | Qt::AlignAbsolute | Qt::AlignVCenter) | Qt::TextSingleLine, line);
    };

    painter.save();
    painter.setLayoutDirection(direction);
    const QColor ink(0x30, 0x30, 0x30);
    painter.setPen(ink);
    setFont(11, true);
    //: The heading of the chart of timed tests on a parent's page
    const QString heading = TimedChart::tr("Right answers, test by test");
    text({area.x(), area.y(), area.width(), 16}, heading, leading);

    const double scaleWidth = 22;
    const double dateHeight = 12;
    const QRectF plot(area.x() + scaleWidth, area.y() + 30, area.width() - scaleWidth,
                      area.height() - 30 - dateHeight - 4);
    const int top = scaleTop(series);
    const auto yOf = [&](double right) { return plot.bottom() - plot.height() * right / top; };

    // The scale: lines at 0, half and the top, numbered beside the plot.
    setFont(7, false);
    for (int value : {0, top / 2, top}) {
        const double y = yOf(value);
        painter.setPen(QPen(value == 0 ? ink : QColor(0xb0, 0xb0, 0xb0), value == 0 ? 0.8 : 0.4));
        const QRectF line = place({plot.left(), y, plot.width(), 0});
        painter.drawLine(line.topLeft(), line.topRight());
        painter.setPen(ink);
        text({area.x(), y - 6, scaleWidth - 4, 12}, QString::number(value), trailing);
    }

    // The bars, not too wide for a few tests, whose dates then all show.
    const double slot = std::min(plot.width() / double(series.size()), 56.0);
    const double barWidth = slot * 0.64;
    const grid::Swatch swatch = grid::statePalette(grid::Shade::Known);
    const QFontMetricsF numbers(painter.font());
    for (qsizetype i = 0; i < series.size(); ++i) {
        const double x = plot.left() + slot * double(i) + (slot - barWidth) / 2;
        const double y = yOf(series[i].right);
        painter.setPen(QPen(QColor(0x60, 0x60, 0x60), 0.4));
        painter.setBrush(swatch.background);
        painter.drawRect(place({x, y, barWidth, plot.bottom() - y}));
        painter.setBrush(Qt::NoBrush);
        const QString number = QString::number(series[i].right);
        if (numbers.horizontalAdvance(number) <= slot) {
            painter.setPen(ink);
            text({x - (slot - barWidth) / 2, y - 11, slot, 10}, number, Qt::AlignHCenter);
        }
    }

    // The dates, from the latest back: a day's first test's, where it
    // does not run into the one after it.
    double freeUntil = plot.right() + scaleWidth;
    for (qsizetype i = series.size() - 1; i >= 0; --i) {
        const QString date = timedChartDate(series[i].instantMs, locale);
        if (i > 0 && timedChartDate(series[i - 1].instantMs, locale) == date)
            continue;
        const double width = numbers.horizontalAdvance(date) + 4;
        const double centre = plot.left() + slot * (double(i) + 0.5);
        const double left = std::max(area.x(), std::min(centre - width / 2, area.right() - width));
        if (left + width > freeUntil)
            continue;
        text({left, plot.bottom() + 3, width, dateHeight}, date, Qt::AlignHCenter);
        freeUntil = left;
    }
    painter.restore();
}

} // namespace class_window
