// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/frmMain.h"
#include "platform/translations.h"
#include "test_support.h"
#include "tour.h"

#include <QTest>

using namespace testing;

// Kelvaro under the desktop's own language settings, as the program loads
// them at start. CTest runs this once per setting (LANG, LC_ALL,
// LANGUAGE) and says what to expect:
//   KELVARO_EXPECTED_LANGUAGE       the language of the texts: "de", "en", ...
//   KELVARO_EXPECTED_DECIMAL_POINT  the decimal sign the answer box takes
//                                   besides ".": ",", "٫" or nothing
//   KELVARO_EXPECTED_DATE           a record date of 3 June 2025
//   KELVARO_EXPECTED_DIGITS         the digits 0 to 9 the answer box takes
//                                   besides the Western ones, if any
class SystemLanguageTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void theDesktopsLanguageIsChosen();
    void everyWindowSpeaksIt();
    void theAnswerBoxReadsTheDesktopsNumbers_data();
    void theAnswerBoxReadsTheDesktopsNumbers();
    void theRecordDateIsInTheTextsLanguage();

private:
    QString m_language;
    QString m_decimalPoint;
    QString m_digits;
};

namespace {

// `western` written with `digits` (0 to 9, in order) in place of the
// Western ones.
QString inDigits(const QString &western, const QString &digits)
{
    const QList<uint> ours = digits.toUcs4();
    QString text;
    for (const QChar c : western) {
        if (c.isDigit() && ours.size() == 10) {
            const char32_t digit = ours[c.digitValue()];
            text += QString::fromUcs4(&digit, 1);
        } else {
            text += c;
        }
    }
    return text;
}

} // namespace

void SystemLanguageTest::initTestCase()
{
    m_language = qEnvironmentVariable("KELVARO_EXPECTED_LANGUAGE");
    m_decimalPoint = qEnvironmentVariable("KELVARO_EXPECTED_DECIMAL_POINT");
    m_digits = qEnvironmentVariable("KELVARO_EXPECTED_DIGITS");
    QVERIFY(m_digits.isEmpty() || m_digits.toUcs4().size() == 10);
    QVERIFY2(!m_language.isEmpty(), "run by CTest, which sets KELVARO_EXPECTED_LANGUAGE");
}

void SystemLanguageTest::theDesktopsLanguageIsChosen()
{
    QCOMPARE(platform::loadTranslations(), m_language);
    QCOMPARE(platform::uiLanguage(), m_language);
}

// Window by window, the whole program is in the desktop's language; in
// English, exactly as with no translation at all.
void SystemLanguageTest::everyWindowSpeaksIt()
{
    QCOMPARE(platform::loadTranslations(QLocale(QLocale::C)), QStringLiteral("en"));
    const QMap<QString, QString> english = programTexts();
    QVERIFY(!QTest::currentTestFailed());

    QCOMPARE(platform::loadTranslations(), m_language);
    const QMap<QString, QString> shown = programTexts();
    QVERIFY(!QTest::currentTestFailed());
    const QStringList problems = untranslated(english, shown, m_language);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void SystemLanguageTest::theAnswerBoxReadsTheDesktopsNumbers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("decimalComma");
    QTest::addColumn<bool>("right");
    QTest::newRow("a whole number") << "56" << false << true;
    QTest::newRow("a decimal point") << "56.0" << false << true;
    QTest::newRow("a decimal comma") << "56,0" << true << true;
    QTest::newRow("a comma where a point would be") << "5,60e1" << true << true;
    QTest::newRow("a group separator, or a decimal comma") << "5,600" << true << false;
    // The locale's own way, where it has one: its decimal sign, its digits.
    const QString sign = m_decimalPoint.isEmpty() ? QStringLiteral(".") : m_decimalPoint;
    const QString digits = m_digits.isEmpty() ? QStringLiteral("0123456789") : m_digits;
    QTest::newRow("the locale's decimal sign") << "56" + sign + "0" << false << true;
    QTest::newRow("the locale's digits") << inDigits(QStringLiteral("56"), digits) << false << true;
    QTest::newRow("the locale's digits, wrong") << inDigits(QStringLiteral("65"), digits) << false << false;
    QTest::newRow("the locale's digits and sign")
        << inDigits(QStringLiteral("56"), digits) + sign + inDigits(QStringLiteral("0"), digits) << false
        << true;
}

// A comma reads as the decimal point exactly where the desktop's number
// locale writes decimals with one; elsewhere it is not a number.
void SystemLanguageTest::theAnswerBoxReadsTheDesktopsNumbers()
{
    QFETCH(QString, answer);
    QFETCH(bool, decimalComma);
    QFETCH(bool, right);
    const bool commaHere = m_decimalPoint == QLatin1String(",");
    // The comma of the desktop's number locale, or of the texts' language.
    QCOMPARE(QLocale::system().decimalPoint() == QLatin1String(",")
                 || QLocale(m_language).decimalPoint() == QLatin1String(","),
             commaHere);

    platform::loadTranslations();
    StoreFolder store;
    FakeServices fakes;
    frmMain window(fakes.services());
    QVERIFY(start(window, fakes, {7, 8}));
    testing::answer(window, answer);
    if (decimalComma && !commaHere) {
        // Not a number: asked for one, nothing counted.
        QCOMPARE(fakes.messages.boxes.size(), 1);
        QCOMPARE(labelText(window, "lblRight"), QStringLiteral("0"));
        QCOMPARE(labelText(window, "lblWrong"), QStringLiteral("0"));
    } else {
        QCOMPARE(labelText(window, "lblRight"), right ? QStringLiteral("1") : QStringLiteral("0"));
        QCOMPARE(labelText(window, "lblWrong"), right ? QStringLiteral("0") : QStringLiteral(" 1"));
    }
}

// The date of a timed score is written in the form and with the names of
// the language the texts are in, also when LANGUAGE chose another one than
// the desktop's locale.
void SystemLanguageTest::theRecordDateIsInTheTextsLanguage()
{
    const QString expected = qEnvironmentVariable("KELVARO_EXPECTED_DATE");
    QVERIFY2(!expected.isEmpty(), "run by CTest, which sets KELVARO_EXPECTED_DATE");
    QCOMPARE(platform::loadTranslations(), m_language);
    QCOMPARE(timedScoreDate(QDate(2025, 6, 3)), expected);
}

QTEST_MAIN(SystemLanguageTest)
#include "tst_system_language.moc"
