// SPDX-License-Identifier: GPL-3.0-or-later
#include "date_source.h"

namespace platform {

QDate SystemDate::today() const
{
    return QDate::currentDate();
}

QString recordDateText(const QDate &date, const QLocale &locale)
{
    return locale.toString(date, QStringLiteral("dddd, MMMM dd"));
}

} // namespace platform
