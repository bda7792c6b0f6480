#pragma once

#include <QString>

#include <optional>

namespace platform {

// Reads the whole text as one decimal number: blanks around it, a sign, a
// decimal point and an exponent are fine. Anything else (letters, a lone
// sign, only blanks, a comma, a number too large for a double, "nan" or
// "inf") is not a number and gives no value.
std::optional<double> readNumber(const QString &text);

} // namespace platform
