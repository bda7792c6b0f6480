#pragma once

#include "platform/services.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

class QAction;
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

class FixedDate final : public platform::DateSource
{
public:
    QDate today() const override { return date; }
    QDate date {2025, 6, 3};
};

// Records every message box instead of showing it. `whileOpen` runs as if
// the player did something while the box was up.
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
        boxes.append({text, caption.isEmpty() ? QStringLiteral("Kelvaro") : caption});
        if (whileOpen)
            whileOpen();
    }
    QList<Box> boxes;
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

// Points the settings store at a temporary folder for as long as it lives.
class StoreFolder
{
public:
    StoreFolder();
    ~StoreFolder();
    QString path() const { return m_dir.path(); }
    // The store's file.
    QString file() const;
    // A value as the store holds it, read afresh.
    QString value(const QString &section, const QString &key) const;
    void setValue(const QString &section, const QString &key, const QString &value) const;
    // Stores values[i] under keys[i].
    void setValues(const QString &section, const QStringList &keys, const QStringList &values) const;

private:
    QTemporaryDir m_dir;
};

// The store as the program opens it (in the folder of a StoreFolder).
QSettings openStore();

// A fresh store folder, fresh fakes and a new main window for every test
// function of a test class that derives from this one.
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

// Runs the main window's start: types `name` into the Login dialog and
// presses Enter, and closes the About box with OK if it opens. Returns what
// load() returned.
bool startPlayer(frmMain &window, const QString &name);

// Queues the draws of the first problem's factors, logs in as `name`, shows
// the main window and waits until it is the active window.
void start(frmMain &window, FakeServices &fakes, std::initializer_list<int> firstFactors = {7, 8},
           const QString &name = tiger);

// Types a name into the Login dialog and presses Enter.
void typeName(QWidget *login, const QString &name);

// Picks a table (2 to 12) in the Pick Table dialog, opened from the menu,
// and clicks OK; the main window is then the active window again.
void pickTable(frmMain &window, int table);

// Waits until the window has become the program's active window (the
// offscreen platform delivers the activation later, and
// qWaitForWindowActive() only waits for the window to be exposed there).
bool becameActive(QWidget *window);

// A dialog that an action left open is put away, so that a fault in it
// fails the test instead of hanging it.
void putAway(const QPointer<QWidget> &dialog);

// The top-level windows with this object name that are on the screen.
QList<QWidget *> openWindows(const char *objectName);

// Acts on the next modal window as soon as it is open (for windows shown
// with exec()). The action runs once.
void whenModal(QObject *context, std::function<void(QWidget *)> act);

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
