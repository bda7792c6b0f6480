// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on a full disk with a school's server: the answers the
// child gives reach the server, and the box at File > Exit says so. A real
// small file system (tmpfs, mounted where the test may) under the history,
// and a PostgreSQL cluster of the tests' own (tests/school/cluster.sh, a
// fixture of this test's), reached through the service file the test names.
#include "history/history.h"
#include "main_window/frmMain.h"
#include "school_cluster.h"
#include "test_support.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QUuid>

using namespace testing;

namespace {

// How many answers of `name` the server has, as its superuser sees it.
qint64 serverAnswers(const QString &name)
{
    QSqlQuery query(admin());
    query.prepare(QStringLiteral("SELECT count(*) FROM kelvaro.answers WHERE name = ? AND role = 'pupil_a'"));
    query.addBindValue(name);
    return query.exec() && query.next() ? query.value(0).toLongLong() : -1;
}

} // namespace

class OutboxWindowTest : public MainWindowTest
{
    Q_OBJECT

private slots:
    void aFullDiskSaysTheSchoolsServerHasTheAnswers();
};

void OutboxWindowTest::aFullDiskSaysTheSchoolsServerHasTheAnswers()
{
    QVERIFY(!clusterFolder().isEmpty());
    qputenv("PGSERVICEFILE", (clusterFolder() + QStringLiteral("/services/pupil_a.conf")).toLocal8Bit());
    const QString folder = QFileInfo(m_store->historyFile()).path();
    const SmallDisk disk(folder, 4096);
    if (!disk.mounted())
        QSKIP("this test may not mount a small file system here (needs root in a mount namespace)");
    const QString player
        = QStringLiteral("Full ") + QUuid::createUuid().toString(QUuid::WithoutBraces).left(8);
    // Full before the history is first written (a file that has been
    // written keeps room for a few answers in its write-ahead log).
    fillDisk(QDir(folder).filePath(QStringLiteral("filler")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot be written")));
    QVERIFY(start(*m_window, *m_fakes, {7, 8}, player));
    QTRY_COMPARE(m_window->history().schoolStatus(), school::Status::Connected);
    m_fakes->random.queueFactors({3, 4});
    answerRight(*m_window);
    m_fakes->random.queueFactors({6, 9});
    answerRight(*m_window);
    answerRight(*m_window);
    // The child practises on, and hears nothing until the end.
    QTRY_COMPARE_WITH_TIMEOUT(serverAnswers(player), 3, 20000);
    QVERIFY2(m_fakes->messages.boxes.isEmpty(), qPrintable(m_fakes->messages.boxes.value(0).text));
    entry(*m_window, "mnuExit")->trigger();
    QCOMPARE(m_fakes->messages.boxes.size(), 1);
    const QString text = m_fakes->messages.boxes.first().text;
    QVERIFY2(text.startsWith(
                 QStringLiteral("Your practice history could not be saved.\nKelvaro could not write to ")
                 + m_store->historyFile() + QLatin1Char('.')),
             qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Kept: 0 of the 3 answers")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("The school's server has 3 of the 3 answers")), qPrintable(text));
    // Each once.
    QCOMPARE(serverAnswers(player), 3);
}

QTEST_MAIN(OutboxWindowTest)

#include "tst_outbox_window.moc"
