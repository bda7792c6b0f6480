// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/frmAbout.h"
#include "main_window/drill_rules.h"
#include "main_window/frmMain.h"
#include "ui/control_table.h"
#include "platform/date_source.h"
#include "platform/translations.h"
#include "test_support.h"
#include "tour.h"

#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QCoreApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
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
            add(label, label->text(),
                style->itemTextRect(metrics, inside, int(label->alignment()), true, label->text()), inside);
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
            add(button, button->text(),
                style->itemTextRect(metrics, room, alignment | Qt::TextShowMnemonic, true, button->text()),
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
                if (!printed[i].trimmed().isEmpty())
                    add(box, printed[i],
                        QRect(0, int(i) * lines.height(), lines.horizontalAdvance(printed[i]),
                              lines.height()),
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

// Fonts that fontconfig falls back to when nothing better has a glyph: a
// text drawn in one of them has no font of its own.
const QStringList lastResortFamilies = {"Droid Sans Fallback", "Unifont", "Last Resort"};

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
        // Blanks and line breaks are not drawn as glyphs.
        if (QChar::isSpace(c) || QChar::category(c) == QChar::Other_Control)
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
    void everyTextHasItsGlyphs_data();
    void everyTextHasItsGlyphs();
    void everyQuestionAndDateFits_data();
    void everyQuestionAndDateFits();
    void aShorterDateGetsTheFontBack();
    void aFittedFontIsTheLargestThatFits();
};

void TextFitTest::cleanup()
{
    platform::loadTranslations(QLocale(QLocale::English));
}

void TextFitTest::everyTextShowsWhole_data()
{
    addLanguageRows("language", QStringList {"en"} + platform::translatedLanguages());
}

void TextFitTest::everyTextShowsWhole()
{
    QFETCH(QString, language);
    QCOMPARE(platform::loadTranslations(QLocale(language)), language);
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

void TextFitTest::everyTextHasItsGlyphs_data()
{
    everyTextShowsWhole_data();
}

// Every text of every window is drawn with a face that has all its
// letters: where a window names the design's faces, the language's faces;
// elsewhere the desktop's. The texts that are not on a window (tooltips,
// menu entries, message boxes) are drawn in the desktop's face.
void TextFitTest::everyTextHasItsGlyphs()
{
    QFETCH(QString, language);
    const LanguageExpectation expected = expectationOf(language);
    QVERIFY2(!expected.comicFamily.isEmpty(), "no expected faces");
    const QStringList languageFaces = {expected.comicFamily, expected.sansFamily};
    QCOMPARE(platform::loadTranslations(QLocale(language)), language);
    const QFont desktop = QApplication::font();
    QStringList problems;
    int designFaced = 0;
    QList<RecordingMessages::Box> messages;
    playEveryWindow(
        [&](QWidget *window) {
            for (const Placed &text : placedTexts(window)) {
                const bool ownFace = text.font.family() != desktop.family();
                designFaced += ownFace ? 1 : 0;
                for (const QString &problem :
                     glyphProblems(text.font, text.text, ownFace ? languageFaces : QStringList()))
                    problems << text.control + QLatin1String(": ") + problem;
            }
            const QMap<QString, QString> texts = windowTexts(window);
            for (auto it = texts.cbegin(); it != texts.cend(); ++it)
                problems << glyphProblems(desktop, it.value());
        },
        &messages);
    QVERIFY(!QTest::currentTestFailed());
    for (const RecordingMessages::Box &box : std::as_const(messages))
        problems << glyphProblems(desktop, box.text + box.caption);
    problems.removeDuplicates();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    // The question, the score labels, the Login dialog's...: not a handful.
    QVERIFY(designFaced > 20);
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
    QFETCH(QString, language);
    platform::loadTranslations(QLocale(language));
    StoreFolder store;
    FakeServices fakes;
    frmMain window(fakes.services());
    const auto roomOf = [](const QLabel *label) { return label->contentsRect(); };
    const auto drawn = [](const QLabel *label, const QString &text) {
        return label->style()->itemTextRect(label->fontMetrics(), label->contentsRect(),
                                            int(label->alignment()), true, text);
    };

    const QLabel *question = label(window, "lblQuestion");
    const QString form = QCoreApplication::translate("frmMain", drill::questionForm);
    QStringList problems;
    for (int first = 1; first <= 12; ++first) {
        for (int second = 1; second <= 12; ++second) {
            const QString text = drill::questionText(qint16(first), qint16(second), form);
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
