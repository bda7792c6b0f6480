// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QLocale>
#include <QString>

#include <optional>

namespace platform {

// Reads the whole text as one decimal number, written in Western digits
// with a point: blanks around it, a sign, a decimal point and an exponent
// are fine. Anything else (letters, a lone sign, only blanks, a comma, a
// number too large for a double, "nan" or "inf") is not a number and gives
// no value. Stored values are read this way, in every language.
std::optional<double> readNumber(const QString &text);

// As above, and where that finds no number, the text as one of
// `numberLocales` writes a number (QLocale::toDouble): in its digits
// (Arabic-Indic ones, say) and with its decimal sign. Group separators are
// refused, so where a locale writes decimals with a comma, "5,600" is 5.6.
std::optional<double> readNumber(const QString &text, const QList<QLocale> &numberLocales);

// The number locales the answer box reads besides Western digits and the
// point: the desktop's (QLocale::system()) and that of the language the
// texts are shown in, which may differ when LANGUAGE chose it.
QList<QLocale> answerLocales();

// The text with every decimal digit of another script (Arabic-Indic, say)
// written as a Western one: numbers on the windows are shown in Western
// digits in every language.
QString westernDigits(const QString &text);

} // namespace platform
