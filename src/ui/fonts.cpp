// SPDX-License-Identifier: GPL-3.0-or-later
#include "fonts.h"

#include "platform/translations.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

namespace ui {

namespace {

constexpr qreal smallestPoints = 6.0;

// The room a button's style leaves for its text, were the button `room` big.
QSize textRoom(const QAbstractButton *button, QSize room)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.rect = QRect(QPoint(0, 0), room);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    QStyle::SubElement inside = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QRadioButton *>(button)) {
        inside = QStyle::SE_RadioButtonContents;
    } else if (qobject_cast<const QCheckBox *>(button)) {
        inside = QStyle::SE_CheckBoxContents;
    } else if (const auto *push = qobject_cast<const QPushButton *>(button)) {
        if (push->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        if (push->isDefault())
            option.features |= QStyleOptionButton::DefaultButton;
    }
    return button->style()->subElementRect(inside, &option, button).size();
}

bool textFits(const QWidget *widget, QSize room)
{
    // Without a text there is nothing to fit; an empty label's preferred
    // height is still a line's.
    if (const auto *label = qobject_cast<const QLabel *>(widget); label && label->text().isEmpty())
        return true;
    QSize needed = widget->sizeHint();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
        if (button->text().isEmpty())
            return true;
        needed = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
        room = textRoom(button, room);
    }
    return needed.width() <= room.width() && needed.height() <= room.height();
}

} // namespace

QFont makeFont(const fonts::Font &named)
{
    // In the face that has the letters of the language the texts are in.
    const platform::LanguageFonts faces = platform::fontsOf(platform::uiLanguage());
    const char *face = named.face;
    if (qstrcmp(face, fonts::comicSans) == 0)
        face = faces.comicFace;
    else if (qstrcmp(face, fonts::arial) == 0)
        face = faces.sansFace;
    QFont font(QString::fromLatin1(face));
    font.setPointSizeF(named.points);
    font.setBold(named.bold);
    return font;
}

void shrinkFontToFit(QWidget *widget, int width)
{
    shrinkFontToFit(widget, QSize(width, QWIDGETSIZE_MAX));
}

void shrinkFontToFit(QWidget *widget, QSize room)
{
    // The style may change the font and the margins when it polishes the
    // widget; measure what will be shown.
    widget->ensurePolished();
    QFont font = widget->font();
    while (!textFits(widget, room) && font.pointSizeF() > smallestPoints) {
        font.setPointSizeF(font.pointSizeF() - 0.25);
        widget->setFont(font);
    }
}

} // namespace ui
