// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>

class QEvent;
class QWidget;

namespace ui {

// A window's activation: the window becomes the program's active window.
// That happens each time the window is shown, and each time the focus
// moves to it from another of the program's windows. Coming back to it
// from another program is no activation, and neither is coming back from a
// window that stands beside the program's own, such as the help: the
// program's active window was this one all along.
//
// Every window of the program takes part through one watch, which the
// window owns; the main window takes part without a handler, so that the
// dialogs know when the focus comes from it.
class ActivationWatch final : public QObject
{
    Q_OBJECT

public:
    // `activated`, when given, runs at each activation of `window`.
    explicit ActivationWatch(QWidget *window, std::function<void()> activated = {});

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
    std::function<void()> m_activated;
};

} // namespace ui
