#include "platform/help_viewer.h"

#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>

// The help window that stands in for the help viewer.
class HelpTest : public QObject
{
    Q_OBJECT

private slots:
    void topicsLeadToTheirPages_data();
    void topicsLeadToTheirPages();
    void everyPageLinksOnlyToPagesThatExist();
};

void HelpTest::topicsLeadToTheirPages_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("page");
    QTest::newRow("contents") << 15 << 0 << "contents.html";
    QTest::newRow("main window") << 1 << 1 << "main-window.html";
    QTest::newRow("login") << 1 << 2 << "login.html";
    QTest::newRow("menu entries") << 1 << 3 << "main-window.html";
    QTest::newRow("timed-test button") << 1 << 5 << "timed-test.html";
    QTest::newRow("File menu") << 1 << 210 << "file-menu.html";
    QTest::newRow("Options menu") << 1 << 220 << "options.html";
    QTest::newRow("Review menu") << 1 << 230 << "review.html";
    QTest::newRow("Pick Table") << 1 << 240 << "pick-table.html";
    QTest::newRow("unknown topic") << 1 << 999 << "contents.html";
}

void HelpTest::topicsLeadToTheirPages()
{
    QFETCH(int, command);
    QFETCH(int, topic);
    QFETCH(QString, page);
    platform::HelpWindowViewer viewer;
    viewer.showHelp(QStringLiteral("Kelvaro.hlp"), command, topic);

    QTextBrowser *window = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("helpWindow"))
            window = qobject_cast<QTextBrowser *>(widget);
    }
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QVERIFY(!window->isModal());
    QCOMPARE(window->source().fileName(), page);
    QVERIFY(!window->toPlainText().trimmed().isEmpty());

    // A second request reuses the same window.
    viewer.showHelp(QStringLiteral("Kelvaro.hlp"), 15, 0);
    int windows = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        windows += widget->objectName() == QLatin1String("helpWindow");
    QCOMPARE(windows, 1);
    QCOMPARE(window->source().fileName(), QStringLiteral("contents.html"));
}

void HelpTest::everyPageLinksOnlyToPagesThatExist()
{
    platform::HelpWindowViewer viewer;
    viewer.showHelp(QStringLiteral("Kelvaro.hlp"), 15, 0);
    QTextBrowser *window = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("helpWindow"))
            window = qobject_cast<QTextBrowser *>(widget);
    }
    QVERIFY(window);
    const QStringList pages = {"contents.html",  "main-window.html", "answering.html",  "timed-test.html",
                               "options.html",   "review.html",      "pick-table.html", "login.html",
                               "file-menu.html", "about.html",       "for-parents.html"};
    static const QRegularExpression link(QStringLiteral("href=\"([^\"#]+)"));
    for (const QString &page : pages) {
        QFile file(QStringLiteral(":/help/") + page);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(page));
        const QString html = QString::fromUtf8(file.readAll());
        for (const QRegularExpressionMatch &match : link.globalMatch(html))
            QVERIFY2(QFile::exists(QStringLiteral(":/help/") + match.captured(1)),
                     qPrintable(page + QStringLiteral(" links to ") + match.captured(1)));
    }
}

QTEST_MAIN(HelpTest)
#include "tst_help.moc"
