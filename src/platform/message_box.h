// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace platform {

// Modal message boxes with the text, an OK button only and no icon.
class MessageBoxes
{
public:
    virtual ~MessageBoxes() = default;
    // Shows the box and returns when the player has closed it. An empty
    // caption shows the application's title.
    virtual void show(QWidget *parent, const QString &text, const QString &caption = {}) = 0;
    // Asks a question with Yes and No buttons, No the default; true when
    // the player answered Yes.
    virtual bool ask(QWidget *parent, const QString &text, const QString &caption = {}) = 0;
};

class StandardMessageBoxes final : public MessageBoxes
{
public:
    void show(QWidget *parent, const QString &text, const QString &caption = {}) override;
    bool ask(QWidget *parent, const QString &text, const QString &caption = {}) override;
};

} // namespace platform
