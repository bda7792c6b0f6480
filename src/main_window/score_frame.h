// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>

// A score frame that reports a mouse press on itself (not on the labels
// inside it) as a click. Assistive tools see it as a group with a press
// action, so the other record can be reached without a mouse.
class ScoreFrame final : public QGroupBox
{
    Q_OBJECT

public:
    explicit ScoreFrame(QWidget *parent = nullptr);

    // What a click does; also the frame's press action for assistive tools.
    void press() { emit clicked(); }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};
