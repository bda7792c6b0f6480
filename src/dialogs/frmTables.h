// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "no_cancel_dialog.h"

#include <array>

class QPushButton;
class QRadioButton;
class frmMain;

// Lets the player choose one times table, the 2s to the 12s, or random
// factors. OK hides the dialog and keeps its choice for the next opening;
// the close button leaves everything as it was.
class frmTables final : public NoCancelDialog
{
    Q_OBJECT

public:
    explicit frmTables(frmMain &main, QWidget *parent = nullptr);

    void cmdOKClick();

private:
    void formActivate();

    frmMain &m_main;
    std::array<QRadioButton *, 12> optTables {};
    QPushButton *cmdOK = nullptr;
};
