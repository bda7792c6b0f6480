#include "test_support.h"

#include "main_window/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>
#include <QTimer>

namespace testing {

void ScriptedRandom::queueFactors(std::initializer_list<int> factors, bool removeOnes)
{
    // The middle of the stretch of draws that gives each factor.
    for (const int factor : factors)
        draws.append(removeOnes ? (float(factor) - 2 + 0.5f) / 11 : (float(factor) - 1 + 0.5f) / 12);
}

StoreFolder::StoreFolder()
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.path());
}

StoreFolder::~StoreFolder() = default;

QString StoreFolder::file() const
{
    return m_dir.filePath(QStringLiteral("Kelvaro/Kelvaro.conf"));
}

QString StoreFolder::value(const QString &section, const QString &key) const
{
    return openStore().value(section + QLatin1Char('/') + key).toString();
}

void StoreFolder::setValue(const QString &section, const QString &key, const QString &value) const
{
    openStore().setValue(section + QLatin1Char('/') + key, value);
}

void StoreFolder::setValues(const QString &section, const QStringList &keys, const QStringList &values) const
{
    QSettings settings = openStore();
    for (qsizetype i = 0; i < keys.size() && i < values.size(); ++i)
        settings.setValue(section + QLatin1Char('/') + keys[i], values[i]);
}

QSettings openStore()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Kelvaro"),
                     QStringLiteral("Kelvaro"));
}

void MainWindowTest::init()
{
    m_store = new StoreFolder;
    m_fakes = new FakeServices;
    m_window = new frmMain(m_fakes->services());
}

void MainWindowTest::cleanup()
{
    delete m_window;
    m_window = nullptr;
    delete m_fakes;
    delete m_store;
}

bool startPlayer(frmMain &window, const QString &name)
{
    bool named = false;
    QTimer driver;
    driver.setInterval(0);
    QObject::connect(&driver, &QTimer::timeout, &window, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (modal->objectName() == QLatin1String("frmLogin") && !named) {
            named = true;
            typeName(modal, name);
        } else if (modal->objectName() == QLatin1String("frmAbout")) {
            okButton(modal)->click();
        }
    });
    driver.start();
    const bool started = window.load();
    driver.stop();
    return started;
}

void start(frmMain &window, FakeServices &fakes, std::initializer_list<int> firstFactors, const QString &name)
{
    fakes.random.queueFactors(firstFactors);
    QVERIFY(startPlayer(window, name));
    window.show();
    QVERIFY(becameActive(&window));
}

void typeName(QWidget *login, const QString &name)
{
    auto *box = login->findChild<QLineEdit *>(QStringLiteral("txtLogin"));
    // keyClicks() types Latin-1 only; other letters come as the text of a
    // key, as from a keyboard in another layout.
    for (const QChar letter : name) {
        if (letter.unicode() < 256)
            QTest::keyClicks(box, QString(letter));
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(letter), Qt::NoModifier);
    }
    QTest::keyClick(box, Qt::Key_Return);
}

void pickTable(frmMain &window, int table)
{
    bool picked = false;
    whenModal(&window, [table, &picked](QWidget *dialog) {
        const QPointer<QWidget> guard = dialog;
        QRadioButton *option = tableOption(dialog, table - 2);
        QPushButton *ok = okButton(dialog);
        if (option && ok) {
            QTest::mouseClick(option, Qt::LeftButton);
            QTest::mouseClick(ok, Qt::LeftButton);
            picked = true;
        }
        putAway(guard);
    });
    entry(window, "mnuPickTables")->trigger();
    QVERIFY(picked);
    // A window manager gives the main window back the focus when the
    // dialog goes; the offscreen platform leaves it with the hidden dialog.
    window.activateWindow();
    QVERIFY(becameActive(&window));
}

bool becameActive(QWidget *window)
{
    return QTest::qWaitFor([window] { return window->isActiveWindow(); });
}

void putAway(const QPointer<QWidget> &dialog)
{
    if (dialog && dialog->isVisible())
        qobject_cast<QDialog *>(dialog.data())->done(QDialog::Rejected);
}

QList<QWidget *> openWindows(const char *objectName)
{
    QList<QWidget *> windows;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String(objectName) && window->isVisible())
            windows.append(window);
    }
    return windows;
}

void whenModal(QObject *context, std::function<void(QWidget *)> act)
{
    auto *poll = new QTimer(context);
    poll->setInterval(0);
    QObject::connect(poll, &QTimer::timeout, context, [poll, act] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            poll->stop();
            poll->deleteLater();
            act(modal);
        }
    });
    poll->start();
}

QLineEdit *answerBox(const frmMain &window)
{
    return window.findChild<QLineEdit *>(QStringLiteral("txtAnswer"));
}

void answer(frmMain &window, const QString &text)
{
    QLineEdit *box = answerBox(window);
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

QPair<int, int> problem(const frmMain &window)
{
    static const QRegularExpression pattern(QStringLiteral("^ (\\d+)  X  (\\d+) =$"));
    const QRegularExpressionMatch match = pattern.match(labelText(window, "lblQuestion"));
    if (!match.hasMatch())
        return {-1, -1};
    return {match.captured(1).toInt(), match.captured(2).toInt()};
}

void answerRight(frmMain &window)
{
    const auto [first, second] = problem(window);
    answer(window, QString::number(first * second));
}

void answerWrong(frmMain &window)
{
    const auto [first, second] = problem(window);
    answer(window, QString::number(first * second + 1));
}

void clickStopwatch(frmMain &window)
{
    QTest::mouseClick(button(window, "cmdTimed"), Qt::LeftButton);
}

void tick(frmMain &window, int count)
{
    for (int i = 0; i < count; ++i)
        window.tmrTimedTestTimer();
}

QStringList shownRecord(const frmMain &window, int element)
{
    QStringList shown;
    for (const char *base : {"lblHSRight", "lblHSWrong", "lblHSPercent", "lblHSTotal", "lblHSDate"})
        shown << labelText(window, QByteArray(base).append('_').append(QByteArray::number(element)));
    return shown;
}

QString labelText(const frmMain &window, const char *name)
{
    const QLabel *found = label(window, name);
    return found ? found->text() : QStringLiteral("<no label %1>").arg(QLatin1String(name));
}

QLabel *label(const frmMain &window, const char *name)
{
    return window.findChild<QLabel *>(QLatin1String(name));
}

QAction *entry(const frmMain &window, const char *name)
{
    return window.findChild<QAction *>(QLatin1String(name));
}

QPushButton *button(const frmMain &window, const char *name)
{
    return window.findChild<QPushButton *>(QLatin1String(name));
}

QWidget *scoreFrame(const frmMain &window, int element)
{
    return window.findChild<QWidget *>(QStringLiteral("fraScores_%1").arg(element));
}

QPushButton *okButton(QWidget *dialog)
{
    return dialog->findChild<QPushButton *>(QStringLiteral("cmdOK"));
}

QRadioButton *tableOption(QWidget *dialog, int element)
{
    return dialog->findChild<QRadioButton *>(QStringLiteral("optTables_%1").arg(element));
}

} // namespace testing
