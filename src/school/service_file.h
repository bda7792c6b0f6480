// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace school {

// The keys a libpq service of this name sets, read from the file libpq
// takes it from, as libpq looks, in local files only: the user's file
// (PGSERVICEFILE, which must then exist, or else ~/.pg_service.conf if it
// does), then the system's (pg_service.conf in PGSYSCONFDIR, or else in
// /etc/postgresql-common, Debian's libpq's own folder). None where no file
// has the service. It never connects and never waits on the network, so
// the GUI thread may ask. libpq stays the judge when it connects: keys
// here say only that a section of that name exists and what it names.
std::optional<QStringList> serviceKeys(const QString &service);

// Whether a libpq service of this name is set up on this computer.
bool serviceDefined(const QString &service);

} // namespace school
