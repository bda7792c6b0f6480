// SPDX-License-Identifier: GPL-3.0-or-later
#include "palette.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace grid {

namespace {

// How the main window writes a problem and its product. The same text in
// the same context as the drill's, so the main window's translation of it
// is the one used here.
constexpr char correctionForm[] = QT_TRANSLATE_NOOP("frmMain", "%1 X %2 = %3");

QColor mix(const QColor &from, const QColor &to, double share)
{
    const auto channel = [share](int a, int b) { return int(a + (b - a) * share + 0.5); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

// The relative luminance of an sRGB colour, as WCAG gives it.
double luminance(const QColor &colour)
{
    const auto linear = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) + 0.0722 * linear(colour.blue());
}

} // namespace

Swatch statePalette(Shade shade)
{
    // Told apart by lightness as well as by hue, so that the shades stay
    // apart for a reader who cannot see red from green and on a page
    // printed in grey: dark blue, orange, yellow, white, light grey
    // (relative luminances 0.08, 0.31, 0.76, 1 and 0.54).
    switch (shade) {
    case Shade::NeedsPractice:
        return {QColor(0xf0, 0x73, 0x1f), QColor(Qt::black), QStringLiteral("!")};
    case Shade::Known:
        return {QColor(0x1d, 0x4e, 0x9e), QColor(Qt::white), QStringLiteral("\u2713")};
    case Shade::Learning:
        return {QColor(0xf7, 0xe4, 0x6f), QColor(Qt::black), QStringLiteral("~")};
    case Shade::NotYetAsked:
        return {QColor(Qt::white), QColor(Qt::black), QStringLiteral("?")};
    case Shade::LeftOut:
        break;
    }
    return {QColor(0xc2, 0xc2, 0xc2), QColor(Qt::black), QStringLiteral("\u2013")};
}

Shade shadeOf(practice::FactState state)
{
    switch (state) {
    case practice::FactState::NeedsPractice:
        return Shade::NeedsPractice;
    case practice::FactState::Known:
        return Shade::Known;
    case practice::FactState::Learning:
        return Shade::Learning;
    case practice::FactState::NotYetAsked:
        break;
    }
    return Shade::NotYetAsked;
}

Swatch shareSwatch(double share)
{
    const QColor background = mix(statePalette(Shade::NotYetAsked).background,
                                  statePalette(Shade::Known).background, std::clamp(share, 0.0, 1.0));
    // Black text down to the lightness where white reads better.
    const QColor text = luminance(background) > 0.18 ? QColor(Qt::black) : QColor(Qt::white);
    return {background, text, QString()};
}

QString shadeWord(Shade shade)
{
    switch (shade) {
    case Shade::NeedsPractice:
        return QCoreApplication::translate("grid", "needs practice");
    case Shade::Known:
        return QCoreApplication::translate("grid", "known");
    case Shade::Learning:
        return QCoreApplication::translate("grid", "learning");
    case Shade::NotYetAsked:
        return QCoreApplication::translate("grid", "not yet asked");
    case Shade::LeftOut:
        break;
    }
    return QCoreApplication::translate("grid", "left out");
}

QString shadeRule(Shade shade)
{
    switch (shade) {
    case Shade::NeedsPractice:
        return QCoreApplication::translate("grid", "the last answer was wrong, or it is being forgotten now");
    case Shade::Known:
        return QCoreApplication::translate(
            "grid", "you will still know it tomorrow: right on two different days, and well remembered");
    case Shade::Learning:
        return QCoreApplication::translate("grid", "asked, but not yet sure to last until tomorrow");
    case Shade::NotYetAsked:
        return QCoreApplication::translate("grid", "never asked");
    case Shade::LeftOut:
        break;
    }
    return QCoreApplication::translate("grid", "the facts with a 1, while Remove 1's is on");
}

QString isolated(const QString &text, Qt::LayoutDirection direction)
{
    if (direction != Qt::RightToLeft)
        return text;
    constexpr char16_t leftToRightIsolate = 0x2066;
    constexpr char16_t popDirectionalIsolate = 0x2069;
    return QChar(leftToRightIsolate) + text + QChar(popDirectionalIsolate);
}

QString factText(int first, int second, Qt::LayoutDirection direction)
{
    // The correction without its product: "7 X 8".
    QString form = QCoreApplication::translate("frmMain", correctionForm);
    const qsizetype equals = form.lastIndexOf(QLatin1Char('='));
    if (equals > 0)
        form = form.left(equals).trimmed();
    return isolated(form.arg(first).arg(second), direction);
}

QString factName(int first, int second, Shade shade, Qt::LayoutDirection direction)
{
    return QCoreApplication::translate("grid", "%1, %2")
        .arg(factText(first, second, direction), shadeWord(shade));
}

} // namespace grid
