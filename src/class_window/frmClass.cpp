// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmClass.h"

#include "class_sheet.h"
#include "grid/facts_grid.h"
#include "grid/facts_key.h"
#include "platform/date_source.h"
#include "platform/message_box.h"
#include "platform/translations.h"
#include "printing.h"
#include "school/service_file.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPdfWriter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace class_window {

namespace {

// Pupils named in "Needs help now", at most.
constexpr int needsHelpShown = 5;

// The values number the week table's columns from 0 (WeekPupil) to 4 (WeekLast), so the last name,
// WeekColumns, comes to 5 and serves as the column count. The header labels in the constructor
// follow the same order; a new column needs its place in both.
enum WeekColumn { WeekPupil, WeekMinutes, WeekAnswers, WeekBest, WeekLast, WeekColumns };

// The same pupil: by the id the server gives once their Kelvaro called, or
// by the name the administrator listed before it did.
bool samePupil(const school::PupilData &shown, const school::PupilData &read)
{
    // The row on the window decides how to compare. Once it has an id, names no longer count, so a
    // renamed pupil still matches; a row without one matches by name, even when the pupil read has
    // an id by now.
    if (shown.registered())
        return shown.id == read.id;
    return shown.name == read.name;
}

} // namespace

// Builds the widgets and connects the feed, but reads nothing: the feed starts in load(). The
// grid, the lists and the week table stay empty until the feed's signals reach showClasses() and
// showClass().
frmClass::frmClass(const platform::DateSource &dates, platform::MessageBoxes &messages, Printing &printing,
                   QWidget *parent)
    : QWidget(parent)
    , m_dates(dates)
    , m_messages(messages)
    , m_printing(printing)
    , m_feed(new school::ClassFeed(dates, platform::uiLocale().firstDayOfWeek(), this))
{
    setObjectName(QStringLiteral("frmClass"));
    setWindowTitle(tr("Kelvaro Class"));

    auto *lblClass = new QLabel(tr("&Class:"), this);
    lblClass->setObjectName(QStringLiteral("lblClass"));
    m_cboClass = new QComboBox(this);
    m_cboClass->setObjectName(QStringLiteral("cboClass"));
    m_cboClass->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    lblClass->setBuddy(m_cboClass);

    //: The grid shows each pupil's share of each table's facts
    m_optTables = new QRadioButton(tr("&Tables"), this);
    m_optTables->setObjectName(QStringLiteral("optTables"));
    // Both radio buttons have the same parent, so Qt keeps exactly one of them checked, and
    // columns() need ask only one of them.
    m_optTables->setChecked(true);
    //: The grid shows each pupil's every fact
    m_optFacts = new QRadioButton(tr("&Facts"), this);
    m_optFacts->setObjectName(QStringLiteral("optFacts"));

    auto *lblSort = new QLabel(tr("&Sort:"), this);
    lblSort->setObjectName(QStringLiteral("lblSort"));
    m_cboSort = new QComboBox(this);
    m_cboSort->setObjectName(QStringLiteral("cboSort"));
    // order() tells the two sorts apart by their index, 0 for the name and 1 for who needs help,
    // so these items must keep their places.
    m_cboSort->addItem(tr("By name"));
    m_cboSort->addItem(tr("Needs help first"));
    lblSort->setBuddy(m_cboSort);

    m_cmdPrint = new QPushButton(tr("&Print…"), this);
    m_cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    m_cmdSavePdf = new QPushButton(tr("Save as P&DF…"), this);
    m_cmdSavePdf->setObjectName(QStringLiteral("cmdSavePdf"));
    // Nothing can be printed yet; retitle() enables both buttons once the class shown has a pupil.
    m_cmdPrint->setEnabled(false);
    m_cmdSavePdf->setEnabled(false);

    auto *top = new QHBoxLayout;
    top->addWidget(lblClass);
    top->addWidget(m_cboClass);
    top->addSpacing(12);
    top->addWidget(m_optTables);
    top->addWidget(m_optFacts);
    top->addSpacing(12);
    top->addWidget(lblSort);
    top->addWidget(m_cboSort);
    top->addStretch(1);
    top->addWidget(m_cmdPrint);
    top->addWidget(m_cmdSavePdf);

    m_lblMessage = new QLabel(this);
    m_lblMessage->setObjectName(QStringLiteral("lblMessage"));
    m_lblMessage->setWordWrap(true);
    m_lblMessage->hide();

    m_grdPupils = new grid::FactsGrid(this);
    m_grdPupils->setObjectName(QStringLiteral("grdPupils"));
    m_grdPupils->setShape({}, {});
    m_fraLegend = new grid::FactsKey(this);
    m_fraLegend->setObjectName(QStringLiteral("fraLegend"));
    auto *middle = new QHBoxLayout;
    middle->addWidget(m_grdPupils, 1);
    middle->addWidget(m_fraLegend, 0, Qt::AlignTop);

    auto *fraNeedsHelp = new QGroupBox(tr("Needs help now"), this);
    fraNeedsHelp->setObjectName(QStringLiteral("fraNeedsHelp"));
    m_lstNeedsHelp = new QListWidget(fraNeedsHelp);
    m_lstNeedsHelp->setObjectName(QStringLiteral("lstNeedsHelp"));
    auto *lblMostMissed = new QLabel(tr("Missed most this &week:"), fraNeedsHelp);
    lblMostMissed->setObjectName(QStringLiteral("lblMostMissed"));
    m_lstMostMissed = new QListWidget(fraNeedsHelp);
    m_lstMostMissed->setObjectName(QStringLiteral("lstMostMissed"));
    lblMostMissed->setBuddy(m_lstMostMissed);
    auto *needsHelp = new QVBoxLayout(fraNeedsHelp);
    needsHelp->addWidget(m_lstNeedsHelp);
    needsHelp->addWidget(lblMostMissed);
    needsHelp->addWidget(m_lstMostMissed);

    auto *fraWeek = new QGroupBox(tr("This week"), this);
    fraWeek->setObjectName(QStringLiteral("fraWeek"));
    m_tblWeek = new QTableWidget(0, WeekColumns, fraWeek);
    m_tblWeek->setObjectName(QStringLiteral("tblWeek"));
    // In the order of WeekColumn, since fillWeekRow() writes its texts by those numbers.
    m_tblWeek->setHorizontalHeaderLabels(
        {tr("Pupil"), tr("Minutes"), tr("Answers"), tr("Best timed test"), tr("Last timed test")});
    m_tblWeek->verticalHeader()->hide();
    m_tblWeek->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tblWeek->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    auto *week = new QVBoxLayout(fraWeek);
    week->addWidget(m_tblWeek);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(fraNeedsHelp, 1);
    bottom->addWidget(fraWeek, 2);

    m_lblStatus = new QLabel(this);
    m_lblStatus->setObjectName(QStringLiteral("lblStatus"));
    m_lblStatus->setWordWrap(true);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_lblMessage);
    layout->addLayout(middle, 3);
    layout->addLayout(bottom, 2);
    layout->addWidget(m_lblStatus);

    // The feed is connected before load() can start it, so its first status and first classes are
    // not lost.
    connect(m_feed, &school::ClassFeed::statusChanged, this, &frmClass::showStatus);
    connect(m_feed, &school::ClassFeed::classesRead, this, &frmClass::showClasses);
    connect(m_feed, &school::ClassFeed::classRead, this, &frmClass::showClass);
    connect(m_feed, &school::ClassFeed::pupilRead, this, &frmClass::updatePupil);
    // activated comes only from the user's own choice, not from clear(), addItem() or
    // setCurrentIndex(), so showClasses() can refill the box without asking the feed for a class
    // at each step.
    connect(m_cboClass, &QComboBox::activated, this, [this] { chooseClass(); });
    // One connection is enough for both radio buttons: checking either one toggles this one, and
    // the grid is refilled once.
    connect(m_optTables, &QRadioButton::toggled, this, [this] { fillGrid(); });
    // The new sort changes the rows of the grid and the week table. The "Needs help now" lists
    // have an order of their own and stay as they are.
    connect(m_cboSort, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_class)
            return;
        m_order = orderOf(m_class->pupils, order());
        fillGrid();
        fillWeek();
    });
    connect(m_cmdPrint, &QPushButton::clicked, this, &frmClass::print);
    connect(m_cmdSavePdf, &QPushButton::clicked, this, &frmClass::savePdf);

    //: The status line before the school's server has answered
    m_lblStatus->setText(tr("Reading from the school's server…"));
    resize(900, 700);
}

frmClass::~frmClass() = default;

void frmClass::load()
{
    m_feed->start();
}

void frmClass::open()
{
    // The service files are read here, on the GUI thread: a local read,
    // and libpq still decides when the feed connects. Where they seem to
    // have no such service, the window waits for the feed, which learns
    // it from libpq at once, with no connection tried.
    if (school::serviceDefined(QStringLiteral("kelvaro")))
        show();
    else
        m_showOnStatus = true;
    // Comes after m_showOnStatus is set, so that the flag holds even for a status the feed might
    // send while it is starting.
    load();
}

PupilOrder frmClass::order() const
{
    return m_cboSort->currentIndex() == 1 ? PupilOrder::NeedsHelp : PupilOrder::ByName;
}

frmClass::Columns frmClass::columns() const
{
    return m_optFacts->isChecked() ? Columns::Facts : Columns::Tables;
}

void frmClass::setMessage(const QString &text)
{
    m_lblMessage->setText(text);
    // An empty text takes the label out of the layout, so callers clear a message by setting an
    // empty one.
    m_lblMessage->setVisible(!text.isEmpty());
}

// Turns the feed's status into the status line, and for some statuses also a message above the
// grid or a box. It touches neither m_class nor the grid, so what was read before stays on view
// while the server is away.
void frmClass::showStatus(school::FeedStatus status, const QString &detail)
{
    using school::FeedStatus;
    // In Western digits, as every number on the windows.
    const QString readAt = m_class
        ? platform::uiText(QDateTime::fromMSecsSinceEpoch(m_class->readAtMs).time(), QLocale::ShortFormat)
        : QString();
    // The window open() held back shows once the feed has said that there
    // is more to show than the box.
    if (m_showOnStatus && status != FeedStatus::NotTried) {
        // Cleared at the first status that says something, so a later one does not bring back a
        // window the user has closed.
        m_showOnStatus = false;
        if (status != FeedStatus::NoService && status != FeedStatus::NoDriver)
            show();
    }
    switch (status) {
    // Nothing is known yet, so the constructor's "Reading" text stays, and so does a wait begun by
    // open().
    case FeedStatus::NotTried:
        return;
    case FeedStatus::Connected:
        //: The status line while the window follows the class live
        m_lblStatus->setText(tr("Connected to the school's server: answers show as they come."));
        return;
    case FeedStatus::NoService:
    case FeedStatus::NoDriver:
        // With classes already read, the window still has something to show, so the news goes to
        // the status line and the program goes on. The same holds once the box has been shown: it
        // does not come twice.
        if (m_classesRead || m_ended) {
            m_lblStatus->setText(status == FeedStatus::NoService
                                     ? tr("There is no school's server on this computer.")
                                     : tr("The PostgreSQL driver is missing."));
            return;
        }
        // Set before the box opens, so that a second status of this kind arriving while it is up
        // goes to the status line instead of opening another box.
        m_ended = true;
        // The box is all the program shows.
        hide();
        // The box gets no parent because the window has just been hidden.
        m_messages.show(nullptr,
                        status == FeedStatus::NoService
                            //: Shown alone where no service "kelvaro" is set up; then the program ends.
                            //: Keep "kelvaro", pg_service.conf and the path as they are.
                            ? tr("Kelvaro Class reads the school's server through the PostgreSQL service "
                                 "“kelvaro”, and this computer has none.\n\n"
                                 "The school's administrator sets it up: the server's address in the "
                                 "section [kelvaro] of /etc/postgresql-common/pg_service.conf (or "
                                 "~/.pg_service.conf), and a role for you that teaches your classes. "
                                 "Kelvaro's README says how, under “A school's server”.")
                            //: Shown alone where Qt's PostgreSQL driver is missing; then the program ends.
                            : tr("Kelvaro Class needs Qt's PostgreSQL driver: install the package "
                                 "libqt6sql6-psql."));
        // Sent after the box, so that whoever ends the program on this signal does not cut the
        // explanation short.
        emit ended();
        return;
    // `detail` is used in this case only.
    case FeedStatus::Refused:
        //: %1 the server's own message, in English
        m_lblStatus->setText(tr("The school's server did not let you in: %1").arg(detail));
        return;
    // A class read earlier stays on view, so the line says how old it is; without one there is no
    // time to give.
    case FeedStatus::Unreachable:
        if (m_class)
            //: %1 the time the class was last read
            m_lblStatus->setText(
                tr("The school's server cannot be reached. What you see was read at %1; trying again.")
                    .arg(readAt));
        else
            m_lblStatus->setText(tr("The school's server cannot be reached; trying again."));
        return;
    case FeedStatus::SchemaOlder:
        m_lblStatus->setText(tr("The school's server needs an upgrade."));
        // The reason stands above the grid, where it stays until the next setMessage(), for
        // example from showClass(), replaces it.
        setMessage(tr("The school's server has older Kelvaro steps than this program reads. Ask the "
                      "administrator to apply the new steps. Nothing was read or changed."));
        return;
    case FeedStatus::SchemaNewer:
        m_lblStatus->setText(tr("This program is older than the school's server."));
        setMessage(tr("The school's server has newer Kelvaro steps than this program reads. Install the "
                      "newer Kelvaro Class. Nothing was read or changed."));
        return;
    }
}

// Refills the class box from the feed's list, keeps the teacher's choice where it is still there,
// and asks for the selected class if it is not the one shown.
void frmClass::showClasses(const QList<school::TaughtClass> &classes)
{
    m_classesRead = true;
    // Read before clear() drops it. An empty box has no data, which toInt() turns into 0.
    const qint32 chosen = m_cboClass->currentData().toInt();
    m_classes = classes;
    m_cboClass->clear();
    // Where the chosen class is no longer in the list, the first one is taken. With class 7 chosen
    // and 3, 7, 9 read, keep becomes 1; with only 3 and 9 read, it stays 0 and class 3 is
    // selected.
    int keep = 0;
    for (const school::TaughtClass &taught : classes) {
        // Before addItem(), count() is the index this class is about to get.
        if (taught.id == chosen)
            keep = m_cboClass->count();
        m_cboClass->addItem(taught.name, taught.id);
    }
    if (classes.isEmpty()) {
        setMessage(tr("You teach no class on the school's server. Ask the administrator to name you as your "
                      "class's teacher."));
        // The class and its order go together, before the fills: fillWeek() takes its number of
        // rows from m_order alone, and an order left behind would keep rows for pupils who are
        // gone.
        m_class.reset();
        m_order.clear();
        fillGrid();
        fillNeedsHelp();
        fillWeek();
        m_feed->chooseClass(0);
        return;
    }
    m_cboClass->setCurrentIndex(keep);
    if (!m_class || m_class->classId != m_cboClass->currentData().toInt())
        chooseClass();
}

void frmClass::chooseClass()
{
    const qint32 id = m_cboClass->currentData().toInt();
    if (m_class && m_class->classId == id)
        return;
    // The answer comes later, through showClass(); until then the window goes on showing the class
    // it had.
    m_feed->chooseClass(id);
}

void frmClass::showClass(const school::ClassData &data)
{
    // The teacher may have picked another class while this one was being read. If class 3 arrives
    // when 7 is selected, it is dropped, so the grid does not show a class other than the one
    // named in the box.
    if (data.classId != m_cboClass->currentData().toInt())
        return;
    // m_order holds indices into this very list of pupils, so both are replaced before anything is
    // filled; an old order could point past the end of a shorter list.
    m_class = data;
    m_order = orderOf(m_class->pupils, order());
    // A class with pupils also clears whatever message stood there before, such as the one about
    // the server's steps.
    setMessage(data.pupils.isEmpty() ? tr("This class has no pupils yet.") : QString());
    fillGrid();
    fillNeedsHelp();
    fillWeek();
    retitle();
}

void frmClass::retitle()
{
    // A class without pupils has nothing to print, though its name still goes into the title.
    const bool any = m_class && !m_class->pupils.isEmpty();
    m_cmdPrint->setEnabled(any);
    m_cmdSavePdf->setEnabled(any);
    //: The window's title: %1 the class shown
    setWindowTitle(m_class ? tr("Kelvaro Class: %1").arg(m_class->className) : tr("Kelvaro Class"));
}

// Puts one pupil's new state into the class shown, without reading the whole class again. It
// redraws a single row where it can, and the whole grid and week table where rows were added or
// moved.
void frmClass::updatePupil(qint32 classId, const school::PupilData &pupil,
                           const QList<school::MissedFact> &mostMissedThisWeek)
{
    // News of a class that is no longer shown is ignored; its pupils do not belong in this list.
    if (!m_class || m_class->classId != classId)
        return;
    QList<school::PupilData> &pupils = m_class->pupils;
    auto found = std::find_if(pupils.begin(), pupils.end(),
                              [&](const school::PupilData &shown) { return samePupil(shown, pupil); });
    if (found == pupils.end() && pupil.registered())
        found = std::find_if(pupils.begin(), pupils.end(), [&](const school::PupilData &shown) {
            return !shown.registered() && shown.name == pupil.name;
        });
    m_class->mostMissedThisWeek = mostMissedThisWeek;
    // Both values are taken before append(), which may move the list's storage and leave `found`
    // invalid. A new pupil in a class of 4 gets index 4, the place append() fills.
    const bool added = found == pupils.end();
    const int index = added ? int(pupils.size()) : int(found - pupils.begin());
    if (added)
        pupils.append(pupil);
    else
        *found = pupil;
    // Each answer can move pupils when the sort is by who needs help, so the order is worked out
    // anew and compared with the one on the window.
    const QList<int> newOrder = orderOf(pupils, order());
    if (added || newOrder != m_order) {
        m_order = newOrder;
        // The pupil added may be the first, and then the text about a class without pupils no
        // longer holds.
        setMessage(QString());
        fillGrid();
        fillWeek();
    } else {
        // Only the row of the pupil who answered changes.
        const int row = int(m_order.indexOf(index));
        fillRow(row);
        fillWeekRow(row);
    }
    // Runs for every update, since these lists depend on the misses just read and not on the order
    // of the rows.
    fillNeedsHelp();
    retitle();
}

// Sets the rows and headers from m_order and columns(), then fills each row. It runs whenever
// either of them changes; without a class it leaves a grid with headers and no rows.
void frmClass::fillGrid()
{
    QStringList rows;
    if (m_class) {
        for (int index : std::as_const(m_order))
            rows.append(m_class->pupils[index].name);
    }
    QStringList headers;
    const Qt::LayoutDirection direction = layoutDirection();
    if (columns() == Columns::Tables) {
        for (int table = school::lowestTable; table <= school::highestTable; ++table)
            headers.append(QString::number(table));
    } else {
        // The second factor runs fastest, and fillRow() counts its columns the same way. If the
        // tables ran from 1 to 3, the fact 2, 3 would stand in column (2 - 1) * 3 + (3 - 1) = 5.
        // Changing one loop without the other would put shades under the wrong facts.
        for (int first = school::lowestTable; first <= school::highestTable; ++first)
            for (int second = school::lowestTable; second <= school::highestTable; ++second)
                headers.append(grid::factText(first, second, direction));
    }
    // The shape must come before the cells, as fillRow() asks the grid for its number of columns.
    m_grdPupils->setShape(rows, headers);
    for (int row = 0; row < rows.size(); ++row)
        fillRow(row);
}

void frmClass::fillRow(int row)
{
    // Also catches the -1 that indexOf() gives for a pupil not found in the order.
    if (!m_class || row < 0 || row >= m_order.size())
        return;
    const school::PupilData &pupil = m_class->pupils[m_order[row]];
    if (columns() == Columns::Tables) {
        // Stops at the shorter of the two, so a pupil with fewer tables than the grid has columns
        // does not lead to a read past the list's end.
        for (int column = 0; column < pupil.tables.size() && column < m_grdPupils->columns(); ++column) {
            const school::TableShare &share = pupil.tables[column];
            grid::Cell cell;
            // The cast keeps this from being a whole-number division: 7 known of 10 gives 0.7, not
            // 0. A table with no facts counts as 0 instead of dividing by zero.
            cell.share = share.facts ? double(share.known) / share.facts : 0.0;
            cell.text = QStringLiteral("%1/%2").arg(share.known).arg(share.facts);
            cell.accessibleName = tableCellName(pupil.name, share);
            cell.toolTip = cell.accessibleName;
            m_grdPupils->setCell(row, column, cell);
        }
        return;
    }
    const Qt::LayoutDirection direction = layoutDirection();
    // Runs on across the tables and is not set back for each `first`, matching the headers made in
    // fillGrid().
    int column = 0;
    for (int first = school::lowestTable; first <= school::highestTable; ++first) {
        for (int second = school::lowestTable; second <= school::highestTable; ++second, ++column) {
            grid::Cell cell;
            cell.shade = factShade(pupil, first, second);
            //: A cell of the grid of pupils by facts: %1 the pupil, %2 the fact and its state
            cell.accessibleName
                = tr("%1, %2").arg(pupil.name, grid::factName(first, second, cell.shade, direction));
            cell.toolTip = cell.accessibleName;
            m_grdPupils->setCell(row, column, cell);
        }
    }
}

void frmClass::fillNeedsHelp()
{
    m_lstNeedsHelp->clear();
    m_lstMostMissed->clear();
    if (!m_class)
        return;
    // Sorted by need whatever the sort box says, so this list stays the same when the teacher
    // sorts the grid by name.
    const QList<int> helpOrder = orderOf(m_class->pupils, PupilOrder::NeedsHelp);
    for (int index : helpOrder) {
        const school::PupilData &pupil = m_class->pupils[index];
        // Stopping here, instead of skipping the pupil, relies on the NeedsHelp order putting
        // those with recent misses ahead of those without. The count keeps the list to
        // needsHelpShown names.
        if (pupil.missesRecently <= 0 || m_lstNeedsHelp->count() >= needsHelpShown)
            break;
        // Three facts at most are named, while the number beside the pupil is missesRecently
        // itself, so it can be larger than the list that follows.
        QStringList facts;
        for (const school::MissedFact &fact : pupil.missedRecently.mid(0, 3))
            facts.append(grid::factText(fact.first, fact.second, layoutDirection()));
        //: In "Needs help now": %1 the pupil, %n the facts missed in the last 10 minutes, %2 the facts
        m_lstNeedsHelp->addItem(tr("%1: %n missed (%2)", "", pupil.missesRecently)
                                    .arg(pupil.name, platform::uiLocale().createSeparatedList(facts)));
    }
    // A line of text instead of an empty list, so that "nobody" can be told from "not read yet".
    if (m_lstNeedsHelp->count() == 0)
        m_lstNeedsHelp->addItem(tr("Nobody missed a fact in the last 10 minutes."));
    for (const school::MissedFact &fact : std::as_const(m_class->mostMissedThisWeek))
        //: In "Missed most this week": %1 the fact, %n how often the class answered it wrongly
        m_lstMostMissed->addItem(tr("%1: %n wrong", "", fact.misses)
                                     .arg(grid::factText(fact.first, fact.second, layoutDirection())));
    if (m_lstMostMissed->count() == 0)
        m_lstMostMissed->addItem(tr("No fact was missed this week."));
}

void frmClass::fillWeek()
{
    // Adds or drops rows at the end and keeps the cells of the others, which fillWeekRow() then
    // overwrites.
    m_tblWeek->setRowCount(int(m_order.size()));
    for (int row = 0; row < m_order.size(); ++row)
        fillWeekRow(row);
}

void frmClass::fillWeekRow(int row)
{
    if (!m_class || row < 0 || row >= m_order.size())
        return;
    const school::PupilData &pupil = m_class->pupils[m_order[row]];
    // Writes into the cell that is there, or makes one for a row just added; the table owns the
    // item from then on. After a new sort a row may still hold another pupil's texts, so each
    // column is set every time, with an empty text where there is no timed test.
    const auto set = [&](int column, const QString &text) {
        auto *item = m_tblWeek->item(row, column);
        if (!item) {
            item = new QTableWidgetItem;
            m_tblWeek->setItem(row, column, item);
        }
        item->setText(text);
    };
    set(WeekPupil, pupil.name);
    set(WeekMinutes, QString::number(weekMinutes(pupil)));
    set(WeekAnswers, QString::number(pupil.weekAnswers));
    set(WeekBest, pupil.bestTimed ? timedText(*pupil.bestTimed) : QString());
    set(WeekLast, pupil.lastTimed ? timedText(*pupil.lastTimed) : QString());
}

bool frmClass::paint(QPagedPaintDevice &device) const
{
    // m_class is tested first, so without a class this gives false and the empty optional is not
    // read. The sheets take m_order, and so list the pupils as the window does.
    return m_class && paintSheets(device, *m_class, m_order, platform::uiLocale(), layoutDirection());
}

void frmClass::print()
{
    if (!m_class)
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(m_class->className);
    // False means that no printer was chosen, which is no error, so no box follows.
    if (!m_printing.choosePrinter(this, printer))
        return;
    if (!paint(printer))
        m_messages.show(this, tr("The sheets could not be printed."));
}

void frmClass::savePdf()
{
    if (!m_class)
        return;
    const QString suggested = QDir::home().filePath(m_class->className + QStringLiteral(".pdf"));
    const QString path = m_printing.choosePdfFile(this, suggested);
    // An empty path means that no file was chosen; nothing is written and nothing is said.
    if (path.isEmpty())
        return;
    QPdfWriter writer(path);
    writer.setTitle(m_class->className);
    writer.setCreator(tr("Kelvaro Class"));
    // Page size and resolution are set before paint(), so that they hold from the first page on.
    // At 300 dots per inch, A4's width of 210 mm comes to about 2480 dots.
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(300);
    if (!paint(writer))
        //: %1 the file's path
        m_messages.show(this, tr("The sheets could not be saved in %1.").arg(QDir::toNativeSeparators(path)));
}

} // namespace class_window
