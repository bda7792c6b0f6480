// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace school {

// Whether a libpq service of this name is set up on this computer, looked
// for as libpq looks, in local files only: the user's file (PGSERVICEFILE,
// which must then exist, or else ~/.pg_service.conf if it does), then the
// system's (pg_service.conf in
// PGSYSCONFDIR, or else in /etc/postgresql-common, Debian's libpq's own
// folder). It never connects and never waits on the network, so the GUI
// thread may ask. libpq stays the judge when it connects: a "yes" here
// says only that a section of that name exists.
bool serviceDefined(const QString &service);

} // namespace school
