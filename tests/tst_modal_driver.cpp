// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_support.h"

#include <QDialog>
#include <QTest>

using namespace testing;

// The driver with which every suite answers modal windows: whatever a
// window does, the call ends with a failure instead of hanging.
class ModalDriverTest : public QObject
{
    Q_OBJECT

private slots:
    void answersWindowsOpenedFromAnAnswer();
    void closesAWindowLeftOpenAfterItsAnswer();
    void closesAWindowNobodyExpected();
    void endsACallThatRunsTooLong();
    void failsWhenAnExpectedWindowNeverOpens();
};

// The answer to "outer" blocks in inner.exec(), so the driver has to answer "inner" while the
// first answer is still running. Only then can outer be accepted and the call return.
void ModalDriverTest::answersWindowsOpenedFromAnAnswer()
{
    QDialog outer;
    outer.setObjectName(QStringLiteral("outer"));
    // Declared after its parent, inner is destroyed first; the other way round, outer would delete
    // an object on the stack.
    QDialog inner(&outer);
    inner.setObjectName(QStringLiteral("inner"));
    ModalDriver driver;
    driver.expect(QStringLiteral("outer"), [&](QWidget *) {
        inner.exec();
        outer.accept();
    });
    driver.expect(QStringLiteral("inner"), [&](QWidget *) { inner.accept(); });
    QVERIFY2(driver.run([&] { outer.exec(); }), qPrintable(driver.failure()));
}

void ModalDriverTest::closesAWindowLeftOpenAfterItsAnswer()
{
    QDialog dialog;
    dialog.setObjectName(QStringLiteral("dialog"));
    ModalDriver driver(100);
    // The answer does nothing, so with the first limit at 100 the dialog must be reported as
    // "stayed open".
    driver.expect(QStringLiteral("dialog"), [](QWidget *) {});
    QVERIFY(!driver.run([&] { dialog.exec(); }));
    QVERIFY2(driver.failure().contains(QLatin1String("stayed open")), qPrintable(driver.failure()));
    QVERIFY(!dialog.isVisible());
}

void ModalDriverTest::closesAWindowNobodyExpected()
{
    QDialog dialog;
    dialog.setObjectName(QStringLiteral("dialog"));
    ModalDriver driver;
    // Nothing was passed to expect(), so the first window to open already makes run() return
    // false.
    QVERIFY(!driver.run([&] { dialog.exec(); }));
    QVERIFY2(driver.failure().contains(QLatin1String("unexpectedly")), qPrintable(driver.failure()));
}

// An answer that waits for ever is cut short with the window it waits in.
void ModalDriverTest::endsACallThatRunsTooLong()
{
    QDialog dialog;
    dialog.setObjectName(QStringLiteral("dialog"));
    // The first limit is far longer than the second, so the dialog left open by its empty answer
    // meets the 200 ms for the whole call before it can count as left open.
    ModalDriver driver(60000, 200);
    driver.expect(QStringLiteral("dialog"), [](QWidget *) {});
    QVERIFY(!driver.run([&] { dialog.exec(); }));
    QVERIFY2(driver.failure().contains(QLatin1String("the call ran for 200 ms")),
             qPrintable(driver.failure()));
}

void ModalDriverTest::failsWhenAnExpectedWindowNeverOpens()
{
    ModalDriver driver;
    driver.expect(QStringLiteral("dialog"), [](QWidget *) {});
    // The call returns at once without a window, so only the expectation left over can make run()
    // fail.
    QVERIFY(!driver.run([] {}));
    QCOMPARE(driver.failure(), QStringLiteral("dialog never opened"));
}

QTEST_MAIN(ModalDriverTest)
#include "tst_modal_driver.moc"
