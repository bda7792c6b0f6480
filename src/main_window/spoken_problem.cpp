// SPDX-License-Identifier: GPL-3.0-or-later
#include "spoken_problem.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTimer>

namespace {

constexpr char whatToDo[] = QT_TRANSLATE_NOOP("frmMain", "Type the answer and press Enter");

} // namespace

SpokenProblem::SpokenProblem(QLineEdit *answerBox)
    : QObject(answerBox)
    , m_box(answerBox)
{
    setObjectName(QStringLiteral("spokenProblem"));
    m_box->setAccessibleDescription(QCoreApplication::translate("frmMain", whatToDo));
    m_box->installEventFilter(this);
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

void SpokenProblem::say(const QString &text)
{
    m_textsDue.append(text);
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
    // does not count.
    // It counts until the event that moved it has been handled.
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
    const bool listening = m_box->isActiveWindow();
    const bool focused = listening && m_box->hasFocus();
    if (m_problemDue && focused && !m_focusArrived)
        speak(m_box->accessibleName());
    if (focused || (listening && !m_box->isEnabled())) {
        for (const QString &text : std::as_const(m_textsDue))
            speak(text);
    }
    m_problemDue = false;
    m_focusArrived = false;
    m_textsDue.clear();
}

void SpokenProblem::speak(const QString &text)
{
    // Qt 6.4 tells no screen reader of an accessible name or description
    // that changes in a way it presents (Orca 43 fails on the event), and
    // it has no announcement event. Orca does say text that appears in the
    // focused text box, so the box reports the text as inserted at its
    // cursor, while what the player typed stays as it is.
    QAccessibleTextInsertEvent inserted(m_box, m_box->cursorPosition(), text);
    QAccessible::updateAccessibility(&inserted);
    emit spoken(text);
}
