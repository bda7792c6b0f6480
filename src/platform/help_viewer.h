#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QTextBrowser;
class QWidget;

namespace platform {

// The name of the dynamic property that carries a window's, control's or
// menu entry's help topic number.
inline constexpr char helpTopicProperty[] = "helpTopic";

// The program's help file and the two commands it uses.
inline constexpr char helpFileName[] = "Kelvaro.hlp";
enum HelpCommand : int {
    HelpContext = 1, // open the page of one topic number
    HelpFinder = 15, // open the contents
};

// Receives requests for the program's help. It runs beside the program:
// the caller neither waits for it nor learns whether it succeeded.
class HelpViewer
{
public:
    virtual ~HelpViewer() = default;
    virtual void showHelp(const QString &helpFile, int command, int topic) = 0;
};

// The help window: the program's help pages in a small browser window of
// its own, created when first asked for.
class HelpWindowViewer final : public HelpViewer
{
public:
    HelpWindowViewer() = default;
    ~HelpWindowViewer() override;
    HelpWindowViewer(const HelpWindowViewer &) = delete;
    HelpWindowViewer &operator=(const HelpWindowViewer &) = delete;

    void showHelp(const QString &helpFile, int command, int topic) override;

    // The page a topic number leads to; the contents for an unknown one.
    static QString pageForTopic(int topic);

private:
    QPointer<QTextBrowser> m_window;
};

// The common dialog component as the main window uses it: set the help
// file and command, then ask it to show the help.
class CommonDialog final : public QObject
{
    Q_OBJECT

public:
    explicit CommonDialog(HelpViewer &viewer, QObject *parent = nullptr);

    QString helpFile() const { return m_helpFile; }
    void setHelpFile(const QString &file) { m_helpFile = file; }
    int helpCommand() const { return m_helpCommand; }
    void setHelpCommand(int command) { m_helpCommand = command; }
    int helpContext() const { return m_helpContext; }
    void setHelpContext(int topic) { m_helpContext = topic; }

    void showHelp();

private:
    HelpViewer &m_viewer;
    QString m_helpFile = QString::fromLatin1(helpFileName);
    int m_helpCommand = 0;
    int m_helpContext = 0;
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
