// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "outbox.h"

#include <QString>

namespace school {

// Sorts libpq's message for a connection or a statement that failed into
// the Progress window's few kinds.
Status statusFromMessage(const QString &message);

// The status's name for standard error and logs (not a text for the child).
QString statusName(Status status);

// The Progress window's line: whether the answers reach the school's
// server, and why not, translated (context "school"). Empty where there is
// nothing to say: before the first try, and without any service file of
// the user's (the home without a school's server; the system's file is
// installed with PostgreSQL's client and says nothing of a school).
QString statusLine(Status status);
// Whether this user has a service file of its own: PGSERVICEFILE, or
// ~/.pg_service.conf.
bool userServiceFile();

} // namespace school
