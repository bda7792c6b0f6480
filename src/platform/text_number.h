// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

namespace platform {

// Reads the whole text as one decimal number: blanks around it, a sign, a
// decimal point and an exponent are fine. Anything else (letters, a lone
// sign, only blanks, a comma, a number too large for a double, "nan" or
// "inf") is not a number and gives no value.
//
// Where `decimalPoint` is a comma (the number locale writes decimals with
// one), a comma is read as the decimal point too: "56,0" is 56. A point
// still is one there, and nothing else changes.
std::optional<double> readNumber(const QString &text, const QString &decimalPoint = QStringLiteral("."));

// The decimal point of the desktop's number locale (QLocale::system()):
// what the answer box passes to readNumber().
QString systemDecimalPoint();

} // namespace platform
