// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "palette.h"

#include <QList>
#include <QStringList>
#include <QTableView>

#include <optional>

namespace grid {

class CellModel;

// One cell of the grid: its shade, or the share of facts it stands for; the
// short text drawn inside (a product, "9/11", or nothing); what a screen
// reader says of it; and its tooltip, which is its accessible description
// too.
struct Cell
{
    Shade shade = Shade::NotYetAsked;
    // Where set, the cell is coloured by the share (shareSwatch()) and
    // shows no mark.
    std::optional<double> share;
    QString text;
    QString accessibleName;
    QString toolTip;
};

// The facts grid: rows × columns of coloured cells under headers, each with
// its mark in a corner and its short text in the middle, never wrapped. The
// 12 × 12 facts by default; any shape where the Class window shows pupils ×
// tables or pupils × facts. Moved through with the arrow keys, each cell
// named to a screen reader; mirrored where the window runs right to left.
class FactsGrid final : public QTableView
{
    Q_OBJECT

public:
    // The facts 1 to 12 by 1 to 12, every one not yet asked.
    explicit FactsGrid(QWidget *parent = nullptr);
    ~FactsGrid() override;

    static constexpr int factors = 12;

    // A new shape, every cell empty and not yet asked.
    void setShape(const QStringList &rowHeaders, const QStringList &columnHeaders);
    // Back to the 12 × 12 facts, headed 1 to 12.
    void setFactShape();
    int rows() const;
    int columns() const;

    // A cell outside the shape, or a list of another length than
    // rows() × columns(), changes nothing.
    void setCell(int row, int column, const Cell &cell);
    // Every cell at once, row by row (rows() × columns() of them).
    void setCells(const QList<Cell> &cells);
    // A cell of the shape: 0 <= row < rows(), 0 <= column < columns().
    const Cell &cell(int row, int column) const;

    QSize sizeHint() const override;
    // Room for 12 × 12 cells at most: a larger grid scrolls.
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // The cells share the room where each still holds its text, else each
    // keeps the least room and the grid scrolls.
    void fitSections();

    CellModel *m_cells = nullptr;
};

} // namespace grid
