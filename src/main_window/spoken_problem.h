// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

class QLineEdit;
class QWidget;

// What a screen reader tells a player who cannot see the screen, beyond the
// controls' own names: the problem on screen and the time of a timed test.
// The answer box is named after the problem, so the screen reader says it
// whenever the box gets the focus and when asked where the player is; a
// problem that changes while the box keeps the focus is said through the
// box. Nothing of it shows on the screen.
class SpokenProblem final : public QObject
{
    Q_OBJECT

public:
    // Lives as long as the answer box, its parent.
    explicit SpokenProblem(QLineEdit *answerBox);

    // The problem on screen, as the question label shows it: it becomes the
    // answer box's name, and it is said once the current event is handled,
    // unless the focus came to the box meanwhile (the screen reader then
    // says the name itself) or the box does not have the focus (it says
    // the name when the focus comes back).
    void pose(const QString &question);

    // Says a notice now, whatever has the focus: the time of a timed test.
    void notify(const QString &text);

    // The accessible name the box has for this question label's text.
    static QString nameFor(const QString &question);

signals:
    // A text was said, as the screen reader got it.
    void spoken(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void schedule();
    void speakDue();

    QLineEdit *m_box;
    // An empty notification beside the box, which the screen reader reads
    // out each time it appears.
    QWidget *m_notice;
    bool m_scheduled = false;
    bool m_problemDue = false;
    bool m_focusArrived = false;
};
