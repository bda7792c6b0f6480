// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>

namespace platform {

// Where the date and the time come from: the calendar for what is shown
// and stored, and the monotonic clock for how long something took (it never
// jumps when the wall clock is set).
class DateSource
{
public:
    virtual ~DateSource() = default;
    virtual QDate today() const = 0;
    // The local date and time.
    virtual QDateTime now() const = 0;
    // A reading of the monotonic clock in milliseconds; only differences
    // between two readings mean anything.
    virtual qint64 monotonicMilliseconds() const = 0;
};

class SystemDate final : public DateSource
{
public:
    QDate today() const override;
    QDateTime now() const override;
    // QElapsedTimer's clock.
    qint64 monotonicMilliseconds() const override;
};

// The date as the score records show it: the full weekday, a comma, the
// full month name and the day with two digits ("Tuesday, June 03"), with
// the locale's names.
QString recordDateText(const QDate &date, const QLocale &locale = QLocale::system());

} // namespace platform
