// SPDX-License-Identifier: GPL-3.0-or-later
#include "class_window/frmClass.h"
#include "class_window/printing.h"
#include "dialogs/frmAbout.h"
#include "drill/drill_rules.h"
#include "grid/facts_grid.h"
#include "main_window/frmMain.h"
#include "platform/date_source.h"
#include "platform/translations.h"
#include "progress/frmProgress.h"
#include "school/class_feed.h"
#include "test_support.h"
#include "tour.h"
#include "ui/control_table.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRawFont>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QToolButton>

using namespace testing;

namespace {

// Where a text is drawn and the room it has there, both in the window's
// coordinates.
struct Placed
{
    QString control;
    QString text;
    QRect drawn;
    QRect room;
    QFont font;
};

QString describe(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The part of a control that can be seen: its rectangle, cut by each
// enclosing widget's up to the window, in the window's coordinates.
QRect visiblePart(const QWidget *control, const QWidget *window, QRect rect)
{
    rect.translate(control->mapTo(window, QPoint(0, 0)));
    for (const QWidget *w = control; w && w != window; w = w->parentWidget()) {
        const QWidget *parent = w->parentWidget();
        rect &= QRect(parent->mapTo(window, QPoint(0, 0)), parent->size());
    }
    return rect;
}

QStyleOptionButton buttonOption(const QAbstractButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    if (const auto *push = qobject_cast<const QPushButton *>(button)) {
        if (push->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        if (push->isDefault())
            option.features |= QStyleOptionButton::DefaultButton;
    }
    return option;
}

// Every text the window draws on itself, where it is drawn, measured with
// the control's font and style as they paint it.
QList<Placed> placedTexts(const QWidget *window)
{
    QList<Placed> placed;
    const auto add = [&](const QWidget *control, const QString &text, const QRect &drawn, const QRect &room) {
        const QPoint offset = control->mapTo(window, QPoint(0, 0));
        const QString name = control->objectName().isEmpty()
            ? QString::fromLatin1(control->metaObject()->className())
            : control->objectName();
        placed.append(
            {name, text, drawn.translated(offset), visiblePart(control, window, room), control->font()});
    };
    for (const QWidget *control : window->findChildren<QWidget *>()) {
        if (!control->isVisibleTo(window))
            continue;
        const QStyle *style = control->style();
        const QFontMetrics metrics = control->fontMetrics();
        if (const auto *label = qobject_cast<const QLabel *>(control)) {
            if (label->text().isEmpty())
                continue;
            const int margin = label->margin();
            const QRect inside = label->contentsRect().adjusted(margin, margin, -margin, -margin);
            // Drawn where the label's direction puts it: "left" is the right
            // edge in a label laid out right to left.
            const Qt::Alignment alignment
                = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
            // A label that wraps its words is measured wrapped, and one with a
            // buddy without its access key's ampersand, as each draws.
            const int wrap = label->wordWrap() ? int(Qt::TextWordWrap) : 0;
            const int mnemonic = label->buddy() ? int(Qt::TextShowMnemonic) : 0;
            add(label, label->text(),
                style->itemTextRect(metrics, inside, int(alignment) | wrap | mnemonic, true, label->text()),
                inside);
        } else if (const auto *button = qobject_cast<const QAbstractButton *>(control)) {
            if (button->text().isEmpty())
                continue;
            QStyleOptionButton option = buttonOption(button);
            QStyle::SubElement inside = QStyle::SE_PushButtonContents;
            int alignment = Qt::AlignCenter;
            if (qobject_cast<const QRadioButton *>(button) || qobject_cast<const QCheckBox *>(button)) {
                inside = qobject_cast<const QRadioButton *>(button) ? QStyle::SE_RadioButtonContents
                                                                    : QStyle::SE_CheckBoxContents;
                alignment = Qt::AlignLeft | Qt::AlignVCenter;
            }
            const QRect room = style->subElementRect(inside, &option, button);
            const int drawnAlignment
                = int(QStyle::visualAlignment(button->layoutDirection(), Qt::Alignment(alignment)));
            add(button, button->text(),
                style->itemTextRect(metrics, room, drawnAlignment | Qt::TextShowMnemonic, true,
                                    button->text()),
                room);
        } else if (const auto *frame = qobject_cast<const QGroupBox *>(control)) {
            QStyleOptionGroupBox option;
            option.initFrom(frame);
            option.text = frame->title();
            option.lineWidth = 1;
            option.midLineWidth = 0;
            option.textAlignment = frame->alignment();
            option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
            const QRect title
                = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
            add(frame, frame->title(),
                style->itemTextRect(metrics, title, Qt::AlignCenter | Qt::TextShowMnemonic, true,
                                    frame->title()),
                frame->rect());
        } else if (const auto *box = qobject_cast<const PictureBox *>(control)) {
            const QFontMetrics lines(box->font());
            const QStringList printed = box->printedLines();
            for (qsizetype i = 0; i < printed.size(); ++i) {
                if (printed[i].trimmed().isEmpty())
                    continue;
                // Each line from the box's leading edge: the right one, right
                // to left.
                const int width = lines.horizontalAdvance(printed[i]);
                const int left = box->isRightToLeft() ? box->width() - width : 0;
                add(box, printed[i], QRect(left, int(i) * lines.height(), width, lines.height()),
                    box->rect());
            }
        } else if (const auto *bar = qobject_cast<const QMenuBar *>(control)) {
            for (QAction *menu : bar->actions())
                add(bar, menu->text(), bar->actionGeometry(menu), bar->rect());
        }
    }
    return placed;
}

// What keeps the window's texts from being read whole: a text cut by its
// box or by the window, or two texts over each other.
QStringList fitProblems(const QWidget *window)
{
    QStringList problems;
    const QList<Placed> placed = placedTexts(window);
    for (const Placed &text : placed) {
        if (!text.drawn.isValid() || !text.room.contains(text.drawn))
            problems << QStringLiteral("%1/%2 \"%3\" is cut: drawn at %4, room %5")
                            .arg(window->objectName(), text.control, text.text, describe(text.drawn),
                                 describe(text.room));
    }
    for (qsizetype i = 0; i < placed.size(); ++i) {
        for (qsizetype j = i + 1; j < placed.size(); ++j) {
            if (placed[i].drawn.intersects(placed[j].drawn))
                problems << QStringLiteral("%1: \"%2\" (%3) and \"%4\" (%5) overlap")
                                .arg(window->objectName(), placed[i].text, placed[i].control, placed[j].text,
                                     placed[j].control);
        }
    }
    if (const auto *main = qobject_cast<const QMainWindow *>(window)) {
        // Every menu is on the bar itself, none behind its overflow button.
        const auto *more = main->menuBar()->findChild<QToolButton *>(QStringLiteral("qt_menubar_ext_button"));
        if (more && more->isVisibleTo(main))
            problems << QStringLiteral("%1: the menu bar's entries do not all fit").arg(window->objectName());
    }
    return problems;
}

// What is wrong with drawing `text` in the font `measured` (the family
// QFontInfo found, and that face's glyphs): a character the face lacks,
// which would come from some other font; a last-resort face; or, where
// `expected` names faces, another one.
QStringList glyphProblems(const QString &measured, const QRawFont &face, const QString &text,
                          const QStringList &expected = {})
{
    QStringList problems;
    if (lastResortFamilies.contains(measured))
        problems << QStringLiteral("\"%1\" is drawn with the last-resort font %2").arg(text, measured);
    else if (!expected.isEmpty() && !expected.contains(measured))
        problems
            << QStringLiteral("\"%1\" is drawn with %2, not %3").arg(text, measured, expected.join(" or "));
    QString missing;
    for (const char32_t c : text.toUcs4()) {
        // Blanks, line breaks and the marks that isolate a problem's
        // direction are not drawn as glyphs.
        if (QChar::isSpace(c) || QChar::category(c) == QChar::Other_Control
            || QChar::category(c) == QChar::Other_Format)
            continue;
        if (!face.supportsCharacter(c))
            missing += QString::fromUcs4(&c, 1);
    }
    if (!missing.isEmpty())
        problems << QStringLiteral("%1 has no \"%2\" of \"%3\"").arg(measured, missing, text);
    return problems;
}

QStringList glyphProblems(const QFont &font, const QString &text, const QStringList &expected = {})
{
    return glyphProblems(QFontInfo(font).family(), QRawFont::fromFont(font), text, expected);
}

// What is wrong with a text drawn in the desktop's face `desktop`: the
// letters that face lacks (Japanese kana, say) are drawn by fontconfig's
// fallback, which must find them in one of the language's own faces, never
// in a last-resort one, and show no box.
QStringList fallbackProblems(const QFont &desktop, const QString &text, const QStringList &languageFaces)
{
    return drawingProblems(desktop, text, languageFaces);
}

// Two entries of one menu, or two menus on the bar, with the same access
// key.
QStringList accessKeyClashes(const QMainWindow *window)
{
    QStringList problems;
    const auto check = [&](const QString &where, const QList<QAction *> &actions) {
        QMap<QKeySequence, QString> taken;
        for (const QAction *action : actions) {
            const QKeySequence key = QKeySequence::mnemonic(action->text());
            if (key.isEmpty())
                continue;
            if (taken.contains(key))
                problems << QStringLiteral("%1: \"%2\" and \"%3\" share %4")
                                .arg(where, taken.value(key), action->text(), key.toString());
            taken.insert(key, action->text());
        }
    };
    QMenuBar *bar = window->menuBar();
    check(QStringLiteral("the menu bar"), bar->actions());
    for (QAction *menu : bar->actions())
        check(menu->text(), menu->menu()->actions());
    return problems;
}

} // namespace

// In every language every text shows whole, in the design's place and font
// or in a smaller font for that control alone, and no text runs into
// another.
class TextFitTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void everyTextShowsWhole_data();
    void everyTextShowsWhole();
    void glyphCheck_data();
    void glyphCheck();
    void fallbackCheck_data();
    void fallbackCheck();
    void everyTextHasItsGlyphs_data();
    void everyTextHasItsGlyphs();
    void everyControlIsMirrored_data();
    void everyControlIsMirrored();
    void classWindowTextsShowWhole_data();
    void classWindowTextsShowWhole();
    void theProgressWindowFits_data();
    void theProgressWindowFits();
    void everyQuestionAndDateFits_data();
    void everyQuestionAndDateFits();
    void aShorterDateGetsTheFontBack();
    void aFittedFontIsTheLargestThatFits();
};

void TextFitTest::cleanup()
{
    platform::loadTranslations(QLocale(QLocale::English));
}

// Every language, each in the direction it is written (Arabic right to
// left), and English mirrored as well: the windows laid out right to left
// whatever the texts are.
void TextFitTest::everyTextShowsWhole_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    for (const QString &language : QStringList {"en"} + platform::translatedLanguages())
        QTest::newRow(qPrintable(language)) << language << QLocale(language).textDirection();
    QTest::newRow("en, right to left") << "en" << Qt::RightToLeft;
}

namespace {

// Loads the row's language and lays the windows out in its direction.
void loadLanguage()
{
    QFETCH(QString, language);
    QFETCH(Qt::LayoutDirection, direction);
    QCOMPARE(platform::loadTranslations(QLocale(language)), language);
    QCOMPARE(QGuiApplication::layoutDirection(), QLocale(language).textDirection());
    QGuiApplication::setLayoutDirection(direction);
}

} // namespace

void TextFitTest::everyTextShowsWhole()
{
    loadLanguage();
    if (QTest::currentTestFailed())
        return;
    QStringList problems;
    QStringList visited;
    QList<RecordingMessages::Box> messages;
    playEveryWindow(
        [&](QWidget *window) {
            visited << window->objectName();
            problems << fitProblems(window);
            if (const auto *main = qobject_cast<const QMainWindow *>(window))
                problems << accessKeyClashes(main);
        },
        &messages);
    QVERIFY(!QTest::currentTestFailed());
    problems.removeDuplicates();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    QCOMPARE(visited, (QStringList {"frmLogin", "frmMain", "frmMain", "frmTables", "frmAbout"}));
}

void TextFitTest::classWindowTextsShowWhole_data()
{
    everyTextShowsWhole_data();
}

namespace {

// The print seam of a Class window that never prints here.
class NoPrinting final : public class_window::Printing
{
public:
    bool choosePrinter(QWidget *, QPrinter &) override { return false; }
    QString choosePdfFile(QWidget *, const QString &) override { return {}; }
};

// A class as the school's server sends it: three pupils, one who missed
// facts in the last minutes, timed tests, the class's most missed facts.
school::ClassData sampleClass(qint32 id, qint64 nowMs)
{
    school::ClassData data;
    data.classId = id;
    data.className = QStringLiteral("4B");
    data.readAtMs = nowMs;
    data.weekStartMs = nowMs - 2 * 24 * 3600 * 1000LL;
    for (const char *name : {"Ann", "Benedikt", "Cleo"}) {
        school::PupilData pupil;
        pupil.id = QUuid::createUuid();
        pupil.name = QString::fromLatin1(name);
        pupil.readAtMs = nowMs;
        for (int table = school::lowestTable; table <= school::highestTable; ++table)
            pupil.tables.append({table, table % 4, school::factsPerTable});
        pupil.weekMilliseconds = 25 * 60'000;
        pupil.weekAnswers = 312;
        pupil.bestTimed = school::TimedScore {27, 2, nowMs - 3600'000};
        pupil.lastTimed = school::TimedScore {21, 3, nowMs - 600'000};
        data.pupils.append(pupil);
    }
    data.pupils[1].missedRecently = {{6, 7, 3}, {8, 7, 2}, {12, 12, 1}};
    data.pupils[1].missesRecently = 6;
    data.mostMissedThisWeek = {{6, 7, 14}, {8, 7, 9}, {12, 12, 1}};
    return data;
}

} // namespace

// The teacher's Class window in every language, with what the school's
// server sends it: a class, then the server gone away, a schema older and
// newer than the program's, no class taught, a class without pupils.
void TextFitTest::classWindowTextsShowWhole()
{
    loadLanguage();
    if (QTest::currentTestFailed())
        return;
    FixedDate dates;
    RecordingMessages messages;
    NoPrinting printing;
    class_window::frmClass window(dates, messages, printing);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    school::ClassFeed &feed = window.feed();
    const qint64 nowMs = dates.now().toMSecsSinceEpoch();
    QStringList problems;
    const auto check = [&](const char *state) {
        for (const QString &problem : fitProblems(&window))
            problems << QString::fromLatin1(state) + QLatin1String(": ") + problem;
    };
    check("before the server answers");
    emit feed.classesRead({{1, QStringLiteral("4B")}, {2, QStringLiteral("Empty")}});
    emit feed.classRead(sampleClass(1, nowMs));
    emit feed.statusChanged(school::FeedStatus::Connected, {});
    check("a class");
    // Where the window runs right to left, every fact it writes is isolated
    // left to right, so that 6 X 7 never reads 7 X 6.
    if (window.layoutDirection() == Qt::RightToLeft) {
        const QString isolate(QChar(0x2066));
        for (const char *list : {"lstNeedsHelp", "lstMostMissed"}) {
            const auto *items = window.findChild<QListWidget *>(QString::fromLatin1(list));
            QVERIFY(items && items->count() > 0);
            for (int i = 0; i < items->count(); ++i)
                QVERIFY2(items->item(i)->text().contains(isolate), qPrintable(items->item(i)->text()));
        }
    }
    window.findChild<QRadioButton *>(QStringLiteral("optFacts"))->click();
    check("a class by facts");
    emit feed.statusChanged(school::FeedStatus::Unreachable, QStringLiteral("server closed the connection"));
    check("the server away");
    emit feed.statusChanged(school::FeedStatus::Refused, QStringLiteral("password authentication failed"));
    check("refused");
    emit feed.statusChanged(school::FeedStatus::SchemaOlder, {});
    check("an older schema");
    emit feed.statusChanged(school::FeedStatus::SchemaNewer, {});
    check("a newer schema");
    emit feed.classesRead({});
    check("no class taught");
    emit feed.classesRead({{2, QStringLiteral("Empty")}});
    school::ClassData empty;
    empty.classId = 2;
    empty.className = QStringLiteral("Empty");
    emit feed.classRead(empty);
    check("a class without pupils");
    problems.removeDuplicates();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    QVERIFY(messages.boxes.isEmpty());
}

void TextFitTest::glyphCheck_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("measured");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("fine");
    const QStringList design = {"Comic Neue", "Liberation Sans"};
    QTest::newRow("German in Comic Neue") << "Comic Neue"
                                          << "Comic Neue"
                                          << "Übe das Einmaleins! ß" << design << true;
    QTest::newRow("French in Comic Neue") << "Comic Neue"
                                          << "Comic Neue"
                                          << "7 × 8 = 56, Œuvre, « Oups ! »" << design << true;
    QTest::newRow("Polish in Comic Neue") << "Comic Neue"
                                          << "Comic Neue"
                                          << "Źle, łódź, żaba" << design << true;
    QTest::newRow("Turkish in Comic Neue") << "Comic Neue"
                                           << "Comic Neue"
                                           << "Doğru, İyi" << design << false;
    QTest::newRow("Cyrillic in Comic Neue") << "Comic Neue"
                                            << "Comic Neue"
                                            << "Правильно" << design << false;
    QTest::newRow("Cyrillic in Liberation Sans") << "Liberation Sans"
                                                 << "Liberation Sans"
                                                 << "Правильно" << design << true;
    QTest::newRow("a last-resort font") << "Liberation Sans"
                                        << "Droid Sans Fallback"
                                        << "Richtig" << QStringList() << false;
    QTest::newRow("another face than the design's") << "Liberation Sans"
                                                    << "DejaVu Sans"
                                                    << "Richtig" << design << false;
    QTest::newRow("the desktop's face") << "Liberation Sans"
                                        << "DejaVu Sans"
                                        << "Richtig" << QStringList() << true;
}

// The check itself: it sees a face that lacks a letter, a last-resort font
// and a face other than the expected one.
void TextFitTest::glyphCheck()
{
    QFETCH(QString, family);
    QFETCH(QString, measured);
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    QFETCH(bool, fine);
    const QFont font(family);
    QCOMPARE(QFontInfo(font).family(), family);
    const QStringList problems = glyphProblems(measured, QRawFont::fromFont(font), text, expected);
    QVERIFY2(problems.isEmpty() == fine, qPrintable(problems.join(QLatin1Char('\n'))));
}

void TextFitTest::fallbackCheck_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("faces");
    QTest::addColumn<bool>("fine");
    const QStringList cjk = {"WenQuanYi Micro Hei"};
    QTest::newRow("German in the desktop's face")
        << "Übe das Einmaleins!" << QStringList {"Comic Neue"} << true;
    QTest::newRow("kana from the language's face") << "かけ算 OK" << cjk << true;
    QTest::newRow("Chinese from the language's face") << "乘法表" << cjk << true;
    QTest::newRow("kana from another face") << "かけ算" << QStringList {"Comic Neue"} << false;
    QTest::newRow("a character no face has") << QString(QChar(0xE000)) << cjk << false;
}

// The check of a text in the desktop's face: it sees a character drawn from
// a face other than the language's, and one no face has.
void TextFitTest::fallbackCheck()
{
    QFETCH(QString, text);
    QFETCH(QStringList, faces);
    QFETCH(bool, fine);
    const QStringList problems = fallbackProblems(QApplication::font(), text, faces);
    QVERIFY2(problems.isEmpty() == fine, qPrintable(problems.join(QLatin1Char('\n'))));
}

void TextFitTest::everyTextHasItsGlyphs_data()
{
    everyTextShowsWhole_data();
}

// Every text of every window is drawn with a face that has all its
// letters: where a window names the design's faces, the language's faces;
// elsewhere the desktop's, and what that face lacks (Chinese, Japanese) in
// the language's faces through fontconfig, never as a box. The texts that
// are not on a window (tooltips, menu entries, message boxes) are drawn in
// the desktop's face.
void TextFitTest::everyTextHasItsGlyphs()
{
    QFETCH(QString, language);
    const LanguageExpectation expected = expectationOf(language);
    QVERIFY2(!expected.comicFamily.isEmpty(), "no expected faces");
    const QStringList languageFaces = {expected.comicFamily, expected.sansFamily};
    loadLanguage();
    if (QTest::currentTestFailed())
        return;
    const QFont desktop = QApplication::font();
    QStringList problems;
    int designFaced = 0;
    QList<RecordingMessages::Box> messages;
    playEveryWindow(
        [&](QWidget *window) {
            for (const Placed &text : placedTexts(window)) {
                const bool ownFace = text.font.family() != desktop.family();
                designFaced += ownFace ? 1 : 0;
                const QStringList found = ownFace ? glyphProblems(text.font, text.text, languageFaces)
                                                  : fallbackProblems(text.font, text.text, languageFaces);
                for (const QString &problem : found)
                    problems << text.control + QLatin1String(": ") + problem;
            }
            const QMap<QString, QString> texts = windowTexts(window);
            for (auto it = texts.cbegin(); it != texts.cend(); ++it)
                problems << fallbackProblems(desktop, it.value(), languageFaces);
        },
        &messages);
    QVERIFY(!QTest::currentTestFailed());
    for (const RecordingMessages::Box &box : std::as_const(messages))
        problems << fallbackProblems(desktop, box.text + box.caption, languageFaces);
    problems.removeDuplicates();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    // The question, the score labels, the Login dialog's...: not a handful.
    QVERIFY(designFaced > 20);
}

namespace {

// A control's designed place across its parent, in twips: its left edge and
// width, or for one that takes the size of its text, its left edge alone
// (width 0); and the width of the parent it is placed in.
struct Designed
{
    const char *name;
    int left;
    int width;
    int parentWidth;
};

constexpr int mainClientWidth = 3984;
constexpr int scoreFrameWidth = 3732;
constexpr int loginWidth = 3372;
constexpr int tablesWidth = 1824;
constexpr int aboutWidth = 5736;

// Every control of every window, as the layout places it.
// clang-format off
const QMap<QString, QList<Designed>> designedPlaces = {
    {"frmMain", {
        {"lblQuestion", 156, 3660, mainClientWidth}, {"cmdTimed", 1440, 1092, mainClientWidth},
        {"lblRightLabel", 120, 1212, mainClientWidth}, {"lblWrongLabel", 2640, 1212, mainClientWidth},
        {"lblRight", 540, 0, mainClientWidth}, {"lblWrong", 3180, 0, mainClientWidth},
        {"txtAnswer", 1440, 1092, mainClientWidth}, {"cmdEnter", 1440, 1092, mainClientWidth},
        {"lblPercentLabel", 120, 1092, mainClientWidth}, {"lblTotalLabel", 2640, 1212, mainClientWidth},
        {"lblPercent", 528, 0, mainClientWidth}, {"lblTotal", 3168, 0, mainClientWidth},
        {"fraScores_0", 120, 3732, mainClientWidth}, {"fraScores_1", 120, 3732, mainClientWidth},
        {"lblHSRight", 324, 0, scoreFrameWidth}, {"lblHSWrong", 1272, 0, scoreFrameWidth},
        {"lblHSPercent", 2244, 0, scoreFrameWidth}, {"lblHSTotal", 3204, 0, scoreFrameWidth},
        {"lblHSRightLabel", 228, 0, scoreFrameWidth}, {"lblHSWrongLabel", 1056, 0, scoreFrameWidth},
        {"lblHSPercentLabel", 2028, 0, scoreFrameWidth}, {"lblHSTotallabel", 3060, 0, scoreFrameWidth},
        {"lblWhenLabel", 240, 612, scoreFrameWidth}, {"lblHSDate", 1080, 2532, scoreFrameWidth}}},
    {"frmLogin", {
        {"lblLogin", 120, 3132, loginWidth}, {"txtLogin", 120, 3132, loginWidth}, {"cmdLogin", 120, 3132, loginWidth}}},
    {"frmTables", {
        {"optTables_0", 240, 612, tablesWidth}, {"optTables_1", 240, 612, tablesWidth}, {"optTables_2", 240, 612, tablesWidth},
        {"optTables_3", 240, 612, tablesWidth}, {"optTables_4", 240, 612, tablesWidth}, {"optTables_5", 240, 612, tablesWidth},
        {"optTables_6", 960, 612, tablesWidth}, {"optTables_7", 960, 612, tablesWidth}, {"optTables_8", 960, 612, tablesWidth},
        {"optTables_9", 960, 612, tablesWidth}, {"optTables_10", 960, 612, tablesWidth}, {"optTables_11", 960, 972, tablesWidth},
        {"cmdOK", 480, 852, tablesWidth}}},
    {"frmAbout", {
        {"cmdOK", 4440, 1140, aboutWidth}, {"picIcon", 240, 0, aboutWidth}, {"lblDescription", 1056, 3396, aboutWidth},
        {"lblTitle", 1056, 3276, aboutWidth}, {"lblVersion", 1056, 3396, aboutWidth}, {"picDisclaimer", 240, 5292, aboutWidth},
        {"chkDontShow", 240, 0, aboutWidth}}},
};
// clang-format on

} // namespace

void TextFitTest::everyControlIsMirrored_data()
{
    everyTextShowsWhole_data();
}

// Laid out right to left, every control's designed left edge becomes its
// right edge: x' = W - x - w, in the parent W wide; a control that takes the
// size of its text keeps the right edge W - x and grows to the left. Left
// to right, every control is where the layout puts it. Within a pixel, the
// twips' rounding. The menus follow: from the right, right to left.
void TextFitTest::everyControlIsMirrored()
{
    loadLanguage();
    if (QTest::currentTestFailed())
        return;
    QFETCH(Qt::LayoutDirection, direction);
    const bool mirrored = direction == Qt::RightToLeft;
    QStringList problems;
    int checked = 0;
    QList<RecordingMessages::Box> messages;
    playEveryWindow(
        [&](QWidget *window) {
            QCOMPARE(window->layoutDirection(), direction);
            // The menus run from the window's leading edge.
            if (const auto *main = qobject_cast<const QMainWindow *>(window)) {
                const QMenuBar *bar = main->menuBar();
                const QList<QAction *> menus = bar->actions();
                for (qsizetype i = 1; i < menus.size(); ++i) {
                    const int before = bar->actionGeometry(menus[i - 1]).x();
                    const int after = bar->actionGeometry(menus[i]).x();
                    if (mirrored ? after >= before : after <= before)
                        problems << QStringLiteral("the menu %1 is on the wrong side of %2")
                                        .arg(menus[i]->text(), menus[i - 1]->text());
                }
            }
            for (const Designed &designed : designedPlaces.value(window->objectName())) {
                // The score frames' controls, in both frames.
                QStringList names {QLatin1String(designed.name)};
                if (designed.parentWidth == scoreFrameWidth)
                    names = {names[0] + QLatin1String("_0"), names[0] + QLatin1String("_1")};
                for (const QString &name : std::as_const(names)) {
                    const QWidget *control = window->findChild<QWidget *>(name);
                    if (!control) {
                        problems << window->objectName() + QLatin1Char('/') + name
                                + QLatin1String(" is missing");
                        continue;
                    }
                    ++checked;
                    const double left = designed.left / 15.0;
                    const double parent = designed.parentWidth / 15.0;
                    const QRect placed = control->geometry();
                    double edge = 0;
                    double expected = 0;
                    if (designed.width == 0) {
                        edge = mirrored ? placed.x() + placed.width() : placed.x();
                        expected = mirrored ? parent - left : left;
                    } else {
                        edge = placed.x();
                        expected = mirrored ? parent - left - designed.width / 15.0 : left;
                        if (qAbs(placed.width() - designed.width / 15.0) > 1.0)
                            problems << QStringLiteral("%1/%2 is %3 wide, not %4")
                                            .arg(window->objectName(), name)
                                            .arg(placed.width())
                                            .arg(designed.width / 15.0);
                    }
                    if (qAbs(edge - expected) > 1.0)
                        problems << QStringLiteral("%1/%2 has its %3 edge at %4, not %5")
                                        .arg(
                                            window->objectName(), name,
                                            QLatin1String(mirrored && designed.width == 0 ? "right" : "left"))
                                        .arg(edge)
                                        .arg(expected);
                }
            }
        },
        &messages);
    QVERIFY(!QTest::currentTestFailed());
    problems.removeDuplicates();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    // Each window's controls, the main window's twice.
    QCOMPARE(checked, 2 * (14 + 2 * 10) + 3 + 13 + 7);
}

void TextFitTest::theProgressWindowFits_data()
{
    everyTextShowsWhole_data();
}

namespace {

// What does not fit in the facts grid: a cell's product beside its mark, or
// a header's number, wider or higher than its place.
QStringList gridProblems(const grid::FactsGrid *cells)
{
    QStringList problems;
    QFont bold = cells->font();
    bold.setBold(true);
    const QFontMetrics product(bold);
    QFont small = cells->font();
    small.setPointSizeF(small.pointSizeF() * 0.75);
    const QFontMetrics mark(small);
    for (int row = 0; row < cells->rows(); ++row) {
        for (int column = 0; column < cells->columns(); ++column) {
            const QRect place = cells->visualRect(cells->model()->index(row, column));
            const grid::Cell &cell = cells->cell(row, column);
            // The product on one line beside the mark in its corner.
            const int wide = product.horizontalAdvance(cell.text)
                + mark.horizontalAdvance(grid::statePalette(cell.shade).mark) + 4;
            if (wide > place.width() || product.height() > place.height())
                problems << QStringLiteral("grdFacts: cell %1,%2 \"%3\" needs %4x%5, has %6x%7")
                                .arg(row + 1)
                                .arg(column + 1)
                                .arg(cell.text)
                                .arg(wide)
                                .arg(product.height())
                                .arg(place.width())
                                .arg(place.height());
        }
    }
    const QFontMetrics headers(cells->horizontalHeader()->font());
    for (const QHeaderView *header : {cells->horizontalHeader(), cells->verticalHeader()}) {
        for (int section = 0; section < header->count(); ++section) {
            const QString text = cells->model()->headerData(section, header->orientation()).toString();
            const int room
                = header->orientation() == Qt::Horizontal ? header->sectionSize(section) : header->width();
            if (headers.horizontalAdvance(text) + 4 > room)
                problems << QStringLiteral("grdFacts: header \"%1\" needs %2, has %3")
                                .arg(text)
                                .arg(headers.horizontalAdvance(text) + 4)
                                .arg(room);
        }
    }
    return problems;
}

} // namespace

// The Progress window after some practice, at the size it opens with and
// at the least its layout allows: every label of it, the key's words and
// the buttons show whole, each cell holds its product and mark on one
// line, and in a window laid out right to left the key stands left of the
// grid and the row headers on the grid's right.
void TextFitTest::theProgressWindowFits()
{
    loadLanguage();
    if (QTest::currentTestFailed())
        return;
    QFETCH(Qt::LayoutDirection, direction);
    StoreFolder store;
    FakeServices fakes;
    frmMain window(fakes.services());
    QVERIFY(start(window, fakes, {7, 8}));
    answerWrong(window);
    fakes.random.queueFactors({12, 12});
    answerRight(window);
    answerRight(window);
    // Remove 1's is on at first: the key shows "left out" too.
    QVERIFY(entry(window, "mnuRemoveOnes")->isChecked());
    QAction *open = entry(window, "mnuProgress");
    QVERIFY(open);
    open->trigger();
    auto *progress = window.findChild<frmProgress *>();
    QVERIFY(progress);
    QVERIFY(QTest::qWaitForWindowExposed(progress));
    QTRY_VERIFY(progress->isLoaded());
    QCOMPARE(progress->layoutDirection(), direction);
    const auto *cells = progress->findChild<grid::FactsGrid *>(QStringLiteral("grdFacts"));
    const QWidget *key = progress->findChild<QWidget *>(QStringLiteral("fraLegend"));
    QVERIFY(cells && key);
    QStringList problems;
    // Every text has its glyphs, the cells' marks too, from the language's
    // faces where the desktop's lacks them.
    QFETCH(QString, language);
    const LanguageExpectation expected = expectationOf(language);
    QVERIFY2(!expected.comicFamily.isEmpty(), "no expected faces");
    const QStringList faces = {expected.comicFamily, expected.sansFamily};
    for (const Placed &text : placedTexts(progress))
        problems << fallbackProblems(text.font, text.text, faces);
    for (int number = 0; number < grid::shadeCount; ++number)
        problems << fallbackProblems(cells->font(), grid::statePalette(grid::Shade(number)).mark, faces);
    // The key speaks the language: no word of it stays English.
    const QStringList english = {"needs practice", "known", "learning", "not yet asked", "left out"};
    for (int number = 0; number < grid::shadeCount; ++number) {
        const auto *word = key->findChild<QLabel *>(QStringLiteral("lblKey%1").arg(number));
        if (!word || !word->isVisibleTo(progress))
            problems << QStringLiteral("frmProgress: the key's entry %1 does not show").arg(number);
        else if ((word->text() == english[number]) != (language == QLatin1String("en")))
            problems << QStringLiteral("frmProgress: the key says \"%1\"").arg(word->text());
    }
    for (const QSize size : {progress->size(), progress->minimumSizeHint()}) {
        progress->resize(size);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QString at = QStringLiteral(" (at %1x%2)").arg(progress->width()).arg(progress->height());
        for (const QString &problem : fitProblems(progress) + gridProblems(cells))
            problems << problem + at;
        const bool keyLeft = key->geometry().right() < cells->geometry().left();
        const bool keyRight = key->geometry().left() > cells->geometry().right();
        const bool headersRight
            = cells->verticalHeader()->geometry().left() > cells->viewport()->geometry().right();
        if (direction == Qt::RightToLeft ? !(keyLeft && headersRight) : !(keyRight && !headersRight))
            problems << QStringLiteral("frmProgress: the key or the row headers are on the wrong side") + at;
    }
    problems.removeDuplicates();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void TextFitTest::everyQuestionAndDateFits_data()
{
    everyTextShowsWhole_data();
}

// The question label and the record dates change their texts: every
// question of the tables, and the longest date of the language's months
// and weekdays, fit their boxes too.
void TextFitTest::everyQuestionAndDateFits()
{
    loadLanguage();
    if (QTest::currentTestFailed())
        return;
    StoreFolder store;
    FakeServices fakes;
    frmMain window(fakes.services());
    window.buildWindow();
    const auto roomOf = [](const QLabel *label) { return label->contentsRect(); };
    const auto drawn = [](const QLabel *label, const QString &text) {
        return label->style()->itemTextRect(
            label->fontMetrics(), label->contentsRect(),
            int(QStyle::visualAlignment(label->layoutDirection(), label->alignment())), true, text);
    };

    const QLabel *question = label(window, "lblQuestion");
    const QString form = QCoreApplication::translate("frmMain", drill::questionForm);
    QStringList problems;
    for (int first = 1; first <= 12; ++first) {
        for (int second = 1; second <= 12; ++second) {
            const QString text
                = drill::questionText(qint16(first), qint16(second), form, question->layoutDirection());
            if (!roomOf(question).contains(drawn(question, text)))
                problems << QStringLiteral("\"%1\" does not fit the question label").arg(text);
        }
    }

    // Shown as the window shows a date, which fits it to the label.
    QLabel *date = label(window, "lblHSDate_0");
    for (int month = 1; month <= 12; ++month) {
        for (int day = 24; day <= 30; ++day) {
            const QString text = platform::recordDateText(QDate(2025, month, day));
            ui::setLabelText(date, text);
            if (!roomOf(date).contains(drawn(date, text)))
                problems << QStringLiteral("\"%1\" does not fit the date label").arg(text);
        }
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

// A date too long for its label is shown in a smaller font; the next
// timed score's shorter date in the label's own font again.
void TextFitTest::aShorterDateGetsTheFontBack()
{
    StoreFolder store;
    FakeServices fakes;
    frmMain window(fakes.services());
    QVERIFY(start(window, fakes));
    // The high score's date is still empty, in the label's own font.
    const QFont own = label(window, "lblHSDate_0")->font();
    const QLabel *date = label(window, "lblHSDate_1");
    QCOMPARE(date->font(), own);

    fakes.dates.date = QDate(2025, 9, 24);
    clickStopwatch(window);
    tick(window, 60);
    QCOMPARE(date->text(), QStringLiteral("Wednesday, September 24"));
    QVERIFY(date->font().pointSizeF() < own.pointSizeF());

    fakes.dates.date = QDate(2025, 5, 2);
    entry(window, "mnuReset")->trigger();
    clickStopwatch(window);
    tick(window, 60);
    QCOMPARE(date->text(), QStringLiteral("Friday, May 02"));
    QCOMPARE(date->font(), own);
}

// A control whose text needs a smaller font gets the largest that fits, a
// quarter point at a time, and keeps its place and size: in English, with
// this machine's fonts, "When:", the version, "10s" and "Random".
void TextFitTest::aFittedFontIsTheLargestThatFits()
{
    const QStringList shrunk
        = {"lblWhenLabel_0", "lblWhenLabel_1", "lblVersion", "optTables_8", "optTables_11"};
    QStringList problems;
    QStringList seen;
    QList<RecordingMessages::Box> messages;
    playEveryWindow(
        [&](QWidget *window) {
            for (QWidget *control : window->findChildren<QWidget *>()) {
                if (!shrunk.contains(control->objectName()) || !control->isVisibleTo(window))
                    continue;
                seen << control->objectName();
                const QFont fitted = control->font();
                const auto cut = [&] {
                    return fitProblems(window).filter(QLatin1Char('/') + control->objectName()
                                                      + QLatin1Char(' '));
                };
                if (!cut().isEmpty())
                    problems << control->objectName() + QLatin1String(" is cut");
                QFont larger = fitted;
                larger.setPointSizeF(fitted.pointSizeF() + 0.25);
                control->setFont(larger);
                if (cut().isEmpty())
                    problems << QStringLiteral("%1 would fit in %2 pt, but has %3 pt")
                                    .arg(control->objectName())
                                    .arg(larger.pointSizeF())
                                    .arg(fitted.pointSizeF());
                control->setFont(fitted);
            }
        },
        &messages);
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    seen.removeDuplicates();
    seen.sort();
    QStringList expected = shrunk;
    expected.sort();
    QCOMPARE(seen, expected);
}

QTEST_MAIN(TextFitTest)
#include "tst_text_fit.moc"
