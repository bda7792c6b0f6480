// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_number.h"

#include "translations.h"

#include <QChar>

#include <cmath>

namespace platform {

namespace {

std::optional<double> finite(double value, bool ok)
{
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

std::optional<double> readNumber(const QString &text)
{
    bool ok = false;
    // QString::toDouble reads in the C locale whatever the user's locale is,
    // ignores surrounding white space and refuses group separators.
    const double value = text.toDouble(&ok);
    return finite(value, ok);
}

std::optional<double> readNumber(const QString &text, const QList<QLocale> &numberLocales)
{
    if (const auto number = readNumber(text))
        return number;
    for (QLocale locale : numberLocales) {
        // A player types no group separators; where the separator is the
        // comma, a comma is more likely a decimal one from another habit.
        locale.setNumberOptions(QLocale::RejectGroupSeparator);
        bool ok = false;
        const double value = locale.toDouble(text, &ok);
        if (const auto number = finite(value, ok))
            return number;
    }
    return std::nullopt;
}

QList<QLocale> answerLocales()
{
    return {QLocale::system(), uiLocale()};
}

QString westernDigits(const QString &text)
{
    QString western;
    western.reserve(text.size());
    for (const char32_t c : text.toUcs4()) {
        if (QChar::category(c) == QChar::Number_DecimalDigit && QChar::digitValue(c) >= 0)
            western.append(QLatin1Char(char('0' + QChar::digitValue(c))));
        else
            western.append(QString::fromUcs4(&c, 1));
    }
    return western;
}

} // namespace platform
