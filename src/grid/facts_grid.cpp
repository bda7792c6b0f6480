// SPDX-License-Identifier: GPL-3.0-or-later
#include "facts_grid.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace grid {

// The cells, row by row, and the headers: the view's model. The view asks
// it only for what it draws, so a change of every cell costs one signal.
class CellModel final : public QAbstractTableModel
{
public:
    explicit CellModel(QObject *parent)
        : QAbstractTableModel(parent)
    {
    }

    // The role under which the delegate finds the whole cell.
    static constexpr int cellRole = Qt::UserRole + 1;

    void setShape(const QStringList &rowHeaders, const QStringList &columnHeaders)
    {
        beginResetModel();
        m_rowHeaders = rowHeaders;
        m_columnHeaders = columnHeaders;
        m_cells = QList<Cell>(qsizetype(rowHeaders.size()) * columnHeaders.size());
        endResetModel();
    }

    void setCell(int row, int column, const Cell &cell)
    {
        m_cells[place(row, column)] = cell;
        const QModelIndex changed = index(row, column);
        emit dataChanged(changed, changed);
    }

    void setCells(const QList<Cell> &cells)
    {
        Q_ASSERT(cells.size() == m_cells.size());
        m_cells = cells;
        if (!m_cells.isEmpty())
            emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    }

    const Cell &cell(int row, int column) const { return m_cells.at(place(row, column)); }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_rowHeaders.size());
    }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_columnHeaders.size());
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid())
            return {};
        const Cell &shown = cell(index.row(), index.column());
        switch (role) {
        case Qt::DisplayRole:
            return shown.text;
        case Qt::AccessibleTextRole:
            return shown.accessibleName;
        case Qt::ToolTipRole:
            return shown.toolTip;
        case Qt::BackgroundRole:
            return swatch(shown).background;
        case Qt::ForegroundRole:
            return swatch(shown).text;
        case Qt::TextAlignmentRole:
            return int(Qt::AlignCenter);
        default:
            return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        const QStringList &headers = orientation == Qt::Horizontal ? m_columnHeaders : m_rowHeaders;
        if (section < 0 || section >= headers.size())
            return {};
        if (role == Qt::DisplayRole)
            return headers.at(section);
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignCenter);
        return {};
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

    static Swatch swatch(const Cell &cell)
    {
        return cell.share ? shareSwatch(*cell.share) : statePalette(cell.shade);
    }

private:
    qsizetype place(int row, int column) const
    {
        Q_ASSERT(row >= 0 && row < rowCount() && column >= 0 && column < columnCount());
        return qsizetype(row) * m_columnHeaders.size() + column;
    }

    QStringList m_rowHeaders;
    QStringList m_columnHeaders;
    QList<Cell> m_cells;
};

namespace {

// Draws a cell: its colour, its mark small in the corner where the line
// begins (the right one where the window runs right to left), its text in
// the middle on one line, and a frame round the current cell.
class CellDelegate final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const auto *model = static_cast<const CellModel *>(index.model());
        const Cell &cell = model->cell(index.row(), index.column());
        const Swatch swatch = CellModel::swatch(cell);
        painter->save();
        painter->fillRect(option.rect, swatch.background);
        painter->setPen(swatch.text);
        const QRect inside = option.rect.adjusted(2, 1, -2, -1);
        if (!swatch.mark.isEmpty()) {
            QFont small = option.font;
            small.setPointSizeF(option.font.pointSizeF() * 0.75);
            painter->setFont(small);
            const Qt::Alignment corner
                = Qt::AlignTop | (option.direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft);
            painter->drawText(inside, int(corner), swatch.mark);
        }
        if (!cell.text.isEmpty()) {
            QFont font = option.font;
            font.setBold(true);
            painter->setFont(font);
            const QString text = QFontMetrics(font).elidedText(cell.text, Qt::ElideRight, inside.width());
            painter->drawText(inside, int(Qt::AlignCenter | Qt::TextSingleLine), text);
        }
        if (option.state & QStyle::State_HasFocus) {
            QPen frame(option.palette.color(QPalette::Highlight), 2);
            painter->setPen(frame);
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(option.rect.adjusted(1, 1, -1, -1));
        }
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        const QFontMetrics metrics(option.font);
        return {metrics.horizontalAdvance(QStringLiteral("\u2713 888")) + 6, metrics.height() + 6};
    }
};

QStringList factorHeaders()
{
    QStringList headers;
    for (int factor = 1; factor <= FactsGrid::factors; ++factor)
        headers << QString::number(factor);
    return headers;
}

} // namespace

FactsGrid::FactsGrid(QWidget *parent)
    : QTableView(parent)
    , m_cells(new CellModel(this))
{
    setModel(m_cells);
    setItemDelegate(new CellDelegate(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    setCornerButtonEnabled(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setHighlightSections(false);
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    setFactShape();
}

FactsGrid::~FactsGrid() = default;

void FactsGrid::setShape(const QStringList &rowHeaders, const QStringList &columnHeaders)
{
    m_cells->setShape(rowHeaders, columnHeaders);
    if (!rowHeaders.isEmpty() && !columnHeaders.isEmpty())
        setCurrentIndex(m_cells->index(0, 0));
    updateGeometry();
}

void FactsGrid::setFactShape()
{
    const QStringList headers = factorHeaders();
    setShape(headers, headers);
}

int FactsGrid::rows() const
{
    return m_cells->rowCount();
}

int FactsGrid::columns() const
{
    return m_cells->columnCount();
}

void FactsGrid::setCell(int row, int column, const Cell &cell)
{
    m_cells->setCell(row, column, cell);
}

void FactsGrid::setCells(const QList<Cell> &cells)
{
    m_cells->setCells(cells);
}

const Cell &FactsGrid::cell(int row, int column) const
{
    return m_cells->cell(row, column);
}

QSize FactsGrid::minimumSizeHint() const
{
    // Each cell one line high and as wide as a product with its mark.
    const QFontMetrics metrics(font());
    const int cellWidth = metrics.horizontalAdvance(QStringLiteral("\u2713 888")) + 4;
    const int cellHeight = metrics.height() + 2;
    const int frame = 2 * frameWidth();
    return {verticalHeader()->sizeHint().width() + cellWidth * columns() + frame,
            horizontalHeader()->sizeHint().height() + cellHeight * rows() + frame};
}

QSize FactsGrid::sizeHint() const
{
    const QSize least = minimumSizeHint();
    return {least.width(), least.height() + rows() * 4};
}

} // namespace grid
