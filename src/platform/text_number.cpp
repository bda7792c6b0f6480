// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_number.h"

#include <QLocale>

#include <cmath>

namespace platform {

std::optional<double> readNumber(const QString &text, const QString &decimalPoint)
{
    // A player who writes decimals with a comma may type one; the rest is
    // read as everywhere else.
    QString number = text;
    if (decimalPoint == QLatin1String(","))
        number.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    // QString::toDouble reads in the C locale whatever the user's locale is,
    // ignores surrounding white space and refuses group separators.
    const double value = number.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString systemDecimalPoint()
{
    return QLocale::system().decimalPoint();
}

} // namespace platform
