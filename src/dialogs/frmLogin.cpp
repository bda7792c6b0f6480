#include "frmLogin.h"

#include "main_window/frmMain.h"
#include "platform/activation.h"
#include "platform/help_viewer.h"
#include "platform/twips.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <limits>

using platform::makeFont;
using platform::place;

frmLogin::frmLogin(frmMain &main, QWidget *parent)
    : QDialog(parent)
    , m_main(main)
{
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(QStringLiteral("Login"));
    // A fixed dialog frame without system menu or close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowIcon(platform::picture(QStringLiteral("key")));
    setProperty(platform::helpTopicProperty, 2);
    platform::placeWindow(this, 4284, 3228, 3372, 2688);
    setModal(true);

    lblLogin = new QLabel(QStringLiteral("What's Your Name?"), this);
    lblLogin->setObjectName(QStringLiteral("lblLogin"));
    lblLogin->setFont(makeFont(QStringLiteral("Comic Sans MS"), 16.2));
    lblLogin->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    platform::setTextColor(lblLogin, 0x00C00000);
    place(lblLogin, 120, 120, 3132, 492);

    txtLogin = new QLineEdit(this);
    txtLogin->setObjectName(QStringLiteral("txtLogin"));
    txtLogin->setFont(makeFont(QStringLiteral("Comic Sans MS"), 16.2));
    txtLogin->setAlignment(Qt::AlignCenter);
    txtLogin->setMaxLength(std::numeric_limits<int>::max());
    txtLogin->setAccessibleName(lblLogin->text());
    place(txtLogin, 120, 960, 3132, 612);
    lblLogin->setBuddy(txtLogin);

    cmdLogin = new QPushButton(QStringLiteral("Login"), this);
    cmdLogin->setObjectName(QStringLiteral("cmdLogin"));
    cmdLogin->setFont(makeFont(QStringLiteral("Arial"), 16.2));
    cmdLogin->setDefault(true);
    place(cmdLogin, 120, 1920, 3132, 612);

    setTabOrder(txtLogin, cmdLogin);
    connect(cmdLogin, &QPushButton::clicked, this, &frmLogin::cmdLoginClick);
    new platform::ActivationWatch(this, [this] { formActivate(); });
}

void frmLogin::cmdLoginClick()
{
    if (txtLogin->text() == QString()) {
        m_programEnded = true;
        reject();
        return;
    }
    m_main.strName = txtLogin->text();
    accept();
}

void frmLogin::formActivate()
{
    // The player can type the name at once.
    txtLogin->setFocus();
}

void frmLogin::keyPressEvent(QKeyEvent *event)
{
    // There is no cancel button: Escape does nothing.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmLogin::closeEvent(QCloseEvent *event)
{
    // The dialog has no close button, but the desktop can still close it
    // (Alt+F4 and the like); that counts as leaving without a name.
    m_programEnded = true;
    QDialog::closeEvent(event);
}
