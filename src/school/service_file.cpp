// SPDX-License-Identifier: GPL-3.0-or-later
#include "service_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace school {

namespace {

struct Section
{
    enum class Found { Yes, No, NoFile } found = Found::No;
    QStringList keys;
};

// The section [service] of the file: the name matched exactly and with
// case, as libpq matches it (what follows the bracket, libpq does not
// read), and the keys set in it.
Section sectionIn(const QString &path, const QString &service)
{
    Section section;
    if (!QFileInfo::exists(path)) {
        section.found = Section::Found::NoFile;
        return section;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return section;
    const QByteArray header = '[' + service.toUtf8() + ']';
    bool inSection = false;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        if (line.startsWith('[')) {
            // libpq reads the first section of the name only.
            if (inSection)
                break;
            inSection = line.startsWith(header);
            if (inSection)
                section.found = Section::Found::Yes;
            continue;
        }
        if (inSection && line.contains('='))
            section.keys += QString::fromUtf8(line.left(line.indexOf('=')).trimmed());
    }
    return section;
}

} // namespace

std::optional<QStringList> serviceKeys(const QString &service)
{
    if (qEnvironmentVariableIsSet("PGSERVICEFILE")) {
        // A file named outright must be there: libpq looks no further
        // when it is not.
        const Section user = sectionIn(qEnvironmentVariable("PGSERVICEFILE"), service);
        if (user.found == Section::Found::NoFile)
            return std::nullopt;
        if (user.found == Section::Found::Yes)
            return user.keys;
    } else if (const Section user
               = sectionIn(QDir::homePath() + QStringLiteral("/.pg_service.conf"), service);
               user.found == Section::Found::Yes) {
        return user.keys;
    }
    const QString systemFolder = qEnvironmentVariableIsSet("PGSYSCONFDIR")
        ? qEnvironmentVariable("PGSYSCONFDIR")
        : QStringLiteral("/etc/postgresql-common");
    const Section system = sectionIn(systemFolder + QStringLiteral("/pg_service.conf"), service);
    if (system.found == Section::Found::Yes)
        return system.keys;
    return std::nullopt;
}

bool serviceDefined(const QString &service)
{
    return serviceKeys(service).has_value();
}

} // namespace school
