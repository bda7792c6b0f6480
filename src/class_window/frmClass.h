// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pupil_cells.h"
#include "school/class_feed.h"

#include <QWidget>

#include <optional>

class QComboBox;
class QLabel;
class QListWidget;
class QPagedPaintDevice;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace grid {
class FactsGrid;
class FactsKey;
} // namespace grid

namespace platform {
class DateSource;
class MessageBoxes;
} // namespace platform

namespace class_window {

class Printing;

// The teacher's Class window: the classes they teach, and for the chosen
// one the grid of pupils × tables (or × the facts), who needs help now,
// this week's practice, live as the pupils answer; printed, or saved as a
// PDF, as a class sheet and a page per pupil for the parents.
class frmClass final : public QWidget
{
    Q_OBJECT

public:
    // `dates` gives "now" and the week's first day; the boxes and the print
    // seam are the window's only modal windows. All three must outlive it.
    frmClass(const platform::DateSource &dates, platform::MessageBoxes &messages, Printing &printing,
             QWidget *parent = nullptr);
    ~frmClass() override;

    // Starts reading from the school's server.
    void load();
    // Shows the window and starts reading, as the program does: at once
    // where the service "kelvaro" is set up (even when its server does not
    // answer), or else once the feed has said how the server stands, so
    // that without a service the box that says so comes alone.
    void open();

    // What the grid shows in its columns.
    enum class Columns { Tables, Facts };

    school::ClassFeed &feed() { return *m_feed; }

signals:
    // The program has nothing to show (no service "kelvaro", or no
    // PostgreSQL driver) and has said so: it ends.
    void ended();

private:
    void showStatus(school::FeedStatus status, const QString &detail);
    void showClasses(const QList<school::TaughtClass> &classes);
    void showClass(const school::ClassData &data);
    void updatePupil(qint32 classId, const school::PupilData &pupil,
                     const QList<school::MissedFact> &mostMissedThisWeek);
    void chooseClass();
    void fillGrid();
    void fillRow(int row);
    void fillNeedsHelp();
    void fillWeek();
    void fillWeekRow(int row);
    PupilOrder order() const;
    Columns columns() const;
    void print();
    void savePdf();
    bool paint(QPagedPaintDevice &device) const;
    void setMessage(const QString &text);
    void retitle();

    const platform::DateSource &m_dates;
    platform::MessageBoxes &m_messages;
    Printing &m_printing;
    school::ClassFeed *m_feed = nullptr;

    QComboBox *m_cboClass = nullptr;
    QRadioButton *m_optTables = nullptr;
    QRadioButton *m_optFacts = nullptr;
    QComboBox *m_cboSort = nullptr;
    grid::FactsGrid *m_grdPupils = nullptr;
    grid::FactsKey *m_fraLegend = nullptr;
    QLabel *m_lblMessage = nullptr;
    QLabel *m_lblStatus = nullptr;
    QListWidget *m_lstNeedsHelp = nullptr;
    QListWidget *m_lstMostMissed = nullptr;
    QTableWidget *m_tblWeek = nullptr;
    QPushButton *m_cmdPrint = nullptr;
    QPushButton *m_cmdSavePdf = nullptr;

    QList<school::TaughtClass> m_classes;
    bool m_classesRead = false;
    std::optional<school::ClassData> m_class;
    // The pupils of m_class in the order shown, as indices into its list.
    QList<int> m_order;
    bool m_ended = false;
    // open() waits for the feed's first word before it shows the window.
    bool m_showOnStatus = false;
};

} // namespace class_window
