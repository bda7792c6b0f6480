// SPDX-License-Identifier: GPL-3.0-or-later
#include "school_cluster.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <sys/mount.h>

namespace testing {

QString clusterFolder()
{
    return QFileInfo(QString::fromLocal8Bit(qgetenv("KELVARO_SCHOOL_CLUSTER"))).symLinkTarget();
}

QString serviceFile(const QString &name)
{
    return clusterFolder() + QStringLiteral("/services/") + name + QStringLiteral(".conf");
}

void useService(const QString &name)
{
    qputenv("PGSERVICEFILE", serviceFile(name).toLocal8Bit());
}

bool useServiceWith(const QTemporaryDir &folder, const QString &name, const QString &lines)
{
    QFile base(serviceFile(name));
    QFile file(folder.filePath(name + QStringLiteral("-with.conf")));
    if (!base.open(QIODevice::ReadOnly) || !file.open(QIODevice::WriteOnly))
        return false;
    file.write(base.readAll() + lines.toUtf8() + '\n');
    file.close();
    qputenv("PGSERVICEFILE", file.fileName().toLocal8Bit());
    return true;
}

int clusterPort()
{
    QFile file(clusterFolder() + QStringLiteral("/env"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n'))
        if (line.startsWith(QStringLiteral("PORT=")))
            return line.mid(5).toInt();
    return 0;
}

QSqlDatabase connectAs(const QString &connection, const QString &role)
{
    QSqlDatabase db = QSqlDatabase::contains(connection)
        ? QSqlDatabase::database(connection, false)
        : QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connection);
    if (!db.isOpen()) {
        db.setHostName(clusterFolder());
        db.setPort(clusterPort());
        db.setDatabaseName(QStringLiteral("kelvaro"));
        db.setUserName(role);
        if (!db.open())
            qWarning() << "cannot connect as" << role << db.lastError().text();
    }
    return db;
}

QSqlDatabase admin(const QString &name)
{
    return connectAs(name, QStringLiteral("postgres"));
}

QVariant exec(const QString &sql, const QVariantList &values)
{
    QSqlQuery query(admin());
    query.prepare(sql);
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec())
        return QStringLiteral("error: ") + query.lastError().text();
    return query.next() ? query.value(0) : QVariant();
}

StandingDate::StandingDate(const QDateTime &now)
    : m_now(now)
{
    m_monotonic.start();
}

LocalStandingDate::LocalStandingDate(const QDateTime &now)
    : m_now(now)
{
    m_monotonic.start();
}

SmallDisk::SmallDisk(const QString &folder, int kilobytes)
    : m_folder(folder)
{
    QDir().mkpath(folder);
    const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
    m_mounted = ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, options.constData()) == 0;
}

SmallDisk::~SmallDisk()
{
    if (m_mounted)
        ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
}

void fillDisk(const QString &file)
{
    QFile filler(file);
    if (!filler.open(QIODevice::WriteOnly))
        return;
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size() && filler.flush()) { }
}

} // namespace testing
