// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/frmAbout.h"
#include "dialogs/frmLogin.h"
#include "dialogs/frmTables.h"
#include "help/context_help.h"
#include "help/help_window.h"
#include "help/topics.h"
#include "main_window/frmMain.h"
#include "platform/translations.h"
#include "test_support.h"
#include "tour.h"
#include "ui/place_beside.h"
#include "writing.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QLocale>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRawFont>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QWindow>

#include <algorithm>

using namespace testing;

namespace {

// The help pages as the program carries them.
QStringList helpPages()
{
    // The listing does not go into subfolders, so it gives the English pages and not those of the
    // language folders. Sorting by name lets two such lists be compared as they are.
    return QDir(QStringLiteral(":/help")).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
}

// Gives an empty string when the page cannot be opened, so callers that need a page check for
// that. Folder and page are simply joined: the folder must end with a slash, and an empty folder
// lets the caller pass a full path as the page.
QString helpText(const QString &page, const QString &folder = QStringLiteral(":/help/"))
{
    QFile file(folder + page);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The links of a page's HTML, in order: target and text.
QList<QPair<QString, QString>> links(const QString &html)
{
    // Sees a link only when href is the sole attribute and the text holds no markup of its own.
    // The text is taken as it stands in the HTML, with entities left unexpanded.
    static const QRegularExpression link(QStringLiteral("<a href=\"([^\"]*)\">([^<]*)</a>"));
    QList<QPair<QString, QString>> found;
    for (const QRegularExpressionMatch &match : link.globalMatch(html))
        found.append({match.captured(1), match.captured(2)});
    return found;
}

// What a page says, as the help window shows it: its title and its text,
// without the markup.
QString shownText(const QString &html)
{
    QTextDocument document;
    document.setHtml(html);
    return document.metaInformation(QTextDocument::DocumentTitle) + QLatin1Char('\n')
        + document.toPlainText();
}

QTextBrowser *pageOf(const QWidget *help)
{
    // Found by object name, wherever it sits in the window. A window without such a child gives
    // null, which the callers here do not expect.
    return help->findChild<QTextBrowser *>(QStringLiteral("helpPage"));
}

QString shownPage(const QWidget *help)
{
    // The last part of the address only: login.html in the English folder and in a language's
    // folder look the same here. Tests that care about the language compare the whole source
    // instead.
    return pageOf(help)->source().fileName();
}

QAbstractButton *helpButton(const QWidget *help, const char *name)
{
    return help->findChild<QAbstractButton *>(QLatin1String(name));
}

// A click as the platform delivers it: through the window, so that a
// window that a modal dialog blocks does not get it.
void clickThroughWindow(QWidget *widget, QPoint position = QPoint(-1, -1))
{
    // The window must have been shown before, as a widget has no window handle until its native
    // window exists.
    QWidget *window = widget->window();
    // The default position stands for the middle of the widget. A given position is in the
    // widget's own coordinates and is mapped to the window's below, since that is what a click on
    // the window handle takes.
    if (position == QPoint(-1, -1))
        position = widget->rect().center();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, widget->mapTo(window, position));
}

void pressThroughWindow(QWidget *widget, Qt::Key key)
{
    // The key goes to the window, and Qt passes it on to the widget that has the focus there. The
    // caller therefore needs the right focus, not just the right widget.
    QTest::keyClick(widget->window()->windowHandle(), key);
}

// Clicks the link with this text on the page on show; false when the page
// has no such link.
bool clickLink(QWidget *help, const QString &text)
{
    QTextBrowser *page = pageOf(help);
    // Goes through the text as laid out rather than the HTML, block by block and fragment by
    // fragment. A fragment is a run of one format, so a link with a bold word inside would come as
    // several fragments and match none of them.
    for (QTextBlock block = page->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // The whole text has to match, with its case. Of several links with the same text the
            // first one is clicked.
            if (!fragment.charFormat().isAnchor() || fragment.text() != text)
                continue;
            QTextCursor cursor(page->document());
            // Aims at the middle of the link, so that the click does not land on its edge. For
            // "Try Again", nine characters starting at position 100, the cursor goes to 104.
            cursor.setPosition(fragment.position() + fragment.length() / 2);
            page->setTextCursor(cursor);
            // The scrolling has to come before the cursor's rectangle is read, because that
            // rectangle is in viewport coordinates and changes with the scroll position. It
            // follows the browser's own cursor, hence the cursor is set first.
            page->ensureCursorVisible();
            clickThroughWindow(page->viewport(), page->cursorRect(cursor).center());
            // Says that the link was clicked, not that it led anywhere; callers check the page on
            // show afterwards.
            return true;
        }
    }
    return false;
}

// Whether the platform counts a window as blocked by a modal dialog, as
// the window was last told.
class BlockWatch final : public QObject
{
public:
    // Starts out as not blocked and learns only from events that arrive later. It must be made
    // before the dialog opens, or a block already in force goes unnoticed.
    explicit BlockWatch(QWidget *window) { window->installEventFilter(this); }
    bool blocked = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::WindowBlocked)
            blocked = true;
        else if (event->type() == QEvent::WindowUnblocked)
            blocked = false;
        // Lets the event through, so that watching does not change how the window behaves.
        return false;
    }
};

// The main window with fake services, except for the real help viewer.
struct ProgramWithHelp
{
    // The order of the members matters: the main window is declared last, so it is built after the
    // fakes and the viewer it is given, and destroyed before them.
    StoreFolder store;
    FakeServices fakes;
    help::HelpWindowViewer viewer;
    frmMain window {platform::Services {fakes.random, fakes.dates, fakes.messages, fakes.sound, viewer}};
};

} // namespace

class HelpTest : public QObject
{
    Q_OBJECT

private slots:
    void everyTopicHasAPageOfItsOwn();
    void everyTopicCarriedIsATopic();
    void topicsLeadToTheirPages_data();
    void topicsLeadToTheirPages();
    void commonDialogShowsTheContents_data();
    void commonDialogShowsTheContents();
    void everyPageIsReachableAndEveryLinkLeadsToAPage();
    void everyLanguageHasTheWholeHelp_data();
    void everyLanguageHasTheWholeHelp();
    void helpSpeaksThePlayersLanguage_data();
    void helpSpeaksThePlayersLanguage();
    void indexCoversEveryPage();
    void everyPageHasItsGlyphs_data();
    void everyPageHasItsGlyphs();
    void pagesQuoteAsTheLanguageDoes_data();
    void pagesQuoteAsTheLanguageDoes();
    void rightToLeftPagesIsolateTheirFacts_data();
    void rightToLeftPagesIsolateTheirFacts();
    void japanesePagesUseKanjiOfTheFirstThreeGrades();
    void japaneseKeywordsHaveTheirReadings();
    void indexSortsAsTheLanguageDoes_data();
    void indexSortsAsTheLanguageDoes();
    void indexLeadsToWhatPlayersLookFor_data();
    void indexLeadsToWhatPlayersLookFor();
    void backForwardContentsAndClose();
    void reachesAScreenReaderAsAWindow();
    void f1InTheHelpWindowShowsTheContents();
    void placedBesideItsCaller_data();
    void placedBesideItsCaller();
    void contentsFromTheMenuOpenBesideTheMainWindow();
    void usableBesideModalDialogs_data();
    void usableBesideModalDialogs();
};

// Two topics may share a page, as 1 and 3 share main-window.html. What counts is that no listed
// topic falls back to the contents and that its page file exists in each folder checked.
void HelpTest::everyTopicHasAPageOfItsOwn()
{
    const QString contents = QStringLiteral("contents.html");
    QSet<int> numbers;
    for (const help::Topic topic : help::topics) {
        const int number = int(topic);
        // Two topics with the same number would lead to the same page and could not be told apart
        // by F1.
        QVERIFY2(!numbers.contains(number), qPrintable(QString::number(number)));
        numbers << number;
        const QString page = help::pageForTopic(number);
        // The contents is what a number without a page gets.
        QVERIFY2(page != contents, qPrintable(QStringLiteral("topic %1 has no page").arg(number)));
        for (const QString &folder : {QStringLiteral(":/help/"), QStringLiteral(":/help/de/"),
                                      QStringLiteral(":/help/fr/"), QStringLiteral(":/help/es/")})
            QVERIFY2(QFile::exists(folder + page), qPrintable(folder + page));
    }
    // The numbers F1 hands to the help viewer, as the help file numbers them.
    QCOMPARE(numbers, (QSet<int> {1, 2, 3, 5, 210, 220, 230, 240, 250}));
}

void HelpTest::everyTopicCarriedIsATopic()
{
    // Every window, control and menu entry with a topic carries one from
    // the list, so F1 never asks for a number that has no page.
    StoreFolder store;
    FakeServices fakes;
    frmMain window(fakes.services());
    window.buildWindow();
    // What the dialogs fill in.
    QString name;
    drill::Session session(drill::Session::Services {});
    store::Switch showAbout(store::showHide, true);
    frmLogin login(name, &window);
    frmTables tables(session, &window);
    frmAbout about(showAbout, &window);
    QSet<int> known;
    for (const help::Topic topic : help::topics)
        known << int(topic);
    QSet<int> carried;
    for (QObject *root : std::initializer_list<QObject *> {&window, &login, &tables, &about}) {
        QList<QObject *> objects = root->findChildren<QObject *>();
        objects << root;
        for (const QObject *object : objects) {
            if (const int topic = help::topicOf(object)) {
                QVERIFY2(known.contains(topic), qPrintable(object->objectName()));
                carried << topic;
            }
        }
    }
    QCOMPARE(carried, known);
}

void HelpTest::topicsLeadToTheirPages_data()
{
    QTest::addColumn<int>("topic"); // 0: the contents
    QTest::addColumn<QString>("page");
    QTest::newRow("contents") << 0 << "contents.html";
    QTest::newRow("main window") << 1 << "main-window.html";
    QTest::newRow("login") << 2 << "login.html";
    // Topic 3 has the same page as topic 1; different numbers need not mean different pages.
    QTest::newRow("menu entries") << 3 << "main-window.html";
    QTest::newRow("timed-test button") << 5 << "timed-test.html";
    QTest::newRow("File menu") << 210 << "file-menu.html";
    QTest::newRow("Options menu") << 220 << "options.html";
    QTest::newRow("Review menu") << 230 << "review.html";
    QTest::newRow("Pick Table") << 240 << "pick-table.html";
    // A number outside the list must still open something useful, so it gets the contents and not
    // an empty window.
    QTest::newRow("unknown topic") << 999 << "contents.html";
}

void HelpTest::topicsLeadToTheirPages()
{
    QFETCH(int, topic);
    QFETCH(QString, page);
    help::HelpWindowViewer viewer;
    if (topic)
        viewer.showTopic(topic);
    else
        viewer.showContents();

    // Looked up among the open windows rather than asked of the viewer, so that a second window
    // opened by mistake would be counted as well.
    const QList<QWidget *> windows = openWindows("helpWindow");
    QCOMPARE(windows.size(), 1);
    QWidget *help = windows[0];
    QVERIFY(!help->isModal());
    QCOMPARE(shownPage(help), page);
    // The address says which page was asked for; the text shows that there is something to read in
    // it.
    QVERIFY(!pageOf(help)->toPlainText().trimmed().isEmpty());

    // A second request reuses the same window.
    viewer.showContents();
    // Compares the window pointers, so both an extra window and a new one in place of the old
    // would fail.
    QCOMPARE(openWindows("helpWindow"), windows);
    QCOMPARE(shownPage(help), QStringLiteral("contents.html"));
}

void HelpTest::commonDialogShowsTheContents_data()
{
    // File and command have to fit together. Command 15 with the program's own help file asks for
    // the contents once; changing either one must leave the list of requests empty.
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("command");
    QTest::addColumn<QStringList>("requests");
    QTest::newRow("the program's help, contents") << "Kelvaro.hlp" << 15 << QStringList {"contents"};
    QTest::newRow("another command") << "Kelvaro.hlp" << 1 << QStringList {};
    QTest::newRow("another help file") << "Other.hlp" << 15 << QStringList {};
}

void HelpTest::commonDialogShowsTheContents()
{
    QFETCH(QString, file);
    QFETCH(int, command);
    // Notes what it is asked for in a list, which the last line compares with the row, so the test
    // looks at the request and not at a window.
    RecordingHelp viewer;
    help::CommonDialog dialog(viewer);
    dialog.setHelpFile(file);
    dialog.setHelpCommand(command);
    dialog.showHelp();
    QTEST(viewer.requests, "requests");
}

void HelpTest::everyPageIsReachableAndEveryLinkLeadsToAPage()
{
    const QStringList pages = helpPages();
    QVERIFY(pages.contains(QStringLiteral("contents.html")));
    QVERIFY(pages.contains(QStringLiteral("index.html")));

    // Every page can be reached from the contents by following links.
    QSet<QString> reached {QStringLiteral("contents.html")};
    // The pages still to be read, first in, first out. A page is marked as reached when it is
    // queued, not when it is read, so pages that link to each other are queued once and the loop
    // ends.
    QStringList toRead {QStringLiteral("contents.html")};
    while (!toRead.isEmpty()) {
        const QString page = toRead.takeFirst();
        const QString html = helpText(page);
        QVERIFY2(!html.isEmpty(), qPrintable(page));
        for (const auto &[target, text] : links(html)) {
            // The target must be exactly a page's file name. A link to a place within a page, such
            // as login.html#name, or to an address outside the help would fail here.
            QVERIFY2(pages.contains(target), qPrintable(page + " links to " + target));
            if (!reached.contains(target)) {
                reached.insert(target);
                toRead.append(target);
            }
        }
    }
    // A page left over here exists in the resources, but no chain of links from the contents leads
    // to it.
    for (const QString &page : pages)
        QVERIFY2(reached.contains(page), qPrintable(page + " cannot be reached from the contents"));
}

void HelpTest::everyLanguageHasTheWholeHelp_data()
{
    // Gives one row for each translated language. English is not among them, as its pages lie
    // directly in the help folder.
    addLanguageRows("language", platform::translatedLanguages());
}

// Each language has every page of the English help, its own index, and
// links that lead to its own pages in the English pages' order.
void HelpTest::everyLanguageHasTheWholeHelp()
{
    QFETCH(QString, language);
    const QString folder = QStringLiteral(":/help/%1/").arg(language);
    const QStringList pages = QDir(folder).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
    // Both lists are sorted by name, so one comparison finds a missing page as well as one that
    // the English help does not have.
    QCOMPARE(pages, helpPages());
    for (const QString &page : pages) {
        const QString html = helpText(page, folder);
        // Catches a page that was copied into the language's folder and not translated. It also
        // means that a page may not be word for word the same in both.
        QVERIFY2(html != helpText(page), qPrintable(page + " is the English page"));
        QStringList targets;
        for (const auto &[target, text] : links(html)) {
            QVERIFY2(pages.contains(target), qPrintable(page + " links to " + target));
            QVERIFY2(!text.trimmed().isEmpty(), qPrintable(page + " has a link without text"));
            targets << target;
        }
        // The index is sorted by each language's own alphabet, so its links come in another order
        // than the English ones. Its links have been checked above like those of other pages; only
        // the comparison of the order is left out.
        if (page == QLatin1String("index.html"))
            continue;
        QStringList englishTargets;
        for (const auto &[target, text] : links(helpText(page)))
            englishTargets << target;
        // Compared as lists, so that order and repeats count: a link left out, added or moved in
        // translation fails.
        QCOMPARE(targets, englishTargets);
    }
}

void HelpTest::helpSpeaksThePlayersLanguage_data()
{
    everyLanguageHasTheWholeHelp_data();
}

// With the program's texts in a language, the help window shows that
// language's pages, and its own caption and buttons speak it too.
void HelpTest::helpSpeaksThePlayersLanguage()
{
    QFETCH(QString, language);
    // The loaded translations hold for the whole program, and other tests compare English captions
    // such as "Back". A failed check returns from the function at once, so going back to English
    // is left to a destructor, which runs then too.
    struct BackToEnglish
    {
        ~BackToEnglish() { platform::loadTranslations(QLocale(QLocale::English)); }
    } backToEnglish;
    // The call returns the language it has loaded. Anything but the one asked for would make the
    // rest of the test look at the wrong texts.
    QCOMPARE(platform::loadTranslations(QLocale(language)), language);

    help::HelpWindowViewer viewer;
    viewer.showContents();
    QWidget *help = viewer.window();
    // The whole address is compared, because the file name alone is the same in every language's
    // folder.
    QCOMPARE(pageOf(help)->source(), QUrl(QStringLiteral("qrc:/help/%1/contents.html").arg(language)));
    QVERIFY(help->windowTitle() != QLatin1String("Kelvaro Help"));
    // The caption has to differ from the English one and yet keep the program's name.
    QVERIFY(help->windowTitle().contains(QLatin1String("Kelvaro")));
    const QList<QPair<const char *, const char *>> englishButtons = {
        {"cmdBack", "&Back"},   {"cmdForward", "&Forward"}, {"cmdContents", "&Contents"},
        {"cmdIndex", "&Index"}, {"cmdClose", "C&lose"},
    };
    // Collects the access keys of the buttons. A set drops repeats, so its size tells whether two
    // buttons share a key.
    QSet<QChar> keys;
    for (const auto &[name, english] : englishButtons) {
        const QString text = helpButton(help, name)->text();
        // "Index" is the same word in German and French.
        if (QString(text).remove(QLatin1Char('&')) != QLatin1String("Index"))
            QVERIFY2(text != QLatin1String(english), name);
        // The letter after the ampersand is the access key: in "C&lose" the ampersand is at 1, so
        // the key is the letter at 2, l. An ampersand at the very end marks no letter and fails,
        // which also keeps the access below within the text.
        const qsizetype amp = text.indexOf(QLatin1Char('&'));
        QVERIFY2(amp >= 0 && amp + 1 < text.size(), qPrintable(text));
        keys.insert(text.at(amp + 1).toLower());
    }
    // Five buttons need five different keys. The letters were put in lower case before, so B and b
    // count as the same key.
    QCOMPARE(keys.size(), englishButtons.size());

    // Both ways of changing the page, a button in the window and a topic asked for from outside,
    // must stay in the language's folder.
    clickThroughWindow(helpButton(help, "cmdIndex"));
    QCOMPARE(pageOf(help)->source(), QUrl(QStringLiteral("qrc:/help/%1/index.html").arg(language)));
    viewer.showTopic(240);
    QCOMPARE(pageOf(help)->source(), QUrl(QStringLiteral("qrc:/help/%1/pick-table.html").arg(language)));

    // The window and its pages run as the language is written: right to
    // left in Arabic, its buttons from the right, every paragraph too.
    const Qt::LayoutDirection direction = QLocale(language).textDirection();
    QCOMPARE(help->layoutDirection(), direction);
    // The positions within the window show the order on the screen: Back is left of Close when the
    // language runs left to right, and right of it otherwise.
    const bool backBeforeClose = helpButton(help, "cmdBack")->x() < helpButton(help, "cmdClose")->x();
    QCOMPARE(backBeforeClose, direction == Qt::LeftToRight);
    // By now Pick Table is the page on show, so it is this page's paragraphs that are checked.
    for (QTextBlock block = pageOf(help)->document()->begin(); block.isValid(); block = block.next())
        QCOMPARE(block.textDirection(), direction);
}

void HelpTest::indexCoversEveryPage()
{
    const QList<QPair<QString, QString>> entries = links(helpText(QStringLiteral("index.html")));
    QSet<QString> indexed;
    QStringList keywords;
    for (const auto &[target, keyword] : entries) {
        QVERIFY2(QFile::exists(QStringLiteral(":/help/") + target),
                 qPrintable(keyword + " leads to " + target));
        // Many keywords may lead to one page; the set keeps the page once.
        indexed.insert(target);
        keywords.append(keyword);
    }
    // The first link goes back to the contents; the entries are in
    // alphabetical order.
    QCOMPARE(keywords.takeFirst(), QStringLiteral("Contents"));
    QStringList sorted = keywords;
    // Compares without regard to case, so that "About box" and "apple" would be filed by their
    // letters and not with capitals first. This plain comparison is meant for the English index;
    // other alphabets are tested with the tool itself.
    std::sort(sorted.begin(), sorted.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    QCOMPARE(keywords, sorted);
    for (const QString &page : helpPages()) {
        // These two are reached by buttons of their own and need no keyword.
        if (page != QLatin1String("contents.html") && page != QLatin1String("index.html"))
            QVERIFY2(indexed.contains(page), qPrintable(page + " has no entry in the index"));
    }
}

void HelpTest::everyPageHasItsGlyphs_data()
{
    // English is added by hand, as the list of translated languages does not hold it.
    addLanguageRows("language", QStringList {"en"} + platform::translatedLanguages());
}

// The help window's face has every letter of every page of the language,
// so that none is drawn from some fallback font; and it is no last-resort
// font itself. Where it has no letters of the language's script (Chinese,
// Japanese), fontconfig draws them from the language's own faces, and no
// character shows as a box.
void HelpTest::everyPageHasItsGlyphs()
{
    QFETCH(QString, language);
    // The English pages are in the help folder itself; there is no folder named en.
    const QString folder = language == QLatin1String("en") ? QStringLiteral(":/help/")
                                                           : QStringLiteral(":/help/%1/").arg(language);
    const LanguageExpectation expected = expectationOf(language);
    // Without expected faces the checks below would have nothing to compare with, so a language
    // that lacks them fails here with a clear message.
    QVERIFY2(!expected.sansFamily.isEmpty(), "no expected faces");
    QList<QRawFont> languageFaces;
    for (const QString &family : {expected.comicFamily, expected.sansFamily})
        languageFaces << QRawFont::fromFont(QFont(family));
    // True when at least one of the language's own faces has the character; the comic and the sans
    // face need not both have it.
    const auto languageFaceHas = [&languageFaces](char32_t c) {
        return std::any_of(languageFaces.cbegin(), languageFaces.cend(),
                           [c](const QRawFont &face) { return face.supportsCharacter(c); });
    };
    QTextBrowser browser;
    // A raw font is one single face, without the fallbacks that a QFont brings along. So
    // supportsCharacter tells what this face has, not what could be drawn with help from others.
    const QRawFont face = QRawFont::fromFont(browser.font());
    QVERIFY(face.isValid());
    const QString family = QFontInfo(browser.font()).family();
    QVERIFY2(!QStringList({"Droid Sans Fallback", "Unifont", "Last Resort"}).contains(family),
             qPrintable(family));
    // Gathers the gaps of all pages, so that one run reports them together instead of stopping at
    // the first.
    QStringList missing;
    for (const QString &page : helpPages()) {
        // Taking the text back out of a document drops the tags and turns entities into the
        // characters they stand for, so what is checked is what a reader sees.
        QTextDocument document;
        document.setHtml(helpText(page, folder));
        QVERIFY2(!document.isEmpty(), qPrintable(folder + page));
        // Goes by whole code points. In UTF-16 a character beyond U+FFFF is two units, and neither
        // half would be found in a face.
        for (const char32_t c : document.toPlainText().toUcs4()) {
            const QString character = QString::fromUcs4(&c, 1);
            // The marks that isolate a problem's direction are not drawn.
            if (!QChar::isSpace(c) && QChar::category(c) != QChar::Other_Control
                && QChar::category(c) != QChar::Other_Format && !face.supportsCharacter(c)
                && !languageFaceHas(c) && !missing.contains(page + QLatin1Char(' ') + character))
                missing << page + QLatin1Char(' ') + character;
        }
        // The faces were asked above which characters they have; this call adds the problems it
        // reports for the page's whole text in the browser's font.
        missing << drawingProblems(browser.font(), document.toPlainText(),
                                   {expected.comicFamily, expected.sansFamily});
    }
    QVERIFY2(missing.isEmpty(),
             qPrintable(family + QLatin1String(" lacks: ") + missing.join(QLatin1String(", "))));
}

void HelpTest::pagesQuoteAsTheLanguageDoes_data()
{
    QStringList languages;
    for (const QuotationMarks &marks : quotationMarks())
        languages << marks.language;
    addLanguageRows("language", languages);
}

// Where a page quotes, its text quotes with the language's own marks, as
// the windows do: never with the typewriter's " of the markup.
void HelpTest::pagesQuoteAsTheLanguageDoes()
{
    QFETCH(QString, language);
    const QString folder = QStringLiteral(":/help/%1/").arg(language);
    QStringList problems;
    for (const QString &page : helpPages()) {
        const QString html = helpText(page, folder);
        QVERIFY2(!html.isEmpty(), qPrintable(folder + page));
        for (const QString &problem : quotationProblems(language, shownText(html)))
            problems << page + QLatin1String(": ") + problem;
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void HelpTest::rightToLeftPagesIsolateTheirFacts_data()
{
    QStringList languages;
    for (const QString &language : platform::translatedLanguages())
        if (QLocale(language).textDirection() == Qt::RightToLeft)
            languages << language;
    QVERIFY(languages.contains(QStringLiteral("ar")));
    addLanguageRows("language", languages);
}

// In a language written right to left, every fact a page writes ("7 × 8",
// "7 × 8 = 56") sits between LRI and PDI, so that it reads first factor
// first, as the windows write it: never "8 × 7".
void HelpTest::rightToLeftPagesIsolateTheirFacts()
{
    QFETCH(QString, language);
    const QString folder = QStringLiteral(":/help/%1/").arg(language);
    static const QRegularExpression isolated(QStringLiteral("\\x{2066}[^\\x{2066}\\x{2069}]*\\x{2069}"));
    static const QRegularExpression fact(QStringLiteral("\\d[\\s\\x{a0}]*[×·X][\\s\\x{a0}]*\\d"));
    QStringList problems;
    int facts = 0;
    for (const QString &page : helpPages()) {
        const QString html = helpText(page, folder);
        QVERIFY2(!html.isEmpty(), qPrintable(folder + page));
        const QString text = shownText(html);
        for (const QRegularExpressionMatch &match : isolated.globalMatch(text))
            facts += fact.match(match.captured()).hasMatch() ? 1 : 0;
        QString outside = text;
        outside.replace(isolated, QStringLiteral(" "));
        for (const QRegularExpressionMatch &match : fact.globalMatch(outside))
            problems << page + QLatin1String(": ") + match.captured();
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    // The pages do write facts, so the check above has something to see.
    QVERIFY(facts > 0);
}

// The Japanese pages a child reads, the index included, use only the kanji
// of grades 1 to 3, but for the few words named with their reasons; the
// page for the parents is written for them.
void HelpTest::japanesePagesUseKanjiOfTheFirstThreeGrades()
{
    const QString folder = QStringLiteral(":/help/ja/");
    QStringList problems;
    for (const QString &page : helpPages()) {
        if (page == QLatin1String("for-parents.html"))
            continue;
        const QString html = helpText(page, folder);
        QVERIFY2(!html.isEmpty(), qPrintable(folder + page));
        const QString above = kanjiAboveThirdGrade(shownText(html), japaneseWordsAboveThirdGrade());
        if (!above.isEmpty())
            problems << page + QLatin1String(": ") + above;
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

// Every Japanese keyword carries its reading, by which the index sorts
// it: in hiragana, and for a word in kana only the word itself.
void HelpTest::japaneseKeywordsHaveTheirReadings()
{
    static const QRegularExpression keywordsOf(
        QStringLiteral("<meta name=\"keywords\" content=\"([^\"]*)\">"));
    const auto isKana = [](QChar c) {
        return c.script() == QChar::Script_Hiragana || c.script() == QChar::Script_Katakana
            || c == QChar(u'ー');
    };
    QStringList problems;
    int keywords = 0;
    for (const QString &page : helpPages()) {
        const QRegularExpressionMatch match = keywordsOf.match(helpText(page, QStringLiteral(":/help/ja/")));
        if (!match.hasMatch())
            continue;
        for (const QString &entry : match.captured(1).split(QLatin1Char(','))) {
            ++keywords;
            const QString keyword = entry.trimmed().section(QLatin1Char('|'), 0, 0);
            const QString reading = entry.trimmed().section(QLatin1Char('|'), 1);
            const QString where = page + QLatin1String(": ") + entry.trimmed();
            if (reading.isEmpty()) {
                problems << where + QLatin1String(" has no reading");
                continue;
            }
            for (const QChar c : reading) {
                if (c.script() == QChar::Script_Han || c.script() == QChar::Script_Katakana) {
                    problems << where + QLatin1String(": its reading is not in hiragana");
                    break;
                }
            }
            // A word in kana reads as it is written, katakana as hiragana.
            QString kana;
            bool kanaOnly = true;
            for (const QChar c : keyword) {
                if (c == QChar(u'！') || c == QChar(u'？'))
                    continue;
                kanaOnly = kanaOnly && isKana(c);
                kana += c.script() == QChar::Script_Katakana ? QChar(c.unicode() - 0x60) : c;
            }
            if (kanaOnly && kana != reading)
                problems << where + QLatin1String(": reads as ") + kana;
        }
    }
    QVERIFY(keywords > 50);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void HelpTest::indexSortsAsTheLanguageDoes_data()
{
    // The keywords are separated by commas, as in a page's meta tag. The expected index is written
    // as a heading, a colon and its entries, with a bar between groups, which is the form the test
    // puts the tool's output in.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("keywords");
    QTest::addColumn<QString>("index");
    // Polish has ą, ł, ó and ż as letters of their own, after a, l, o and
    // z; German and French file an accented letter with the plain one.
    QTest::newRow("Polish") << "pl"
                            << "żaba, zebra, łódź, lato, ąb, ala, mały, ósmy, osa, Źle"
                            << "A: ala | Ą: ąb | L: lato | Ł: łódź | M: mały | O: osa | Ó: ósmy"
                               " | Z: zebra | Ź: Źle | Ż: żaba";
    // The accent counts for nothing between different words: Übung is filed as Ubung and comes
    // before Uhr, as b comes before h, and Ärger follows Apfel, as r comes after p.
    QTest::newRow("German") << "de"
                            << "Zahl, Übung, Uhr, Ärger, Apfel, Öl, ohne"
                            << "A: Apfel, Ärger | O: ohne, Öl | U: Übung, Uhr | Z: Zahl";
    // An accent decides only between words that are otherwise the same: ou comes before où. Oups
    // is longer and follows both, its capital making no difference.
    QTest::newRow("French") << "fr"
                            << "zéro, Oups !, où, ou, été, élève"
                            << "E: élève, été | O: ou, où, Oups ! | Z: zéro";
    // Spanish files ñ after n, and not by its opening mark.
    QTest::newRow("Spanish")
        << "es"
        << "uno, ¡Uy!, ñu, nube, oso, año, anzuelo, 7 por 8"
        << "Numbers: 7 por 8 | A: anzuelo, año | N: nube | Ñ: ñu | O: oso | U: uno, ¡Uy!";
    // Keywords that begin with a digit come first, under a heading of their own. The capital of
    // Banana does not put it before apple, as sorting by character codes would.
    QTest::newRow("English") << "en"
                             << "Zoo, apple, 12 times, Banana"
                             << "Numbers: 12 times | A: apple | B: Banana | Z: Zoo";
    // Turkish has ç, ğ, ı, ö, ş and ü as letters of their own, and a dotless
    // ı before i.
    QTest::newRow("Turkish")
        << "tr"
        << "şeker, sayı, çarpım, cevap, ılık, iyi, ödül, oyun"
        << "C: cevap | Ç: çarpım | I: ılık | İ: iyi | O: oyun | Ö: ödül | S: sayı | Ş: şeker";
    // Chinese by pinyin: ān, biǎo, chéng, cuò, dá, zhōng, zì; under the
    // Latin letter each starts with.
    QTest::newRow("Chinese") << "zh_CN"
                             << "字, 中文, 答案, 错, 乘法, 表, 安"
                             << "A: 安 | B: 表 | C: 乘法, 错 | D: 答案 | Z: 中文, 字";
    // Japanese by the reading given after the bar, in the order of the kana
    // table (voiced が with か), under its row; the reading is not shown.
    QTest::newRow("Japanese")
        << "ja"
        << "表|ひょう, 番号|ばんごう, 名前|なまえ, 足し算|たしざん, 時間|じかん, 答え|こたえ, 合格|ごうかく, "
           "九九|くく, あいさつ|あいさつ"
        << "あ: あいさつ | か: 九九, 合格, 答え | さ: 時間 | た: 足し算 | な: 名前 | は: 番号, 表";
}

// The tool that makes the help's index sorts the keywords and heads them
// with their first letters as the language's alphabet has them, a letter
// whole however many bytes it takes.
void HelpTest::indexSortsAsTheLanguageDoes()
{
    QFETCH(QString, language);
    QFETCH(QString, keywords);
    // The folder goes when the test ends, with the page and the index in it, so rows do not see
    // each other's files.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile page(folder.filePath(QStringLiteral("page.html")));
    QVERIFY(page.open(QIODevice::WriteOnly));
    // A page with nothing but a title and keywords. It is written as UTF-8, so most of the letters
    // tested here take more than one byte.
    page.write(QStringLiteral("<html><head><title>Page</title>\n<meta name=\"keywords\" content=\"%1\">\n"
                              "</head><body></body></html>\n")
                   .arg(keywords)
                   .toUtf8());
    // Closing writes out what is still buffered. The tool is another process and would otherwise
    // find an empty or partial page.
    page.close();
    const QString index = folder.filePath(QStringLiteral("index.html"));
    QProcess tool;
    // The path of the tool is a macro set from outside this source. It has to expand to a string
    // literal, as QStringLiteral takes nothing else.
    tool.start(QStringLiteral(KELVARO_HELP_INDEX_TOOL),
               {QStringLiteral("--language"), language, QStringLiteral("--output"), index, folder.path(),
                QStringLiteral("page.html")});
    // Also false when the tool could not be started or is still running after Qt's default limit
    // of 30 seconds.
    QVERIFY(tool.waitForFinished());
    // An exit code means something only after a normal exit, so a crash is checked for as well.
    // The tool's error output becomes the message.
    QVERIFY2(tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0,
             tool.readAllStandardError().constData());

    // The headings and their entries, as "A: one, two | B: three".
    static const QRegularExpression part(
        QStringLiteral("<h2>([^<]*)</h2>|<li><a href=\"page.html\">([^<]*)</a>"));
    // One string for each heading, with its entries added to the end as they are found.
    QStringList groups;
    // The index is given by its full path, so no folder is put before it. Headings and entries are
    // found by one expression, which keeps them in the order of the file.
    for (const QRegularExpressionMatch &match : part.globalMatch(helpText(index, QString()))) {
        // A match has either a heading or an entry. A heading starts a group, "A: "; the first
        // entry makes it "A: Apfel", and the next one, no longer after a colon, gets a comma: "A:
        // Apfel, Ärger". An entry before the first heading has no group and is left out.
        if (!match.captured(1).isEmpty())
            groups << match.captured(1) + QLatin1String(": ");
        else if (!groups.isEmpty())
            groups.last() += (groups.last().endsWith(QLatin1String(": ")) ? QString() : QStringLiteral(", "))
                + match.captured(2);
    }
    QTEST(groups.join(QLatin1String(" | ")), "index");
}

void HelpTest::indexLeadsToWhatPlayersLookFor_data()
{
    // The keyword is the whole text of an entry in the index, as clickLink does not look for parts
    // of it.
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("page");
    QTest::newRow("a child's name") << "name"
                                    << "login.html";
    QTest::newRow("the stopwatch") << "stopwatch"
                                   << "timed-test.html";
    QTest::newRow("high score") << "high score"
                                << "timed-test.html";
    QTest::newRow("the score box") << "score box"
                                   << "main-window.html";
    QTest::newRow("Whoops!") << "Whoops!"
                             << "answering.html";
    QTest::newRow("Try Again") << "Try Again"
                               << "review.html";
    QTest::newRow("wrong answers") << "wrong answers"
                                   << "review.html";
    QTest::newRow("one table") << "one table"
                               << "pick-table.html";
    QTest::newRow("Random") << "Random"
                            << "pick-table.html";
    QTest::newRow("Remove 1's") << "Remove 1's"
                                << "options.html";
    QTest::newRow("Timer Ding") << "Timer Ding"
                                << "options.html";
    QTest::newRow("Reset") << "Reset"
                           << "options.html";
    QTest::newRow("Practise What I Miss") << "Practise What I Miss"
                                          << "options.html";
    QTest::newRow("missed problems") << "missed problems"
                                     << "options.html";
    QTest::newRow("Exit") << "Exit"
                          << "file-menu.html";
    QTest::newRow("the About box") << "About box"
                                   << "about.html";
    QTest::newRow("a parent's question") << "where things are kept"
                                         << "for-parents.html";
}

void HelpTest::indexLeadsToWhatPlayersLookFor()
{
    QFETCH(QString, keyword);
    help::HelpWindowViewer viewer;
    viewer.showContents();
    QWidget *help = viewer.window();
    // Goes the way a player would, from the contents by the Index button and a click on the entry,
    // so the button and the links in the window are tested along with the index.
    clickThroughWindow(helpButton(help, "cmdIndex"));
    QCOMPARE(shownPage(help), QStringLiteral("index.html"));
    QVERIFY2(clickLink(help, keyword), "no such entry");
    QTEST(shownPage(help), "page");
}

void HelpTest::backForwardContentsAndClose()
{
    help::HelpWindowViewer viewer;
    // The page the window opens with is the start of its history, so there is nothing to go back
    // or forward to yet.
    viewer.showTopic(2);
    QWidget *help = viewer.window();
    QAbstractButton *back = helpButton(help, "cmdBack");
    QAbstractButton *forward = helpButton(help, "cmdForward");
    QVERIFY(!back->isEnabled());
    QVERIFY(!forward->isEnabled());

    clickThroughWindow(helpButton(help, "cmdIndex"));
    QCOMPARE(shownPage(help), QStringLiteral("index.html"));
    // The history is now login, index, review, with the last one on show. The steps below walk
    // back to its start and one forward again.
    QVERIFY(clickLink(help, QStringLiteral("Try Again")));
    QCOMPARE(shownPage(help), QStringLiteral("review.html"));
    QVERIFY(back->isEnabled());

    clickThroughWindow(back);
    QCOMPARE(shownPage(help), QStringLiteral("index.html"));
    clickThroughWindow(back);
    QCOMPARE(shownPage(help), QStringLiteral("login.html"));
    // At the first page Back has nowhere to go, while the two pages left behind keep Forward
    // enabled.
    QVERIFY(!back->isEnabled());
    QVERIFY(forward->isEnabled());
    clickThroughWindow(forward);
    QCOMPARE(shownPage(help), QStringLiteral("index.html"));

    clickThroughWindow(helpButton(help, "cmdContents"));
    QCOMPARE(shownPage(help), QStringLiteral("contents.html"));
    // A click on a button leaves the keys with the page.
    QCOMPARE(help->focusWidget(), pageOf(help));

    clickThroughWindow(helpButton(help, "cmdClose"));
    // The window is used after it was closed, so closing may hide it but must not delete it.
    QVERIFY(!help->isVisible());
    // Asked again, the same window comes back.
    viewer.showTopic(240);
    QCOMPARE(viewer.window(), help);
    QVERIFY(help->isVisible());
    QCOMPARE(shownPage(help), QStringLiteral("pick-table.html"));
}

void HelpTest::reachesAScreenReaderAsAWindow()
{
    help::HelpWindowViewer viewer;
    viewer.showContents();
    // This is the interface that a screen reader would be given; it is null for an object that has
    // none.
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(viewer.window());
    QVERIFY(window);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Kelvaro Help"));
    QStringList buttons;
    for (const char *name : {"cmdBack", "cmdForward", "cmdContents", "cmdIndex", "cmdClose"}) {
        QAccessibleInterface *button
            = QAccessible::queryAccessibleInterface(helpButton(viewer.window(), name));
        QCOMPARE(button->role(), QAccessible::Button);
        // The name is what is read out, so the ampersand of the access key must not be in it:
        // "C&lose" is read as "Close".
        buttons << button->text(QAccessible::Name);
    }
    QCOMPARE(buttons, (QStringList {"Back", "Forward", "Contents", "Index", "Close"}));
}

void HelpTest::f1InTheHelpWindowShowsTheContents()
{
    help::HelpWindowViewer viewer;
    // No main window runs in this test, so the object that handles F1 is made here, on the same
    // viewer.
    help::ContextHelp contextHelp(viewer);
    // Starts from the Review page, so that arriving at the contents shows that F1 did something.
    viewer.showTopic(230);
    QWidget *help = viewer.window();
    // Waits until the window is active, since a key sent before that might not reach it.
    QVERIFY(becameActive(help));
    pressThroughWindow(help, Qt::Key_F1);
    QCOMPARE(shownPage(help), QStringLiteral("contents.html"));
    // Looking for a highlighted menu entry must not give the window a menu.
    QVERIFY(!help->findChild<QMenuBar *>());
}

void HelpTest::placedBesideItsCaller_data()
{
    // Frames of 480 x 560, and no less than 240 x 240; 8 pixels apart.
    QTest::addColumn<QRect>("screen");
    // The caller's frame and the expected help frame are in the same coordinates as the screen, so
    // on a second screen they start at that screen's corner and not at 0.
    QTest::addColumn<QRect>("caller");
    QTest::addColumn<QRect>("help");
    // The help starts 8 pixels after the caller's right edge, 100 + 400 + 8 = 508, level with its
    // top.
    QTest::newRow("room on the right")
        << QRect(0, 0, 1920, 1080) << QRect(100, 100, 400, 300) << QRect(508, 100, 480, 560);
    // On the right the help would start at 1908 and have 12 pixels left, so it goes to the left:
    // 1500 - 8 - 480 = 1012.
    QTest::newRow("room only on the left")
        << QRect(0, 0, 1920, 1080) << QRect(1500, 200, 400, 300) << QRect(1012, 200, 480, 560);
    // Level with the caller it would end at 700 + 560 = 1260, below the screen, so it moves up to
    // 1080 - 560 = 520. Its place on the right stays 1000 + 300 + 8 = 1308.
    QTest::newRow("kept on the screen")
        << QRect(0, 0, 1920, 1080) << QRect(1000, 700, 300, 300) << QRect(1308, 520, 480, 560);
    // Neither side has 480 pixels. The right has 800 - (156 + 382 + 8) = 254, the left 156 - 8 =
    // 148; the right is the roomier and not under the minimum of 240, so the help is made 254
    // wide.
    QTest::newRow("narrower beside, on the roomier side")
        << QRect(0, 0, 800, 800) << QRect(156, 129, 382, 407) << QRect(546, 129, 254, 560);
    // Each side leaves 42 pixels, less than the minimum of 240. Below, the help starts at 50 + 200
    // + 8 = 258 and is cut to the 800 - 258 = 542 pixels that remain.
    QTest::newRow("no room beside, below")
        << QRect(0, 0, 800, 800) << QRect(50, 50, 700, 200) << QRect(50, 258, 480, 542);
    // The screen begins at 1920, so 2000 + 400 + 8 = 2408 is well inside it: the help ends at 2888
    // and the screen at 3200.
    QTest::newRow("a second screen") << QRect(1920, 0, 1280, 1024) << QRect(2000, 100, 400, 300)
                                     << QRect(2408, 100, 480, 560);
    // The caller fills the screen, so covering it cannot be avoided. The help keeps its full size
    // and goes to the right edge, 800 - 480 = 320, at the top.
    QTest::newRow("no room at all, over it")
        << QRect(0, 0, 800, 800) << QRect(0, 0, 800, 800) << QRect(320, 0, 480, 560);
}

void HelpTest::placedBesideItsCaller()
{
    QFETCH(QRect, screen);
    QFETCH(QRect, caller);
    QTEST(ui::frameBeside(caller, screen, QSize(480, 560), QSize(240, 240)), "help");
}

void HelpTest::contentsFromTheMenuOpenBesideTheMainWindow()
{
    ProgramWithHelp program;
    QVERIFY(start(program.window, program.fakes));
    entry(program.window, "mnuHelpContents")->trigger();
    QWidget *help = program.viewer.window();
    QVERIFY(help && help->isVisible());
    QCOMPARE(shownPage(help), QStringLiteral("contents.html"));
    // Frames are compared, title bar and borders included, and the available geometry leaves out
    // what the desktop keeps for itself, such as a task bar.
    QVERIFY(help->screen()->availableGeometry().contains(help->frameGeometry()));
    QVERIFY(!help->frameGeometry().intersects(program.window.frameGeometry()));
}

void HelpTest::usableBesideModalDialogs_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("page");
    // For Login the test asks only that no such window is open afterwards; for the other two the
    // object itself must be gone.
    QTest::addColumn<bool>("destroyed"); // when it closes
    QTest::newRow("Login") << "frmLogin"
                           << "login.html" << false;
    QTest::newRow("About box at start") << "frmAbout"
                                        << "contents.html" << true;
    QTest::newRow("Pick Table, closed with its close button") << "frmTables"
                                                              << "pick-table.html" << true;
}

// F1 in a dialog that waits for the player opens help that can be read,
// scrolled, followed and closed beside it, outlives it and stays usable
// under the next modal dialog.
void HelpTest::usableBesideModalDialogs()
{
    QFETCH(QString, dialog);
    QFETCH(QString, page);
    ProgramWithHelp program;
    // Written before the program is started below. The other rows start without the About box,
    // which would be one more modal dialog to answer.
    if (dialog != QLatin1String("frmAbout"))
        program.store.setValue(tigerOptions, QStringLiteral("About"), QStringLiteral("Hide"));

    // The checks below run inside a dialog's callback, where a failing QVERIFY would leave just
    // the callback, with the dialog still waiting. So faults are noted here and judged once the
    // dialog has closed.
    QStringList faults;
    const auto expect = [&faults](bool ok, const QString &fault) {
        if (!ok)
            faults << fault;
    };
    bool asked = false;
    // Turns null by itself when the dialog is deleted, which is how its end is noticed later on.
    QPointer<QWidget> asking;
    // Everything a player does with the help while the dialog waits.
    const auto useHelpBeside = [&](QWidget *caller) {
        asked = true;
        asking = caller;
        expect(becameActive(caller), QStringLiteral("the dialog never became active"));
        pressThroughWindow(caller, Qt::Key_F1);
        QWidget *help = program.viewer.window();
        // The steps after this use the window, so without one the callback ends here. The caller
        // still goes on to close the dialog.
        if (!help || !help->isVisible()) {
            faults << QStringLiteral("F1 opened no help window");
            return;
        }
        expect(shownPage(help) == page, "F1 showed " + shownPage(help));
        expect(caller->screen()->availableGeometry().contains(help->frameGeometry()),
               "help is off the screen");
        expect(!help->frameGeometry().intersects(caller->frameGeometry()), "help covers the dialog");

        clickThroughWindow(helpButton(help, "cmdIndex"));
        expect(shownPage(help) == QLatin1String("index.html"), "the Index button did nothing");
        QScrollBar *scrollBar = pageOf(help)->verticalScrollBar();
        // With nothing to scroll the next check could not tell a working Page Down from a broken
        // one.
        expect(scrollBar->maximum() > 0, "the index is too short to scroll");
        // Sent to the window and not to the page, so it scrolls only if the click on Index left
        // the focus with the page.
        pressThroughWindow(help, Qt::Key_PageDown);
        expect(scrollBar->value() > 0, "Page Down did not scroll");
        expect(clickLink(help, QStringLiteral("Try Again"))
                   && shownPage(help) == QLatin1String("review.html"),
               "the link did not lead on");
        clickThroughWindow(helpButton(help, "cmdBack"));
        expect(shownPage(help) == QLatin1String("index.html"), "Back did nothing");
        clickThroughWindow(helpButton(help, "cmdForward"));
        expect(shownPage(help) == QLatin1String("review.html"), "Forward did nothing");
        clickThroughWindow(helpButton(help, "cmdContents"));
        expect(shownPage(help) == QLatin1String("contents.html"), "Contents did nothing");
        clickThroughWindow(helpButton(help, "cmdClose"));
        expect(!help->isVisible(), "Close did not close the help");
        // Closing the help must not end or replace the dialog that it was opened from.
        expect(QApplication::activeModalWidget() == caller, "the dialog stopped waiting");

        // Open again as the dialog goes.
        pressThroughWindow(caller, Qt::Key_F1);
        expect(help->isVisible(), "F1 did not open the help again");
    };

    // The driver closes a dialog that a failed check left open.
    bool started = false;
    if (dialog == QLatin1String("frmLogin")) {
        // Login is closed by typing a name into it, which is done after the help was used; the
        // start then goes on to its end.
        QVERIFY(runStart(program.window, started, [&](QWidget *login) {
            useHelpBeside(login);
            typeName(login, tiger);
        }));
        QVERIFY(started);
    } else if (dialog == QLatin1String("frmAbout")) {
        // This start has two dialogs: the name is typed into Login first, and the help is then
        // tried in the About box, which OK closes.
        QVERIFY(runStart(
            program.window, started, [](QWidget *login) { typeName(login, tiger); },
            [&](QWidget *about) {
                useHelpBeside(about);
                okButton(about)->click();
            }));
        QVERIFY(started);
    } else {
        // The start has to be over, Login included, before tables can be picked.
        QVERIFY(start(program.window, program.fakes));
        QVERIFY(pickTables(program.window, [&](QWidget *tables) {
            useHelpBeside(tables);
            // Closed as by its close button and not by a choice of table.
            tables->close();
        }));
    }
    // If the dialog had never appeared, the list of faults would be empty too, and the test would
    // pass without having looked at anything.
    QVERIFY(asked);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    // Tries again for a while, as the window may go only when further events have been handled.
    QTRY_VERIFY(openWindows(qPrintable(dialog)).isEmpty());
    QFETCH(bool, destroyed);
    // Deleting a dialog may also wait for the event loop, so this keeps handling events until the
    // pointer turns null or the time is up.
    if (destroyed)
        QTRY_VERIFY(!asking);

    // The dialog has gone; the help stays, and works.
    const QPointer<QWidget> help = program.viewer.window();
    // Null if the help window had been deleted together with the dialog it was opened for.
    QVERIFY(help);
    QVERIFY(help->isVisible());
    clickThroughWindow(helpButton(help, "cmdIndex"));
    QCOMPARE(shownPage(help), QStringLiteral("index.html"));

    // A later modal dialog that was not asked for help does not block it.
    if (!program.window.isVisible()) {
        // The next dialog is opened from the main window, which is therefore shown and made active
        // first.
        program.window.show();
        QVERIFY(becameActive(&program.window));
    }
    // Made before the dialog opens, so that no change is missed.
    BlockWatch watch(help);
    bool usable = false;
    ModalDriver driver;
    // Registered before the run below starts, as the menu entry opens a dialog that waits for an
    // answer.
    driver.expect(QStringLiteral("frmTables"), [&](QWidget *tables) {
        // The help may be blocked for a moment as the dialog opens, so it gets time to be
        // released. The pointer is then checked again, since the window could have gone while
        // events were handled.
        usable = QTest::qWaitFor([&] { return !watch.blocked; }) && help;
        if (usable) {
            // The index is on show at this point, so reaching the contents proves that the click
            // got through to the window.
            clickThroughWindow(helpButton(help, "cmdContents"));
            usable = shownPage(help) == QLatin1String("contents.html");
        }
        // Done whether or not the help was usable, because the modal dialog would otherwise stay
        // open; the result is checked after the run.
        tables->close();
    });
    QVERIFY2(driver.run([&program] { entry(program.window, "mnuPickTables")->trigger(); }),
             qPrintable(driver.failure()));
    QVERIFY2(usable, "the help window is blocked by the next modal dialog");
    // And it outlives that dialog too.
    QTRY_VERIFY(openWindows("frmTables").isEmpty());
    QVERIFY(help);
    QVERIFY(help->isVisible());
}

// Makes the application object that widgets need and runs the class's tests. The generated moc
// code is included after it because a class with Q_OBJECT is defined in this source and not in a
// header.
QTEST_MAIN(HelpTest)
#include "tst_help.moc"
