#include "frmAbout.h"

#include "main_window/frmMain.h"
#include "platform/activation.h"
#include "platform/app_info.h"
#include "platform/twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

using platform::makeFont;
using platform::place;
using platform::twips;

PictureBox::PictureBox(QWidget *parent)
    : QWidget(parent)
{
    // The colour of an active window's border behind window text.
    setBackgroundRole(QPalette::Window);
    setForegroundRole(QPalette::WindowText);
    setAutoFillBackground(true);
}

void PictureBox::print(const QString &line)
{
    m_lines.append(line);
    update();
}

void PictureBox::fitFontTo(const QStringList &lines)
{
    QFont fitted = font();
    for (qreal size = fitted.pointSizeF(); size > 6.0; size -= 0.25) {
        fitted.setPointSizeF(size);
        const QFontMetrics metrics(fitted);
        int widest = 0;
        for (const QString &line : lines)
            widest = qMax(widest, metrics.horizontalAdvance(line));
        if (widest <= width() && metrics.height() * lines.size() <= height())
            break;
    }
    setFont(fitted);
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    const QFontMetrics metrics(font());
    int top = 0;
    for (const QString &line : std::as_const(m_lines)) {
        if (top >= height())
            break;
        painter.drawText(0, top + metrics.ascent(), line);
        top += metrics.height();
    }
}

const QStringList &frmAbout::disclaimer()
{
    static const QStringList lines = {
        QStringLiteral("While I make every effort to deliver high quality products, I do not"),
        QStringLiteral("guarantee my software to be free from defects.  My software is provided"),
        QStringLiteral("as is, and you use the software at your own risk."),
        QString(),
        QStringLiteral("I make no warranties as to performance, merchantability, fitness for"),
        QStringLiteral("a particular purpose, or any other warranties whether expressed"),
        QStringLiteral("or implied."),
        QString(),
        QStringLiteral("No oral or written communication from or information provided by me"),
        QStringLiteral("shall create a warranty.   "),
        QString(),
        QStringLiteral("Under no circumstances shall I be liable for direct, indirect, special,"),
        QStringLiteral("incidental, or consequential damages resulting from the use, misuse"),
        QStringLiteral("or inability to use this software, even if I have been advised of the"),
        QStringLiteral("possibility of such damages. "),
        QString(),
        QStringLiteral("These exclusions and limitations may not apply in all jurisdictions. You"),
        QStringLiteral("may have additional rights and some of these limitations may not apply"),
        QStringLiteral("to you."),
    };
    return lines;
}

frmAbout::frmAbout(frmMain &main, QWidget *parent)
    : QDialog(parent)
    , m_main(main)
{
    setObjectName(QStringLiteral("frmAbout"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    platform::placeWindow(this, 2340, 1932, 5736, 6108);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // Enter and Escape both close the box.
    cmdOK->setDefault(true);
    place(cmdOK, 4440, 240, 1140, 1188);

    picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setPixmap(QPixmap(QStringLiteral(":/icons/notebook-32.xpm")));
    picIcon->move(twips(240), twips(240));
    picIcon->adjustSize();

    lblDescription = new QLabel(QStringLiteral("Practise your times tables!"), this);
    lblDescription->setObjectName(QStringLiteral("lblDescription"));
    platform::setTextColor(lblDescription, 0x00000000);
    place(lblDescription, 1056, 1248, 3396, 324);

    lblTitle = new QLabel(this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setFont(makeFont(QStringLiteral("Comic Sans MS"), 13.8, true));
    platform::setTextColor(lblTitle, 0x00800000);
    place(lblTitle, 1056, 240, 3276, 480);

    lblVersion = new QLabel(this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->setFont(makeFont(QStringLiteral("Arial"), 10.2, true));
    place(lblVersion, 1056, 780, 3396, 228);

    picDisclaimer = new PictureBox(this);
    picDisclaimer->setObjectName(QStringLiteral("picDisclaimer"));
    picDisclaimer->setAccessibleName(QStringLiteral("Disclaimer"));
    place(picDisclaimer, 240, 1920, 5292, 3708);
    picDisclaimer->fitFontTo(disclaimer());

    chkDontShow = new QCheckBox(QStringLiteral("Don't show this message on startup"), this);
    chkDontShow->setObjectName(QStringLiteral("chkDontShow"));
    // Tall and wide enough for its text in the platform's font, with its
    // middle on the designed middle line, so that it keeps clear of the
    // separator above.
    chkDontShow->ensurePolished();
    const QRect designed = platform::twipsRect(240, 5760, 2892, 192);
    const QSize size = designed.size().expandedTo(chkDontShow->sizeHint());
    const int middle = twips(5760 + 192 / 2);
    chkDontShow->setGeometry(QRect(QPoint(designed.left(), middle - size.height() / 2), size));

    setTabOrder(cmdOK, chkDontShow);

    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOKClick);
    connect(chkDontShow, &QCheckBox::toggled, this, &frmAbout::chkDontShowClick);

    const QString title = QString::fromLatin1(platform::applicationTitle);
    setWindowTitle(QStringLiteral("About ") + title);
    lblVersion->setText(QStringLiteral("Version %1.%2.%3")
                            .arg(platform::versionMajor)
                            .arg(platform::versionMinor)
                            .arg(platform::versionRevision));
    lblTitle->setText(title);
    chkDontShow->setChecked(m_main.strShowAbout != QStringLiteral("Show"));
    new platform::ActivationWatch(this, [this] { formActivate(); });
}

void frmAbout::cmdOKClick()
{
    close();
}

void frmAbout::chkDontShowClick()
{
    m_main.strShowAbout = chkDontShow->isChecked() ? QStringLiteral("Hide") : QStringLiteral("Show");
}

void frmAbout::formActivate()
{
    // Printed below whatever an earlier activation printed.
    for (const QString &line : disclaimer())
        picDisclaimer->print(line);
    // A screen reader reads the disclaimer once, however often it was
    // printed.
    picDisclaimer->setAccessibleDescription(disclaimer().join(QLatin1Char('\n')));
}

void frmAbout::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    // Two etched separators: a grey line with a white one just below it.
    QPainter painter(this);
    const auto line = [&](int x1, int y1, int x2, int y2, quint32 colour, int width) {
        painter.setPen(QPen(platform::bgrColor(colour), width));
        painter.drawLine(twips(x1), twips(y1), twips(x2), twips(y2));
    };
    line(96, 1608, 5554, 1608, 0x00808080, 1);
    line(108, 1632, 5555, 1632, 0x00FFFFFF, 2);
    line(120, 5640, 5555, 5640, 0x00808080, 1);
    line(132, 5664, 5554, 5664, 0x00FFFFFF, 2);
}
