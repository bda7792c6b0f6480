#include "text_number.h"

#include <cmath>

namespace platform {

std::optional<double> readNumber(const QString &text)
{
    bool ok = false;
    // QString::toDouble reads in the C locale whatever the user's locale is,
    // ignores surrounding white space and refuses group separators.
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace platform
