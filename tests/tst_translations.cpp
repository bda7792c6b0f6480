// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/frmMain.h"
#include "platform/date_source.h"
#include "platform/text_number.h"
#include "platform/translations.h"
#include "test_support.h"
#include "tour.h"
#include "writing.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

using namespace testing;

namespace {

// The languages with a .ts file in the tree.
QStringList tsLanguages()
{
    QStringList languages;
    const QDir folder(QStringLiteral(KELVARO_TS_FOLDER));
    for (const QString &file : folder.entryList({QStringLiteral("kelvaro_*.ts")}, QDir::Files, QDir::Name))
        languages << file.mid(8).chopped(3);
    return languages;
}

struct Message
{
    QString context;
    QString source;
    QString translation;
    QString type;
    // What tells two texts of the same words apart (tr's second argument).
    QString comment;
    // What the code says of the text for its translators (`//:`).
    QString extraComment;
    // A text with a count (%n) has a translation for each plural form.
    bool numerus = false;
    QStringList forms;

    // Every text the translation shows: its one text, or each plural form.
    QStringList texts() const { return numerus ? forms : QStringList {translation}; }
};

// The messages of a .ts file, as Qt Linguist and lupdate write it.
QList<Message> readTsFile(const QString &path, QString *language)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("message"))
            messages.append(message);
        if (!xml.isStartElement())
            continue;
        const QStringView name = xml.name();
        if (name == QLatin1String("TS")) {
            *language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            message = Message();
            message.context = context;
            message.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            message.comment = xml.readElementText();
        } else if (name == QLatin1String("extracomment")) {
            message.extraComment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            // A numerus translation holds its forms, read one by one.
            if (!message.numerus)
                message.translation = xml.readElementText();
        } else if (name == QLatin1String("numerusform")) {
            message.forms << xml.readElementText();
            if (message.translation.isEmpty())
                message.translation = message.forms.last();
        }
    }
    if (xml.hasError())
        qWarning("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return messages;
}

// The texts of the program that say how many of something there are, each
// with the plural forms of the language (%n); the code marks them, and
// any other count, as a count (`//: count ...`, or tr's comment).
const QStringList countTexts = {
    "%n seconds",
    "%n right",
    "%n wrong",
    "%n percent right",
    "%1 of the %n answers",
    "%1 of the %n timed tests",
    "%n timed tests",
    "Facts known: %1 of %n asked",
    "Answers this week: %n",
    "%n of %1 known",
    "%1, the %2s, %n of %3 known",
};

// The plural forms of each language as lupdate and Qt count them: one in
// Turkish, Japanese and Chinese; three in Polish and Ukrainian (one, a few,
// many); six in Arabic (none, one, two, a few, many, a hundred and more);
// two in the others and in English.
int pluralForms(const QString &language)
{
    static const QMap<QString, int> forms
        = {{"ar", 6}, {"pl", 3}, {"uk", 3}, {"tr", 1}, {"ja", 1}, {"zh_CN", 1}};
    return forms.value(language, 2);
}

// The texts of `messages` that say how many of something there are but
// have not every plural form of a language with `forms` of them: those the
// code marks as a count (`//: count ...` or a comment "count ..."), those
// with %n, and those named in `counts`, which must be there too.
QStringList countsWithoutPlurals(const QList<Message> &messages, int forms, const QStringList &counts = {})
{
    QStringList problems;
    QStringList found;
    for (const Message &message : messages) {
        if (message.type == QLatin1String("vanished") || message.type == QLatin1String("obsolete"))
            continue;
        const bool count = message.extraComment.startsWith(QLatin1String("count"))
            || message.comment.startsWith(QLatin1String("count"))
            || message.source.contains(QLatin1String("%n")) || counts.contains(message.source);
        if (!count)
            continue;
        const QString where = QStringLiteral("%1 \"%2\"").arg(message.context, message.source);
        if (!message.numerus) {
            problems << where + QLatin1String(": a count without plural forms");
            continue;
        }
        found << message.source;
        if (message.forms.size() != forms || message.forms.contains(QString())
            || message.type == QLatin1String("unfinished"))
            problems << where
                    + QStringLiteral(": %1 plural forms filled of %2")
                          .arg(message.forms.size() - message.forms.count(QString()))
                          .arg(forms);
    }
    for (const QString &count : counts) {
        if (!found.contains(count))
            problems << QStringLiteral("\"%1\": no such count").arg(count);
    }
    return problems;
}

QStringList placeholders(const QString &text)
{
    static const QRegularExpression placeholder(QStringLiteral("%\\d"));
    QStringList found;
    for (auto it = placeholder.globalMatch(text); it.hasNext();)
        found.append(it.next().captured());
    found.sort();
    return found;
}

// The number of access keys: single ampersands, "&&" being a shown one.
int accessKeys(const QString &text)
{
    int count = 0;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            if (text[i + 1] != QLatin1Char('&'))
                ++count;
            ++i;
        }
    }
    return count;
}

// Whether a text of a .ts file is written the same in `language` as in
// English: words the language shares ("OK"), or nothing but what the code
// fills in and signs ("%1, %2").
bool sameInTheLanguage(const QString &language, const QString &source)
{
    static const QRegularExpression placeholder(QStringLiteral("%\\d"));
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    if (!letter.match(QString(source).remove(placeholder)).hasMatch())
        return true;
    // The signs of the units, and the word of the About box's version line.
    static const QStringList unitSigns = {"de", "es", "fr", "it", "nl", "pl", "pt_BR"};
    if (source == QLatin1String("%1 min %2 s") && unitSigns.contains(language))
        return true;
    const bool saysVersion = language == QLatin1String("de") || language == QLatin1String("fr");
    if (source == QLatin1String("Version %1.%2.%3") && saysVersion)
        return true;
    return sameWords(language, source);
}

// `text` drawn as a paragraph running in `direction`, cut to what is
// drawn: the same picture in both directions where the text reads left to
// right whatever surrounds it.
QImage drawn(const QString &text, Qt::LayoutDirection direction)
{
    QImage image(800, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setLayoutDirection(direction);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), int(Qt::AlignCenter), text);
    painter.end();
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                ink |= QRect(x, y, 1, 1);
        }
    }
    return image.copy(ink);
}

// The store's file as text, without the lines of the two dates.
QStringList storeWithoutDates(const QString &file, QStringList *dates)
{
    QFile store(file);
    if (!store.open(QIODevice::ReadOnly | QIODevice::Text))
        return {QStringLiteral("<cannot read %1>").arg(file)};
    QStringList lines = QString::fromUtf8(store.readAll()).split(QLatin1Char('\n'));
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        if (lines[i].startsWith(QLatin1String("HSDate=")) || lines[i].startsWith(QLatin1String("Date="))) {
            dates->prepend(lines[i]);
            lines.removeAt(i);
        }
    }
    return lines;
}

// The translation file of a language.
QString tsPath(const QString &language)
{
    return QDir(QStringLiteral(KELVARO_TS_FOLDER)).filePath(QStringLiteral("kelvaro_%1.ts").arg(language));
}

} // namespace

// Kelvaro in German, French and Spanish: the translations are complete, the
// language is chosen as the desktop asks, every window speaks it, and
// nothing stored depends on it.
class TranslationsTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    // The translation files
    void translationFilesAreComplete_data();
    void translationFilesAreComplete();
    void translationsAreBuiltIn();
    void desktopEntryAndMetainfo_data();
    void desktopEntryAndMetainfo();
    void everyLanguageHasItsRows();
    void translationsQuoteAsTheLanguageDoes_data();
    void translationsQuoteAsTheLanguageDoes();
    void schoolKanjiAreTheMinistrysList();
    void japaneseTextsUseKanjiOfTheFirstThreeGrades();
    void aCountWithoutPluralFormsIsFound();
    void countsHavePluralForms_data();
    void countsHavePluralForms();
    void countsAreWrittenAsTheLanguageDoes_data();
    void countsAreWrittenAsTheLanguageDoes();

    // Choosing and loading
    void chooseLanguage_data();
    void chooseLanguage();
    void loadTranslations_data();
    void loadTranslations();

    // What the player sees
    void englishIsTheDesignsTexts();
    void everyWindowSpeaksTheLanguage_data();
    void everyWindowSpeaksTheLanguage();
    void questionAndCorrectionKeepTheirForm_data();
    void questionAndCorrectionKeepTheirForm();
    void recordDateIsWrittenAsTheLanguageDoes_data();
    void recordDateIsWrittenAsTheLanguageDoes();
    void theTextsLocale_data();
    void theTextsLocale();
    void arabicMonthsAreTheDesktops_data();
    void arabicMonthsAreTheDesktops();

    // What is stored and read
    void storeIsTheSameInEveryLanguage();
    void aStoredDateStaysAsItWasSaved();
    void numbersOfTheLocale_data();
    void numbersOfTheLocale();
};

void TranslationsTest::cleanup()
{
    // Every test starts in English.
    platform::loadTranslations(QLocale(QLocale::English));
}

void TranslationsTest::translationFilesAreComplete_data()
{
    addLanguageRows("language", tsLanguages());
}

// Every text has its translation, other than the English unless the
// language says it the same, and each translation keeps what the code
// fills in or acts on: placeholders, access keys, a leading blank, line
// breaks, and the name Kelvaro.
void TranslationsTest::translationFilesAreComplete()
{
    QFETCH(QString, language);
    const QString path = tsPath(language);
    QString fileLanguage;
    const QList<Message> messages = readTsFile(path, &fileLanguage);
    QVERIFY2(!messages.isEmpty(), qPrintable(path));
    QCOMPARE(fileLanguage, language);

    QStringList problems;
    int finished = 0;
    for (const Message &message : messages) {
        const QString where = QStringLiteral("%1 \"%2\"").arg(message.context, message.source.left(40));
        if (message.type == QLatin1String("vanished") || message.type == QLatin1String("obsolete"))
            continue;
        const QStringList texts = message.texts();
        if (message.type == QLatin1String("unfinished") || texts.isEmpty() || texts.contains(QString())) {
            problems << where + QLatin1String(": unfinished");
            continue;
        }
        ++finished;
        const QString &source = message.source;
        for (const QString &translation : texts) {
            if (translation == source && !sameInTheLanguage(language, source))
                problems << where + QLatin1String(": still English");
            if (placeholders(translation) != placeholders(source))
                problems << where + QLatin1String(": other placeholders");
            if (accessKeys(translation) != accessKeys(source))
                problems << where + QLatin1String(": other number of access keys");
            if (source.startsWith(QLatin1Char(' ')) != translation.startsWith(QLatin1Char(' ')))
                problems << where + QLatin1String(": the leading blank");
            if (source.contains(QLatin1Char('\n')) != translation.contains(QLatin1Char('\n')))
                problems << where + QLatin1String(": line breaks");
            if (source.contains(QLatin1String("Kelvaro")) && !translation.contains(QLatin1String("Kelvaro")))
                problems << where + QLatin1String(": without the name Kelvaro");
        }
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    QVERIFY(finished > 0);
}

// The translations reach every program that links the core, this test
// included, without any set-up.
void TranslationsTest::translationsAreBuiltIn()
{
    QCOMPARE(platform::translatedLanguages(), tsLanguages());
    for (const char *language : {"de", "es", "fr"})
        QVERIFY2(tsLanguages().contains(QLatin1String(language)), language);
}

void TranslationsTest::desktopEntryAndMetainfo_data()
{
    translationFilesAreComplete_data();
}

// The desktop's menus and the software centres describe Kelvaro in every
// language it speaks, and call it Kelvaro in all of them.
void TranslationsTest::desktopEntryAndMetainfo()
{
    QFETCH(QString, language);
    const QDir folder(QStringLiteral(KELVARO_DESKTOP_FOLDER));
    QFile entryFile(folder.filePath(QStringLiteral("kelvaro.desktop")));
    QVERIFY(entryFile.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList entry = QString::fromUtf8(entryFile.readAll()).split(QLatin1Char('\n'));
    const auto value = [&entry](const QString &key) {
        for (const QString &line : entry) {
            if (line.startsWith(key + QLatin1Char('=')))
                return line.mid(key.size() + 1);
        }
        return QString();
    };
    for (const char *key : {"GenericName", "Comment", "Keywords"}) {
        const QString english = value(QLatin1String(key));
        const QString translated = value(QStringLiteral("%1[%2]").arg(QLatin1String(key), language));
        QVERIFY2(!translated.isEmpty() && translated != english, key);
    }
    QVERIFY(value(QStringLiteral("Name[%1]").arg(language)).isEmpty());

    QFile metainfoFile(folder.filePath(QStringLiteral("kelvaro.metainfo.xml.in")));
    QVERIFY(metainfoFile.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString metainfo = QString::fromUtf8(metainfoFile.readAll());
    const QString lang = QStringLiteral(" xml:lang=\"%1\">").arg(language);
    QCOMPARE(metainfo.count(QStringLiteral("<summary") + lang), 1);
    QCOMPARE(metainfo.count(QStringLiteral("<p") + lang), metainfo.count(QStringLiteral("<p>")));
    QCOMPARE(metainfo.count(QStringLiteral("<li") + lang), metainfo.count(QStringLiteral("<li>")));
    QCOMPARE(metainfo.count(QStringLiteral("<caption") + lang), metainfo.count(QStringLiteral("<caption>")));
    QVERIFY(metainfo.count(QStringLiteral("<keyword") + lang) > 0);
    QVERIFY(!metainfo.contains(QStringLiteral("<name") + lang));
}

// Each language the program speaks, English too, has its row in the
// program's table of faces and in the tests' expectations, and the Debian
// package brings the fonts that draw it.
void TranslationsTest::everyLanguageHasItsRows()
{
    QFile controlFile(QStringLiteral(KELVARO_DEBIAN_CONTROL));
    QVERIFY(controlFile.open(QIODevice::ReadOnly | QIODevice::Text));
    // The binary package's paragraph, from its Depends on; comments out.
    QString control = QString::fromUtf8(controlFile.readAll());
    control = control.mid(control.indexOf(QLatin1String("\nPackage: kelvaro")));
    control.remove(QRegularExpression(QStringLiteral("\n#[^\n]*")));
    static const QRegularExpression field(QStringLiteral("\n(Depends|Recommends):([^\n]*(\n [^\n]*)*)"));
    QStringList brought;
    for (const QRegularExpressionMatch &match : field.globalMatch(control)) {
        for (const QString &item : match.captured(2).split(QLatin1Char(',')))
            brought << item.trimmed().section(QLatin1Char(' '), 0, 0);
    }
    QVERIFY(brought.contains(QLatin1String("qt6-translations-l10n")));

    QStringList rows;
    for (const platform::LanguageFonts &row : platform::languageFonts())
        rows << QLatin1String(row.language);
    for (const QString &language : QStringList {"en"} + tsLanguages()) {
        QVERIFY2(rows.contains(language), qPrintable(language + ": no row of faces"));
        QCOMPARE(expectationOf(language).language, language);
        const platform::LanguageFonts faces = platform::fontsOf(language);
        for (const QString &package : QString::fromLatin1(faces.packages).split(QLatin1Char(' ')))
            QVERIFY2(brought.contains(package),
                     qPrintable(language + ": the package does not bring " + package));
    }
}

void TranslationsTest::translationsQuoteAsTheLanguageDoes_data()
{
    QStringList languages;
    for (const QuotationMarks &marks : quotationMarks())
        languages << marks.language;
    addLanguageRows("language", languages);
}

// Where a translation quotes, it quotes with the language's own marks.
void TranslationsTest::translationsQuoteAsTheLanguageDoes()
{
    QFETCH(QString, language);
    const QString path = tsPath(language);
    QString fileLanguage;
    const QList<Message> messages = readTsFile(path, &fileLanguage);
    QVERIFY2(!messages.isEmpty(), qPrintable(path));
    QStringList problems;
    for (const Message &message : messages) {
        for (const QString &problem : quotationProblems(language, message.texts().join(QLatin1Char('\n'))))
            problems
                << QStringLiteral("%1 \"%2\": %3").arg(message.context, message.source.left(40), problem);
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

// The kanji the Japanese texts are checked against are the ministry's list
// of kanji by school year, grades 1 to 3, whole and in their grades.
void TranslationsTest::schoolKanjiAreTheMinistrysList()
{
    QCOMPARE(schoolKanji(1).toUcs4().size(), 80);
    QCOMPARE(schoolKanji(2).toUcs4().size(), 160);
    QCOMPARE(schoolKanji(3).toUcs4().size(), 200);
    QVERIFY(schoolKanji(4).isEmpty());
    const QList<uint> all = (schoolKanji(1) + schoolKanji(2) + schoolKanji(3)).toUcs4();
    // No kanji twice, and nothing but kanji.
    QCOMPARE(QSet<uint>(all.cbegin(), all.cend()).size(), 440);
    for (const uint c : all)
        QVERIFY2(QChar::script(c) == QChar::Script_Han, qPrintable(QString::number(c, 16)));
    QCOMPARE(kanjiAboveThirdGrade(schoolKanji(1) + schoolKanji(2) + schoolKanji(3)), QString());
    // The list's first and last kanji of each grade.
    QCOMPARE(schoolKanji(1).front(), QChar(u'一'));
    QCOMPARE(schoolKanji(1).back(), QChar(u'六'));
    QCOMPARE(schoolKanji(2).front(), QChar(u'引'));
    QCOMPARE(schoolKanji(2).back(), QChar(u'話'));
    QCOMPARE(schoolKanji(3).front(), QChar(u'悪'));
    QCOMPARE(schoolKanji(3).back(), QChar(u'和'));
    // Kanji of a multiplication lesson, each in its grade.
    QVERIFY(schoolKanji(1).contains(QStringLiteral("九")));
    QVERIFY(schoolKanji(1).contains(QStringLiteral("正")));
    QVERIFY(schoolKanji(2).contains(QStringLiteral("算")));
    QVERIFY(schoolKanji(2).contains(QStringLiteral("答")));
    QVERIFY(schoolKanji(3).contains(QStringLiteral("練")));
    QVERIFY(schoolKanji(3).contains(QStringLiteral("問")));
    QVERIFY(schoolKanji(3).contains(QStringLiteral("表")));
    // Kanji of later grades, and of none: 段 (6th), 最 and 録 (4th),
    // 解 and 率 (5th), 押 (secondary school).
    QCOMPARE(kanjiAboveThirdGrade(QStringLiteral("7の段、最高記録、正解、正答率、ボタンを押す")),
             QStringLiteral("段最録解率押"));
    // A word let through is let through only where it stands whole.
    QCOMPARE(kanjiAboveThirdGrade(QStringLiteral("設定メニュー、設計図"), {QStringLiteral("設定")}),
             QStringLiteral("設"));
    // Kana, Latin letters, digits, signs and the iteration mark are not kanji.
    QCOMPARE(kanjiAboveThirdGrade(QStringLiteral("ひらがな カタカナ Kelvaro 7 × 8 = 56、「」！ 日々")),
             QString());
}

// Every Japanese text is for a child in the 2nd to 4th grade: it uses only
// the kanji of grades 1 to 3, and writes the others in kana, but for the few
// words named with their reasons.
void TranslationsTest::japaneseTextsUseKanjiOfTheFirstThreeGrades()
{
    const QString path = tsPath(QStringLiteral("ja"));
    QString fileLanguage;
    const QList<Message> messages = readTsFile(path, &fileLanguage);
    QVERIFY2(!messages.isEmpty(), qPrintable(path));
    QStringList problems;
    for (const Message &message : messages) {
        const QString above
            = kanjiAboveThirdGrade(message.texts().join(QLatin1Char('\n')), japaneseWordsAboveThirdGrade());
        if (!above.isEmpty())
            problems << QStringLiteral("%1 \"%2\": %3").arg(message.context, message.source.left(40), above);
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

// The check of the counts finds a count that has lost its plural forms, one
// whose forms are not all filled, and a listed count that is missing, and
// reads the forms of one that has them.
void TranslationsTest::aCountWithoutPluralFormsIsFound()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile sample(folder.filePath(QStringLiteral("kelvaro_xx.ts")));
    QVERIFY(sample.open(QIODevice::WriteOnly));
    sample.write(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"xx\">\n"
        "<context>\n    <name>frmMain</name>\n"
        "    <message numerus=\"yes\">\n        <source>%n seconds</source>\n"
        "        <extracomment>count of the seconds left</extracomment>\n"
        "        <translation>\n            <numerusform>%n second</numerusform>\n"
        "            <numerusform>%n seconds</numerusform>\n        </translation>\n    </message>\n"
        "    <message>\n        <source>%1 timed tests</source>\n"
        "        <extracomment>count of the timed tests</extracomment>\n"
        "        <translation>%1 tests</translation>\n    </message>\n"
        "    <message>\n        <source>%1 min %2 s</source>\n        <translation>%1 min</translation>\n"
        "    </message>\n"
        "    <message numerus=\"yes\">\n        <source>%n right</source>\n"
        "        <comment>count of the right answers</comment>\n"
        "        <translation>\n            <numerusform>%n giusta</numerusform>\n"
        "            <numerusform></numerusform>\n        </translation>\n    </message>\n"
        "</context>\n</TS>\n");
    sample.close();
    QString sampleLanguage;
    const QList<Message> sampleMessages = readTsFile(sample.fileName(), &sampleLanguage);
    QCOMPARE(sampleMessages.size(), 4);
    QCOMPARE(sampleMessages[0].forms, (QStringList {"%n second", "%n seconds"}));
    QCOMPARE(sampleMessages[3].comment, QStringLiteral("count of the right answers"));
    QCOMPARE(countsWithoutPlurals(sampleMessages, 2),
             (QStringList {"frmMain \"%1 timed tests\": a count without plural forms",
                           "frmMain \"%n right\": 1 plural forms filled of 2"}));
    // Named as a count: without plural forms, and so not there as one.
    QCOMPARE(countsWithoutPlurals(sampleMessages, 2, {"%1 min %2 s"}).size(), 4);
    // A language with three forms, as Polish has.
    QCOMPARE(countsWithoutPlurals(sampleMessages, 3).size(), 3);
    QCOMPARE(countsWithoutPlurals(sampleMessages, 2, {"%n seconds", "%n percent right"}),
             (QStringList {"frmMain \"%1 timed tests\": a count without plural forms",
                           "frmMain \"%n right\": 1 plural forms filled of 2",
                           "\"%n percent right\": no such count"}));
}

void TranslationsTest::countsHavePluralForms_data()
{
    addLanguageRows("language", tsLanguages());
    // English's plural forms alone, which the texts written for many lack.
    QTest::newRow("English plurals") << QStringLiteral("en");
}

// Every count of the program has the plural forms of each language, all
// of them filled, so that no language says "1 seconds"; English has its
// own where the text is written for many.
void TranslationsTest::countsHavePluralForms()
{
    QFETCH(QString, language);
    const QString path = language == QLatin1String("en")
        ? QDir(QStringLiteral(KELVARO_TS_FOLDER)).filePath(QStringLiteral("kelvaro-plurals_en.ts"))
        : tsPath(language);
    QString fileLanguage;
    const QList<Message> messages = readTsFile(path, &fileLanguage);
    QVERIFY2(!messages.isEmpty(), qPrintable(path));
    QCOMPARE(fileLanguage, language);
    const QStringList problems = countsWithoutPlurals(messages, pluralForms(language), countTexts);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void TranslationsTest::countsAreWrittenAsTheLanguageDoes_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expected");
    const QString chart = QStringLiteral("count of the timed tests in the chart");
    const QString best = QStringLiteral("count of the high score's right answers");
    QTest::newRow("en: 1 second") << "en"
                                  << "frmMain"
                                  << "%n seconds"
                                  << "" << 1 << "1 second";
    QTest::newRow("en: 60 seconds") << "en"
                                    << "frmMain"
                                    << "%n seconds"
                                    << "" << 60 << "60 seconds";
    QTest::newRow("en: 1 timed test") << "en"
                                      << "frmProgress"
                                      << "%n timed tests" << chart << 1 << "1 timed test";
    QTest::newRow("en: 1 of 1 answer") << "en"
                                       << "frmMain"
                                       << "%1 of the %n answers"
                                       << "" << 1 << "%1 of 1 answer";
    QTest::newRow("it: 1 giusta") << "it"
                                  << "frmMain"
                                  << "%n right"
                                  << "" << 1 << "1 giusta";
    QTest::newRow("it: 2 giuste") << "it"
                                  << "frmMain"
                                  << "%n right"
                                  << "" << 2 << "2 giuste";
    QTest::newRow("it: 1 sbagliata") << "it"
                                     << "frmMain"
                                     << "%n wrong"
                                     << "" << 1 << "1 sbagliata";
    QTest::newRow("it: the high score, 1 giusta") << "it"
                                                  << "frmProgress"
                                                  << "%n right" << best << 1 << "1 giusta";
    QTest::newRow("it: 1 prova a tempo") << "it"
                                         << "frmProgress"
                                         << "%n timed tests" << chart << 1 << "1 prova a tempo";
    QTest::newRow("pt_BR: 1 errada") << "pt_BR"
                                     << "frmMain"
                                     << "%n wrong"
                                     << "" << 1 << "1 errada";
    QTest::newRow("nl: 1 tempotoets") << "nl"
                                      << "frmProgress"
                                      << "%n timed tests" << chart << 1 << "1 tempotoets";
    QTest::newRow("fr: 0 juste") << "fr"
                                 << "frmMain"
                                 << "%n right"
                                 << "" << 0 << "0 juste";
    QTest::newRow("de: 1 Sekunde") << "de"
                                   << "frmMain"
                                   << "%n seconds"
                                   << "" << 1 << "1 Sekunde";
    QTest::newRow("pl: 1") << "pl"
                           << "frmMain"
                           << "%n seconds"
                           << "" << 1 << "Została 1 sekunda";
    QTest::newRow("pl: 3") << "pl"
                           << "frmMain"
                           << "%n seconds"
                           << "" << 3 << "Zostały 3 sekundy";
    QTest::newRow("pl: 10") << "pl"
                            << "frmMain"
                            << "%n seconds"
                            << "" << 10 << "Zostało 10 sekund";
    QTest::newRow("pl: 12") << "pl"
                            << "frmMain"
                            << "%n seconds"
                            << "" << 12 << "Zostało 12 sekund";
    QTest::newRow("pl: 22") << "pl"
                            << "frmMain"
                            << "%n seconds"
                            << "" << 22 << "Zostały 22 sekundy";
    QTest::newRow("uk: 1") << "uk"
                           << "frmMain"
                           << "%n wrong"
                           << "" << 1 << "1 помилка";
    QTest::newRow("uk: 3") << "uk"
                           << "frmMain"
                           << "%n wrong"
                           << "" << 3 << "3 помилки";
    QTest::newRow("uk: 11") << "uk"
                            << "frmMain"
                            << "%n wrong"
                            << "" << 11 << "11 помилок";
    QTest::newRow("uk: 21") << "uk"
                            << "frmMain"
                            << "%n wrong"
                            << "" << 21 << "21 помилка";
    // Arabic: one and two in words, the plural noun from 3 to 10, the
    // singular accusative from 11 to 99, the genitive from 100.
    QTest::newRow("ar: 1") << "ar"
                           << "frmProgress"
                           << "%n timed tests" << chart << 1 << "اختبار موقوت واحد";
    QTest::newRow("ar: 2") << "ar"
                           << "frmProgress"
                           << "%n timed tests" << chart << 2 << "اختباران موقوتان";
    QTest::newRow("ar: 3") << "ar"
                           << "frmProgress"
                           << "%n timed tests" << chart << 3 << "3 اختبارات موقوتة";
    QTest::newRow("ar: 11") << "ar"
                            << "frmProgress"
                            << "%n timed tests" << chart << 11 << "11 اختبارًا موقوتًا";
    QTest::newRow("ar: 100") << "ar"
                             << "frmProgress"
                             << "%n timed tests" << chart << 100 << "100 اختبار موقوت";
    QTest::newRow("ar: 103") << "ar"
                             << "frmProgress"
                             << "%n timed tests" << chart << 103 << "103 اختبارات موقوتة";
    QTest::newRow("ar: 1 right") << "ar"
                                 << "frmMain"
                                 << "%n right"
                                 << "" << 1 << "إجابة صحيحة واحدة";
    QTest::newRow("ar: 10 seconds") << "ar"
                                    << "frmMain"
                                    << "%n seconds"
                                    << "" << 10 << "10 ثوانٍ";
    QTest::newRow("ar: 30 seconds") << "ar"
                                    << "frmMain"
                                    << "%n seconds"
                                    << "" << 30 << "30 ثانية";
    const QString factRight = QStringLiteral("count of a fact's right answers");
    const QString factWrong = QStringLiteral("count of a fact's wrong answers");
    const QString asked = QStringLiteral("count of the facts asked");
    QTest::newRow("en: a fact, 1 right") << "en"
                                         << "frmProgress"
                                         << "%n right" << factRight << 1 << "1 right";
    QTest::newRow("it: a fact, 1 sbagliata") << "it"
                                             << "frmProgress"
                                             << "%n wrong" << factWrong << 1 << "1 sbagliata";
    QTest::newRow("ar: a fact, 2 wrong") << "ar"
                                         << "frmProgress"
                                         << "%n wrong" << factWrong << 2 << "إجابتان خاطئتان";
    QTest::newRow("pl: 1 fact asked")
        << "pl"
        << "frmProgress"
        << "Facts known: %1 of %n asked" << asked << 1 << "Umiesz %1 z 1 działania, które już było";
    QTest::newRow("uk: 5 facts asked")
        << "uk"
        << "frmProgress"
        << "Facts known: %1 of %n asked" << asked << 5 << "Знаєш %1 з 5 прикладів, які вже були";
    QTest::newRow("it: 1 of 11 saputa") << "it"
                                        << "ClassPupils"
                                        << "%n of %1 known"
                                        << "" << 1 << "1 su %1 saputa";
    QTest::newRow("fr: 2 justes in a timed test") << "fr"
                                                  << "ClassPupils"
                                                  << "%n right"
                                                  << "" << 2 << "2 justes";
    QTest::newRow("ja: one form") << "ja"
                                  << "frmMain"
                                  << "%n seconds"
                                  << "" << 1 << "のこり 1 秒";
}

// Through the program's own translations, a count is written in the form
// the language gives its number: "1 giusta", never "1 giuste".
void TranslationsTest::countsAreWrittenAsTheLanguageDoes()
{
    QFETCH(QString, language);
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, comment);
    QFETCH(int, count);
    QFETCH(QString, expected);
    QCOMPARE(platform::loadTranslations(QLocale(language)), language);
    const QByteArray disambiguation = comment.toUtf8();
    QCOMPARE(QCoreApplication::translate(qPrintable(context), qPrintable(source),
                                         comment.isEmpty() ? nullptr : disambiguation.constData(), count),
             expected);
}

void TranslationsTest::chooseLanguage_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QStringList>("available");
    QTest::addColumn<QString>("chosen");
    const QStringList ours = {"de", "es", "fr"};
    QTest::newRow("German") << QStringList {"de-DE", "de"} << ours << "de";
    QTest::newRow("Swiss German") << QStringList {"de-CH"} << ours << "de";
    QTest::newRow("French") << QStringList {"fr-FR", "fr"} << ours << "fr";
    QTest::newRow("Mexican Spanish") << QStringList {"es-MX"} << ours << "es";
    QTest::newRow("English") << QStringList {"en-US", "en"} << ours << "en";
    QTest::newRow("C locale") << QStringList {"C"} << ours << "en";
    QTest::newRow("POSIX locale") << QStringList {"POSIX", "de"} << ours << "en";
    QTest::newRow("unknown to Qt, German next") << QStringList {"xx-garbage", "de"} << ours << "de";
    QTest::newRow("nothing") << QStringList {} << ours << "en";
    QTest::newRow("no translation") << QStringList {"da-DK", "da"} << ours << "en";
    QTest::newRow("no translation, German next") << QStringList {"da-DK", "de"} << ours << "de";
    QTest::newRow("English before German") << QStringList {"en-GB", "de"} << ours << "en";
    QTest::newRow("French before German") << QStringList {"fr", "de"} << ours << "fr";
    QTest::newRow("a region's own translation")
        << QStringList {"pt-BR"} << QStringList {"pt", "pt_BR"} << "pt_BR";
    QTest::newRow("the language's translation")
        << QStringList {"pt-PT"} << QStringList {"pt", "pt_BR"} << "pt";
    QTest::newRow("another region's") << QStringList {"pt-PT"} << QStringList {"pt_BR"} << "en";
}

void TranslationsTest::chooseLanguage()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QStringList, available);
    QFETCH(QString, chosen);
    QCOMPARE(platform::chooseLanguage(uiLanguages, available), chosen);
}

void TranslationsTest::loadTranslations_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");
    QTest::newRow("German") << "de_DE"
                            << "de";
    QTest::newRow("French") << "fr_FR"
                            << "fr";
    QTest::newRow("Spanish") << "es_ES"
                             << "es";
    QTest::newRow("English") << "en_US"
                             << "en";
    QTest::newRow("Italian") << "it_IT"
                             << "it";
    QTest::newRow("Arabic") << "ar_EG"
                            << "ar";
    QTest::newRow("Japanese") << "ja_JP"
                              << "ja";
    QTest::newRow("Danish, not translated") << "da_DK"
                                            << "en";
}

// Kelvaro's texts and Qt's own come in the chosen language, or both stay
// English; loading again replaces what was loaded before.
void TranslationsTest::loadTranslations()
{
    QFETCH(QString, locale);
    QFETCH(QString, language);
    for (const char *before : {"de_DE", "fr_FR"}) {
        platform::loadTranslations(QLocale(QLatin1String(before)));
        QCOMPARE(platform::loadTranslations(QLocale(locale)), language);
        QCOMPARE(platform::uiLanguage(), language);
        const bool english = language == QLatin1String("en");
        const QString right = QCoreApplication::translate("frmMain", "Right");
        QCOMPARE(right == QLatin1String("Right"), english);
        // A standard button of Qt's own.
        const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
        QCOMPARE(cancel == QLatin1String("Cancel"), english);
    }
}

// With English loaded, and after another language, every text is exactly
// what it is with no translation loaded at all.
void TranslationsTest::englishIsTheDesignsTexts()
{
    platform::loadTranslations(QLocale(QLocale::C));
    const QMap<QString, QString> design = programTexts();
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY(design.size() > 60);
    QCOMPARE(design.value(QStringLiteral("frmMain/lblRightLabel")), QStringLiteral("Right"));

    for (const char *before : {"en_US", "de_DE"}) {
        platform::loadTranslations(QLocale(QLatin1String(before)));
        QCOMPARE(platform::loadTranslations(QLocale(QStringLiteral("en_GB"))), QStringLiteral("en"));
        const QStringList problems = untranslated(design, programTexts(), QStringLiteral("en"));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }
}

void TranslationsTest::everyWindowSpeaksTheLanguage_data()
{
    translationFilesAreComplete_data();
}

// Window by window, control by control, every text, tooltip, accessible
// name and description, menu entry and message is in the language, except
// where its words are the same as in English.
void TranslationsTest::everyWindowSpeaksTheLanguage()
{
    QFETCH(QString, language);
    const QMap<QString, QString> english = programTexts();
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(platform::loadTranslations(QLocale(language)), language);
    const QMap<QString, QString> shown = programTexts();
    QVERIFY(!QTest::currentTestFailed());
    const QStringList problems = untranslated(english, shown, language);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void TranslationsTest::questionAndCorrectionKeepTheirForm_data()
{
    addLanguageRows("locale", QStringList {"en"} + tsLanguages());
}

// Each language writes its own sign between the factors, in the question
// and in the correction; the question keeps the design's blanks
// (" 7  X  8 =") and the correction its plain numbers. Where the language
// is written right to left, both are isolated as left-to-right text
// (between LRI and PDI), so that they read "7 X 8", never "8 X 7"; and so
// is what a screen reader is given to say.
void TranslationsTest::questionAndCorrectionKeepTheirForm()
{
    QFETCH(QString, locale);
    const QString sign = expectationOf(locale).sign;
    QVERIFY2(!sign.isEmpty(), "no expected sign");
    platform::loadTranslations(QLocale(locale));
    const bool rightToLeft = QLocale(locale).textDirection() == Qt::RightToLeft;
    const QString isolate = QString(QChar(0x2066));
    const QString popIsolate = QString(QChar(0x2069));
    const auto withoutIsolation = [&](QString text) {
        if (rightToLeft && text.startsWith(isolate) && text.endsWith(popIsolate))
            return text.mid(1).chopped(1);
        return QStringLiteral("<not isolated> ") + text;
    };
    StoreFolder store;
    FakeServices fakes;
    frmMain window(fakes.services());
    QVERIFY(start(window, fakes, {7, 8}));
    static const QRegularExpression question(QStringLiteral("^ 7  \\S  8 =$"));
    QString shown = labelText(window, "lblQuestion");
    const QString asShown = shown;
    QVERIFY(!shown.contains(isolate) || rightToLeft);
    if (rightToLeft) {
        shown = withoutIsolation(shown);
        const QString spoken = answerBox(window)->accessibleName();
        QVERIFY2(spoken.startsWith(isolate) && spoken.endsWith(popIsolate), qPrintable(spoken));
    }
    QVERIFY2(question.match(shown).hasMatch(), qPrintable(shown));
    answer(window, QStringLiteral("55"));
    QCOMPARE(fakes.messages.boxes.size(), 1);
    QString correctionShown = fakes.messages.boxes[0].text;
    if (rightToLeft)
        correctionShown = withoutIsolation(correctionShown);
    static const QRegularExpression correction(QStringLiteral("^7 \\S 8 = 56$"));
    QVERIFY2(correction.match(correctionShown).hasMatch(), qPrintable(correctionShown));
    QCOMPARE(shown.mid(4, 1), sign);
    QCOMPARE(correctionShown.mid(2, 1), sign);

    // Among the language's texts, even in a paragraph running right to
    // left, they read left to right: drawn the same as left to right.
    for (const QString &text : {asShown, fakes.messages.boxes[0].text}) {
        const QImage leftToRight = drawn(text, Qt::LeftToRight);
        QVERIFY(!leftToRight.isNull());
        QVERIFY2(drawn(text, QLocale(locale).textDirection()) == leftToRight, qPrintable(text));
    }
    if (rightToLeft) {
        // Which the isolation does: without it the text turns round.
        QVERIFY(drawn(shown, Qt::RightToLeft) != drawn(shown, Qt::LeftToRight));
    }
}

void TranslationsTest::recordDateIsWrittenAsTheLanguageDoes_data()
{
    addLanguageRows("language", QStringList {"en"} + tsLanguages());
}

// A timed score's date is written in the form and with the names of the
// language the texts are in, whatever the desktop's locale; English keeps
// the design's form.
void TranslationsTest::recordDateIsWrittenAsTheLanguageDoes()
{
    QFETCH(QString, language);
    const QString expected = expectationOf(language).date;
    QVERIFY2(!expected.isEmpty(), "no expected date");
    QCOMPARE(platform::loadTranslations(QLocale(language)), language);
    QCOMPARE(timedScoreDate(QDate(2025, 6, 3)), expected);
}

void TranslationsTest::theTextsLocale_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<QString>("locale");
    QTest::newRow("German texts on an English desktop") << "de"
                                                        << "en_US"
                                                        << "de_DE";
    QTest::newRow("English texts on a German desktop") << "en"
                                                       << "de_DE"
                                                       << "en_US";
    QTest::newRow("Brazilian texts") << "pt_BR"
                                     << "pt_PT"
                                     << "pt_BR";
    QTest::newRow("Arabic texts on a German desktop") << "ar"
                                                      << "de_DE"
                                                      << "ar_EG";
    QTest::newRow("Arabic texts on a Syrian desktop") << "ar"
                                                      << "ar_SY"
                                                      << "ar_SY";
    QTest::newRow("Arabic texts on a Saudi desktop") << "ar"
                                                     << "ar_SA"
                                                     << "ar_SA";
    QTest::newRow("Arabic texts on a Moroccan desktop") << "ar"
                                                        << "ar_MA"
                                                        << "ar_MA";
    QTest::newRow("French texts on a Syrian desktop") << "fr"
                                                      << "ar_SY"
                                                      << "fr_FR";
}

// The texts' locale is their language's, whatever the desktop's region,
// but that Arabic texts on an Arabic desktop take the desktop's.
void TranslationsTest::theTextsLocale()
{
    QFETCH(QString, language);
    QFETCH(QString, desktop);
    QFETCH(QString, locale);
    QCOMPARE(platform::textsLocale(language, QLocale(desktop)).name(), locale);
}

void TranslationsTest::arabicMonthsAreTheDesktops_data()
{
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<QString>("date");
    // The Levant's and Iraq's month names, Egypt's elsewhere.
    const QString levant = QStringLiteral("الثلاثاء، 3 حزيران");
    const QString egypt = QStringLiteral("الثلاثاء، 3 يونيو");
    QTest::newRow("ar_SY") << "ar_SY" << levant;
    QTest::newRow("ar_JO") << "ar_JO" << levant;
    QTest::newRow("ar_LB") << "ar_LB" << levant;
    QTest::newRow("ar_IQ") << "ar_IQ" << levant;
    QTest::newRow("ar_PS") << "ar_PS" << levant;
    QTest::newRow("ar_EG") << "ar_EG" << egypt;
    QTest::newRow("ar_SA") << "ar_SA" << egypt;
    // Arabic texts chosen by LANGUAGE on a German desktop: Egypt's names
    // (the CTest run tst_system_language_arabic_on_german shows it with the
    // real environment).
    QTest::newRow("de_DE, Arabic texts") << "de_DE" << egypt;
}

// On an Arabic desktop a timed score's date names the month as the
// desktop's region does, in Western digits.
void TranslationsTest::arabicMonthsAreTheDesktops()
{
    QFETCH(QString, desktop);
    QFETCH(QString, date);
    const QLocale desktopLocale(desktop);
    if (desktopLocale.language() == QLocale::Arabic) {
        QCOMPARE(platform::loadTranslations(desktopLocale), QStringLiteral("ar"));
        QCOMPARE(platform::uiLocale().name(), desktop);
        QCOMPARE(timedScoreDate(QDate(2025, 6, 3)), date);
    } else {
        // What the window writes, with the Arabic translation's form and
        // the locale of Arabic texts on this desktop.
        QCOMPARE(platform::loadTranslations(QLocale(QStringLiteral("ar_EG"))), QStringLiteral("ar"));
        const QString form = QCoreApplication::translate("frmMain", platform::recordDateForm.source,
                                                         platform::recordDateForm.comment);
        QCOMPARE(platform::recordDateText(QDate(2025, 6, 3),
                                          platform::textsLocale(QStringLiteral("ar"), desktopLocale), form),
                 date);
    }
}

// The same moves by an English and a German player leave the same store,
// sections, keys and values, except the two dates, which are written in
// the language of the texts.
void TranslationsTest::storeIsTheSameInEveryLanguage()
{
    QStringList stores[2];
    QStringList dates[2];
    const QString languages[2] = {QStringLiteral("en_US"), QStringLiteral("de_DE")};
    for (int run = 0; run < 2; ++run) {
        platform::loadTranslations(QLocale(languages[run]));
        StoreFolder store;
        FakeServices fakes;
        auto *window = new frmMain(fakes.services());
        QVERIFY(start(*window, fakes, {7, 8}));
        answer(*window, QStringLiteral("56"));
        answer(*window, QStringLiteral("3"));
        for (const char *option : {"mnuDing", "mnuShowTips", "mnuRemoveOnes", "mnuAdaptive"})
            entry(*window, option)->trigger();
        QVERIFY(pickTable(*window, 7));
        clickStopwatch(*window);
        // Past the scripted draws every problem is 1 X 1.
        for (int i = 0; i < 10; ++i)
            answer(*window, QStringLiteral("1"));
        tick(*window, 60);
        entry(*window, "mnuHelpAbout")->trigger();
        QWidget *about = openWindows("frmAbout").value(0);
        QVERIFY(about);
        QTest::mouseClick(about->findChild<QWidget *>(QStringLiteral("chkDontShow")), Qt::LeftButton);
        about->close();
        window->close();
        delete window;
        stores[run] = storeWithoutDates(store.file(), &dates[run]);
    }
    QCOMPARE(stores[1], stores[0]);
    QCOMPARE(dates[0].size(), 2);
    QCOMPARE(dates[1].size(), 2);
    QVERIFY(stores[0].contains(QStringLiteral("About=Hide")));
    QVERIFY(stores[0].contains(QStringLiteral("Dinger=on")));
    QVERIFY(stores[0].contains(QStringLiteral("Adaptive=on")));
    QVERIFY(stores[0].contains(QStringLiteral("HSRight=10")));
    // Stored as the text shown (QSettings quotes a text with a comma).
    QVERIFY2(dates[1].join(QLatin1Char('\n')).contains(QLatin1String("Dienstag, 3. Juni")),
             qPrintable(dates[1].join(QLatin1Char('\n'))));
}

// A date is stored as the text it was shown as, and shown so again in any
// language: it is never read as a date.
void TranslationsTest::aStoredDateStaysAsItWasSaved()
{
    const QString german = QStringLiteral("Dienstag, 3. Juni");
    const QString english = QStringLiteral("Friday, May 02");
    platform::loadTranslations(QLocale(QStringLiteral("fr_FR")));
    StoreFolder store;
    store.setValue(tiger, QStringLiteral("HSDate"), german);
    store.setValue(tiger, QStringLiteral("Date"), english);
    FakeServices fakes;
    auto *window = new frmMain(fakes.services());
    QVERIFY(start(*window, fakes));
    QCOMPARE(labelText(*window, "lblHSDate_0"), german);
    QCOMPARE(labelText(*window, "lblHSDate_1"), english);
    window->close();
    delete window;
    QCOMPARE(store.value(tiger, QStringLiteral("HSDate")), german);
    QCOMPARE(store.value(tiger, QStringLiteral("Date")), english);
}

void TranslationsTest::numbersOfTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<double>("value");
    QTest::newRow("de_DE: a comma") << "de_DE"
                                    << "56,0" << true << 56.0;
    QTest::newRow("de_DE: a fraction") << "de_DE"
                                       << "56,5" << true << 56.5;
    QTest::newRow("de_DE: a point still") << "de_DE"
                                          << "56.0" << true << 56.0;
    QTest::newRow("de_DE: blanks around") << "de_DE"
                                          << " 56,0 " << true << 56.0;
    QTest::newRow("de_DE: an exponent") << "de_DE"
                                        << "5,6e1" << true << 56.0;
    QTest::newRow("de_DE: a comma is no group separator") << "de_DE"
                                                          << "1,000" << true << 1.0;
    QTest::newRow("de_DE: two decimal marks") << "de_DE"
                                              << "1.000,5" << false << 0.0;
    QTest::newRow("de_DE: two commas") << "de_DE"
                                       << "1,0,0" << false << 0.0;
    QTest::newRow("de_DE: a lone comma") << "de_DE"
                                         << "," << false << 0.0;
    QTest::newRow("de_DE: letters") << "de_DE"
                                    << "56,a" << false << 0.0;
    QTest::newRow("fr_FR: a comma") << "fr_FR"
                                    << "56,0" << true << 56.0;
    QTest::newRow("es_ES: a comma") << "es_ES"
                                    << "56,0" << true << 56.0;
    QTest::newRow("it_IT: a comma") << "it_IT"
                                    << "56,0" << true << 56.0;
    QTest::newRow("pt_BR: a comma") << "pt_BR"
                                    << "56,5" << true << 56.5;
    QTest::newRow("nl_NL: a comma") << "nl_NL"
                                    << "56,5" << true << 56.5;
    QTest::newRow("pl_PL: a comma") << "pl_PL"
                                    << "56,5" << true << 56.5;
    QTest::newRow("tr_TR: a comma") << "tr_TR"
                                    << "56,5" << true << 56.5;
    QTest::newRow("uk_UA: a comma") << "uk_UA"
                                    << "56,5" << true << 56.5;
    QTest::newRow("uk_UA: an exponent with a Latin e") << "uk_UA"
                                                       << "5,6e1" << true << 56.0;
    QTest::newRow("uk_UA: letters with an e") << "uk_UA"
                                              << "5,6ea" << false << 0.0;
    QTest::newRow("zh_CN: a comma") << "zh_CN"
                                    << "56,5" << false << 0.0;
    QTest::newRow("ja_JP: a comma") << "ja_JP"
                                    << "56,5" << false << 0.0;
    QTest::newRow("en_US: a point") << "en_US"
                                    << "56.0" << true << 56.0;
    QTest::newRow("en_US: a comma") << "en_US"
                                    << "56,0" << false << 0.0;
    QTest::newRow("en_US: a group separator") << "en_US"
                                              << "1,000" << false << 0.0;
    QTest::newRow("C: a comma") << "C"
                                << "56,0" << false << 0.0;
    QTest::newRow("C: a point") << "C"
                                << "56.0" << true << 56.0;
    // Arabic-Indic digits and the Arabic decimal separator; Persian's own
    // digits.
    QTest::newRow("ar_EG: its digits") << "ar_EG" << QString::fromUtf8("٥٦") << true << 56.0;
    // The locale of the Arabic texts, whatever the desktop's region.
    QTest::newRow("ar: its digits and decimal sign") << "ar" << QString::fromUtf8("٥٦٫٥") << true << 56.5;
    QTest::newRow("ar_EG: its decimal sign") << "ar_EG" << QString::fromUtf8("٥٦٫٥") << true << 56.5;
    QTest::newRow("ar_EG: Western digits and the point") << "ar_EG"
                                                         << "56.5" << true << 56.5;
    QTest::newRow("ar_EG: a comma") << "ar_EG"
                                    << "56,5" << false << 0.0;
    QTest::newRow("ar_EG: letters among its digits") << "ar_EG" << QString::fromUtf8("٥a٦") << false << 0.0;
    QTest::newRow("fa_IR: its digits") << "fa_IR" << QString::fromUtf8("۵۶") << true << 56.0;
    QTest::newRow("en_US: Arabic-Indic digits") << "en_US" << QString::fromUtf8("٥٦") << false << 0.0;
    QTest::newRow("de_DE: full-width digits") << "de_DE" << QString::fromUtf8("５６") << false << 0.0;
}

// Besides Western digits and the point, a number as the number locale
// writes it: with its decimal comma, or in its own digits with its own
// decimal sign. A comma is refused where the locale writes no decimal
// comma, as it always was.
void TranslationsTest::numbersOfTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(bool, isNumber);
    QFETCH(double, value);
    const std::optional<double> number = platform::readNumber(text, {QLocale(locale)});
    QCOMPARE(number.has_value(), isNumber);
    if (isNumber)
        QCOMPARE(*number, value);
}

QTEST_MAIN(TranslationsTest)
#include "tst_translations.moc"
