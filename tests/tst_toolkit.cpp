// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/colours.h"
#include "ui/fonts.h"
#include "ui/twips.h"

#include <QLabel>
#include <QTest>

// Layout helpers: twips, colours, and fonts that must fit their place.
class ToolkitTest : public QObject
{
    Q_OBJECT

private slots:
    void twipsAtTheScreensDpi_data();
    void twipsAtTheScreensDpi();
    void colours();
    void fontShrinksUntilTheTextFits_data();
    void fontShrinksUntilTheTextFits();
};

void ToolkitTest::twipsAtTheScreensDpi_data()
{
    QTest::addColumn<int>("twips");
    QTest::addColumn<int>("pixels");
    QTest::newRow("one pixel") << 15 << 1;
    QTest::newRow("rounds up") << 3228 << 215;
    QTest::newRow("rounds down") << 4164 << 278;
    QTest::newRow("main window width") << 3984 << 266;
}

void ToolkitTest::twipsAtTheScreensDpi()
{
    QFETCH(int, twips);
    QFETCH(int, pixels);
    QCOMPARE(ui::twips(twips), pixels);
}

void ToolkitTest::colours()
{
    namespace colours = ui::colours;
    QCOMPARE(ui::bgrColor(colours::red), QColor(0xC0, 0, 0));
    QCOMPARE(ui::bgrColor(colours::darkBlue), QColor(0, 0, 0x80));
    QCOMPARE(ui::bgrColor(colours::dateColour), QColor(0x80, 0x40, 0x40));
    QCOMPARE(ui::bgrColor(0x00404080), QColor(0x80, 0x40, 0x40));
}

void ToolkitTest::fontShrinksUntilTheTextFits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("shrinks");
    QTest::newRow("fits already") << "2s" << false;
    QTest::newRow("too wide") << "Random Random Random Random" << true;
}

void ToolkitTest::fontShrinksUntilTheTextFits()
{
    QFETCH(QString, text);
    QFETCH(bool, shrinks);
    QLabel label(text);
    const qreal before = label.font().pointSizeF();
    const int width = 120;
    ui::shrinkFontToFit(&label, width);
    QCOMPARE(label.font().pointSizeF() < before, shrinks);
    QVERIFY(label.sizeHint().width() <= width || label.font().pointSizeF() <= 6.0);
}

QTEST_MAIN(ToolkitTest)
#include "tst_toolkit.moc"
