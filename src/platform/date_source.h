// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

namespace platform {

// Where today's date comes from.
class DateSource
{
public:
    virtual ~DateSource() = default;
    virtual QDate today() const = 0;
};

class SystemDate final : public DateSource
{
public:
    QDate today() const override;
};

// The date as the score records show it: the full weekday, a comma, the
// full month name and the day with two digits ("Tuesday, June 03"), with
// the locale's names.
QString recordDateText(const QDate &date, const QLocale &locale = QLocale::system());

} // namespace platform
