// SPDX-License-Identifier: GPL-3.0-or-later
#include "facts_grid.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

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
        if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
            return;
        m_cells[place(row, column)] = cell;
        const QModelIndex changed = index(row, column);
        emit dataChanged(changed, changed);
    }

    void setCells(const QList<Cell> &cells)
    {
        if (cells.size() != m_cells.size())
            return;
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
        // What the tooltip shows to the pointer, a screen reader gives as
        // the cell's description.
        case Qt::ToolTipRole:
        case Qt::AccessibleDescriptionRole:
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

// The font of a cell's text, and the smaller one of its mark.
QFont textFont(const QFont &font)
{
    QFont bold = font;
    bold.setBold(true);
    return bold;
}

QFont markFont(const QFont &font)
{
    QFont small = font;
    small.setPointSizeF(font.pointSizeF() * 0.75);
    return small;
}

// The width a mark takes in its corner.
int markWidth(const QFont &font)
{
    return QFontMetrics(markFont(font)).horizontalAdvance(QStringLiteral("\u2713")) + 1;
}

// The least room for a cell: a product of three digits on one line beside
// the mark's corner, as high as the text.
QSize leastCell(const QFont &font)
{
    const QFontMetrics text(textFont(font));
    return {text.horizontalAdvance(QStringLiteral("888")) + markWidth(font) + 6, text.height() + 4};
}

// Where a text of `width` is drawn in `inside`: in the middle, unless that
// would run into the mark's corner at the line's start; then just after it.
QRect textPlace(const QRect &inside, int width, int mark, Qt::LayoutDirection direction)
{
    const int free = inside.width() - width;
    const int offset = std::max(free / 2, std::min(mark, free));
    if (direction == Qt::RightToLeft)
        return {inside.right() + 1 - offset - width, inside.top(), width, inside.height()};
    return {inside.left() + offset, inside.top(), width, inside.height()};
}

// Draws a cell: its colour, its mark small in the corner where the line
// begins (the right one where the window runs right to left), its text in
// the middle on one line (moved off the mark where the cell is narrow), and
// a frame round the current cell.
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
            painter->setFont(markFont(option.font));
            const Qt::Alignment corner
                = Qt::AlignTop | (option.direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft);
            painter->drawText(inside, int(corner), swatch.mark);
        }
        if (!cell.text.isEmpty()) {
            const QFont font = textFont(option.font);
            painter->setFont(font);
            const QFontMetrics metrics(font);
            const int mark = swatch.mark.isEmpty() ? 0 : markWidth(option.font);
            const QString text = metrics.elidedText(cell.text, Qt::ElideRight, inside.width() - mark);
            const int width = metrics.horizontalAdvance(text);
            painter->drawText(textPlace(inside, width, mark, option.direction),
                              int(Qt::AlignCenter | Qt::TextSingleLine), text);
        }
        // The current cell framed in the colour of its text, which shows on
        // every shade.
        if (option.state & QStyle::State_HasFocus) {
            QPen frame(swatch.text, 2);
            painter->setPen(frame);
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(option.rect.adjusted(1, 1, -1, -1));
        }
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        return leastCell(option.font) + QSize(4, 4);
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
    fitSections();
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
    // Each cell at least a product with its mark, on one line.
    const QSize cell = leastCell(font());
    const int frame = 2 * frameWidth();
    return {verticalHeader()->sizeHint().width() + cell.width() * std::min(columns(), factors) + frame,
            horizontalHeader()->sizeHint().height() + cell.height() * std::min(rows(), factors) + frame};
}

void FactsGrid::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    fitSections();
}

void FactsGrid::fitSections()
{
    const QSize cell = leastCell(font());
    const int frame = 2 * frameWidth();
    const int wide = width() - verticalHeader()->width() - frame;
    const int high = height() - horizontalHeader()->height() - frame;
    const auto fit = [](QHeaderView *header, int count, int room, int least) {
        if (count * least <= room) {
            header->setSectionResizeMode(QHeaderView::Stretch);
        } else {
            header->setSectionResizeMode(QHeaderView::Fixed);
            header->setDefaultSectionSize(least);
        }
    };
    fit(horizontalHeader(), columns(), wide, cell.width());
    fit(verticalHeader(), rows(), high, cell.height());
}

QSize FactsGrid::sizeHint() const
{
    const QSize least = minimumSizeHint();
    return {least.width(), least.height() + rows() * 4};
}

} // namespace grid
