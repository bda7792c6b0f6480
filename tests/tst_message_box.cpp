// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/message_box.h"
#include "test_support.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>

using namespace testing;

// The program's real message boxes, shown and closed with OK as a player
// closes them (the other suites record the boxes instead).
class MessageBoxTest : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls box_data() first and then runs box() once for each row it adds.
    void box_data();
    void box();
};

void MessageBoxTest::box_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("title");
    // A null caption means none was given, and the box must then carry "Kelvaro".
    QTest::newRow("no caption: the application's title") << QString() << "Kelvaro";
    QTest::newRow("a caption of its own") << "Whoops!"
                                          << "Whoops!";
}

void MessageBoxTest::box()
{
    QFETCH(QString, caption);
    QWidget owner;
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));

    // The answer below runs while show() is still blocking, so it only notes what it sees; the
    // comparisons wait until the box is closed.
    QString shownTitle;
    QString shownText;
    QMessageBox::Icon icon = QMessageBox::Information;
    QList<QMessageBox::StandardButton> buttons;
    QWidget *parent = nullptr;
    ModalDriver driver;
    // A message box has no object name.
    driver.expect(QString(), [&](QWidget *window) {
        // A failing QVERIFY here leaves the lambda only, not box().
        auto *box = qobject_cast<QMessageBox *>(window);
        QVERIFY(box);
        shownTitle = box->windowTitle();
        shownText = box->text();
        icon = box->icon();
        parent = box->parentWidget();
        // Listing all the buttons makes the later comparison fail on a second button beside OK
        // too.
        for (QAbstractButton *button : box->buttons())
            buttons << box->standardButton(button);
        // This click ends the modal call, so it comes after the box has been read.
        if (QAbstractButton *ok = box->button(QMessageBox::Ok))
            QTest::mouseClick(ok, Qt::LeftButton);
    });
    platform::StandardMessageBoxes boxes;
    QVERIFY2(driver.run([&] { boxes.show(&owner, QStringLiteral("Put a number in!"), caption); }),
             qPrintable(driver.failure()));

    QTEST(shownTitle, "title");
    QCOMPARE(shownText, QStringLiteral("Put a number in!"));
    QCOMPARE(icon, QMessageBox::NoIcon);
    QCOMPARE(buttons, QList<QMessageBox::StandardButton> {QMessageBox::Ok});
    QCOMPARE(parent, &owner);
}

QTEST_MAIN(MessageBoxTest)
#include "tst_message_box.moc"
