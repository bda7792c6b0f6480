// SPDX-License-Identifier: GPL-3.0-or-later
// A player in a process of its own, for the tests that need one: a store
// that a normal user cannot write (the tests run as root), or signals that
// end the process. It plays the main window with the test fakes and the
// real store ($XDG_CONFIG_HOME/Kelvaro/Kelvaro.conf):
//
//   kelvaro_player_process exit    logs in as Tiger, switches Timer Ding
//                                  on, says "started", and chooses
//                                  File > Exit once a line comes on its
//                                  input
//   kelvaro_player_process signal  the same with the signal handling of the
//                                  program, and waits to be told to end by
//                                  a signal
//
// Either way each message box the program showed is written to the output
// as "box: " and its text, with "\n" for each line break, and the process
// ends with status 0 once the window has closed.
#include "main_window/frmMain.h"
#include "platform/termination.h"
#include "test_support.h"

#include <QAction>
#include <QApplication>
#include <QTextStream>

#include <cstdio>
#include <iostream>
#include <string>

using namespace testing;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString mode = argc == 2 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode != QLatin1String("exit") && mode != QLatin1String("signal")) {
        std::fputs("usage: kelvaro_player_process exit|signal\n", stderr);
        return 2;
    }

    FakeServices fakes;
    frmMain window(fakes.services());
    if (mode == QLatin1String("signal"))
        platform::handleTermination(&window, window);
    if (!start(window, fakes, {}, tiger)) {
        std::fputs("the start failed\n", stderr);
        return 3;
    }
    entry(window, "mnuDing")->trigger();
    QObject::connect(&window, &frmMain::unloaded, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    std::fputs("started\n", stdout);
    std::fflush(stdout);

    if (mode == QLatin1String("exit")) {
        std::string line;
        std::getline(std::cin, line);
        entry(window, "mnuExit")->trigger();
    } else {
        app.exec();
    }

    QTextStream out(stdout);
    for (const RecordingMessages::Box &box : std::as_const(fakes.messages.boxes))
        out << "box: " << QString(box.text).replace(QLatin1Char('\n'), QLatin1String("\\n")) << '\n';
    return window.isVisible() ? 4 : 0;
}
