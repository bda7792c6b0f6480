// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for Kelvaro's start-up: a bare Qt main window of the same
// client size as Kelvaro's (3984 x 5652 twips), with a menu bar and a few
// labels, and nothing else. It is built with the same first-paint probe as
// the program's benchmark copy, so both are timed alike.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>

namespace {

int fromTwips(int value)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const qreal dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    return qRound(value * dpi / 1440.0);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));

    auto *client = new QWidget(&window);
    client->setFixedSize(fromTwips(3984), fromTwips(5652));
    auto *layout = new QVBoxLayout(client);
    for (const char *text : {"First label", "Second label", "Third label", "Fourth label"})
        layout->addWidget(new QLabel(QString::fromLatin1(text), client));
    window.setCentralWidget(client);

    const auto addMenu = [&](const char *title, std::initializer_list<const char *> entries) {
        QMenu *menu = window.menuBar()->addMenu(QString::fromLatin1(title));
        for (const char *entry : entries)
            menu->addAction(QString::fromLatin1(entry));
    };
    addMenu("&File", {"&Exit"});
    addMenu("&Options", {"&First", "&Second"});
    addMenu("&Help", {"&About..."});

    window.show();
    return app.exec();
}
