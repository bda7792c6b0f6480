// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window_system.h"

#include <QTest>

// The window system the program asks Qt for, from the environment it
// starts in. The real program on a Wayland session is played by
// check_wayland_session.sh.
class WindowSystemTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void preferX11_data();
    void preferX11();

private:
    QByteArray m_platform;
    QByteArray m_display;
    bool m_platformSet = false;
    bool m_displaySet = false;
};

// Sets NAME to VALUE; a null value unsets it.
static void setVariable(const char *name, const QByteArray &value)
{
    if (value.isNull())
        qunsetenv(name);
    else
        qputenv(name, value);
}

void WindowSystemTest::init()
{
    m_platformSet = qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
    m_platform = qgetenv("QT_QPA_PLATFORM");
    m_displaySet = qEnvironmentVariableIsSet("DISPLAY");
    m_display = qgetenv("DISPLAY");
}

void WindowSystemTest::cleanup()
{
    setVariable("QT_QPA_PLATFORM", m_platformSet ? m_platform : QByteArray());
    setVariable("DISPLAY", m_displaySet ? m_display : QByteArray());
}

void WindowSystemTest::preferX11_data()
{
    // A null QByteArray stands for a variable that is not set.
    QTest::addColumn<QByteArray>("platform");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("chosen"); // QT_QPA_PLATFORM afterwards
    QTest::newRow("an X display, no choice: X11") << QByteArray() << QByteArray(":0") << QByteArray("xcb");
    QTest::newRow("an X display, an empty choice: X11")
        << QByteArray("") << QByteArray(":0") << QByteArray("xcb");
    QTest::newRow("the player's Wayland stays")
        << QByteArray("wayland") << QByteArray(":0") << QByteArray("wayland");
    QTest::newRow("the player's list stays")
        << QByteArray("wayland;xcb") << QByteArray(":0") << QByteArray("wayland;xcb");
    QTest::newRow("no X display: Qt chooses") << QByteArray() << QByteArray() << QByteArray();
    QTest::newRow("an empty X display: Qt chooses") << QByteArray() << QByteArray("") << QByteArray();
    QTest::newRow("no X display, the player's choice stays")
        << QByteArray("offscreen") << QByteArray() << QByteArray("offscreen");
}

void WindowSystemTest::preferX11()
{
    QFETCH(QByteArray, platform);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, chosen);
    setVariable("QT_QPA_PLATFORM", platform);
    setVariable("DISPLAY", display);

    platform::preferX11();

    QCOMPARE(qEnvironmentVariableIsSet("QT_QPA_PLATFORM"), !chosen.isNull());
    QCOMPARE(qgetenv("QT_QPA_PLATFORM"), chosen);
}

QTEST_GUILESS_MAIN(WindowSystemTest)
#include "tst_window_system.moc"
