// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/help_viewer.h"

#include <QObject>
#include <QString>

namespace help {

using platform::HelpViewer;

// The program's help file, and the help command that opens its contents
// and index: all that Help > Contents && Index gives the common dialog.
inline constexpr char helpFileName[] = "Kelvaro.hlp";
enum HelpCommand : int {
    HelpFinder = 15,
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

} // namespace help
