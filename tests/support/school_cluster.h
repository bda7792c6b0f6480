// SPDX-License-Identifier: GPL-3.0-or-later
// The tests' own PostgreSQL cluster (tests/school/cluster.sh, one per CTest
// fixture), as the tests and the benchmarks of the school's server reach
// it: its folder (KELVARO_SCHOOL_CLUSTER), its service files, its port, the
// superuser's connection of the test's own, with a date that stands still
// for the school's feeds, and a small disk for the outbox that runs out of
// room.
#pragma once

#include "platform/date_source.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QString>
#include <QTest>
#include <QVariant>

class QTemporaryDir;

namespace testing {

// The fixture's folder (cluster.sh start), through its link in the build tree.
QString clusterFolder();

// The cluster's service file of the role `name`.
QString serviceFile(const QString &name);

// The cluster's service `name`, used from now on (PGSERVICEFILE).
void useService(const QString &name);

// The cluster's service `name` with `lines` added, as a school's
// administrator writes them, in a file of `folder`; used from now on.
bool useServiceWith(const QTemporaryDir &folder, const QString &name, const QString &lines);

// The cluster's port, from its env file; 0 where it has none.
int clusterPort();

// A connection of the test's own named `connection`, as `role`, to look at
// the server past the pupils' eyes (as the superuser) or through them.
QSqlDatabase connectAs(const QString &connection, const QString &role);

// The superuser's connection of the test's own, to set the server up past
// row-level security; another `name` for a session of its own.
QSqlDatabase admin(const QString &name = QStringLiteral("admin"));

// Runs `sql` as the superuser with bound values; the first column of the
// first row, or an "error: ..." text.
QVariant exec(const QString &sql, const QVariantList &values = {});

// A date that stands still at `now`; the monotonic clock is the real one,
// for the feed's back-off.
class StandingDate final : public platform::DateSource
{
public:
    explicit StandingDate(const QDateTime &now);
    QDate today() const override { return m_now.date(); }
    QDateTime now() const override { return m_now; }
    qint64 monotonicMilliseconds() const override { return m_monotonic.elapsed(); }

private:
    const QDateTime m_now;
    QElapsedTimer m_monotonic;
};

// The same, in local time: the Class window shows the teacher's own day.
class LocalStandingDate final : public platform::DateSource
{
public:
    explicit LocalStandingDate(const QDateTime &now);
    QDate today() const override { return m_now.toLocalTime().date(); }
    QDateTime now() const override { return m_now.toLocalTime(); }
    qint64 monotonicMilliseconds() const override { return m_monotonic.elapsed(); }

private:
    const QDateTime m_now;
    QElapsedTimer m_monotonic;
};

// A small file system of its own (tmpfs) mounted on `folder` for as long
// as it lives; mounted() is false where the test may not mount one.
class SmallDisk
{
public:
    SmallDisk(const QString &folder, int kilobytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;
    bool mounted() const { return m_mounted; }

private:
    QString m_folder;
    bool m_mounted = false;
};

// Fills the file system of `file` until nothing more fits.
void fillDisk(const QString &file);

} // namespace testing

// exec() in a test function, which fails where the server says no.
#define EXEC(...)                                                                                            \
    do {                                                                                                     \
        const QVariant result_ = testing::exec(__VA_ARGS__);                                                 \
        QVERIFY2(!result_.toString().startsWith("error: "), qPrintable(result_.toString()));                 \
    } while (false)
