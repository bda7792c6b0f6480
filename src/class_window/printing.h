// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QPrinter;
class QWidget;

namespace class_window {

// Where the Class window's sheets go: the print dialog and the file dialog
// of Save as PDF, behind one seam as the message boxes are, so that tests
// answer them without a modal window.
class Printing
{
public:
    virtual ~Printing() = default;
    // Lets the teacher choose the printer and its settings for `printer`;
    // true to print, false when they cancelled.
    virtual bool choosePrinter(QWidget *parent, QPrinter &printer) = 0;
    // Asks where to save the PDF, offering `suggested`; empty when they
    // cancelled.
    virtual QString choosePdfFile(QWidget *parent, const QString &suggested) = 0;
};

// Qt's print dialog and file dialog.
class StandardPrinting final : public Printing
{
public:
    bool choosePrinter(QWidget *parent, QPrinter &printer) override;
    QString choosePdfFile(QWidget *parent, const QString &suggested) override;
};

} // namespace class_window
