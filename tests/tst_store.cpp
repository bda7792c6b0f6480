#include "main_window/frmMain.h"
#include "platform/termination.h"
#include "test_support.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <csignal>

using namespace testing;

namespace {

const QString lion = QStringLiteral("Lion");
const QString lionOptions = QStringLiteral("Lion\\ Settings");
const QString today = QStringLiteral("Tuesday, June 03"); // the fake date under C.UTF-8
const QString missing = QStringLiteral("<missing>");

const QStringList recordKeys = timedScoreKeys[0] + timedScoreKeys[1];
const QStringList optionKeys = {"Dinger", "Hints", "Ones", "About"};

// Tiger's records as the store holds them before the run.
const QStringList tigersRecords
    = {"25", "2", "92", "27", "Monday, June 02", "20", "5", "80", "25", "Tuesday, May 27"};

// The label that shows a record key: the HS keys in element 0 (high timed
// score), the others in element 1 (last timed score).
QString labelOf(const QString &key)
{
    const bool high = key.startsWith(QLatin1String("HS"));
    return QStringLiteral("lblHS%1_%2").arg(high ? key.mid(2) : key).arg(high ? 0 : 1);
}

// A value as the store holds it, or <missing> when the key is not there.
QString stored(const QString &section, const QString &key)
{
    const QSettings settings = openStore();
    const QString path = section + QLatin1Char('/') + key;
    if (!settings.contains(path))
        return missing;
    const QVariant value = settings.value(path);
    // A value stored as anything but one string (a list, say) shows up as such.
    return value.typeId() == QMetaType::QString ? value.toString()
                                                : QStringLiteral("<not a string: %1>").arg(value.typeName());
}

QStringList storedAll(const QString &section, const QStringList &keys)
{
    QStringList values;
    for (const QString &key : keys)
        values << stored(section, key);
    return values;
}

QStringList shownRecords(const frmMain &window)
{
    return shownRecord(window, 0) + shownRecord(window, 1);
}

QByteArray fileText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArrayLiteral("<unreadable>");
    return file.readAll();
}

void writeFile(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(text), text.size());
}

// Watches which windows open, so that a box that the start opens and
// closes again can still be told.
class OpenedWindows : public QObject
{
public:
    OpenedWindows() { qApp->installEventFilter(this); }
    ~OpenedWindows() override { qApp->removeEventFilter(this); }
    QStringList names;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->isWindow())
            names << watched->objectName();
        return false;
    }
};

} // namespace

// The player store: each player's records and options survive from one run
// to the next in the settings file, written when the main window closes.
class StoreTest : public MainWindowTest
{
    Q_OBJECT

private slots:
    void recordsAndOptionsComeBackUnchanged();
    void newPlayerStartsWithTheDefaults();
    void firstSaveWritesEveryKey();
    void changesReachTheStoreOnlyWhenTheWindowCloses();
    void nameIsUsedExactlyAsTyped_data();
    void nameIsUsedExactlyAsTyped();
    void timedTestIsSaved_data();
    void timedTestIsSaved();
    void emptyNameLeavesTheStoreAlone_data();
    void emptyNameLeavesTheStoreAlone();
    void numbersAreSavedInPlainForm();
    void damagedNumber_data();
    void damagedNumber();
    void partlyUnreadableFile_data();
    void partlyUnreadableFile();
    void unwritableStore_data();
    void unwritableStore();
    void twoPlayersAtOnce_data();
    void twoPlayersAtOnce();
    void signalClosesAndSaves_data();
    void signalClosesAndSaves();
    void signalDuringTheStart_data();
    void signalDuringTheStart();

private:
    void seedTigersRecords() const;
    void exitByMenu(frmMain &window);
};

void StoreTest::seedTigersRecords() const
{
    m_store->setValues(tiger, recordKeys, tigersRecords);
}

void StoreTest::exitByMenu(frmMain &window)
{
    QSignalSpy unloaded(&window, &frmMain::unloaded);
    entry(window, "mnuExit")->trigger();
    QCOMPARE(unloaded.size(), 1);
    QVERIFY(!window.isVisible());
}

void StoreTest::recordsAndOptionsComeBackUnchanged()
{
    seedTigersRecords();
    m_store->setValues(tigerOptions, optionKeys, {"on", "off", "off", "Hide"});
    OpenedWindows opened;
    QVERIFY(start(*m_window, *m_fakes, {}, tiger));

    QCOMPARE(shownRecords(*m_window), tigersRecords);
    QVERIFY(entry(*m_window, "mnuDing")->isChecked());
    QVERIFY(!entry(*m_window, "mnuShowTips")->isChecked());
    QVERIFY(!entry(*m_window, "mnuRemoveOnes")->isChecked());
    QVERIFY2(!opened.names.contains(QLatin1String("frmAbout")), "About \"Hide\" keeps the box shut at start");

    exitByMenu(*m_window);
    QCOMPARE(storedAll(tiger, recordKeys), tigersRecords);
    QCOMPARE(storedAll(tigerOptions, optionKeys), (QStringList {"on", "off", "off", "Hide"}));
    QVERIFY2(m_fakes->messages.boxes.isEmpty(), "a save that worked says nothing");
}

void StoreTest::newPlayerStartsWithTheDefaults()
{
    seedTigersRecords(); // another player's records are not a new player's
    OpenedWindows opened;
    QVERIFY(start(*m_window, *m_fakes, {}, lion));

    QCOMPARE(shownRecords(*m_window), (QStringList {"0", "0", "0", "0", "", "0", "0", "0", "0", ""}));
    QVERIFY(!entry(*m_window, "mnuDing")->isChecked());
    QVERIFY(entry(*m_window, "mnuShowTips")->isChecked());
    QVERIFY(entry(*m_window, "mnuRemoveOnes")->isChecked());
    QVERIFY2(opened.names.contains(QLatin1String("frmAbout")), "About \"Show\" opens the box at start");
}

void StoreTest::firstSaveWritesEveryKey()
{
    QVERIFY(start(*m_window, *m_fakes, {}, tiger));
    exitByMenu(*m_window);

    // All fourteen keys, the dates as empty strings; the options section is
    // the name, a backslash, a blank and "Settings", which the store keeps
    // as one section by escaping it.
    QCOMPARE(QString::fromUtf8(fileText(m_store->file())),
             QStringLiteral("[Tiger]\n"
                            "Date=\n"
                            "HSDate=\n"
                            "HSPercent=0\n"
                            "HSRight=0\n"
                            "HSTotal=0\n"
                            "HSWrong=0\n"
                            "Percent=0\n"
                            "Right=0\n"
                            "Total=0\n"
                            "Wrong=0\n"
                            "\n"
                            "[Tiger%5C%20Settings]\n"
                            "About=Show\n"
                            "Dinger=off\n"
                            "Hints=on\n"
                            "Ones=on\n"));
    QCOMPARE(stored(tiger, QStringLiteral("HSDate")), QString(""));
    QCOMPARE(stored(tigerOptions, QStringLiteral("Hints")), QStringLiteral("on"));
}

void StoreTest::changesReachTheStoreOnlyWhenTheWindowCloses()
{
    seedTigersRecords();
    QVERIFY(start(*m_window, *m_fakes, {}, tiger));
    const QByteArray before = fileText(m_store->file());

    entry(*m_window, "mnuDing")->trigger();
    entry(*m_window, "mnuShowTips")->trigger();
    entry(*m_window, "mnuRemoveOnes")->trigger();
    entry(*m_window, "mnuHelpAbout")->trigger();
    QWidget *about = openWindows("frmAbout").value(0);
    QVERIFY(about);
    QTest::mouseClick(about->findChild<QCheckBox *>(QStringLiteral("chkDontShow")), Qt::LeftButton);
    okButton(about)->click();
    QCOMPARE(fileText(m_store->file()), before);

    exitByMenu(*m_window);
    QCOMPARE(storedAll(tigerOptions, optionKeys), (QStringList {"on", "off", "off", "Hide"}));
    QCOMPARE(storedAll(tiger, recordKeys), tigersRecords);
}

void StoreTest::nameIsUsedExactlyAsTyped_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("recordsHeader");
    QTest::addColumn<QByteArray>("optionsHeader");
    QTest::newRow("blanks around") << " Tiger " << QByteArray("[%20Tiger%20]\n")
                                   << QByteArray("[%20Tiger%20%5C%20Settings]\n");
    QTest::newRow("small letters") << "tiger" << QByteArray("[tiger]\n")
                                   << QByteArray("[tiger%5C%20Settings]\n");
    QTest::newRow("capitals") << "TIGER" << QByteArray("[TIGER]\n") << QByteArray("[TIGER%5C%20Settings]\n");
}

void StoreTest::nameIsUsedExactlyAsTyped()
{
    QFETCH(QString, name);
    seedTigersRecords();
    m_store->setValues(tigerOptions, {"About"}, {"Hide"});
    OpenedWindows opened;
    QVERIFY(start(*m_window, *m_fakes, {}, name));
    QCOMPARE(m_window->windowTitle(), name);
    QCOMPARE(labelText(*m_window, "lblHSRight_0"), QStringLiteral("0"));
    QVERIFY2(opened.names.contains(QLatin1String("frmAbout")), "not Tiger's options");
    entry(*m_window, "mnuDing")->trigger();
    exitByMenu(*m_window);

    QCOMPARE(stored(name, QStringLiteral("HSRight")), QStringLiteral("0"));
    QCOMPARE(stored(name + QStringLiteral("\\ Settings"), QStringLiteral("Dinger")), QStringLiteral("on"));
    QCOMPARE(storedAll(tiger, recordKeys), tigersRecords);
    QCOMPARE(storedAll(tigerOptions, optionKeys), (QStringList {missing, missing, missing, "Hide"}));
    const QByteArray text = fileText(m_store->file());
    QFETCH(QByteArray, recordsHeader);
    QVERIFY2(text.contains(recordsHeader), text.constData());
    QFETCH(QByteArray, optionsHeader);
    QVERIFY2(text.contains(optionsHeader), text.constData());
}

void StoreTest::timedTestIsSaved_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    // 9 right and 1 wrong: 90 percent.
    QTest::newRow("new high score") << QStringList {"5", "0", "100", "5", "Monday, June 02",
                                                    "3", "1", "75",  "4", "Monday, June 02"}
                                    << QStringList {"9", "1", "90", "10", today, "9", "1", "90", "10", today};
    QTest::newRow("below the high score")
        << tigersRecords
        << QStringList {"25", "2", "92", "27", "Monday, June 02", "9", "1", "90", "10", today};
}

void StoreTest::timedTestIsSaved()
{
    QFETCH(QStringList, before);
    m_store->setValues(tiger, recordKeys, before);
    QVERIFY(start(*m_window, *m_fakes, {}, tiger));
    clickStopwatch(*m_window);
    for (int i = 0; i < 9; ++i)
        answerRight(*m_window);
    answerWrong(*m_window);
    tick(*m_window, 60);
    exitByMenu(*m_window);

    QFETCH(QStringList, after);
    QCOMPARE(storedAll(tiger, recordKeys), after);
    // The date is one string, not a list split at its comma.
    QVERIFY(fileText(m_store->file()).contains("\nDate=\"Tuesday, June 03\"\n"));
}

void StoreTest::emptyNameLeavesTheStoreAlone_data()
{
    QTest::addColumn<bool>("storeExists");
    QTest::newRow("no store yet") << false;
    QTest::newRow("store with a player") << true;
}

void StoreTest::emptyNameLeavesTheStoreAlone()
{
    QFETCH(bool, storeExists);
    if (storeExists)
        seedTigersRecords();
    const QByteArray before = fileText(m_store->file());
    const QDateTime modified = QFileInfo(m_store->file()).lastModified();

    bool started = true;
    QVERIFY(startPlayer(*m_window, QString(), started));
    QVERIFY(!started);
    delete m_window;
    m_window = nullptr;

    QCOMPARE(QFileInfo::exists(m_store->file()), storeExists);
    QCOMPARE(QFileInfo::exists(QFileInfo(m_store->file()).path()), storeExists);
    QCOMPARE(fileText(m_store->file()), before);
    QCOMPARE(QFileInfo(m_store->file()).lastModified(), modified);
}

void StoreTest::numbersAreSavedInPlainForm()
{
    // Texts that read as numbers but are not in plain form: the labels show
    // them as stored, the save writes the numbers.
    const QStringList texts
        = {" 25", "2.0", "+92", "27.9", "Monday, June 02", "20 ", "5e0", "80.5", "-0", "Tuesday, May 27"};
    m_store->setValues(tiger, recordKeys, texts);
    QVERIFY(start(*m_window, *m_fakes, {}, tiger));
    QCOMPARE(shownRecords(*m_window), texts);
    exitByMenu(*m_window);
    QCOMPARE(
        storedAll(tiger, recordKeys),
        (QStringList {"25", "2", "92", "27", "Monday, June 02", "20", "5", "80", "0", "Tuesday, May 27"}));
}

void StoreTest::damagedNumber_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("saved");
    QTest::newRow("letters") << "HSRight"
                             << "abc"
                             << "0"
                             << "0";
    QTest::newRow("above the largest count") << "Wrong"
                                             << "40000"
                                             << "0"
                                             << "0";
    QTest::newRow("far above, as exponent") << "HSTotal"
                                            << "1e9"
                                            << "0"
                                            << "0";
    QTest::newRow("below the smallest count") << "Percent"
                                              << "-40000"
                                              << "0"
                                              << "0";
    QTest::newRow("empty") << "Right"
                           << ""
                           << "0"
                           << "0";
    QTest::newRow("not a number") << "HSWrong"
                                  << "nan"
                                  << "0"
                                  << "0";
    QTest::newRow("fraction rounds down") << "HSPercent"
                                          << "25.7"
                                          << "25.7"
                                          << "25";
    QTest::newRow("negative fraction rounds down") << "Total"
                                                   << "-2.5"
                                                   << "-2.5"
                                                   << "-3";
    QTest::newRow("largest count") << "HSRight"
                                   << "32767"
                                   << "32767"
                                   << "32767";
    QTest::newRow("smallest count") << "Wrong"
                                    << "-32768"
                                    << "-32768"
                                    << "-32768";
    QTest::newRow("blanks and plus sign") << "Right"
                                          << " +25 "
                                          << " +25 "
                                          << "25";
}

void StoreTest::damagedNumber()
{
    QFETCH(QString, key);
    QFETCH(QString, text);
    seedTigersRecords();
    m_store->setValue(tiger, key, text);
    QVERIFY(start(*m_window, *m_fakes, {}, tiger));

    QFETCH(QString, shown);
    QCOMPARE(labelText(*m_window, qPrintable(labelOf(key))), shown);
    exitByMenu(*m_window);
    QFETCH(QString, saved);
    QCOMPARE(stored(tiger, key), saved);
    // The other records are not touched by the damaged one.
    QStringList others = tigersRecords;
    others[recordKeys.indexOf(key)] = saved;
    QCOMPARE(storedAll(tiger, recordKeys), others);
}

void StoreTest::partlyUnreadableFile_data()
{
    QTest::addColumn<QByteArray>("damagedLine");
    // A stray quote hides the rest of the file from the reader.
    QTest::addColumn<bool>("restReadable");
    // A copy of the file as it was is kept when the reader missed a key.
    QTest::addColumn<bool>("copyKept");
    QTest::newRow("broken section header") << QByteArray("[Lion") << true << false;
    QTest::newRow("line without a value") << QByteArray("no value here") << true << true;
    QTest::newRow("binary bytes") << QByteArray("\x01\xff\xfe\x02") << true << true;
    QTest::newRow("stray quote") << QByteArray("Total=\"27") << false << true;
}

void StoreTest::partlyUnreadableFile()
{
    QFETCH(QByteArray, damagedLine);
    QFETCH(bool, restReadable);
    QFETCH(bool, copyKept);
    const QByteArray damagedFile = QByteArrayLiteral("[Tiger]\n"
                                                     "HSRight=25\n"
                                                     "HSDate=\"Monday, June 02\"\n"
                                                     "\n"
                                                     "[Tiger%5C%20Settings]\n"
                                                     "About=Hide\n"
                                                     "\n"
                                                     "[Lion]\n"
                                                     "HSRight=30\n"
                                                     "Right=7\n"
                                                     "Wrong=3\n")
        + damagedLine
        + QByteArrayLiteral("\n"
                            "\n"
                            "[Lion%5C%20Settings]\n"
                            "Dinger=on\n");
    writeFile(m_store->file(), damagedFile);
    OpenedWindows opened;
    QVERIFY(start(*m_window, *m_fakes, {}, tiger));
    QCOMPARE(labelText(*m_window, "lblHSRight_0"), QStringLiteral("25"));
    QCOMPARE(labelText(*m_window, "lblHSDate_0"), QStringLiteral("Monday, June 02"));
    QVERIFY(!opened.names.contains(QLatin1String("frmAbout")));
    entry(*m_window, "mnuDing")->trigger();
    exitByMenu(*m_window);

    QVERIFY2(m_fakes->messages.boxes.isEmpty(), "the save worked: the damage was read earlier");
    QCOMPARE(stored(tigerOptions, QStringLiteral("Dinger")), QStringLiteral("on"));
    QCOMPARE(stored(tiger, QStringLiteral("HSRight")), QStringLiteral("25"));
    QCOMPARE(stored(tiger, QStringLiteral("HSDate")), QStringLiteral("Monday, June 02"));
    QCOMPARE(storedAll(lion, {"HSRight", "Right", "Wrong"}), (QStringList {"30", "7", "3"}));
    if (restReadable)
        QCOMPARE(stored(lionOptions, QStringLiteral("Dinger")), QStringLiteral("on"));

    // Whatever could not be read is still in a copy of the file as it was.
    const QFileInfoList copies = QFileInfo(m_store->file())
                                     .dir()
                                     .entryInfoList({QStringLiteral("Kelvaro.conf.damaged-*")}, QDir::Files);
    QCOMPARE(copies.size(), copyKept ? 1 : 0);
    if (!copyKept)
        return;
    QFile copy(copies.first().filePath());
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), damagedFile);
}

void StoreTest::unwritableStore_data()
{
    QTest::addColumn<bool>("folderInPlaceOfFile");
    QTest::newRow("a folder where the file should be") << true;
    QTest::newRow("a file where the folder should be") << false;
}

void StoreTest::unwritableStore()
{
    // Permissions do not stop root; something in the way does.
    QFETCH(bool, folderInPlaceOfFile);
    if (folderInPlaceOfFile)
        QVERIFY(QDir().mkpath(m_store->file()));
    else
        writeFile(QFileInfo(m_store->file()).path(), "in the way");
    QVERIFY(start(*m_window, *m_fakes, {}, tiger));
    QSignalSpy unloaded(m_window, &frmMain::unloaded);
    entry(*m_window, "mnuExit")->trigger();

    QCOMPARE(m_fakes->messages.boxes.size(), 1);
    const RecordingMessages::Box box = m_fakes->messages.boxes[0];
    QVERIFY2(box.text.contains(QLatin1String("could not be saved")), qPrintable(box.text));
    QVERIFY2(box.text.contains(m_store->file()), qPrintable(box.text));
    QCOMPARE(box.caption, QString()); // the application's title
    QCOMPARE(unloaded.size(), 1);
    QVERIFY(!m_window->isVisible());
}

void StoreTest::twoPlayersAtOnce_data()
{
    QTest::addColumn<bool>("firstClosesFirst");
    QTest::newRow("first started closes first") << true;
    QTest::newRow("last started closes first") << false;
}

void StoreTest::twoPlayersAtOnce()
{
    QFETCH(bool, firstClosesFirst);
    seedTigersRecords();
    m_store->setValues(lion, {"Right"}, {"7"});
    frmMain second(m_fakes->services());
    QVERIFY(start(*m_window, *m_fakes, {}, tiger));
    QVERIFY(start(second, *m_fakes, {}, lion));
    entry(*m_window, "mnuDing")->trigger();
    entry(second, "mnuShowTips")->trigger();
    exitByMenu(firstClosesFirst ? *m_window : second);
    exitByMenu(firstClosesFirst ? second : *m_window);

    QCOMPARE(storedAll(tiger, recordKeys), tigersRecords);
    QCOMPARE(storedAll(tigerOptions, optionKeys), (QStringList {"on", "on", "on", "Show"}));
    QCOMPARE(storedAll(lion, recordKeys), (QStringList {"0", "0", "0", "0", "", "7", "0", "0", "0", ""}));
    QCOMPARE(storedAll(lionOptions, optionKeys), (QStringList {"off", "off", "on", "Show"}));
}

void StoreTest::signalClosesAndSaves_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGHUP") << SIGHUP;
}

void StoreTest::signalClosesAndSaves()
{
    QFETCH(int, signal);
    seedTigersRecords();
    platform::closeOnTermination(m_window);
    QVERIFY(start(*m_window, *m_fakes, {}, tiger));
    entry(*m_window, "mnuDing")->trigger();
    QSignalSpy unloaded(m_window, &frmMain::unloaded);

    QCOMPARE(::raise(signal), 0);
    QTRY_COMPARE(unloaded.size(), 1);
    QVERIFY(!m_window->isVisible());
    QCOMPARE(storedAll(tiger, recordKeys), tigersRecords);
    QCOMPARE(storedAll(tigerOptions, optionKeys), (QStringList {"on", "on", "on", "Show"}));
}

void StoreTest::signalDuringTheStart_data()
{
    QTest::addColumn<bool>("atLogin");
    QTest::newRow("Login dialog") << true;
    QTest::newRow("About box at start") << false;
}

// Told to end before the main window is up: at the Login nobody has logged
// in, so the store stays untouched; once the records are loaded, they are
// saved. Either way the start ends there and no box stays open.
void StoreTest::signalDuringTheStart()
{
    QFETCH(bool, atLogin);
    seedTigersRecords();
    const QByteArray before = fileText(m_store->file());
    platform::closeOnTermination(m_window);
    QSignalSpy unloaded(m_window, &frmMain::unloaded);
    QStringList raisedIn;
    // The box is not closed here: the signal has to close it.
    const Answer raiseIn = [&raisedIn](QWidget *box) {
        raisedIn << box->objectName();
        ::raise(SIGTERM);
    };
    bool started = true;
    const bool closed = atLogin
        ? runStart(*m_window, started, raiseIn)
        : runStart(
            *m_window, started, [](QWidget *login) { typeName(login, tiger); }, raiseIn);
    QCOMPARE(raisedIn, QStringList(atLogin ? "frmLogin" : "frmAbout"));
    QVERIFY2(closed, "the box closes with the window");
    QVERIFY2(!started, "the start ends there");
    QCOMPARE(unloaded.size(), 1);
    QVERIFY(!m_window->isVisible());
    if (atLogin) {
        QCOMPARE(fileText(m_store->file()), before);
    } else {
        QCOMPARE(storedAll(tiger, recordKeys), tigersRecords);
        QCOMPARE(storedAll(tigerOptions, optionKeys), (QStringList {"off", "on", "on", "Show"}));
    }
}

QTEST_MAIN(StoreTest)
#include "tst_store.moc"
