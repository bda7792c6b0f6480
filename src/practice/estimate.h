// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fact_summary.h"

#include <QDateTime>

namespace practice {

// The estimated chance, 0 to 1, that the player answers this fact right
// and fast at `now`: the last three results, the whole history's share of
// right answers, and forgetting since the last answer, whose half-life
// grows with the right answers. 0 for a fact never asked.
//
// It agrees in direction with the fact states: every fact that "needs
// practice" is estimated lower than every "known" one.
double fastRightChance(const FactSummary &summary, const QDateTime &now);
// The same, `days` (a fraction) after the last answer.
double fastRightChance(const FactSummary &summary, double days);

} // namespace practice
