// SPDX-License-Identifier: GPL-3.0-or-later
#include "activation.h"

#include <QEvent>
#include <QList>
#include <QPointer>
#include <QWidget>

namespace ui {

namespace {

// The program's window that was active last. While another program, or a
// window beside the program's own, has the focus, it stays what it was.
QPointer<QWidget> programActiveWindow;

// Windows whose showing was their activation and that the window system
// has not made active since: that coming activation is the same one.
QList<QPointer<QWidget>> shownNotYetActive;

} // namespace

ActivationWatch::ActivationWatch(QWidget *window, std::function<void()> activated)
    : QObject(window)
    , m_window(window)
    , m_activated(std::move(activated))
{
    window->installEventFilter(this);
}

bool ActivationWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window)
        return false;
    if (event->type() == QEvent::Show && !event->spontaneous()) {
        // Shown by the program (a window coming back from being minimised
        // is shown by the window system): always an activation, whether or
        // not the window system then makes the window active.
        shownNotYetActive.append(m_window);
        if (m_activated)
            m_activated();
    } else if (event->type() == QEvent::WindowActivate) {
        const bool fromAnotherWindow = programActiveWindow != m_window;
        const bool completesShowing = shownNotYetActive.contains(m_window);
        programActiveWindow = m_window;
        // Every other window that is made active from now on comes from
        // this one.
        shownNotYetActive.clear();
        if (fromAnotherWindow && !completesShowing && m_activated)
            m_activated();
    }
    return false;
}

} // namespace ui
