// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "palette.h"

#include <QFrame>

namespace grid {

// The key beside the grid: for each shade a swatch with its mark and a short
// word, its rule in the tooltip. Each entry is a widget "keyEntry" and the
// shade's number (grid::Shade), whose word is the label "lblKey" and the
// same number.
class FactsKey final : public QFrame
{
    Q_OBJECT

public:
    // Without the entry "left out" until setLeftOutShown(true).
    explicit FactsKey(QWidget *parent = nullptr);

    // Whether the entry "left out" shows (Remove 1's is on).
    void setLeftOutShown(bool shown);
};

} // namespace grid
