// SPDX-License-Identifier: GPL-3.0-or-later
// The facts grid on its own: its palette seen by readers with deuteranopia
// and protanopia and printed in grey, the facts' names in every direction,
// the cells of any shape with what a screen reader reads of them, the
// drawing of a cell, the mirroring, and the key.
//
// The colour checks follow the published methods, not the grid's code:
// - the simulation of Machado, Oliveira & Fernandes, "A Physiologically-
//   based Model for Simulation of Color Vision Deficiency", IEEE TVCG 15(6),
//   2009: the matrices of severity 1.0 of its table, applied to linear RGB;
// - the colour difference CIEDE2000 as Sharma, Wu & Dalal write it out in
//   "The CIEDE2000 Color-Difference Formula: Implementation Notes,
//   Supplementary Test Data, and Mathematical Observations", Color Research
//   & Application 30(1), 2005, checked against rows of their test data;
// - sRGB to CIE XYZ and L*a*b* under D65 (IEC 61966-2-1), and the relative
//   luminance Y of the same standard for the grey of a print.

#include "grid/facts_grid.h"
#include "grid/facts_key.h"
#include "grid/palette.h"
#include "platform/translations.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTest>

#include <array>
#include <cmath>
#include <numbers>

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;
using Triple = std::array<double, 3>;

// Machado et al. (2009), Table 1, severity 1.0.
constexpr Matrix protanopia {{
    {0.152286, 1.052583, -0.204868},
    {0.114503, 0.786281, 0.099216},
    {-0.003882, -0.048116, 1.051998},
}};
constexpr Matrix deuteranopia {{
    {0.367322, 0.860646, -0.227968},
    {0.280085, 0.672501, 0.047413},
    {-0.011820, 0.042940, 0.968881},
}};
constexpr Matrix normalVision {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

double linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

Triple linearRgb(const QColor &colour)
{
    return {linear(colour.red()), linear(colour.green()), linear(colour.blue())};
}

// The colour as a reader with the deficiency of `matrix` sees it, in linear
// RGB, clamped to the gamut.
Triple simulated(const QColor &colour, const Matrix &matrix)
{
    const Triple rgb = linearRgb(colour);
    Triple seen {};
    for (int i = 0; i < 3; ++i) {
        const double value = matrix[i][0] * rgb[0] + matrix[i][1] * rgb[1] + matrix[i][2] * rgb[2];
        seen[i] = std::clamp(value, 0.0, 1.0);
    }
    return seen;
}

// Linear sRGB to CIE L*a*b* under D65.
Triple lab(const Triple &rgb)
{
    const double x = 0.4124564 * rgb[0] + 0.3575761 * rgb[1] + 0.1804375 * rgb[2];
    const double y = 0.2126729 * rgb[0] + 0.7151522 * rgb[1] + 0.0721750 * rgb[2];
    const double z = 0.0193339 * rgb[0] + 0.1191920 * rgb[1] + 0.9503041 * rgb[2];
    const auto f = [](double t) {
        constexpr double delta = 6.0 / 29.0;
        return t > delta * delta * delta ? std::cbrt(t) : t / (3 * delta * delta) + 4.0 / 29.0;
    };
    const double fx = f(x / 0.95047);
    const double fy = f(y / 1.0);
    const double fz = f(z / 1.08883);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double degrees(double radians)
{
    return radians * 180.0 / std::numbers::pi;
}

double radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

// CIEDE2000 with kL = kC = kH = 1, equations (1) to (17) of Sharma et al.
double ciede2000(const Triple &one, const Triple &other)
{
    const auto [l1, a1, b1] = one;
    const auto [l2, a2, b2] = other;
    const double cBar = (std::hypot(a1, b1) + std::hypot(a2, b2)) / 2;
    const double cBar7 = std::pow(cBar, 7);
    const double g = 0.5 * (1 - std::sqrt(cBar7 / (cBar7 + std::pow(25.0, 7))));
    const double a1p = (1 + g) * a1;
    const double a2p = (1 + g) * a2;
    const double c1p = std::hypot(a1p, b1);
    const double c2p = std::hypot(a2p, b2);
    const auto hue = [](double b, double a) {
        if (a == 0 && b == 0)
            return 0.0;
        const double h = degrees(std::atan2(b, a));
        return h < 0 ? h + 360 : h;
    };
    const double h1p = hue(b1, a1p);
    const double h2p = hue(b2, a2p);

    const double deltaL = l2 - l1;
    const double deltaC = c2p - c1p;
    double deltah = 0;
    if (c1p * c2p != 0) {
        deltah = h2p - h1p;
        if (deltah > 180)
            deltah -= 360;
        else if (deltah < -180)
            deltah += 360;
    }
    const double deltaH = 2 * std::sqrt(c1p * c2p) * std::sin(radians(deltah / 2));

    const double lBarP = (l1 + l2) / 2;
    const double cBarP = (c1p + c2p) / 2;
    double hBarP = h1p + h2p;
    if (c1p * c2p != 0) {
        if (std::abs(h1p - h2p) <= 180)
            hBarP = (h1p + h2p) / 2;
        else if (h1p + h2p < 360)
            hBarP = (h1p + h2p + 360) / 2;
        else
            hBarP = (h1p + h2p - 360) / 2;
    }
    const double t = 1 - 0.17 * std::cos(radians(hBarP - 30)) + 0.24 * std::cos(radians(2 * hBarP))
        + 0.32 * std::cos(radians(3 * hBarP + 6)) - 0.20 * std::cos(radians(4 * hBarP - 63));
    const double deltaTheta = 30 * std::exp(-std::pow((hBarP - 275) / 25, 2));
    const double cBarP7 = std::pow(cBarP, 7);
    const double rC = 2 * std::sqrt(cBarP7 / (cBarP7 + std::pow(25.0, 7)));
    const double sL = 1 + 0.015 * std::pow(lBarP - 50, 2) / std::sqrt(20 + std::pow(lBarP - 50, 2));
    const double sC = 1 + 0.045 * cBarP;
    const double sH = 1 + 0.015 * cBarP * t;
    const double rT = -std::sin(radians(2 * deltaTheta)) * rC;
    const double l = deltaL / sL;
    const double c = deltaC / sC;
    const double h = deltaH / sH;
    return std::sqrt(l * l + c * c + h * h + rT * c * h);
}

// The relative luminance Y of an sRGB colour, 0 to 1: its grey in print.
double luminance(const QColor &colour)
{
    const Triple rgb = linearRgb(colour);
    return 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
}

// The contrast ratio of WCAG 2 between two colours.
double contrast(const QColor &one, const QColor &other)
{
    const double lighter = std::max(luminance(one), luminance(other));
    const double darker = std::min(luminance(one), luminance(other));
    return (lighter + 0.05) / (darker + 0.05);
}

constexpr std::array shades {grid::Shade::NeedsPractice, grid::Shade::Known, grid::Shade::Learning,
                             grid::Shade::NotYetAsked, grid::Shade::LeftOut};

const char *shadeName(grid::Shade shade)
{
    switch (shade) {
    case grid::Shade::NeedsPractice:
        return "needs practice";
    case grid::Shade::Known:
        return "known";
    case grid::Shade::Learning:
        return "learning";
    case grid::Shade::NotYetAsked:
        return "not yet asked";
    case grid::Shade::LeftOut:
        break;
    }
    return "left out";
}

// Every two shades.
void addPairs(const char *vision)
{
    for (std::size_t i = 0; i < shades.size(); ++i) {
        for (std::size_t j = i + 1; j < shades.size(); ++j)
            QTest::addRow("%s, %s / %s", vision, shadeName(shades[i]), shadeName(shades[j]))
                << shades[i] << shades[j];
    }
}

constexpr QChar lri(0x2066);
constexpr QChar pdi(0x2069);

} // namespace

Q_DECLARE_METATYPE(grid::Shade)
Q_DECLARE_METATYPE(Matrix)

class GridTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void colourDifference_data();
    void colourDifference();
    void shadesDifferForEveryReader_data();
    void shadesDifferForEveryReader();
    void shadesDifferInGrey_data();
    void shadesDifferInGrey();
    void textReadsOnEveryShade_data();
    void textReadsOnEveryShade();
    void everyShadeHasItsOwnMark();
    void factsAsTheMainWindowWritesThem_data();
    void factsAsTheMainWindowWritesThem();
    void anyShapeOfCells();
    void aLargeGridScrolls();
    void aCellIsItsColourWithItsMark();
    void sharesRunFromNotYetAskedToKnown();
    void mirroredRightToLeft();
    void theKey();
};

void GridTest::cleanup()
{
    platform::loadTranslations(QLocale(QLocale::English));
}

void GridTest::colourDifference_data()
{
    QTest::addColumn<double>("l1");
    QTest::addColumn<double>("a1");
    QTest::addColumn<double>("b1");
    QTest::addColumn<double>("l2");
    QTest::addColumn<double>("a2");
    QTest::addColumn<double>("b2");
    QTest::addColumn<double>("expected");
    // Sharma, Wu & Dalal (2005), Table 1: pair number, the two colours and
    // their ΔE00. Pairs 1 and 2 are near the blue hue where RT matters, 7
    // has a neutral colour (its hue undefined), 14 and 15 straddle the
    // mean hue's jump at 180°, 17 to 20 are large differences, 25 and 26
    // small ones, and 34 has a lightness near zero.
    QTest::newRow("pair 1") << 50.0 << 2.6772 << -79.7751 << 50.0 << 0.0 << -82.7485 << 2.0425;
    QTest::newRow("pair 2") << 50.0 << 3.1571 << -77.2803 << 50.0 << 0.0 << -82.7485 << 2.8615;
    QTest::newRow("pair 7") << 50.0 << 0.0 << 0.0 << 50.0 << -1.0 << 2.0 << 2.3669;
    QTest::newRow("pair 14") << 50.0 << 2.49 << -0.001 << 50.0 << -2.49 << 0.001 << 7.1792;
    QTest::newRow("pair 15") << 50.0 << 2.49 << -0.001 << 50.0 << -2.49 << 0.0011 << 7.2195;
    QTest::newRow("pair 17") << 50.0 << 2.5 << 0.0 << 73.0 << 25.0 << -18.0 << 27.1492;
    QTest::newRow("pair 18") << 50.0 << 2.5 << 0.0 << 61.0 << -5.0 << 29.0 << 22.8977;
    QTest::newRow("pair 19") << 50.0 << 2.5 << 0.0 << 56.0 << -27.0 << -3.0 << 31.9030;
    QTest::newRow("pair 20") << 50.0 << 2.5 << 0.0 << 58.0 << 24.0 << 15.0 << 19.4535;
    QTest::newRow("pair 25") << 60.2574 << -34.0099 << 36.2677 << 60.4626 << -34.1751 << 39.4387 << 1.2644;
    QTest::newRow("pair 26") << 63.0109 << -31.0961 << -5.8663 << 62.8187 << -29.7946 << -4.0864 << 1.2630;
    QTest::newRow("pair 34") << 2.0776 << 0.0795 << -1.1350 << 0.9033 << -0.0636 << -0.5514 << 0.9082;
}

// The formula the palette is judged by gives the published differences, to
// the four decimals they are printed with, both ways round.
void GridTest::colourDifference()
{
    QFETCH(double, l1);
    QFETCH(double, a1);
    QFETCH(double, b1);
    QFETCH(double, l2);
    QFETCH(double, a2);
    QFETCH(double, b2);
    QFETCH(double, expected);
    const double there = ciede2000({l1, a1, b1}, {l2, a2, b2});
    const double back = ciede2000({l2, a2, b2}, {l1, a1, b1});
    QVERIFY2(std::abs(there - expected) < 0.00005, qPrintable(QString::number(there, 'f', 6)));
    QVERIFY2(std::abs(back - expected) < 0.00005, qPrintable(QString::number(back, 'f', 6)));
}

void GridTest::shadesDifferForEveryReader_data()
{
    QTest::addColumn<Matrix>("vision");
    QTest::addColumn<grid::Shade>("one");
    QTest::addColumn<grid::Shade>("other");
    const struct
    {
        const char *name;
        Matrix matrix;
    } visions[]
        = {{"normal vision", normalVision}, {"deuteranopia", deuteranopia}, {"protanopia", protanopia}};
    for (const auto &vision : visions) {
        for (std::size_t i = 0; i < shades.size(); ++i) {
            for (std::size_t j = i + 1; j < shades.size(); ++j)
                QTest::addRow("%s, %s / %s", vision.name, shadeName(shades[i]), shadeName(shades[j]))
                    << vision.matrix << shades[i] << shades[j];
        }
    }
}

// Any two shades, "left out" included, stay at least ΔE00 10 apart for a
// reader without the red or without the green cones.
void GridTest::shadesDifferForEveryReader()
{
    QFETCH(Matrix, vision);
    QFETCH(grid::Shade, one);
    QFETCH(grid::Shade, other);
    const double difference = ciede2000(lab(simulated(grid::statePalette(one).background, vision)),
                                        lab(simulated(grid::statePalette(other).background, vision)));
    QVERIFY2(difference >= 10.0, qPrintable(QStringLiteral("ΔE00 %1").arg(difference, 0, 'f', 2)));
}

void GridTest::shadesDifferInGrey_data()
{
    QTest::addColumn<grid::Shade>("one");
    QTest::addColumn<grid::Shade>("other");
    addPairs("grey");
}

// Printed in grey, any two shades differ in luminance by at least a fifth
// of the scale from black to white.
void GridTest::shadesDifferInGrey()
{
    QFETCH(grid::Shade, one);
    QFETCH(grid::Shade, other);
    const double difference = std::abs(luminance(grid::statePalette(one).background)
                                       - luminance(grid::statePalette(other).background));
    QVERIFY2(difference >= 0.20, qPrintable(QStringLiteral("ΔY %1").arg(difference, 0, 'f', 3)));
}

void GridTest::textReadsOnEveryShade_data()
{
    QTest::addColumn<grid::Shade>("shade");
    for (const grid::Shade shade : shades)
        QTest::newRow(shadeName(shade)) << shade;
}

// The product and the mark read on their cell: WCAG's 4.5 to 1 for text.
void GridTest::textReadsOnEveryShade()
{
    QFETCH(grid::Shade, shade);
    const grid::Swatch swatch = grid::statePalette(shade);
    QVERIFY2(contrast(swatch.text, swatch.background) >= 4.5,
             qPrintable(QString::number(contrast(swatch.text, swatch.background))));
}

void GridTest::everyShadeHasItsOwnMark()
{
    QStringList marks;
    for (const grid::Shade shade : shades)
        marks << grid::statePalette(shade).mark;
    QCOMPARE(marks, (QStringList {"!", "\u2713", "~", "?", "\u2013"}));
}

void GridTest::factsAsTheMainWindowWritesThem_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("fact");
    QTest::addColumn<QString>("name");
    // As the main window's correction writes a problem in the language, and
    // as its translator joins a fact and a state.
    QTest::newRow("en") << "en"
                        << "7 X 8"
                        << "7 X 8, needs practice";
    QTest::newRow("de") << "de"
                        << "7 · 8"
                        << "7 · 8, üben";
    QTest::newRow("ja") << "ja"
                        << "7 × 8"
                        << "7 × 8、にがて";
    // Right to left, the fact is isolated so that it reads "7 × 8", first
    // factor first, in logical order and on the screen.
    QTest::newRow("ar") << "ar" << QString(lri + QStringLiteral("7 × 8") + pdi)
                        << QString(lri + QStringLiteral("7 × 8") + pdi + QStringLiteral("، تحتاج تدريبًا"));
}

void GridTest::factsAsTheMainWindowWritesThem()
{
    QFETCH(QString, language);
    QFETCH(QString, fact);
    QFETCH(QString, name);
    QCOMPARE(platform::loadTranslations(QLocale(language)), language);
    const Qt::LayoutDirection direction = QLocale(language).textDirection();
    QCOMPARE(grid::factText(7, 8, direction), fact);
    QCOMPARE(grid::factName(7, 8, grid::Shade::NeedsPractice, direction), name);
}

void GridTest::anyShapeOfCells()
{
    // The Class window's pupils by tables.
    grid::FactsGrid cells;
    QCOMPARE(cells.rows(), 12);
    QCOMPARE(cells.columns(), 12);
    cells.setShape({"Ann", "Ben", "Cleo"}, {"2s", "3s"});
    QCOMPARE(cells.rows(), 3);
    QCOMPARE(cells.columns(), 2);
    QList<grid::Cell> shown;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 2; ++column) {
            grid::Cell cell;
            cell.share = (row * 2 + column) / 5.0;
            cell.text = QStringLiteral("%1/11").arg(row * 2 + column);
            cell.accessibleName = QStringLiteral("pupil %1, table %2").arg(row).arg(column);
            cell.toolTip = QStringLiteral("tip %1 %2").arg(row).arg(column);
            shown << cell;
        }
    }
    cells.setCells(shown);
    grid::Cell changed;
    changed.shade = grid::Shade::NeedsPractice;
    changed.accessibleName = QStringLiteral("Cleo, the 3s");
    cells.setCell(2, 1, changed);
    // Outside the shape, or of another shape, nothing changes.
    cells.setCell(3, 0, changed);
    cells.setCell(0, -1, changed);
    cells.setCells(QList<grid::Cell>(5, changed));
    cells.resize(300, 200);
    cells.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cells));

    const QAbstractItemModel *model = cells.model();
    QCOMPARE(model->headerData(2, Qt::Vertical).toString(), QStringLiteral("Cleo"));
    QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("3s"));
    QCOMPARE(model->index(1, 0).data(Qt::DisplayRole).toString(), QStringLiteral("2/11"));
    QCOMPARE(model->index(1, 0).data(Qt::ToolTipRole).toString(), QStringLiteral("tip 1 0"));
    QCOMPARE(cells.cell(2, 1).shade, grid::Shade::NeedsPractice);
    QCOMPARE(model->index(2, 1).data(Qt::BackgroundRole).value<QColor>(),
             grid::statePalette(grid::Shade::NeedsPractice).background);

    // A screen reader finds a table of named cells.
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(&cells);
    QVERIFY(table);
    QCOMPARE(table->role(), QAccessible::Table);
    QAccessibleTableInterface *named = table->tableInterface();
    QCOMPARE(named->rowCount(), 3);
    QCOMPARE(named->columnCount(), 2);
    QCOMPARE(named->cellAt(0, 1)->text(QAccessible::Name), QStringLiteral("pupil 0, table 1"));
    QCOMPARE(named->cellAt(2, 1)->text(QAccessible::Name), QStringLiteral("Cleo, the 3s"));
    QCOMPARE(named->cellAt(1, 0)->text(QAccessible::Description), QStringLiteral("tip 1 0"));

    // The arrow keys move through it.
    cells.setFocus();
    cells.setCurrentIndex(model->index(0, 0));
    QTest::keyClick(&cells, Qt::Key_Down);
    QTest::keyClick(&cells, Qt::Key_Right);
    QCOMPARE(cells.currentIndex(), model->index(1, 1));
}

// Pupils × the 121 facts: the grid asks no more room than 12 × 12 cells,
// and where its cells would not hold their text it scrolls; back to the
// facts, they share the room again.
void GridTest::aLargeGridScrolls()
{
    grid::FactsGrid cells;
    const QSize facts = cells.minimumSizeHint();
    QStringList pupils;
    QStringList columns;
    for (int pupil = 0; pupil < 30; ++pupil)
        pupils << QStringLiteral("Pupil %1").arg(pupil);
    for (int fact = 0; fact < 121; ++fact)
        columns << QString::number(fact);
    cells.setShape(pupils, columns);
    QVERIFY(cells.minimumSizeHint().width() < facts.width() + 200);
    cells.resize(cells.minimumSizeHint());
    cells.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cells));
    QTRY_VERIFY(cells.horizontalScrollBar()->isVisible());
    QVERIFY(cells.horizontalScrollBar()->maximum() > 0);
    const int least = cells.horizontalHeader()->sectionSize(0);
    QCOMPARE(cells.horizontalHeader()->sectionSize(120), least);
    cells.setFactShape();
    cells.resize(cells.minimumSizeHint() + QSize(100, 100));
    QTRY_VERIFY(!cells.horizontalScrollBar()->isVisible());
    QCOMPARE(cells.horizontalHeader()->sectionResizeMode(0), QHeaderView::Stretch);
}

// Drawn, a cell is its shade's colour to the edges, with its text on one
// line in the middle and its mark in the corner where a line begins.
void GridTest::aCellIsItsColourWithItsMark()
{
    grid::FactsGrid cells;
    cells.setShape({"7"}, {"8", "9"});
    grid::Cell known;
    known.shade = grid::Shade::Known;
    known.text = QStringLiteral("56");
    grid::Cell empty;
    empty.shade = grid::Shade::Learning;
    cells.setCells({known, empty});
    cells.resize(260, 80);
    cells.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cells));
    cells.clearFocus();
    cells.setCurrentIndex({});
    const QImage picture = cells.viewport()->grab().toImage();
    const grid::Swatch blue = grid::statePalette(grid::Shade::Known);
    const QRect first = cells.visualRect(cells.model()->index(0, 0));
    const QRect second = cells.visualRect(cells.model()->index(0, 1));
    QVERIFY(first.height() > 10);
    const qreal ratio = picture.devicePixelRatio();
    const auto at = [&](int x, int y) { return picture.pixelColor(QPoint(int(x * ratio), int(y * ratio))); };
    // The corners opposite the mark are the background.
    QCOMPARE(at(first.right() - 1, first.bottom() - 1), blue.background);
    QCOMPARE(at(second.right() - 1, second.bottom() - 1),
             grid::statePalette(grid::Shade::Learning).background);
    // The text colour (or near it, where the edges of the letters blend
    // into the background) is drawn inside the cell with the text, on its
    // middle line, and in its corner with the mark; none on the empty
    // cell's middle line.
    const auto near = [](const QColor &one, const QColor &other) {
        return std::abs(one.red() - other.red()) + std::abs(one.green() - other.green())
            + std::abs(one.blue() - other.blue())
            < 90;
    };
    const auto inks = [&](const QRect &cell, int top, int bottom) {
        int count = 0;
        for (int y = top; y <= bottom; ++y) {
            for (int x = cell.left(); x <= cell.right(); ++x)
                count += near(at(x, y), blue.text) ? 1 : 0;
        }
        return count;
    };
    const int middle = first.center().y();
    QVERIFY(inks(first, middle - 2, middle + 2) > 0);
    QVERIFY(inks(QRect(first.left(), first.top(), first.width() / 3, first.height() / 3), first.top(),
                 first.top() + first.height() / 3)
            > 0);
    int darkOnEmpty = 0;
    for (int x = second.left(); x <= second.right(); ++x)
        darkOnEmpty += near(at(x, second.center().y()), QColor(Qt::black)) ? 1 : 0;
    QCOMPARE(darkOnEmpty, 0);
}

void GridTest::sharesRunFromNotYetAskedToKnown()
{
    QCOMPARE(grid::shareSwatch(0).background, grid::statePalette(grid::Shade::NotYetAsked).background);
    QCOMPARE(grid::shareSwatch(1).background, grid::statePalette(grid::Shade::Known).background);
    QVERIFY(grid::shareSwatch(1).mark.isEmpty());
    // Darker as the share grows, the text always readable.
    double last = 2;
    for (int tenth = 0; tenth <= 10; ++tenth) {
        const grid::Swatch swatch = grid::shareSwatch(tenth / 10.0);
        QVERIFY(luminance(swatch.background) < last);
        last = luminance(swatch.background);
        QVERIFY2(contrast(swatch.text, swatch.background) >= 4.5, qPrintable(QString::number(tenth)));
    }
}

// Right to left, the row headers stand on the right and the first column
// next to them.
void GridTest::mirroredRightToLeft()
{
    QWidget window;
    window.setLayoutDirection(Qt::RightToLeft);
    auto *cells = new grid::FactsGrid(&window);
    cells->resize(500, 300);
    window.resize(500, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(cells->verticalHeader()->geometry().left() > cells->viewport()->geometry().right());
    const QRect first = cells->visualRect(cells->model()->index(0, 0));
    const QRect last = cells->visualRect(cells->model()->index(0, 11));
    QVERIFY(first.left() > last.right());
}

void GridTest::theKey()
{
    QCOMPARE(platform::loadTranslations(QLocale(QLocale::English)), QStringLiteral("en"));
    QWidget window;
    auto *key = new grid::FactsKey(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto words = [key] {
        QStringList shown;
        for (const QLabel *label : key->findChildren<QLabel *>()) {
            if (label->isVisibleTo(key) && label->objectName().startsWith(QStringLiteral("lblKey")))
                shown << label->text();
        }
        return shown;
    };
    QCOMPARE(words(), (QStringList {"needs practice", "known", "learning", "not yet asked"}));
    key->setLeftOutShown(true);
    QCOMPARE(words(), (QStringList {"needs practice", "known", "learning", "not yet asked", "left out"}));
    const QWidget *known = key->findChild<QWidget *>(QStringLiteral("keyEntry1"));
    QCOMPARE(known->toolTip(),
             QStringLiteral("known: you will still know it tomorrow: right on two different days, and well "
                            "remembered"));
    QCOMPARE(known->accessibleName(), QStringLiteral("known"));
    // Each word beside a swatch of its colour that carries its mark.
    for (const QLabel *label : known->findChildren<QLabel *>()) {
        if (label->objectName().isEmpty()) {
            QCOMPARE(label->text(), QStringLiteral("\u2713"));
            QCOMPARE(label->palette().color(QPalette::Window),
                     grid::statePalette(grid::Shade::Known).background);
        }
    }
}

QTEST_MAIN(GridTest)
#include "tst_grid.moc"
