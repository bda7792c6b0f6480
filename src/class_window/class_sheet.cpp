// SPDX-License-Identifier: GPL-3.0-or-later
#include "class_sheet.h"

#include "grid/palette.h"
#include "platform/date_source.h"
#include "pupil_cells.h"
#include "timed_chart.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QPagedPaintDevice>
#include <QPainter>

namespace class_window {

namespace {

// The context of the texts of this file.
struct ClassSheet
{
    Q_DECLARE_TR_FUNCTIONS(ClassSheet)
};

// Draws in points on the page, mirrored where the language runs right to
// left: every rectangle is given as it stands in a left-to-right page.
class Page
{
public:
    Page(QPainter &painter, QPagedPaintDevice &device, Qt::LayoutDirection direction)
        : m_painter(painter)
        , m_direction(direction)
    {
        const double scale = device.logicalDpiX() / 72.0;
        m_fontScale = 1 / scale;
        m_width = device.width() / scale;
        m_height = device.height() / scale;
        m_painter.resetTransform();
        m_painter.scale(scale, scale);
        m_painter.setLayoutDirection(direction);
    }

    double width() const { return m_width; }
    double height() const { return m_height; }

    QRectF place(const QRectF &rect) const
    {
        if (m_direction == Qt::LeftToRight)
            return rect;
        return {m_width - rect.x() - rect.width(), rect.y(), rect.width(), rect.height()};
    }

    void text(const QRectF &rect, const QString &text, double points, bool bold = false,
              Qt::Alignment horizontal = Qt::AlignLeading, const QColor &colour = Qt::black)
    {
        QFont font = m_painter.font();
        // The painter is scaled to points already; a font's points are the
        // device's.
        font.setPointSizeF(points * m_fontScale);
        font.setBold(bold);
        m_painter.setFont(font);
        m_painter.setPen(colour);
        Qt::Alignment alignment = horizontal;
        if (horizontal == Qt::AlignLeading)
            alignment = m_direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
        else if (horizontal == Qt::AlignTrailing)
            alignment = m_direction == Qt::RightToLeft ? Qt::AlignLeft : Qt::AlignRight;
        // Absolute: the painter's direction would swap left and right again.
        m_painter.drawText(place(rect),
                           int(alignment | Qt::AlignAbsolute | Qt::AlignVCenter) | Qt::TextSingleLine, text);
    }

    // A child's timed tests over time in `rect`.
    void timedChart(const QRectF &rect, const QList<school::TimedScore> &series, const QLocale &locale)
    {
        paintTimedChart(m_painter, rect, m_width, m_fontScale, series, locale, m_direction);
    }

    void box(const QRectF &rect, const QColor &fill)
    {
        m_painter.setPen(QPen(QColor(0x60, 0x60, 0x60), 0.5));
        m_painter.setBrush(fill);
        m_painter.drawRect(place(rect));
        m_painter.setBrush(Qt::NoBrush);
    }

private:
    QPainter &m_painter;
    Qt::LayoutDirection m_direction;
    double m_width = 595;
    double m_height = 842;
    double m_fontScale = 1;
};

constexpr double margin = 40;

// The date as the teacher's language writes it in full, with Western
// digits, as the program's other dates.
QString dateText(qint64 ms, const QLocale &locale)
{
    return platform::recordDateText(QDateTime::fromMSecsSinceEpoch(ms).date(), locale,
                                    locale.dateFormat(QLocale::LongFormat));
}

// The heading every page starts with; returns where the page goes on.
double heading(Page &page, const QString &title, const QString &subtitle)
{
    page.text({margin, margin, page.width() - 2 * margin, 26}, title, 18, true);
    page.text({margin, margin + 28, page.width() - 2 * margin, 16}, subtitle, 10);
    return margin + 56;
}

void classPage(Page &page, const school::ClassData &data, const QList<int> &order, const QLocale &locale)
{
    //: The class sheet's second line: %1 the first day of the week
    double y
        = heading(page, data.className, ClassSheet::tr("Week of %1").arg(dateText(data.weekStartMs, locale)));
    const double nameWidth = 130;
    const double numberWidth = 46;
    const double cellWidth
        = (page.width() - 2 * margin - nameWidth - 2 * numberWidth) / double(school::factsPerTable);
    const double rowHeight = std::min(20.0, (page.height() - y - margin - 20) / double(order.size() + 1));
    double x = margin + nameWidth;
    //: A column of the class sheet: the pupils' names
    const QString pupilColumn = ClassSheet::tr("Pupil");
    page.text({margin, y, nameWidth, rowHeight}, pupilColumn, 9, true);
    for (int table = school::lowestTable; table <= school::highestTable; ++table) {
        //: A column of the class sheet: the table %1 (the 7s)
        const QString tableColumn = ClassSheet::tr("%1s").arg(table);
        page.text({x, y, cellWidth, rowHeight}, tableColumn, 9, true, Qt::AlignHCenter);
        x += cellWidth;
    }
    //: A column of the class sheet: minutes practised this week
    const QString minutesColumn = ClassSheet::tr("Minutes");
    //: A column of the class sheet: answers given this week
    const QString answersColumn = ClassSheet::tr("Answers");
    page.text({x, y, numberWidth, rowHeight}, minutesColumn, 9, true, Qt::AlignHCenter);
    page.text({x + numberWidth, y, numberWidth, rowHeight}, answersColumn, 9, true, Qt::AlignHCenter);
    y += rowHeight;
    for (int index : order) {
        const school::PupilData &pupil = data.pupils[index];
        page.text({margin, y, nameWidth - 4, rowHeight}, pupil.name, 9);
        x = margin + nameWidth;
        for (const school::TableShare &share : pupil.tables) {
            const grid::Swatch swatch
                = grid::shareSwatch(share.facts ? double(share.known) / share.facts : 0);
            page.box({x, y, cellWidth, rowHeight}, swatch.background);
            page.text({x, y, cellWidth, rowHeight}, QStringLiteral("%1/%2").arg(share.known).arg(share.facts),
                      8, false, Qt::AlignHCenter, swatch.text);
            x += cellWidth;
        }
        page.text({x, y, numberWidth, rowHeight}, QString::number(weekMinutes(pupil)), 9, false,
                  Qt::AlignHCenter);
        page.text({x + numberWidth, y, numberWidth, rowHeight}, QString::number(pupil.weekAnswers), 9, false,
                  Qt::AlignHCenter);
        y += rowHeight;
    }
}

void pupilPage(Page &page, const school::ClassData &data, const school::PupilData &pupil,
               const QLocale &locale)
{
    //: A parent's page: %1 the class, %2 the first day of the week
    double y
        = heading(page, pupil.name,
                  ClassSheet::tr("%1, week of %2").arg(data.className, dateText(data.weekStartMs, locale)));
    const double cell = 30;
    const double top = y;
    for (int first = school::lowestTable; first <= school::highestTable; ++first) {
        for (int second = school::lowestTable; second <= school::highestTable; ++second) {
            const grid::Shade shade = factShade(pupil, first, second);
            const grid::Swatch swatch = grid::statePalette(shade);
            const QRectF rect(margin + (second - school::lowestTable) * cell,
                              top + (first - school::lowestTable) * cell, cell, cell);
            page.box(rect, swatch.background);
            page.text(rect.adjusted(0, 0, 0, -8), QString::number(first * second), 9, false, Qt::AlignHCenter,
                      swatch.text);
            page.text(rect.adjusted(0, 18, -2, 0), swatch.mark, 6, false, Qt::AlignTrailing, swatch.text);
        }
    }
    // The key beside the grid.
    const double keyX = margin + school::factsPerTable * cell + 14;
    double keyY = top;
    for (grid::Shade shade :
         {grid::Shade::Known, grid::Shade::Learning, grid::Shade::NeedsPractice, grid::Shade::NotYetAsked}) {
        const grid::Swatch swatch = grid::statePalette(shade);
        page.box({keyX, keyY, 16, 16}, swatch.background);
        page.text({keyX, keyY, 16, 16}, swatch.mark, 7, false, Qt::AlignHCenter, swatch.text);
        page.text({keyX + 22, keyY, page.width() - keyX - 22 - margin, 16}, grid::shadeWord(shade), 9);
        keyY += 22;
    }
    y = top + school::factsPerTable * cell + 24;
    const double width = page.width() - 2 * margin;
    const qint64 minutes = weekMinutes(pupil);
    //: A parent's page: the minutes practised this week
    const QString practised = ClassSheet::tr("Practised this week: %n min", "", int(minutes));
    //: A parent's page: the answers given this week
    const QString answered = ClassSheet::tr("Answers this week: %n", "", pupil.weekAnswers);
    //: A parent's page: the heading of the timed tests
    const QString timedHeading = ClassSheet::tr("Timed tests");
    page.text({margin, y, width, 16}, practised, 11);
    y += 20;
    page.text({margin, y, width, 16}, answered, 11);
    y += 30;
    page.text({margin, y, width, 18}, timedHeading, 12, true);
    y += 22;
    if (!pupil.bestTimed && !pupil.lastTimed) {
        //: A parent's page, where the child has not taken a timed test
        const QString none = ClassSheet::tr("No timed test yet.");
        page.text({margin, y, width, 16}, none, 11);
        return;
    }
    const auto scoreLine = [&](const QString &label, const school::TimedScore &score) {
        //: A timed test on a parent's page: %1 best or last, %2 its date, %3 its result
        const QString line = ClassSheet::tr("%1 (%2): %3");
        page.text({margin, y, width, 16},
                  line.arg(label, dateText(score.instantMs, locale), timedText(score)), 11);
        y += 20;
    };
    //: The best timed test of all, on a parent's page
    const QString best = ClassSheet::tr("Best");
    //: The latest timed test, on a parent's page
    const QString latest = ClassSheet::tr("Latest");
    if (pupil.bestTimed)
        scoreLine(best, *pupil.bestTimed);
    if (pupil.lastTimed)
        scoreLine(latest, *pupil.lastTimed);
    // The tests over time, in what is left of the page (A4 or Letter).
    y += 10;
    const double chartHeight = std::min(170.0, page.height() - margin - y);
    if (chartHeight >= 90)
        page.timedChart({margin, y, width, chartHeight}, pupil.timedSeries, locale);
}

} // namespace

bool paintSheets(QPagedPaintDevice &device, const school::ClassData &data, const QList<int> &order,
                 const QLocale &locale, Qt::LayoutDirection direction)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    {
        Page page(painter, device, direction);
        classPage(page, data, order, locale);
    }
    for (int index : order) {
        if (!device.newPage())
            return false;
        Page page(painter, device, direction);
        pupilPage(page, data, data.pupils[index], locale);
    }
    return painter.end();
}

} // namespace class_window
