// SPDX-License-Identifier: GPL-3.0-or-later
#include "facts_key.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace grid {

namespace {

// A small square of the shade's colour with its mark, as a cell shows it.
QLabel *swatchLabel(Shade shade, QWidget *parent)
{
    const Swatch swatch = statePalette(shade);
    auto *label = new QLabel(swatch.mark, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setAutoFillBackground(true);
    QPalette colours = label->palette();
    colours.setColor(QPalette::Window, swatch.background);
    colours.setColor(QPalette::WindowText, swatch.text);
    label->setPalette(colours);
    label->setFrameShape(QFrame::Box);
    const int side = label->fontMetrics().height() + 4;
    label->setFixedSize(side + 4, side);
    return label;
}

} // namespace

FactsKey::FactsKey(QWidget *parent)
    : QFrame(parent)
{
    auto *entries = new QVBoxLayout(this);
    entries->setContentsMargins(0, 0, 0, 0);
    entries->setSpacing(4);
    for (int number = 0; number < shadeCount; ++number) {
        const auto shade = Shade(number);
        auto *entry = new QWidget(this);
        entry->setObjectName(QStringLiteral("keyEntry%1").arg(number));
        auto *line = new QHBoxLayout(entry);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(6);
        line->addWidget(swatchLabel(shade, entry));
        auto *word = new QLabel(shadeWord(shade), entry);
        word->setObjectName(QStringLiteral("lblKey%1").arg(number));
        line->addWidget(word, 1);
        const QString rule
            = QCoreApplication::translate("grid", "%1: %2").arg(shadeWord(shade), shadeRule(shade));
        entry->setToolTip(rule);
        entry->setAccessibleName(shadeWord(shade));
        entry->setAccessibleDescription(rule);
        entries->addWidget(entry);
    }
    entries->addStretch();
    setLeftOutShown(false);
}

void FactsKey::setLeftOutShown(bool shown)
{
    if (QWidget *leftOut = findChild<QWidget *>(QStringLiteral("keyEntry%1").arg(int(Shade::LeftOut))))
        leftOut->setVisible(shown);
}

} // namespace grid
