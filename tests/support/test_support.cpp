#include "test_support.h"

#include "main_window/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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
    const QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Kelvaro"),
                             QStringLiteral("Kelvaro"));
    return settings.value(section + QLatin1Char('/') + key).toString();
}

void StoreFolder::setValue(const QString &section, const QString &key, const QString &value) const
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Kelvaro"),
                       QStringLiteral("Kelvaro"));
    settings.setValue(section + QLatin1Char('/') + key, value);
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
            auto *box = modal->findChild<QLineEdit *>(QStringLiteral("txtLogin"));
            QTest::keyClicks(box, name);
            QTest::keyClick(box, Qt::Key_Return);
        } else if (modal->objectName() == QLatin1String("frmAbout")) {
            modal->findChild<QPushButton *>(QStringLiteral("cmdOK"))->click();
        }
    });
    driver.start();
    const bool started = window.load();
    driver.stop();
    return started;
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

QString labelText(const frmMain &window, const char *name)
{
    const auto *label = window.findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<no label %1>").arg(QLatin1String(name));
}

QAction *entry(const frmMain &window, const char *name)
{
    return window.findChild<QAction *>(QLatin1String(name));
}

} // namespace testing
