/*
 * Converts twips, packed colours and font settings into Qt values and applies them to widgets.
 * Positions and sizes go through twips(), which asks the primary screen for its DPI at each call,
 * so widgets already placed keep their pixels if it changes. The colour setters share bgrColor().
 */
#include "twips.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>

namespace platform {

static qreal logicalDpi()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        return screen->logicalDotsPerInchY();
    return 96.0;
}

int twips(int value)
{
    return qRound(value * logicalDpi() / 1440.0);
}

QSize twipsSize(int width, int height)
{
    return {twips(width), twips(height)};
}

// Position and size are rounded separately: at 96 DPI, left 8 and width 8 each give 1 pixel, so
// the rectangle ends at 2, though twips(16) is 1.
QRect twipsRect(int left, int top, int width, int height)
{
    return {QPoint(twips(left), twips(top)), twipsSize(width, height)};
}

void place(QWidget *widget, int left, int top, int width, int height)
{
    widget->setGeometry(twipsRect(left, top, width, height));
}

void placeWindow(QWidget *window, int left, int top, int width, int height)
{
    window->setFixedSize(twipsSize(width, height));
    // The geometry of a window leaves out its frame: this is the client area.
    window->setGeometry(twipsRect(left, top, width, height));
}

// Red is the lowest byte, so 0x0000FF is pure red; the top byte is ignored.
QColor bgrColor(quint32 value)
{
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

QFont makeFont(const QString &family, qreal pointSize, bool bold)
{
    QFont font(family);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

void shrinkFontToFit(QWidget *widget, int width)
{
    // The style may change the font and the margins when it polishes the
    // widget; measure what will be shown.
    widget->ensurePolished();
    QFont font = widget->font();
    // Each step sets the font so that sizeHint() measures anew. Text still too wide at 6 points
    // stays so.
    while (widget->sizeHint().width() > width && font.pointSizeF() > 6.0) {
        font.setPointSizeF(font.pointSizeF() - 0.25);
        widget->setFont(font);
    }
}

QIcon picture(const QString &name)
{
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/%1-32.xpm").arg(name), QSize(32, 32));
    icon.addFile(QStringLiteral(":/icons/%1-16.xpm").arg(name), QSize(16, 16));
    return icon;
}

void setTextColor(QWidget *widget, quint32 bgr)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, bgrColor(bgr));
    palette.setColor(QPalette::Text, bgrColor(bgr));
    widget->setPalette(palette);
}

void setBackgroundColor(QWidget *widget, quint32 bgr)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, bgrColor(bgr));
    widget->setPalette(palette);
    // Without this a child widget does not paint its Window colour.
    widget->setAutoFillBackground(true);
}

} // namespace platform
