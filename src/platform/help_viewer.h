// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>

class QToolButton;
class QTextBrowser;

namespace platform {

// The name of the dynamic property that carries a window's, control's or
// menu entry's help topic number.
inline constexpr char helpTopicProperty[] = "helpTopic";

// The program's help file, and the help command that opens its contents
// and index.
inline constexpr char helpFileName[] = "Kelvaro.hlp";
enum HelpCommand : int {
    HelpFinder = 15,
};

// Receives requests for the program's help. It runs beside the program:
// the caller neither waits for it nor learns whether it succeeded.
class HelpViewer
{
public:
    virtual ~HelpViewer() = default;
    // The page of a help topic number; the contents for a number that has
    // no page of its own.
    virtual void showTopic(int topic) = 0;
    // The contents, with the index one click away.
    virtual void showContents() = 0;
};

// The help window: the help pages with Back, Forward, Contents, Index and
// Close buttons. It opens beside the window that asked for it and stays
// usable while a modal dialog waits: a window the modal dialog owns is not
// blocked by it, so the help window moves under the modal dialog on top
// while there is one, and back out when that dialog goes.
class HelpWindow final : public QMainWindow
{
    Q_OBJECT

public:
    HelpWindow();

    // Shows a page of the help ("login.html") beside the window in front.
    void showPage(const QString &page);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void go(const QString &page);
    void stayUsableUnder(QWidget *modal);
    void placeBeside(const QWidget *caller);
    void keepOnScreen();

    QTextBrowser *m_page = nullptr;
    QToolButton *m_back = nullptr;
    QToolButton *m_forward = nullptr;
    QToolButton *m_contents = nullptr;
    QToolButton *m_index = nullptr;
    QToolButton *m_close = nullptr;
    bool m_placed = false;
    bool m_fitFrame = false;
};

// Where a window of the preferred frame size goes beside the frame of
// `caller` on a screen's free area `screen`: right of it, left of it, below
// or above it, in that order of choice, where the whole size fits; else in
// the roomiest of those strips that still gives it `minimum`; else, when
// the caller leaves no such room, at the screen's right edge over it.
QRect frameBeside(const QRect &caller, const QRect &screen, const QSize &preferred, const QSize &minimum);

// The help viewer of the program: one help window, created when first
// asked for.
class HelpWindowViewer final : public HelpViewer
{
public:
    HelpWindowViewer() = default;
    ~HelpWindowViewer() override;
    HelpWindowViewer(const HelpWindowViewer &) = delete;
    HelpWindowViewer &operator=(const HelpWindowViewer &) = delete;

    void showTopic(int topic) override;
    void showContents() override;

    // The page a topic number leads to; the contents for an unknown one.
    static QString pageForTopic(int topic);

    // The help window, once it exists.
    HelpWindow *window() const { return m_window; }

private:
    void show(const QString &page);

    QPointer<HelpWindow> m_window;
};

// The common dialog component as the main window uses it: it is given the
// help file and the help command, and ShowHelp passes the request on.
class CommonDialog final : public QObject
{
    Q_OBJECT

public:
    explicit CommonDialog(HelpViewer &viewer, QObject *parent = nullptr);

    void setHelpFile(const QString &file) { m_helpFile = file; }
    void setHelpCommand(int command) { m_helpCommand = command; }
    // The contents for HelpFinder on the program's help file. The viewer
    // holds no other file and the program sends no other command, so
    // anything else shows nothing.
    void showHelp() const;

private:
    HelpViewer &m_viewer;
    QString m_helpFile = QString::fromLatin1(helpFileName);
    int m_helpCommand = 0;
};

// F1 anywhere in the program asks the help viewer for a topic: that of the
// highlighted menu entry, else that of the focused control, else that of
// the active window. An entry or control without a topic of its own takes
// the window's; a window without one opens the contents.
class ContextHelp final : public QObject
{
    Q_OBJECT

public:
    explicit ContextHelp(HelpViewer &viewer, QObject *parent = nullptr);

    // The topic F1 would ask for right now, 0 when there is none.
    static int currentTopic();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    HelpViewer &m_viewer;
};

} // namespace platform
