#include "fonts.h"

#include <QWidget>

namespace platform {

QFont makeFont(const fonts::Font &spec)
{
    QFont font(QString::fromLatin1(spec.face));
    font.setPointSizeF(spec.points);
    font.setBold(spec.bold);
    return font;
}

void shrinkFontToFit(QWidget *widget, int width)
{
    // The style may change the font and the margins when it polishes the
    // widget; measure what will be shown.
    widget->ensurePolished();
    QFont font = widget->font();
    while (widget->sizeHint().width() > width && font.pointSizeF() > 6.0) {
        font.setPointSizeF(font.pointSizeF() - 0.25);
        widget->setFont(font);
    }
}

} // namespace platform
