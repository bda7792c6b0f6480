/*
 * Shows the help pages in one text browser window and opens them when F1 is pressed. A key press
 * reaches the application-wide filter first, which looks up a topic number in the properties of
 * the menu entry, focused widget or active window and hands it to the viewer. The viewer turns the
 * number into a page name and loads that page from the program's resources. Topic 0 stands for "no
 * topic" throughout and leads to the contents page.
 */
#include "help_viewer.h"

#include "platform/app_info.h"
#include "platform/pictures.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTextBrowser>
#include <QUrl>

namespace platform {

HelpWindowViewer::~HelpWindowViewer()
{
    // The browser is created without a parent, so no other widget deletes it; if help was never
    // opened, the pointer is null and the delete does nothing.
    delete m_window;
}

QString HelpWindowViewer::pageForTopic(int topic)
{
    switch (topic) {
    case 1:
    case 3:
        return QStringLiteral("main-window.html");
    case 2:
        return QStringLiteral("login.html");
    case 5:
        return QStringLiteral("timed-test.html");
    case 210:
        return QStringLiteral("file-menu.html");
    case 220:
        return QStringLiteral("options.html");
    case 230:
        return QStringLiteral("review.html");
    case 240:
        return QStringLiteral("pick-table.html");
    default:
        return QStringLiteral("contents.html");
    }
}

void HelpWindowViewer::showHelp(const QString &helpFile, int command, int topic)
{
    // Only the program's own help file is known; anything else opens its
    // contents rather than nothing.
    Q_UNUSED(helpFile);
    // The window is built at the first request and used again afterwards, so a later request
    // changes the page in the same window.
    if (!m_window) {
        m_window = new QTextBrowser;
        m_window->setObjectName(QStringLiteral("helpWindow"));
        m_window->setWindowTitle(QStringLiteral("%1 Help").arg(QLatin1String(applicationTitle)));
        m_window->setWindowIcon(platform::picture(QStringLiteral("notebook")));
        m_window->setOpenLinks(true);
        m_window->resize(520, 600);
    }
    // The topic counts only with HelpContext: topic 210 then gives file-menu.html, while the same
    // number with another command gives contents.html.
    const QString page = command == HelpContext ? pageForTopic(topic) : QStringLiteral("contents.html");
    m_window->setSource(QUrl(QStringLiteral("qrc:/help/") + page));
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

CommonDialog::CommonDialog(HelpViewer &viewer, QObject *parent)
    : QObject(parent)
    , m_viewer(viewer)
{
}

void CommonDialog::showHelp()
{
    m_viewer.showHelp(m_helpFile, m_helpCommand, m_helpContext);
}

ContextHelp::ContextHelp(HelpViewer &viewer, QObject *parent)
    : QObject(parent)
    , m_viewer(viewer)
{
    qApp->installEventFilter(this);
}

static int topicOf(const QObject *object)
{
    // A property that was never set reads as an invalid QVariant, whose toInt() is 0, just like a
    // null object.
    return object ? object->property(helpTopicProperty).toInt() : 0;
}

int ContextHelp::currentTopic()
{
    QWidget *window = QApplication::activeWindow();
    const int windowTopic = topicOf(window);

    // A highlighted entry of an open menu.
    if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
        if (QAction *entry = menu->activeAction()) {
            const int topic = topicOf(entry);
            // An entry without a topic falls back to the window's, not to that of the widget which
            // had the focus before the menu opened.
            return topic ? topic : windowTopic;
        }
    }
    // A highlighted title on the menu bar.
    if (auto *mainWindow = qobject_cast<QMainWindow *>(window)) {
        if (QAction *entry = mainWindow->menuBar()->activeAction()) {
            const int topic = topicOf(entry);
            return topic ? topic : windowTopic;
        }
    }
    if (const int topic = topicOf(QApplication::focusWidget()))
        return topic;
    return windowTopic;
}

bool ContextHelp::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier) {
            if (const int topic = currentTopic())
                m_viewer.showHelp(QString::fromLatin1(helpFileName), HelpContext, topic);
            else
                m_viewer.showHelp(QString::fromLatin1(helpFileName), HelpFinder, 0);
            // Returning true ends the handling here, so the focused widget never sees this F1.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace platform
