// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/frmMain.h"
#include "platform/message_box.h"
#include "platform/termination.h"
#include "test_support.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>

using namespace testing;

namespace {

const QString today = QStringLiteral("Tuesday, June 03"); // the fake date under C.UTF-8
const QStringList recordKeys = timedScoreKeys[0] + timedScoreKeys[1];
const QStringList optionKeys = {"Dinger", "Hints", "Ones", "About"};
const QStringList tigersRecords
    = {"25", "2", "92", "27", "Monday, June 02", "20", "5", "80", "25", "Tuesday, May 27"};
const QString saveFailed = QStringLiteral("could not be saved");

QStringList storedAll(const StoreFolder &store, const QString &section, const QStringList &keys)
{
    QStringList values;
    for (const QString &key : keys)
        values << store.value(section, key);
    return values;
}

QByteArray fileText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArrayLiteral("<unreadable>");
    return file.readAll();
}

// What a window that waits for the player says: a message box its text,
// any other window its object name.
QString describe(QWidget *window)
{
    if (auto *box = qobject_cast<QMessageBox *>(window))
        return box->text();
    return window->objectName();
}

// Notes every modal window that opens. One that stays open for many turns
// of the event loop is closed from here and noted as left open, so that a
// fault shows as a failure and not as a hang.
class ModalWatch : public QObject
{
public:
    ModalWatch()
    {
        m_poll.setInterval(0);
        connect(&m_poll, &QTimer::timeout, this, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (modal != m_current) {
                m_current = modal;
                m_turns = 0;
                if (modal)
                    opened << describe(modal);
            } else if (modal && ++m_turns == 500) {
                leftOpen << describe(modal);
                if (auto *box = qobject_cast<QMessageBox *>(modal))
                    box->button(QMessageBox::Ok)->click();
                else
                    modal->close();
            }
        });
        m_poll.start();
    }

    QStringList opened;
    QStringList leftOpen;

private:
    QTimer m_poll;
    QPointer<QWidget> m_current;
    int m_turns = 0;
};

// A store that cannot be written: a folder stands where its file should be.
void breakStore(const StoreFolder &store)
{
    QVERIFY(QDir().mkpath(store.file()));
}

} // namespace

// The program told from outside: the desktop session asks it to save before
// the session ends (and the player may still cancel that), or a signal
// tells it to end.
class TerminationTest : public MainWindowTest
{
    Q_OBJECT

private slots:
    void commitDataSavesAndGoesOn_data();
    void commitDataSavesAndGoesOn();
    void commitDataDuringTheStart_data();
    void commitDataDuringTheStart();
    void signalWithABoxOpen_data();
    void signalWithABoxOpen();
    void signalWithAnUnwritableStore();
    void signalHandlerIsSafe();
};

void TerminationTest::commitDataSavesAndGoesOn_data()
{
    QTest::addColumn<bool>("storeWorks");
    // What the session says when asked whether the player may be told.
    QTest::addColumn<bool>("sessionLets");
    QTest::newRow("saved") << true << true;
    QTest::newRow("not saved, and the session lets the player be told") << false << true;
    QTest::newRow("not saved, and the session does not") << false << false;
}

// The session's request to save writes the records and options as they
// stand, and the program goes on: the window stays open and answers, and
// closing it saves again later. Leave to show a failure is asked only when
// the save failed; without it the failure goes to the error output.
void TerminationTest::commitDataSavesAndGoesOn()
{
    QFETCH(bool, storeWorks);
    QFETCH(bool, sessionLets);
    if (storeWorks)
        m_store->setValues(tiger, recordKeys, tigersRecords);
    else
        breakStore(*m_store);
    QVERIFY(start(*m_window, *m_fakes, {}, tiger));
    QSignalSpy unloaded(m_window, &frmMain::unloaded);
    entry(*m_window, "mnuDing")->trigger();
    clickStopwatch(*m_window);
    for (int i = 0; i < 9; ++i)
        answerRight(*m_window);
    answerWrong(*m_window);
    tick(*m_window, 60);

    int asked = 0;
    if (!storeWorks && !sessionLets)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(saveFailed));
    m_window->commitData([&asked, sessionLets] {
        ++asked;
        return sessionLets;
    });

    QCOMPARE(unloaded.size(), 0);
    QVERIFY(m_window->isVisible());
    if (storeWorks) {
        QCOMPARE(asked, 0);
        QVERIFY(m_fakes->messages.boxes.isEmpty());
        QCOMPARE(storedAll(*m_store, tiger, recordKeys),
                 (QStringList {"25", "2", "92", "27", "Monday, June 02", "9", "1", "90", "10", today}));
        QCOMPARE(storedAll(*m_store, tigerOptions, optionKeys), (QStringList {"on", "on", "on", "Show"}));
    } else {
        QCOMPARE(asked, 1);
        QCOMPARE(m_fakes->messages.boxes.size(), sessionLets ? 1 : 0);
        if (sessionLets)
            QVERIFY(m_fakes->messages.boxes[0].text.contains(saveFailed));
    }

    // The program goes on as before.
    entry(*m_window, "mnuReset")->trigger();
    answerRight(*m_window);
    QCOMPARE(labelText(*m_window, "lblRight"), QStringLiteral("1"));
    entry(*m_window, "mnuShowTips")->trigger();
    if (!storeWorks)
        return;
    entry(*m_window, "mnuExit")->trigger();
    QCOMPARE(unloaded.size(), 1);
    QCOMPARE(storedAll(*m_store, tigerOptions, optionKeys), (QStringList {"on", "off", "on", "Show"}));
}

void TerminationTest::commitDataDuringTheStart_data()
{
    QTest::addColumn<bool>("atLogin");
    QTest::newRow("Login dialog") << true;
    QTest::newRow("About box at start") << false;
}

// At the Login nobody has logged in: there is nothing to save and the store
// is left alone. In the About box at start the records are loaded, and are
// saved. Either way the start goes on.
void TerminationTest::commitDataDuringTheStart()
{
    QFETCH(bool, atLogin);
    m_store->setValues(tiger, recordKeys, tigersRecords);
    const QByteArray before = fileText(m_store->file());
    QByteArray during;
    bool stillOpen = false;
    const auto commitIn = [this, &during, &stillOpen](QWidget *window) {
        m_window->commitData([] { return true; });
        during = fileText(m_store->file());
        stillOpen = window->isVisible();
    };
    bool started = false;
    QVERIFY(runStart(
        *m_window, started,
        [atLogin, commitIn](QWidget *login) {
            if (atLogin)
                commitIn(login);
            typeName(login, tiger);
        },
        [atLogin, commitIn](QWidget *about) {
            if (!atLogin)
                commitIn(about);
            okButton(about)->click();
        }));
    QVERIFY(started);
    QVERIFY(stillOpen);
    if (atLogin) {
        QCOMPARE(during, before);
    } else {
        QVERIFY2(during.contains("[Tiger%5C%20Settings]\nAbout=Show\n"), during.constData());
        QCOMPARE(storedAll(*m_store, tiger, recordKeys), tigersRecords);
    }
    QVERIFY(m_fakes->messages.boxes.isEmpty());
}

void TerminationTest::signalWithABoxOpen_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<QString>("box");
    QTest::newRow("SIGTERM, \"Put a number in!\"") << SIGTERM << "Put a number in!";
    QTest::newRow("SIGINT, \"Put a number in!\"") << SIGINT << "Put a number in!";
    QTest::newRow("SIGHUP, \"Put a number in!\"") << SIGHUP << "Put a number in!";
    QTest::newRow("SIGTERM, the failed save") << SIGTERM << saveFailed;
    QTest::newRow("SIGTERM, Pick Table") << SIGTERM << "frmTables";
}

// A signal that comes while a box waits for the player (a real message
// box, each in an event loop of its own) saves, closes the box and ends the
// program; no other box follows.
void TerminationTest::signalWithABoxOpen()
{
    QFETCH(int, signal);
    QFETCH(QString, box);
    const bool failedSave = box == saveFailed;
    platform::StandardMessageBoxes messages;
    const platform::Services services {m_fakes->random, m_fakes->dates, messages, m_fakes->sound,
                                       m_fakes->help};
    frmMain window(services);
    platform::handleTermination(&window, window);
    if (failedSave)
        breakStore(*m_store);
    else
        m_store->setValues(tiger, recordKeys, tigersRecords);
    QVERIFY(start(window, *m_fakes, {}, tiger));
    entry(window, "mnuDing")->trigger();
    QSignalSpy unloaded(&window, &frmMain::unloaded);

    ModalWatch watch;
    // The signal has to close the box: the driver fails when it stays open.
    ModalDriver driver;
    driver.expect(box == QLatin1String("frmTables") ? box : QString(), [signal](QWidget *) { ::raise(signal); });
    QVERIFY2(driver.run([&] {
        if (box == QLatin1String("Put a number in!"))
            QTest::keyClick(answerBox(window), Qt::Key_Return);
        else if (failedSave)
            entry(window, "mnuExit")->trigger();
        else
            entry(window, "mnuPickTables")->trigger();
    }),
             qPrintable(driver.failure()));

    QCOMPARE(watch.leftOpen, QStringList());
    QTRY_COMPARE(unloaded.size(), 1);
    QVERIFY(!window.isVisible());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(watch.opened.size(), 1);
    QVERIFY2(watch.opened[0].contains(box), qPrintable(watch.opened[0]));
    if (failedSave)
        return;
    QCOMPARE(storedAll(*m_store, tiger, recordKeys), tigersRecords);
    QCOMPARE(storedAll(*m_store, tigerOptions, optionKeys), (QStringList {"on", "on", "on", "Show"}));
}

// Told to end by a signal, the program ends even when the store cannot be
// written: there may be nobody to close a box, so the failure goes to the
// error output.
void TerminationTest::signalWithAnUnwritableStore()
{
    breakStore(*m_store);
    platform::handleTermination(m_window, *m_window);
    QVERIFY(start(*m_window, *m_fakes, {}, tiger));
    QSignalSpy unloaded(m_window, &frmMain::unloaded);

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(saveFailed));
    QCOMPARE(::raise(SIGTERM), 0);
    QTRY_COMPARE(unloaded.size(), 1);
    QVERIFY(!m_window->isVisible());
    QCOMPARE(m_fakes->messages.boxes.size(), 0);
}

// The signal handler leaves errno as it was, and its socket neither blocks
// (a flood of signals fills it, and the handler must not wait on it) nor
// goes to programs started from Kelvaro. However many signals come, the
// program ends once and saves.
void TerminationTest::signalHandlerIsSafe()
{
    m_store->setValues(tiger, recordKeys, tigersRecords);
    platform::handleTermination(m_window, *m_window);
    const std::array<int, 2> ends = platform::terminationSocket();
    for (const int end : ends) {
        QVERIFY(end >= 0);
        QVERIFY2(::fcntl(end, F_GETFL) & O_NONBLOCK, "an end that blocks");
        QVERIFY2(::fcntl(end, F_GETFD) & FD_CLOEXEC, "an end that a started program inherits");
    }

    // A program started from here does not see the socket.
    struct stat socketStatus = {};
    QCOMPARE(::fstat(ends[0], &socketStatus), 0);
    QProcess list;
    list.start(QStringLiteral("/bin/ls"), {QStringLiteral("-l"), QStringLiteral("/proc/self/fd/")});
    QVERIFY(list.waitForFinished());
    const QByteArray inherited = list.readAllStandardOutput();
    QVERIFY2(inherited.contains("pipe:"), inherited.constData());
    QVERIFY2(!inherited.contains("socket:[" + QByteArray::number(qulonglong(socketStatus.st_ino)) + "]"),
             inherited.constData());

    QVERIFY(start(*m_window, *m_fakes, {}, tiger));
    entry(*m_window, "mnuDing")->trigger();
    QSignalSpy unloaded(m_window, &frmMain::unloaded);

    // Far more signals than the socket holds, each one between a failed
    // call and the look at errno.
    int changed = 0;
    for (int i = 0; i < 20000; ++i) {
        errno = EDOM;
        ::raise(i % 2 ? SIGTERM : SIGHUP);
        if (errno != EDOM)
            ++changed;
    }
    QCOMPARE(changed, 0);
    // The socket is full: the handler's own writes were refused.
    const char byte = 1;
    QCOMPARE(::write(ends[0], &byte, 1), ssize_t(-1));
    QCOMPARE(errno, EAGAIN);

    QTRY_COMPARE(unloaded.size(), 1);
    QCoreApplication::processEvents();
    QCOMPARE(unloaded.size(), 1);
    QCOMPARE(storedAll(*m_store, tiger, recordKeys), tigersRecords);
    QCOMPARE(storedAll(*m_store, tigerOptions, optionKeys), (QStringList {"on", "on", "on", "Show"}));
}

QTEST_MAIN(TerminationTest)
#include "tst_termination.moc"
