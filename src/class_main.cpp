// SPDX-License-Identifier: GPL-3.0-or-later
// kelvaro-class: the teacher's program, the Class window alone.
#include "class_window/frmClass.h"
#include "class_window/printing.h"
#include "platform/app_info.h"
#include "platform/date_source.h"
#include "platform/message_box.h"
#include "platform/translations.h"
#include "platform/window_system.h"

#include <QApplication>
#include <QIcon>

// Sets up the application's name, icons and translations, opens the one window and runs the event
// loop until that window reports its end.
int main(int argc, char *argv[])
{
    // Has to precede QApplication, which picks Qt's platform plugin while it is constructed.
    platform::preferX11();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kelvaro Class"));
    QApplication::setApplicationVersion(QString::fromLatin1(platform::versionString));
    // Ties the window to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(platform::applicationId)
                                        + QStringLiteral(".Class"));
    QIcon icon;
    for (int size : {16, 32, 128})
        icon.addFile(QStringLiteral(":/icons/class-%1.png").arg(size));
    QApplication::setWindowIcon(icon);
    platform::loadTranslations();

    // Declared before the window that is handed them, so they are destroyed after it.
    platform::SystemDate dates;
    platform::StandardMessageBoxes messages;
    class_window::StandardPrinting printing;
    class_window::frmClass window(dates, messages, printing);
    // Queued, so an end signalled before exec() starts still quits the loop.
    QObject::connect(&window, &class_window::frmClass::ended, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    window.open();
    return app.exec();
}
