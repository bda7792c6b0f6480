// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/services.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

class QAction;
class QProcess;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class frmMain;

namespace testing {

// The player most tests log in as: the name, which is also the section of
// the player's records in the store, and the section of the options.
const QString tiger = QStringLiteral("Tiger");
const QString tigerOptions = QStringLiteral("Tiger\\ Settings");

// The store keys of the high timed score (element 0) and of the last timed
// score (element 1), each in the order right, wrong, percent, total, date.
const QStringList timedScoreKeys[2] = {
    {"HSRight", "HSWrong", "HSPercent", "HSTotal", "HSDate"},
    {"Right", "Wrong", "Percent", "Total", "Date"},
};

// Draws given one by one; after the script, every draw is 0.
class ScriptedRandom final : public platform::RandomSource
{
public:
    void reseedFromClock() override { ++reseeds; }
    float draw() override { return draws.isEmpty() ? 0.0f : draws.takeFirst(); }

    // Queues the draws that give these factors.
    void queueFactors(std::initializer_list<int> factors, bool removeOnes = true);

    QList<float> draws;
    int reseeds = 0;
};

// A clock that stands still until a test moves it: `date` and `time` are
// the local date and time, `milliseconds` the monotonic clock's reading.
class FixedDate final : public platform::DateSource
{
public:
    QDate today() const override { return date; }
    QDateTime now() const override { return QDateTime(date, time); }
    qint64 monotonicMilliseconds() const override { return milliseconds; }
    QDate date {2025, 6, 3};
    QTime time {16, 30};
    qint64 milliseconds = 1000;
};

// Records every message box instead of showing it, with the text and the
// caption the program passes (empty when the box is to show the
// application's title). `whileOpen` runs as if the player did something
// while the box was up.
class RecordingMessages final : public platform::MessageBoxes
{
public:
    struct Box
    {
        QString text;
        QString caption;
    };
    void show(QWidget *, const QString &text, const QString &caption) override
    {
        boxes.append({text, caption});
        if (whileOpen)
            whileOpen();
    }
    // A question is recorded as a box too, and answered with `answerYes`.
    bool ask(QWidget *parent, const QString &text, const QString &caption) override
    {
        show(parent, text, caption);
        return answerYes;
    }
    QList<Box> boxes;
    bool answerYes = true;
    std::function<void()> whileOpen;
};

class CountingSound final : public platform::Sound
{
public:
    void beep() override { ++beeps; }
    int beeps = 0;
};

// Records what the help viewer was asked to show: "contents", or "topic"
// and the number.
class RecordingHelp final : public platform::HelpViewer
{
public:
    void showTopic(int topic) override { requests.append(QStringLiteral("topic %1").arg(topic)); }
    void showContents() override { requests.append(QStringLiteral("contents")); }
    QStringList requests;
};

struct FakeServices
{
    ScriptedRandom random;
    FixedDate dates;
    RecordingMessages messages;
    CountingSound sound;
    RecordingHelp help;

    platform::Services services() { return {random, dates, messages, sound, help}; }
};

// Points the settings store, and the history (XDG_DATA_HOME), at a
// temporary folder for as long as it lives.
class StoreFolder
{
public:
    StoreFolder();
    ~StoreFolder();
    QString path() const { return m_dir.path(); }
    // The store's file.
    QString file() const;
    // The data folder, and the history's file in it.
    QString dataPath() const;
    QString historyFile() const;
    // A value as the store holds it, read afresh.
    QString value(const QString &section, const QString &key) const;
    void setValue(const QString &section, const QString &key, const QString &value) const;
    // Stores values[i] under keys[i].
    void setValues(const QString &section, const QStringList &keys, const QStringList &values) const;

private:
    QTemporaryDir m_dir;
    QByteArray m_oldDataHome;
};

// The store as the program opens it (in the folder of a StoreFolder).
QSettings openStore();

// The program's version as CMakeLists.txt sets it, in its four parts:
// major, minor, patch and revision.
QStringList builtVersionParts();

// Starts the player in a process of its own (kelvaro_player_process, see
// support/player_process.cpp) with the arguments, run by `runner` when one
// is given (a command that runs the rest as another user, say), with its
// store in `configHome`, and waits until it has started. False, with the
// process's error output in a warning, when it did not start.
[[nodiscard]] bool startPlayerProcess(QProcess &process, const QString &program, const QStringList &arguments,
                                      const QString &configHome, const QString &runtimeFolder,
                                      const QStringList &runner = {});
// The texts of the message boxes that the process said it showed, once it
// has ended.
QStringList boxesShownBy(QProcess &process);

// The About box's disclaimer, line by line, as the player reads it.
extern const QStringList disclaimerLines;

// A fresh store folder, fresh fakes and a new main window for every test
// function of a test class that derives from this one. An About box left
// open from the menu goes with the window.
class MainWindowTest : public QObject
{
    Q_OBJECT

protected:
    StoreFolder *m_store = nullptr;
    FakeServices *m_fakes = nullptr;
    frmMain *m_window = nullptr;

private slots:
    void init();
    void cleanup();
};

// What a test does in a window, as the player would.
using Answer = std::function<void(QWidget *)>;

// Drives the modal windows (run with exec()) that a call opens, and never
// lets one of them hang the test: each window gets its answer; a window
// still open `timeoutMs` after its answer, or one nobody expected, is
// closed; so is every modal window still open once the call has run for
// `callTimeoutMs`. Each of these is a failure, told in a warning and in
// failure().
class ModalDriver
{
public:
    explicit ModalDriver(int timeoutMs = 2000, int callTimeoutMs = 30000);
    ModalDriver(const ModalDriver &) = delete;
    ModalDriver &operator=(const ModalDriver &) = delete;

    // Answers each window of this object name that opens. With expect(),
    // run() fails when none opened.
    void expect(const QString &objectName, Answer answer);
    void allow(const QString &objectName, Answer answer);

    // Makes the call and answers its windows until no modal window is
    // left. False when anything above went wrong.
    [[nodiscard]] bool run(const std::function<void()> &call);

    // What went wrong, for a failure message.
    QString failure() const;

private:
    struct Expected
    {
        Answer answer;
        bool required = false;
        int count = 0;
    };
    void poll();
    void answerWith(const QPointer<QWidget> &window, const Answer &answer);
    void putAwayAll();
    void fail(const QString &what);

    const int m_timeout;
    QTimer m_poll;
    QTimer m_deadline;
    QMap<QString, Expected> m_expected;
    QList<QPointer<QWidget>> m_seen;
    QStringList m_failures;
    bool m_expired = false;
};

// Runs the main window's start: `atLogin` answers the Login dialog, which
// must open; `atAbout` answers an About box that opens at start (OK when not
// given). `started` is what load() returned. False when a window of the
// start misbehaved (see ModalDriver).
[[nodiscard]] bool runStart(frmMain &window, bool &started, const Answer &atLogin,
                            const Answer &atAbout = {});

// The start as the player `name` makes it: the name typed into the Login
// dialog and Enter pressed; an About box at start closed with OK.
[[nodiscard]] bool startPlayer(frmMain &window, const QString &name, bool &started);

// Queues the draws of the first problem's factors, logs in as `name`, shows
// the main window and waits until it is the active window. False when any
// of that failed.
[[nodiscard]] bool start(frmMain &window, FakeServices &fakes,
                         std::initializer_list<int> firstFactors = {7, 8}, const QString &name = tiger);

// Types a name into the Login dialog and presses Enter.
void typeName(QWidget *login, const QString &name);

// Opens Pick Table from the menu and lets `act` answer it once it is the
// active window. The main window is then made the active window again, as
// a window manager does when the dialog goes. False when the dialog did not
// open, did not become active or stayed open.
[[nodiscard]] bool pickTables(frmMain &window, const Answer &act);
// Picks a table (2 to 12) in Pick Table and clicks OK.
[[nodiscard]] bool pickTable(frmMain &window, int table);

// Opens the About box from the menu (it is not modal). Null unless exactly
// one About box is open and it has become the active window.
QWidget *openAboutFromMenu(frmMain &window);

// Waits until the window has become the program's active window (the
// offscreen platform delivers the activation later, and
// qWaitForWindowActive() only waits for the window to be exposed there).
[[nodiscard]] bool becameActive(QWidget *window);

// The top-level windows with this object name that are on the screen.
QList<QWidget *> openWindows(const char *objectName);

// A test function that runs long starts with this. CTest runs such a
// function as an entry of its own, with its own timeout and the label
// "long", and names it in KELVARO_TESTS_RUN_APART for the entry of the
// whole suite, which then skips it.
#define KELVARO_RUN_APART_FROM_THE_SUITE()                                                                   \
    do {                                                                                                     \
        if (testing::runsApart(QTest::currentTestFunction()))                                                \
            QSKIP("runs long: CTest runs it as an entry of its own");                                        \
    } while (false)
bool runsApart(const char *testFunction);

// Types into the answer box and presses Enter.
void answer(frmMain &window, const QString &text);
// Answers the problem on screen rightly or wrongly.
void answerRight(frmMain &window);
void answerWrong(frmMain &window);

// The factors of the problem on screen, read from the question label.
QPair<int, int> problem(const frmMain &window);

// The timed test: a click on the stopwatch, and `count` ticks of its timer.
void clickStopwatch(frmMain &window);
void tick(frmMain &window, int count = 1);

// The five labels of a timed score: the high (element 0) or the last
// (element 1), in the order of timedScoreKeys.
QStringList shownRecord(const frmMain &window, int element);

QString labelText(const frmMain &window, const char *name);
QLabel *label(const frmMain &window, const char *name);
QLineEdit *answerBox(const frmMain &window);
QAction *entry(const frmMain &window, const char *name);
QPushButton *button(const frmMain &window, const char *name);
// A timed score's frame: the high (element 0) or the last (element 1).
QWidget *scoreFrame(const frmMain &window, int element);

// In a dialog: the OK button, and the Pick Table dialog's option of this
// element (0 for the 2s, 10 for the 12s, 11 for Random).
QPushButton *okButton(QWidget *dialog);
QRadioButton *tableOption(QWidget *dialog, int element);

} // namespace testing
