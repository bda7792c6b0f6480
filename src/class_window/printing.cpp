// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace class_window {

bool StandardPrinting::choosePrinter(QWidget *parent, QPrinter &printer)
{
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

QString StandardPrinting::choosePdfFile(QWidget *parent, const QString &suggested)
{
    return QFileDialog::getSaveFileName(
        parent, QString(), suggested,
        QCoreApplication::translate("class_window::frmClass", "PDF files (*.pdf)"));
}

} // namespace class_window
