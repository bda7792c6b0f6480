// SPDX-License-Identifier: GPL-3.0-or-later
#include "no_cancel_dialog.h"

#include <QKeyEvent>

void NoCancelDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    // Every other key goes on to QDialog, which lets Enter press the default button.
    QDialog::keyPressEvent(event);
}
