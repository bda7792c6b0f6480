// SPDX-License-Identifier: GPL-3.0-or-later
// Built into the benchmark programs only: ends the program at once, with
// status 0, as soon as its first window has been painted. Timing whole runs
// then measures the time from process start to the first window on screen,
// and the memory it took to get there.

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

#include <cstdlib>

namespace {

// Watches every event of the application for the first paint of a visible
// widget. The paint of a window reaches the window first and then each of
// its children, all from one update; the exit is queued behind it, so the
// whole window has been painted and flushed by the time it runs.
class FirstPaintProbe final : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_seen && event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->window()->isVisible()) {
            m_seen = true;
            QTimer::singleShot(0, this, [] {
                // Waits until the display has taken the picture (on X11 a
                // round trip to the server), then ends with no clean-up, as
                // the process stands while the player looks at the window.
                QGuiApplication::sync();
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    bool m_seen = false;
};

// Runs as the application object is created, before main() goes on.
void installProbe()
{
    QCoreApplication *app = QCoreApplication::instance();
    app->installEventFilter(new FirstPaintProbe(app));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
