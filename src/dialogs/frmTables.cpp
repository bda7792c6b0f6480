#include "frmTables.h"

#include "main_window/frmMain.h"
#include "platform/activation.h"
#include "platform/help_viewer.h"
#include "platform/twips.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr int randomElement = 11;
constexpr int clientWidth = 1824;

} // namespace

frmTables::frmTables(frmMain &main, QWidget *parent)
    : QDialog(parent)
    , m_main(main)
{
    setObjectName(QStringLiteral("frmTables"));
    setWindowTitle(QStringLiteral(" Pick Table"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setWindowIcon(platform::picture(QStringLiteral("hand")));
    setProperty(platform::helpTopicProperty, 240);
    platform::placeWindow(this, 6648, 4164, clientWidth, 3600);
    setModal(true);

    auto *group = new QButtonGroup(this);
    for (int i = 0; i < 12; ++i) {
        const QString caption
            = i == randomElement ? QStringLiteral("Random") : QStringLiteral("%1s").arg(i + 2);
        auto *option = new QRadioButton(caption, this);
        option->setObjectName(QStringLiteral("optTables_%1").arg(i));
        // Two columns of six, rows 480 twips apart.
        const int column = i / 6;
        const int row = i % 6;
        const int left = column ? 960 : 240;
        const int width = i == randomElement ? 972 : 612;
        platform::place(option, left, 240 + row * 480, width, 372);
        // An option whose caption does not fit its place (up to the
        // dialog's right edge, where "Random" runs) gets a smaller font of
        // its own; the others keep the dialog's font, easy to read.
        platform::shrinkFontToFit(option, platform::twips(qMin(left + width, clientWidth) - left));
        group->addButton(option, i);
        optTables[i] = option;
    }
    optTables[randomElement]->setChecked(true);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // Neither the default nor a cancel button: Enter does not press it.
    cmdOK->setAutoDefault(false);
    cmdOK->setDefault(false);
    platform::place(cmdOK, 480, 3120, 852, 372);

    // The tab order puts OK between "12s" and "Random".
    QWidget *previous = optTables[0];
    for (int i = 1; i <= 10; ++i) {
        setTabOrder(previous, optTables[i]);
        previous = optTables[i];
    }
    setTabOrder(previous, cmdOK);
    setTabOrder(cmdOK, optTables[randomElement]);

    connect(cmdOK, &QPushButton::clicked, this, &frmTables::cmdOKClick);
    new platform::ActivationWatch(this, [this] { formActivate(); });
}

void frmTables::cmdOKClick()
{
    for (int i = 0; i <= 10; ++i) {
        if (optTables[i]->isChecked()) {
            m_main.intMult1 = qint16(i + 2);
            m_main.blnRandomNumbers = false;
        }
    }
    if (optTables[randomElement]->isChecked())
        m_main.blnRandomNumbers = true;
    accept();
}

void frmTables::formActivate()
{
    // Random factors switched on elsewhere (by a timed test, say) show as
    // "Random"; a table in use keeps the last choice.
    if (m_main.blnRandomNumbers)
        optTables[randomElement]->setChecked(true);
}

void frmTables::keyPressEvent(QKeyEvent *event)
{
    // Escape does not close the dialog; only OK and the close button do.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
