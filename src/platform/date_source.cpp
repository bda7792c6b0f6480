// SPDX-License-Identifier: GPL-3.0-or-later
#include "date_source.h"

#include <QElapsedTimer>

namespace platform {

QDate SystemDate::today() const
{
    return QDate::currentDate();
}

QDateTime SystemDate::now() const
{
    return QDateTime::currentDateTime();
}

qint64 SystemDate::monotonicMilliseconds() const
{
    QElapsedTimer clock;
    clock.start();
    return clock.msecsSinceReference();
}

QString recordDateText(const QDate &date, const QLocale &locale)
{
    return locale.toString(date, QStringLiteral("dddd, MMMM dd"));
}

} // namespace platform
