// SPDX-License-Identifier: GPL-3.0-or-later
#include "pupil_cells.h"

#include "platform/translations.h"

#include <QCollator>
#include <QCoreApplication>

#include <algorithm>
#include <numeric>

namespace class_window {

namespace {

// The context of the texts of this file.
struct ClassPupils
{
    Q_DECLARE_TR_FUNCTIONS(ClassPupils)
};

} // namespace

grid::Shade factShade(const school::PupilData &pupil, int first, int second)
{
    const auto missed = std::any_of(
        pupil.missedRecently.cbegin(), pupil.missedRecently.cend(), [&](const school::MissedFact &fact) {
            return fact.first == first && fact.second == second && fact.misses > 0;
        });
    for (const school::FactVerdict &verdict : pupil.verdicts) {
        if (verdict.first != first || verdict.second != second)
            continue;
        if (verdict.knownAt(pupil.readAtMs) && !missed)
            return grid::Shade::Known;
        // Its prediction has fallen below the threshold: being forgotten.
        const bool faded = verdict.knownUntilMs && *verdict.knownUntilMs <= pupil.readAtMs;
        return missed || faded ? grid::Shade::NeedsPractice : grid::Shade::Learning;
    }
    return missed ? grid::Shade::NeedsPractice : grid::Shade::NotYetAsked;
}

int knownFacts(const school::PupilData &pupil)
{
    int known = 0;
    for (const school::TableShare &share : pupil.tables)
        known += share.known;
    return known;
}

QList<int> orderOf(const QList<school::PupilData> &pupils, PupilOrder order)
{
    QList<int> indices(pupils.size());
    std::iota(indices.begin(), indices.end(), 0);
    QCollator collator(platform::uiLocale());
    collator.setNumericMode(true);
    const auto byName = [&](int a, int b) {
        const int compared = collator.compare(pupils[a].name, pupils[b].name);
        return compared != 0 ? compared < 0 : a < b;
    };
    if (order == PupilOrder::ByName) {
        std::sort(indices.begin(), indices.end(), byName);
        return indices;
    }
    std::sort(indices.begin(), indices.end(), [&](int a, int b) {
        if (pupils[a].missesRecently != pupils[b].missesRecently)
            return pupils[a].missesRecently > pupils[b].missesRecently;
        const int knownA = knownFacts(pupils[a]);
        const int knownB = knownFacts(pupils[b]);
        if (knownA != knownB)
            return knownA < knownB;
        return byName(a, b);
    });
    return indices;
}

QString tableCellName(const QString &pupil, const school::TableShare &share)
{
    //: count of a table's facts known, in a cell of the grid of pupils by tables, read by a
    //: screen reader: %1 the pupil's name, %2 the table (7 for the 7s), %n the facts of it
    //: known, %3 its facts
    return ClassPupils::tr("%1, the %2s, %n of %3 known", "", share.known)
        .arg(pupil, QString::number(share.table), QString::number(share.facts));
}

QString shareText(const school::TableShare &share)
{
    //: count of a table's facts known (%n), of its facts (%1)
    return ClassPupils::tr("%n of %1 known", "", share.known).arg(share.facts);
}

QString timedText(const school::TimedScore &score)
{
    //: A timed test's result: %1 its right answers, %2 its wrong ones, each written by a
    //: text of its own
    return ClassPupils::tr("%1, %2").arg(
        //: count of a timed test's right answers
        ClassPupils::tr("%n right", "", score.right),
        //: count of a timed test's wrong answers
        ClassPupils::tr("%n wrong", "", score.wrong));
}

qint64 weekMinutes(const school::PupilData &pupil)
{
    return (pupil.weekMilliseconds + 30'000) / 60'000;
}

} // namespace class_window
