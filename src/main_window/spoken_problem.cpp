// SPDX-License-Identifier: GPL-3.0-or-later
#include "spoken_problem.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTimer>

namespace {

constexpr char whatToDo[] = QT_TRANSLATE_NOOP("frmMain", "Type the answer and press Enter");

// The notice is a plain widget that a screen reader takes for a
// notification.
class Notice final : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;
};

QAccessibleInterface *noticeInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String(Notice::staticMetaObject.className()) && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
    return nullptr;
}

} // namespace

SpokenProblem::SpokenProblem(QLineEdit *answerBox)
    : QObject(answerBox)
    , m_box(answerBox)
{
    setObjectName(QStringLiteral("spokenProblem"));
    m_box->setAccessibleDescription(QCoreApplication::translate("frmMain", whatToDo));
    m_box->installEventFilter(this);

    static const bool factoryInstalled = [] {
        QAccessible::installFactory(noticeInterface);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    // No size, no focus, nothing drawn: a sighted player never meets it.
    m_notice = new Notice(m_box->parentWidget());
    m_notice->setObjectName(QStringLiteral("spokenNotice"));
    m_notice->setFocusPolicy(Qt::NoFocus);
    m_notice->setGeometry(0, 0, 0, 0);
    m_notice->hide();
}

QString SpokenProblem::nameFor(const QString &question)
{
    // The label pads the factors (" 7  X  8 ="); a screen reader needs
    // none of those blanks.
    return question.simplified();
}

void SpokenProblem::pose(const QString &question)
{
    m_box->setAccessibleName(nameFor(question));
    m_problemDue = true;
    schedule();
}

void SpokenProblem::schedule()
{
    // One event (an answer, a menu entry) may pose several problems and
    // move the focus: what is said is decided once it has been handled, so
    // that nothing is said twice and the box's text is final.
    if (m_scheduled)
        return;
    m_scheduled = true;
    QTimer::singleShot(0, this, &SpokenProblem::speakDue);
}

bool SpokenProblem::eventFilter(QObject *watched, QEvent *event)
{
    // A screen reader says the name of a box that gets the focus. The focus
    // that comes back when a menu closes is not told to it, so that one
    // does not count. It counts until the event that moved it is handled.
    if (watched == m_box && event->type() == QEvent::FocusIn
        && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason) {
        m_focusArrived = true;
        schedule();
    }
    return QObject::eventFilter(watched, event);
}

void SpokenProblem::speakDue()
{
    m_scheduled = false;
    if (m_problemDue && m_box->isActiveWindow() && m_box->hasFocus() && !m_focusArrived) {
        // Qt 6.4 tells no screen reader of a changed accessible name in a
        // way it presents (Orca 43 fails on the event), and it has no
        // announcement event. Orca does say text that appears in the
        // focused text box after the Return key, so the box reports the
        // problem as inserted at its cursor, while its text stays as the
        // player left it. (The number pad's Enter is Orca's "where am I",
        // which reads the box's name, the new problem, by itself.)
        const QString text = m_box->accessibleName();
        QAccessibleTextInsertEvent inserted(m_box, m_box->cursorPosition(), text);
        QAccessible::updateAccessibility(&inserted);
        emit spoken(text);
    }
    m_problemDue = false;
    m_focusArrived = false;
}

void SpokenProblem::notify(const QString &text)
{
    // Orca says text inserted into the focused box only when the last key
    // was Enter or Tab, and the time comes while the player types, or when
    // the box has just been disabled. A notification that appears is said
    // whatever has the focus: the notice shows itself anew with the text
    // as its name.
    m_notice->setAccessibleName(text);
    m_notice->hide();
    m_notice->show();
    emit spoken(text);
}

#include "spoken_problem.moc"
