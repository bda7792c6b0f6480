// SPDX-License-Identifier: GPL-3.0-or-later
#include "service_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace school {

namespace {

enum class Found { Yes, No, NoFile };

// Whether the file has the section [service], the name matched exactly
// and with case, as libpq matches it (what follows the bracket, libpq
// does not read).
Found sectionIn(const QString &path, const QString &service)
{
    if (!QFileInfo::exists(path))
        return Found::NoFile;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return Found::No;
    const QByteArray header = '[' + service.toUtf8() + ']';
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.startsWith(header))
            return Found::Yes;
    }
    return Found::No;
}

} // namespace

bool serviceDefined(const QString &service)
{
    if (qEnvironmentVariableIsSet("PGSERVICEFILE")) {
        // A file named outright must be there: libpq looks no further
        // when it is not.
        const Found found = sectionIn(qEnvironmentVariable("PGSERVICEFILE"), service);
        if (found != Found::No)
            return found == Found::Yes;
    } else if (sectionIn(QDir::homePath() + QStringLiteral("/.pg_service.conf"), service) == Found::Yes) {
        return true;
    }
    const QString systemFolder = qEnvironmentVariableIsSet("PGSYSCONFDIR")
        ? qEnvironmentVariable("PGSYSCONFDIR")
        : QStringLiteral("/etc/postgresql-common");
    return sectionIn(systemFolder + QStringLiteral("/pg_service.conf"), service) == Found::Yes;
}

} // namespace school
