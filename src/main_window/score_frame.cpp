// SPDX-License-Identifier: GPL-3.0-or-later
#include "score_frame.h"

#include <QAccessibleWidget>
#include <QMouseEvent>

namespace {

// A score frame as assistive tools see it: a group that can be pressed.
class ScoreFrameAccessible final : public QAccessibleWidget
{
public:
    explicit ScoreFrameAccessible(QWidget *frame)
        : QAccessibleWidget(frame, QAccessible::Grouping)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return static_cast<const ScoreFrame *>(widget())->title();
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override { return QAccessibleWidget::actionNames() << pressAction(); }

    void doAction(const QString &action) override
    {
        if (action == pressAction())
            static_cast<ScoreFrame *>(widget())->press();
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface *scoreFrameAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("ScoreFrame") && object && object->isWidgetType())
        return new ScoreFrameAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

ScoreFrame::ScoreFrame(QWidget *parent)
    : QGroupBox(parent)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(scoreFrameAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
}

void ScoreFrame::mousePressEvent(QMouseEvent *event)
{
    // A press on one of the labels inside reaches the frame too, as labels
    // pass mouse presses on; only a press on the frame itself is a click.
    if (event->button() == Qt::LeftButton && !childAt(event->position().toPoint()))
        emit clicked();
    QGroupBox::mousePressEvent(event);
}

void ScoreFrame::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double-click comes as this event; the first
    // press was the click. Taken as another press, it would swap the frames
    // straight back.
    event->accept();
}
