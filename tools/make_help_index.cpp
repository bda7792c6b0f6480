// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the help's index page: each keyword of each page's
// <meta name="keywords" content="one, two"> becomes an entry that leads to
// that page, in the order of the language's alphabet (QCollator) under a
// heading of its first letter; numbers come first, together.
//
//   make_help_index --language de --output index.html [--title ... --intro ...
//                   --contents ... --numbers ...] FOLDER PAGE...
//
// The title, first line, link to the contents and heading of the numbers
// are English unless given. Marks before a keyword (Spanish "¡" and "¿")
// count neither for its place nor for its heading. A letter with an accent
// goes under the plain letter's heading where the language sorts it with
// that letter (German "Ü" under U), and under its own where the language
// has it as a letter of its own (Polish "Ł" after L).
#include <QCollator>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

struct Entry
{
    QString keyword;
    QString key; // the keyword as it is sorted and filed
    QString page;
    QString title;
};

[[noreturn]] void fail(const QString &message)
{
    std::fprintf(stderr, "make_help_index: %s\n", qPrintable(message));
    std::exit(1);
}

// The keyword from its first letter or digit on.
QString sortKey(const QString &keyword)
{
    qsizetype start = 0;
    while (start < keyword.size() && !keyword.at(start).isLetterOrNumber())
        ++start;
    return keyword.mid(start);
}

// Whether the collator sorts the letters a and b as one letter that differs
// only by accents or case: then a difference after them decides first.
bool sameLetter(const QCollator &collator, const QString &a, const QString &b)
{
    const QString before = QStringLiteral("a");
    const QString after = QStringLiteral("b");
    return collator.compare(a + after, b + before) > 0 && collator.compare(a + before, b + after) < 0;
}

// The heading an entry is filed under: its first character, whole (not a
// part of its encoding), in capitals; the plain letter where the language
// counts the accented one as that letter; `numbers` for a digit.
QString heading(const QCollator &collator, const QString &key, const QString &numbers)
{
    if (key.isEmpty())
        return numbers;
    const char32_t first = key.toUcs4().constFirst();
    if (QChar::category(first) == QChar::Number_DecimalDigit)
        return numbers;
    const QString letter = QString::fromUcs4(&first, 1);
    const QString decomposed = letter.normalized(QString::NormalizationForm_D);
    const char32_t base = decomposed.toUcs4().constFirst();
    const QString plain = QString::fromUcs4(&base, 1);
    if (plain != letter && sameLetter(collator, letter, plain))
        return plain.toUpper();
    return letter.toUpper();
}

QList<Entry> readEntries(const QDir &folder, const QStringList &pages)
{
    static const QRegularExpression titleTag(QStringLiteral("<title>([^<]*)</title>"));
    static const QRegularExpression keywordsTag(
        QStringLiteral("<meta name=\"keywords\" content=\"([^\"]*)\">"));
    QList<Entry> entries;
    for (const QString &page : pages) {
        QFile file(folder.filePath(page));
        if (!file.open(QIODevice::ReadOnly))
            fail(QStringLiteral("cannot read %1").arg(file.fileName()));
        const QString html = QString::fromUtf8(file.readAll());
        const QRegularExpressionMatch title = titleTag.match(html);
        if (!title.hasMatch())
            fail(page + QLatin1String(" has no title"));
        // The contents page lists the pages itself.
        const QRegularExpressionMatch keywords = keywordsTag.match(html);
        if (!keywords.hasMatch())
            continue;
        for (const QString &word : keywords.captured(1).split(QLatin1Char(','))) {
            const QString keyword = word.trimmed();
            if (keyword.isEmpty())
                fail(page + QLatin1String(" has an empty keyword"));
            entries.append({keyword, sortKey(keyword), page, title.captured(1)});
        }
    }
    return entries;
}

QString indexPage(const QList<Entry> &entries, const QCollator &collator, const QCommandLineParser &words)
{
    const QString title = words.value(QStringLiteral("title"));
    QString text;
    QTextStream out(&text);
    out << "<html>\n<head>\n<title>" << title << "</title>\n</head>\n<body>\n"
        << "<p><a href=\"contents.html\">" << words.value(QStringLiteral("contents")) << "</a></p>\n"
        << "<h1>" << title << "</h1>\n<p>" << words.value(QStringLiteral("intro")) << "</p>\n";
    QString letter;
    for (const Entry &entry : entries) {
        const QString initial = heading(collator, entry.key, words.value(QStringLiteral("numbers")));
        if (initial != letter) {
            if (!letter.isEmpty())
                out << "</ul>\n";
            letter = initial;
            out << "<h2>" << letter << "</h2>\n<ul>\n";
        }
        out << "<li><a href=\"" << entry.page << "\">" << entry.keyword << "</a> &#8211; " << entry.title
            << "</li>\n";
    }
    if (!letter.isEmpty())
        out << "</ul>\n";
    out << "</body>\n</html>\n";
    out.flush();
    return text;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOptions({
        {QStringLiteral("language"), QStringLiteral("The language whose alphabet orders the index."),
         QStringLiteral("language"), QStringLiteral("en")},
        {QStringLiteral("output"), QStringLiteral("The index page to write."), QStringLiteral("file")},
        {QStringLiteral("title"), QStringLiteral("The page's title."), QStringLiteral("text"),
         QStringLiteral("Index")},
        {QStringLiteral("intro"), QStringLiteral("Its first line."), QStringLiteral("text"),
         QStringLiteral("Look for a word, then click it to read about it.")},
        {QStringLiteral("contents"), QStringLiteral("The link to the contents."), QStringLiteral("text"),
         QStringLiteral("Contents")},
        {QStringLiteral("numbers"), QStringLiteral("The heading of the numbers."), QStringLiteral("text"),
         QStringLiteral("Numbers")},
    });
    parser.addPositionalArgument(QStringLiteral("folder"), QStringLiteral("The folder of the pages."));
    parser.addPositionalArgument(QStringLiteral("pages"), QStringLiteral("The pages, by file name."));
    parser.process(app);
    QStringList pages = parser.positionalArguments();
    if (pages.size() < 2 || !parser.isSet(QStringLiteral("output")))
        parser.showHelp(1);
    const QDir folder(pages.takeFirst());

    const QCollator collator {QLocale(parser.value(QStringLiteral("language")))};
    QList<Entry> entries = readEntries(folder, pages);
    // By the keyword as the language sorts it; the same keyword by its
    // marks, then by page.
    std::stable_sort(entries.begin(), entries.end(), [&collator](const Entry &a, const Entry &b) {
        if (const int order = collator.compare(a.key, b.key))
            return order < 0;
        if (const int order = collator.compare(a.keyword, b.keyword))
            return order < 0;
        return a.page < b.page;
    });
    const QByteArray page = indexPage(entries, collator, parser).toUtf8();

    // Rewritten only when it changes, so that nothing is rebuilt for nothing.
    QFile old(parser.value(QStringLiteral("output")));
    if (old.open(QIODevice::ReadOnly) && old.readAll() == page)
        return 0;
    old.close();
    QDir().mkpath(QFileInfo(old.fileName()).absolutePath());
    QSaveFile file(old.fileName());
    if (!file.open(QIODevice::WriteOnly) || file.write(page) != page.size() || !file.commit())
        fail(QStringLiteral("cannot write %1").arg(file.fileName()));
    return 0;
}
