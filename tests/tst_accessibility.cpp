// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/frmMain.h"
#include "main_window/spoken_problem.h"
#include "platform/translations.h"
#include "test_support.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <utility>

using namespace testing;

namespace {

// Every interface below `root`, depth first, in the order a screen reader
// walks them.
QList<QAccessibleInterface *> tree(QAccessibleInterface *root)
{
    QList<QAccessibleInterface *> all;
    if (!root)
        return all;
    all << root;
    for (int k = 0; k < root->childCount(); ++k)
        all << tree(root->child(k));
    return all;
}

// The interface of `object` as found by walking down from `root`; null when
// the object cannot be reached that way.
QAccessibleInterface *reached(QAccessibleInterface *root, const QObject *object)
{
    for (QAccessibleInterface *node : tree(root)) {
        if (node->object() == object)
            return node;
    }
    return nullptr;
}

QAccessibleInterface *childNamed(QAccessibleInterface *parent, const QString &name)
{
    for (int k = 0; k < parent->childCount(); ++k) {
        QAccessibleInterface *child = parent->child(k);
        if (child && child->text(QAccessible::Name) == name)
            return child;
    }
    return nullptr;
}

QString name(QAccessibleInterface *node)
{
    return node ? node->text(QAccessible::Name) : QStringLiteral("<not in the tree>");
}

// What the answer box tells a screen reader beyond the player's typing, as
// the window runs.
class Listener
{
public:
    explicit Listener(const frmMain &window)
        : m_spy(window.findChild<SpokenProblem *>(QStringLiteral("spokenProblem")), &SpokenProblem::spoken)
    {
    }

    // What was said once the events so far have been handled; forgets it.
    QStringList take()
    {
        QCoreApplication::processEvents();
        QStringList said;
        for (const QList<QVariant> &signal : std::as_const(m_spy))
            said << signal.at(0).toString();
        m_spy.clear();
        return said;
    }

private:
    QSignalSpy m_spy;
};

} // namespace

// What a screen reader and a keyboard-only player find in the windows: a
// name for every control, the check marks of the options, the tab order,
// and the menus.
class AccessibilityTest : public MainWindowTest
{
    Q_OBJECT

private slots:
    void controlsHaveNames_data();
    void controlsHaveNames();
    void tabRunsThroughTheControls();
    void buttonsWorkThroughTheirPressAction();
    void scoreFramesSwapWithoutAMouse();
    void menuEntries_data();
    void menuEntries();
    void optionCheckMarksAreAnnounced_data();
    void optionCheckMarksAreAnnounced();
    void menusOpenFromTheKeyboard_data();
    void menusOpenFromTheKeyboard();
    void loginDialog();
    void pickTableDialog();
    void aboutBox();
    void aboutBoxDisclaimerIsReadable();
    void answerBoxIsNamedAfterTheProblem();
    void problemIsSpoken_data();
    void problemIsSpoken();
    void timedTestSpeaksItsTime();
    void timedTestSpeaksItsCountsInTheLanguage_data();
    void timedTestSpeaksItsCountsInTheLanguage();
    void scoreIsReadInReadingOrder();

private:
    QAccessibleInterface *windowInterface() const { return QAccessible::queryAccessibleInterface(m_window); }
    QAccessibleInterface *menuBarInterface() const;
};

QAccessibleInterface *AccessibilityTest::menuBarInterface() const
{
    for (QAccessibleInterface *node : tree(windowInterface())) {
        if (node->role() == QAccessible::MenuBar)
            return node;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------
// The main window's controls

void AccessibilityTest::controlsHaveNames_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");
    // Empty: any name will do.
    QTest::addColumn<QString>("expectedName");
    QTest::addColumn<bool>("focusable");
    QTest::addColumn<bool>("visible");
    QTest::newRow("answer box") << "txtAnswer" << int(QAccessible::EditableText) << "" << true << true;
    QTest::newRow("Enter button") << "cmdEnter" << int(QAccessible::Button) << "" << true << true;
    QTest::newRow("timed-test button") << "cmdTimed" << int(QAccessible::Button) << "" << true << true;
    QTest::newRow("high score frame")
        << "fraScores_0" << int(QAccessible::Grouping) << "High Timed Score" << false << false;
    QTest::newRow("last score frame")
        << "fraScores_1" << int(QAccessible::Grouping) << "Last Timed Score" << false << true;
}

void AccessibilityTest::controlsHaveNames()
{
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(QString, expectedName);
    QFETCH(bool, focusable);
    QFETCH(bool, visible);
    QVERIFY(start(*m_window, *m_fakes));
    auto *widget = m_window->findChild<QWidget *>(control);
    QVERIFY(widget);
    QAccessibleInterface *node = reached(windowInterface(), widget);
    QVERIFY2(node, "not reachable from the window's accessibility tree");
    QCOMPARE(int(node->role()), role);
    const QString announced = node->text(QAccessible::Name);
    QVERIFY2(!announced.trimmed().isEmpty(), "the control has no accessible name");
    if (!expectedName.isEmpty())
        QCOMPARE(announced, expectedName);
    QCOMPARE(bool(node->state().focusable), focusable);
    QCOMPARE(bool(node->state().invisible), !visible);
}

void AccessibilityTest::tabRunsThroughTheControls()
{
    QVERIFY(start(*m_window, *m_fakes));
    QWidget *answerBoxWidget = answerBox(*m_window);
    QCOMPARE(QApplication::focusWidget(), answerBoxWidget);

    const auto focusedName = [this] {
        QAccessibleInterface *focused = windowInterface()->focusChild();
        return focused ? focused->object()->objectName() : QStringLiteral("<nothing>");
    };
    QStringList forward {focusedName()};
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        forward << focusedName();
    }
    QCOMPARE(forward, (QStringList {"txtAnswer", "cmdEnter", "cmdTimed", "txtAnswer"}));

    QStringList backward {focusedName()};
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        backward << focusedName();
    }
    QCOMPARE(backward, (QStringList {"txtAnswer", "cmdTimed", "cmdEnter", "txtAnswer"}));
}

void AccessibilityTest::buttonsWorkThroughTheirPressAction()
{
    QVERIFY(start(*m_window, *m_fakes));
    QAccessibleInterface *root = windowInterface();
    QAccessibleInterface *enter = reached(root, button(*m_window, "cmdEnter"));
    QAccessibleInterface *timed = reached(root, button(*m_window, "cmdTimed"));
    QVERIFY(enter && enter->actionInterface());
    QVERIFY(timed && timed->actionInterface());
    QVERIFY(enter->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));

    reached(root, answerBox(*m_window))->editableTextInterface()->insertText(0, QStringLiteral("56"));
    QCOMPARE(answerBox(*m_window)->text(), QStringLiteral("56"));
    // The press action clicks the button as a short animation, as Space
    // on a focused button does.
    enter->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(labelText(*m_window, "lblRight"), QStringLiteral("1"));

    timed->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(timed->state().disabled);
}

// The frames swap the record on display when clicked; a player without a
// mouse needs another way to see the other record.
void AccessibilityTest::scoreFramesSwapWithoutAMouse()
{
    QVERIFY(start(*m_window, *m_fakes));
    QWidget *last = scoreFrame(*m_window, 1);
    QWidget *high = scoreFrame(*m_window, 0);
    QAccessibleInterface *frame = reached(windowInterface(), last);
    QVERIFY(frame);
    QAccessibleActionInterface *actions = frame->actionInterface();
    QVERIFY2(actions && actions->actionNames().contains(QAccessibleActionInterface::pressAction()),
             "the Last Timed Score frame offers no press action and takes no focus: only a mouse shows the "
             "High Timed Score");
    actions->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(high->isVisible());
    QVERIFY(!last->isVisible());
}

// ---------------------------------------------------------------------------
// Menus

void AccessibilityTest::menuEntries_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("entryName");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("Exit") << "File"
                          << "Exit"
                          << "mnuExit" << false << false << true;
    // A new player's options: Timer Ding off, Show Tips on, Remove 1's on.
    QTest::newRow("Timer Ding") << "Options"
                                << "Timer Ding"
                                << "mnuDing" << true << false << true;
    QTest::newRow("Show Tips") << "Options"
                               << "Show Tips"
                               << "mnuShowTips" << true << true << true;
    QTest::newRow("Remove 1's") << "Options"
                                << "Remove 1's"
                                << "mnuRemoveOnes" << true << true << true;
    QTest::newRow("Reset") << "Options"
                           << "Reset"
                           << "mnuReset" << false << false << true;
    QTest::newRow("Pick Table") << "Options"
                                << "Pick Table..."
                                << "mnuPickTables" << false << false << true;
    QTest::newRow("Practise What I Miss") << "Options"
                                          << "Practise What I Miss"
                                          << "mnuAdaptive" << true << false << true;
    QTest::newRow("Try Again") << "Review"
                               << "Try Again"
                               << "mnuTry" << true << false << false;
    QTest::newRow("Clear") << "Review"
                           << "Clear"
                           << "mnuClearReview" << false << false << true;
    QTest::newRow("Contents & Index") << "Help"
                                      << "Contents & Index"
                                      << "mnuHelpContents" << false << false << true;
    QTest::newRow("About") << "Help"
                           << "About..."
                           << "mnuHelpAbout" << false << false << true;
}

void AccessibilityTest::menuEntries()
{
    QFETCH(QString, menu);
    QFETCH(QString, entryName);
    QFETCH(QString, action);
    QVERIFY(start(*m_window, *m_fakes));
    QAccessibleInterface *bar = menuBarInterface();
    QVERIFY2(bar, "no menu bar in the accessibility tree");
    QStringList titles;
    for (int k = 0; k < bar->childCount(); ++k)
        titles << name(bar->child(k));
    QCOMPARE(titles, (QStringList {"File", "Options", "Review", "Help"}));

    QAccessibleInterface *title = childNamed(bar, menu);
    QVERIFY(title);
    QCOMPARE(title->role(), QAccessible::MenuItem);
    QCOMPARE(title->childCount(), 1);
    QAccessibleInterface *popup = title->child(0);
    QCOMPARE(popup->role(), QAccessible::PopupMenu);
    QAccessibleInterface *item = childNamed(popup, entryName);
    QVERIFY2(item, qPrintable(QStringLiteral("no entry named \"%1\" in %2").arg(entryName, menu)));
    QCOMPARE(item->object(), entry(*m_window, qPrintable(action)));
    QCOMPARE(item->role(), QAccessible::MenuItem);

    QFETCH(bool, checkable);
    QFETCH(bool, checked);
    QFETCH(bool, enabled);
    QCOMPARE(bool(item->state().checkable), checkable);
    QCOMPARE(bool(item->state().checked), checked);
    QCOMPARE(bool(item->state().disabled), !enabled);
}

void AccessibilityTest::optionCheckMarksAreAnnounced_data()
{
    QTest::addColumn<QString>("entryName");
    QTest::addColumn<QString>("action");
    QTest::newRow("Timer Ding") << "Timer Ding"
                                << "mnuDing";
    QTest::newRow("Show Tips") << "Show Tips"
                               << "mnuShowTips";
    QTest::newRow("Remove 1's") << "Remove 1's"
                                << "mnuRemoveOnes";
}

void AccessibilityTest::optionCheckMarksAreAnnounced()
{
    QFETCH(QString, entryName);
    QFETCH(QString, action);
    QVERIFY(start(*m_window, *m_fakes));
    QAccessibleInterface *options = childNamed(menuBarInterface(), QStringLiteral("Options"))->child(0);
    QAccessibleInterface *item = childNamed(options, entryName);
    QVERIFY(item && item->actionInterface());
    QAction *option = entry(*m_window, qPrintable(action));
    const bool before = option->isChecked();
    QCOMPARE(bool(item->state().checked), before);

    // Chosen through the screen reader's press action, as a player would.
    item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(option->isChecked(), !before);
    QCOMPARE(bool(item->state().checked), !before);
    item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(bool(item->state().checked), before);
}

void AccessibilityTest::menusOpenFromTheKeyboard_data()
{
    QTest::addColumn<int>("menuKey");
    QTest::addColumn<QString>("menu");
    // 0: the entry has no mnemonic and is reached with the arrow keys.
    QTest::addColumn<int>("entryKey");
    QTest::addColumn<QString>("action");
    QTest::newRow("File > Exit") << int(Qt::Key_F) << "mnuFile" << int(Qt::Key_E) << "mnuExit";
    QTest::newRow("Options > Timer Ding") << int(Qt::Key_O) << "mnuOptions" << int(Qt::Key_T) << "mnuDing";
    QTest::newRow("Options > Show Tips") << int(Qt::Key_O) << "mnuOptions" << int(Qt::Key_S) << "mnuShowTips";
    QTest::newRow("Options > Remove 1's")
        << int(Qt::Key_O) << "mnuOptions" << int(Qt::Key_E) << "mnuRemoveOnes";
    QTest::newRow("Options > Reset") << int(Qt::Key_O) << "mnuOptions" << int(Qt::Key_R) << "mnuReset";
    QTest::newRow("Options > Pick Table")
        << int(Qt::Key_O) << "mnuOptions" << int(Qt::Key_P) << "mnuPickTables";
    QTest::newRow("Review > Clear") << int(Qt::Key_V) << "mnuReview" << 0 << "mnuClearReview";
    QTest::newRow("Help > Contents") << int(Qt::Key_H) << "mnuHelp" << int(Qt::Key_C) << "mnuHelpContents";
    QTest::newRow("Help > About") << int(Qt::Key_H) << "mnuHelp" << int(Qt::Key_A) << "mnuHelpAbout";
}

void AccessibilityTest::menusOpenFromTheKeyboard()
{
    QFETCH(int, menuKey);
    QFETCH(QString, menu);
    QFETCH(int, entryKey);
    QFETCH(QString, action);
    QVERIFY(start(*m_window, *m_fakes));
    QAction *chosen = entry(*m_window, qPrintable(action));
    QSignalSpy triggered(chosen, &QAction::triggered);
    // Pick Table opens a modal dialog; its close button leaves it.
    ModalDriver driver;
    driver.allow(QStringLiteral("frmTables"), [](QWidget *dialog) { dialog->close(); });

    QTest::keyClick(QApplication::focusWidget(), Qt::Key(menuKey), Qt::AltModifier);
    QMenu *popup = entry(*m_window, qPrintable(menu))->menu();
    QTRY_VERIFY(popup->isVisible());
    if (entryKey) {
        QVERIFY2(driver.run([&] { QTest::keyClick(popup, Qt::Key(entryKey)); }),
                 qPrintable(driver.failure()));
    } else {
        for (int i = 0; i < popup->actions().size() && popup->activeAction() != chosen; ++i)
            QTest::keyClick(popup, Qt::Key_Down);
        QCOMPARE(popup->activeAction(), chosen);
        QVERIFY2(driver.run([&] { QTest::keyClick(popup, Qt::Key_Return); }), qPrintable(driver.failure()));
    }
    QCOMPARE(triggered.size(), 1);
    QTRY_VERIFY(!popup->isVisible());
    if (QWidget *about = openWindows("frmAbout").value(0))
        about->close();
}

// ---------------------------------------------------------------------------
// Dialogs

void AccessibilityTest::loginDialog()
{
    QString boxName;
    QString buttonName;
    QString focused;
    const Answer atLogin = [&](QWidget *dialog) {
        QAccessibleInterface *root = QAccessible::queryAccessibleInterface(dialog);
        // The dialog puts the focus in its box when it becomes active.
        const bool active = QTest::qWaitForWindowActive(dialog);
        boxName = name(reached(root, dialog->findChild<QLineEdit *>(QStringLiteral("txtLogin"))));
        buttonName = name(reached(root, dialog->findChild<QPushButton *>(QStringLiteral("cmdLogin"))));
        QAccessibleInterface *focus = root->focusChild();
        focused = active && focus ? focus->object()->objectName() : QStringLiteral("<no focus>");
        typeName(dialog, tiger);
    };
    // Tiger has switched the About box off: the Login dialog is the only
    // window at start.
    m_store->setValue(tigerOptions, QStringLiteral("About"), QStringLiteral("Don't"));
    bool started = false;
    QVERIFY(runStart(*m_window, started, atLogin));
    QVERIFY(started);
    QCOMPARE(boxName, QStringLiteral("What's Your Name?"));
    QCOMPARE(buttonName, QStringLiteral("Login"));
    QCOMPARE(focused, QStringLiteral("txtLogin"));
}

void AccessibilityTest::pickTableDialog()
{
    QVERIFY(start(*m_window, *m_fakes));
    QStringList optionNames;
    QStringList checkedNames;
    QString okName;
    QVERIFY(pickTables(*m_window, [&](QWidget *dialog) {
        QAccessibleInterface *root = QAccessible::queryAccessibleInterface(dialog);
        for (QAccessibleInterface *node : tree(root)) {
            if (node->role() != QAccessible::RadioButton)
                continue;
            optionNames << name(node);
            if (node->state().checked)
                checkedNames << name(node);
        }
        okName = name(reached(root, okButton(dialog)));
        okButton(dialog)->click();
    }));
    QCOMPARE(optionNames,
             (QStringList {"2s", "3s", "4s", "5s", "6s", "7s", "8s", "9s", "10s", "11s", "12s", "Random"}));
    QCOMPARE(checkedNames, QStringList {"Random"});
    QCOMPARE(okName, QStringLiteral("OK"));
}

void AccessibilityTest::aboutBox()
{
    QVERIFY(start(*m_window, *m_fakes));
    entry(*m_window, "mnuHelpAbout")->trigger();
    QPointer<QWidget> about = openWindows("frmAbout").value(0);
    QVERIFY(about);
    QAccessibleInterface *root = QAccessible::queryAccessibleInterface(about);
    QCOMPARE(name(root), QStringLiteral("About Kelvaro"));

    QAccessibleInterface *check = reached(root, about->findChild<QWidget *>(QStringLiteral("chkDontShow")));
    QCOMPARE(name(check), QStringLiteral("Don't show this message on startup"));
    QCOMPARE(check->role(), QAccessible::CheckBox);
    QVERIFY(check->state().checkable);
    QVERIFY(check->state().focusable);
    QVERIFY(!check->state().checked); // a new player sees the box at start
    check->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(check->state().checked);
    QCOMPARE(m_window->strShowAbout, QStringLiteral("Hide"));

    QCOMPARE(name(reached(root, about->findChild<QWidget *>(QStringLiteral("cmdOK")))), QStringLiteral("OK"));
    for (const char *label : {"lblTitle", "lblVersion", "lblDescription"})
        QVERIFY2(!name(reached(root, about->findChild<QWidget *>(QLatin1String(label)))).isEmpty(), label);
    about->close();
}

// The disclaimer is drawn line by line into a picture box; a screen reader
// finds the text only if the box exposes it.
void AccessibilityTest::aboutBoxDisclaimerIsReadable()
{
    QVERIFY(start(*m_window, *m_fakes));
    entry(*m_window, "mnuHelpAbout")->trigger();
    QPointer<QWidget> about = openWindows("frmAbout").value(0);
    QVERIFY(about);
    // The disclaimer is printed when the box becomes the active window.
    QTRY_VERIFY(about->isActiveWindow());
    QString announced;
    for (QAccessibleInterface *node : tree(QAccessible::queryAccessibleInterface(about))) {
        announced += node->text(QAccessible::Name) + QLatin1Char('\n') + node->text(QAccessible::Description)
            + QLatin1Char('\n') + node->text(QAccessible::Value) + QLatin1Char('\n');
        if (QAccessibleTextInterface *text = node->textInterface())
            announced += text->text(0, text->characterCount()) + QLatin1Char('\n');
    }
    about->close();
    for (const QString &line : disclaimerLines) {
        if (!line.trimmed().isEmpty())
            QVERIFY2(announced.contains(line.trimmed()),
                     qPrintable(QStringLiteral("no accessible text holds \"%1\"").arg(line.trimmed())));
    }
}

// ---------------------------------------------------------------------------
// The problem and the time, for a player who cannot see them

void AccessibilityTest::answerBoxIsNamedAfterTheProblem()
{
    QVERIFY(start(*m_window, *m_fakes, {7, 8}));
    QAccessibleInterface *box = reached(windowInterface(), answerBox(*m_window));
    QVERIFY(box);
    QCOMPARE(name(box), QStringLiteral("7 X 8 ="));
    QCOMPARE(box->text(QAccessible::Description), QStringLiteral("Type the answer and press Enter"));
    // The question label itself is unchanged.
    QCOMPARE(labelText(*m_window, "lblQuestion"), QStringLiteral(" 7  X  8 ="));

    m_fakes->random.queueFactors({12, 11});
    answerRight(*m_window);
    QCOMPARE(name(box), QStringLiteral("12 X 11 ="));
}

void AccessibilityTest::problemIsSpoken_data()
{
    QTest::addColumn<std::function<void(frmMain &)>>("act");
    // What the answer box says, in order, after the act.
    QTest::addColumn<QStringList>("spoken");
    // The problem on screen then.
    QTest::addColumn<QString>("expectedName");
    // Whether the ones are on for the next problem.
    QTest::addColumn<bool>("onesAfter");
    using Act = std::function<void(frmMain &)>;
    const QStringList next {"6 X 9 ="};
    QTest::newRow("right answer") << Act(answerRight) << next << "6 X 9 =" << false;
    // Wrongly in a timed test, which shows no Whoops! box; the test's
    // start has been said.
    QTest::newRow("wrong answer in a timed test")
        << Act([](frmMain &window) { answerWrong(window); }) << next << "6 X 9 =" << false;
    QTest::newRow("Try Again") << Act([](frmMain &window) { entry(window, "mnuTry")->trigger(); })
                               << QStringList {"7 X 8 ="} << "7 X 8 =" << false;
    QTest::newRow("Clear") << Act([](frmMain &window) { entry(window, "mnuClearReview")->trigger(); }) << next
                           << "6 X 9 =" << false;
    QTest::newRow("Remove 1's") << Act([](frmMain &window) { entry(window, "mnuRemoveOnes")->trigger(); })
                                << next << "6 X 9 =" << true;
    // The focus comes back to the box with the dialog gone, and the screen
    // reader then says its name, the new problem.
    QTest::newRow("Pick Table") << Act([](frmMain &window) { QVERIFY(pickTable(window, 5)); })
                                << QStringList {} << "5 X 2 =" << false;
    // Reset clears and poses a problem, and puts the focus in the box it
    // already had: one utterance.
    QTest::newRow("Reset") << Act([](frmMain &window) { entry(window, "mnuReset")->trigger(); }) << next
                           << "6 X 9 =" << false;
    // The problem stays; the focus comes back to the box with the message
    // box gone, and the screen reader then says the box's name.
    QTest::newRow("not a number") << Act([](frmMain &window) { answer(window, QStringLiteral("x")); })
                                  << QStringList {} << "7 X 8 =" << false;
    // The focus comes to the box from the Enter button: the screen reader
    // says the box's name, the new problem, by itself.
    QTest::newRow("Enter button pressed") << Act([](frmMain &window) {
        answerBox(window)->setText(QStringLiteral("56"));
        button(window, "cmdEnter")->setFocus();
        QTest::keyClick(button(window, "cmdEnter"), Qt::Key_Space);
    }) << QStringList {} << "6 X 9 =" << false;
}

void AccessibilityTest::problemIsSpoken()
{
    QFETCH(std::function<void(frmMain &)>, act);
    QFETCH(QStringList, spoken);
    QFETCH(QString, expectedName);
    QVERIFY(start(*m_window, *m_fakes, {7, 8}));
    Listener listener(*m_window);
    // The window opens with the focus in the box: the screen reader says
    // its name, and the box says nothing more.
    QCOMPARE(listener.take(), QStringList {});
    m_fakes->random.queueFactors({7, 8});
    if (QByteArray(QTest::currentDataTag()) == "Try Again")
        answerWrong(*m_window);
    else if (QByteArray(QTest::currentDataTag()).contains("timed test"))
        clickStopwatch(*m_window);
    m_fakes->random.draws.clear();
    listener.take();

    // Remove 1's switches the ones on: the same draws give other factors.
    QFETCH(bool, onesAfter);
    m_fakes->random.queueFactors({6, 9}, !onesAfter);
    act(*m_window);
    QCOMPARE(listener.take(), spoken);
    // The problem is said by the box, never as a notice.
    const auto *notice = m_window->findChild<QWidget *>(QStringLiteral("spokenNotice"));
    QVERIFY(notice);
    QVERIFY(notice->accessibleName() != expectedName);
    QCOMPARE(name(reached(windowInterface(), answerBox(*m_window))), expectedName);
}

void AccessibilityTest::timedTestSpeaksItsTime()
{
    QVERIFY(start(*m_window, *m_fakes, {7, 8}));
    Listener listener(*m_window);
    m_fakes->random.queueFactors({6, 9});
    // From the keyboard: Space on the focused stopwatch. The focus moves
    // to the box, whose name is the test's first problem.
    button(*m_window, "cmdTimed")->setFocus();
    QTest::keyClick(button(*m_window, "cmdTimed"), Qt::Key_Space);
    QTRY_VERIFY(!button(*m_window, "cmdTimed")->isEnabled());
    QCOMPARE(QApplication::focusWidget(), answerBox(*m_window));
    QCOMPARE(listener.take(), QStringList {"60 seconds"});
    QCOMPARE(name(reached(windowInterface(), answerBox(*m_window))), QStringLiteral("6 X 9 ="));

    answerRight(*m_window);
    listener.take();
    QStringList heard;
    QStringList captions;
    for (int second = 1; second <= 60; ++second) {
        tick(*m_window);
        captions << m_window->windowTitle();
        for (const QString &text : listener.take())
            heard << QStringLiteral("%1: %2").arg(m_window->windowTitle(), text);
    }
    // Said when the caption shows the time, and the end with the score;
    // the caption counts every second as before.
    QCOMPARE(heard,
             (QStringList {"30: 30 seconds", "10: 10 seconds",
                           "Tiger: Time is up! 1 right, 0 wrong, 100 percent right."}));
    QCOMPARE(captions.first(), QStringLiteral("60"));
    QCOMPARE(captions.at(58), QStringLiteral("2"));
    QCOMPARE(captions.last(), QStringLiteral("Tiger"));
}

void AccessibilityTest::timedTestSpeaksItsCountsInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("said");
    QTest::newRow("en") << "en"
                        << QStringList {"60 seconds", "30 seconds", "10 seconds",
                                        "Time is up! 1 right, 0 wrong, 100 percent right."};
    QTest::newRow("it") << "it"
                        << QStringList {
                               "60 secondi", "30 secondi", "10 secondi",
                               "Tempo scaduto! 1 giusta, 0 sbagliate, 100 per cento di risposte giuste."};
    QTest::newRow("pl") << "pl"
                        << QStringList {"Zostało 60 sekund", "Zostało 30 sekund", "Zostało 10 sekund",
                                        "Koniec czasu! 1 dobra odpowiedź, 0 błędnych odpowiedzi, 100 procent "
                                        "dobrych odpowiedzi."};
    // Ten takes the plural (ثوانٍ), thirty and sixty the singular; one
    // answer is said in words, and none as none.
    QTest::newRow("ar") << "ar"
                        << QStringList {
                               "60 ثانية", "30 ثانية", "10 ثوانٍ",
                               "انتهى الوقت! إجابة صحيحة واحدة، لا إجابات خاطئة، النسبة: 100 بالمئة."};
}

// What a screen reader says of a timed test gives each count the form its
// number takes in the language.
void AccessibilityTest::timedTestSpeaksItsCountsInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, said);
    const auto english = qScopeGuard([] { platform::loadTranslations(QLocale(QLocale::English)); });
    QCOMPARE(platform::loadTranslations(QLocale(language)), language);
    QVERIFY(start(*m_window, *m_fakes, {7, 8}));
    Listener listener(*m_window);
    m_fakes->random.queueFactors({6, 9});
    clickStopwatch(*m_window);
    answer(*m_window, QStringLiteral("54")); // 6 X 9, right
    for (int second = 1; second <= 60; ++second)
        tick(*m_window);
    QCOMPARE(listener.take(), said);
}

// Orca's flat review reads the window line by line as a sighted child sees
// it: the score labels keep their texts and stay in the tree.
void AccessibilityTest::scoreIsReadInReadingOrder()
{
    QVERIFY(start(*m_window, *m_fakes, {7, 8}));
    for (int k = 0; k < 5; ++k)
        answerRight(*m_window);
    answerWrong(*m_window);
    QStringList shown;
    for (QAccessibleInterface *node : tree(windowInterface())) {
        if (node->role() == QAccessible::StaticText && !node->state().invisible)
            shown << node->text(QAccessible::Name).trimmed();
    }
    const QString read = shown.join(QLatin1Char(' '));
    QVERIFY2(read.contains(QStringLiteral("Right Wrong 5 1")), qPrintable(read));
    QVERIFY2(read.contains(QStringLiteral("% Total 83 6")), qPrintable(read));
}

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
