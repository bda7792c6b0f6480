#pragma once

#include "platform/services.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <functional>

class QAction;
class QLabel;
class QLineEdit;
class frmMain;

namespace testing {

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
    QDate date{2025, 6, 3};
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

class RecordingHelp final : public platform::HelpViewer
{
public:
    struct Request
    {
        QString file;
        int command;
        int topic;
    };
    void showHelp(const QString &file, int command, int topic) override { requests.append({file, command, topic}); }
    QList<Request> requests;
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

private:
    QTemporaryDir m_dir;
};

// Runs the main window's start: types `name` into the Login dialog and
// presses Enter, and closes the About box with OK if it opens. Returns what
// load() returned.
bool startPlayer(frmMain &window, const QString &name);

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

QString labelText(const frmMain &window, const char *name);
QLineEdit *answerBox(const frmMain &window);
QAction *entry(const frmMain &window, const char *name);

} // namespace testing
