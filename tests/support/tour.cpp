// SPDX-License-Identifier: GPL-3.0-or-later
#include "tour.h"

#include "main_window/frmMain.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QGlyphRun>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <QTextLayout>

#include <memory>

namespace testing {

// Walks the program through its windows as a player would, gathers each visible text under a key
// made of window and widget names, and compares the English texts with those of another run. The
// walk hands each window to a visitor, which reads its texts into a map; the message boxes are
// added by number. Both maps must come from the same walk, since texts are matched by key alone.
// The remaining functions supply the date a timed score shows and the values expected for each
// language.
QMap<QString, QString> windowTexts(const QWidget *window)
{
    QMap<QString, QString> texts;
    const QString prefix = window->objectName() + QLatin1Char('/');
    // Empty texts get no entry, so a text that is empty in one language only shows up later as a
    // missing key.
    const auto add = [&](const QString &place, const QString &text) {
        if (!text.isEmpty())
            texts.insert(prefix + place, text);
    };
    add(QStringLiteral("windowTitle"), window->windowTitle());
    // findChildren() leaves out the window itself, whose own tool tip and accessible texts are
    // wanted too.
    QList<const QWidget *> widgets {window};
    for (const QWidget *child : window->findChildren<QWidget *>())
        widgets.append(child);
    for (const QWidget *widget : std::as_const(widgets)) {
        const QString name = widget->objectName();
        // A widget without a name has no stable key, and names starting with qt_ belong to Qt's
        // own inner widgets.
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
            continue;
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            add(name, label->text());
        else if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            add(name, button->text());
        else if (const auto *group = qobject_cast<const QGroupBox *>(widget))
            add(name, group->title());
        // The suffixes keep these apart from the widget's main text: a button "ok" in window "w"
        // gives "w/ok" and "w/ok.toolTip".
        add(name + QLatin1String(".toolTip"), widget->toolTip());
        add(name + QLatin1String(".accessibleName"), widget->accessibleName());
        add(name + QLatin1String(".accessibleDescription"), widget->accessibleDescription());
    }
    for (const QAction *action : window->findChildren<QAction *>()) {
        if (!action->objectName().isEmpty())
            add(action->objectName(), action->text());
    }
    return texts;
}

// A failed QVERIFY returns from this function at once, so after a failure the visitor has seen
// only some windows and nothing has been appended to messages.
void playEveryWindow(const std::function<void(QWidget *)> &visit, QList<RecordingMessages::Box> *messages)
{
    // The store and the fakes are declared before the window, so they outlive it.
    StoreFolder store;
    // The About box is opened from the menu, as a window of its own.
    store.setValue(tigerOptions, QStringLiteral("About"), QStringLiteral("Hide"));
    FakeServices fakes;
    const auto window = std::make_unique<frmMain>(fakes.services());

    // These draws must be queued before the login, which leads to the first problem.
    fakes.random.queueFactors({7, 8});
    bool started = false;
    QVERIFY(runStart(*window, started, [&](QWidget *login) {
        visit(login);
        typeName(login, tiger);
    }));
    QVERIFY(started);
    window->show();
    QVERIFY(becameActive(window.get()));

    // A timed test, nine right answers, so that both records show values
    // and a date. Past the scripted draws every problem is 2 X 2.
    clickStopwatch(*window);
    for (int i = 0; i < 9; ++i)
        answer(*window, QStringLiteral("4"));
    tick(*window, 60);
    entry(*window, "mnuReset")->trigger();
    visit(window.get());
    QWidget *lastScore = scoreFrame(*window, 1);
    // The click lands 4 pixels in from the right and bottom edges: in a frame of 100 by 50, at
    // (96, 46).
    QTest::mouseClick(lastScore, Qt::LeftButton, {}, QPoint(lastScore->width() - 4, lastScore->height() - 4));
    QVERIFY(scoreFrame(*window, 0)->isVisible());
    // A second look at the same window, now with the high score's frame visible.
    visit(window.get());

    // An empty answer, which then counts as a wrong one.
    answer(*window, QString());

    ModalDriver driver;
    // The dialog is modal, so trigger() returns only after the answer has closed it; the visit has
    // to happen inside the answer.
    driver.expect(QStringLiteral("frmTables"), [&](QWidget *dialog) {
        visit(dialog);
        dialog->close();
    });
    QVERIFY2(driver.run([&window] { entry(*window, "mnuPickTables")->trigger(); }),
             qPrintable(driver.failure()));
    // The main window is activated by hand, as a window manager would do once the dialog is gone.
    window->activateWindow();
    QVERIFY(becameActive(window.get()));

    entry(*window, "mnuHelpAbout")->trigger();
    // value(0) gives null when no About box is open, which the next check turns into a failure
    // instead of a crash.
    const QPointer<QWidget> about = openWindows("frmAbout").value(0);
    QVERIFY(about);
    // The disclaimer is printed when the box becomes the active window.
    QVERIFY(becameActive(about));
    visit(about);
    about->close();

    // A folder where the store's file belongs: the save at the end fails.
    QVERIFY(QFile::remove(store.file()));
    QVERIFY(QDir().mkpath(store.file()));
    window->close();

    for (RecordingMessages::Box box : std::as_const(fakes.messages.boxes)) {
        // The store lies in a temporary folder whose path differs from run to run; without the
        // placeholder, equal messages would compare as different.
        box.text.replace(store.file(), QStringLiteral("<store>"));
        messages->append(box);
    }
}

QMap<QString, QString> programTexts()
{
    QMap<QString, QString> texts;
    QList<RecordingMessages::Box> messages;
    // Windows are visited more than once; for a key seen before, the later text replaces the
    // earlier one.
    playEveryWindow([&texts](QWidget *window) { texts.insert(windowTexts(window)); }, &messages);
    for (qsizetype i = 0; i < messages.size(); ++i) {
        // Boxes are numbered from 1 in the order shown, so two runs match only if they show the
        // same boxes in the same order. Empty captions are entered as well, unlike empty widget
        // texts.
        const QString place = QStringLiteral("message %1").arg(i + 1);
        texts.insert(place, messages[i].text);
        texts.insert(place + QLatin1String(".caption"), messages[i].caption);
    }
    return texts;
}

// Texts whose words are the same in English and in a language.
bool sameWords(const QString &language, const QString &text)
{
    static const QMap<QString, QStringList> same = {
        {QStringLiteral("de"), {"OK"}},
        // French says "Minutes" and "&Tables" as English does: the Class
        // window's column and its switch to the tables.
        {QStringLiteral("fr"), {"OK", "Total", "&Options", "&Index", "Date", "Minutes", "&Tables"}},
        {QStringLiteral("es"), {"Total"}},
        // Italian programs keep "File", Dutch ones "Help"; Brazilian
        // Portuguese says "Total" too; all four and Polish and Japanese say
        // "OK" on a button.
        {QStringLiteral("it"), {"OK", "&File"}},
        {QStringLiteral("ja"), {"OK"}},
        {QStringLiteral("nl"), {"OK", "&Help"}},
        {QStringLiteral("pl"), {"OK"}},
        {QStringLiteral("pt_BR"), {"OK", "Total"}},
    };
    // German and French keep the word of the About box's version line; the
    // numbers are the program's, whatever its version.
    static const QRegularExpression versionLine(QStringLiteral("^Version \\d+\\.\\d+\\.\\d+$"));
    const bool saysVersion = language == QLatin1String("de") || language == QLatin1String("fr");
    if (saysVersion && versionLine.match(text).hasMatch())
        return true;
    return same.value(language).contains(text);
}

namespace {

// Texts that are the same in every language.
bool neverTranslated(const QString &place, const QString &text)
{
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    return !letter.match(text).hasMatch() || text == QLatin1String("Kelvaro") || text == tiger
        || place.contains(QLatin1String("lblHSDate"));
}

} // namespace

// Returns one line for each problem, and an empty list when the texts are as expected. "Total"
// unchanged under a plain label is reported for German, whose list holds only "OK", but not for
// French or Spanish.
QStringList untranslated(const QMap<QString, QString> &english, const QMap<QString, QString> &shown,
                         const QString &language)
{
    QStringList problems;
    for (auto it = english.cbegin(); it != english.cend(); ++it) {
        if (!shown.contains(it.key())) {
            problems << QStringLiteral("%1: shown in English only").arg(it.key());
            continue;
        }
        const QString text = shown.value(it.key());
        // English is held to the opposite rule: each text must equal the reference exactly.
        if (language == QLatin1String("en")) {
            if (text != it.value())
                problems << QStringLiteral("%1: \"%2\" instead of \"%3\"").arg(it.key(), text, it.value());
        } else if (text == it.value() && !neverTranslated(it.key(), text) && !sameWords(language, text)) {
            problems << QStringLiteral("%1: still English, \"%2\"").arg(it.key(), text);
        }
    }
    // The first loop walks the English keys only, so keys found just in the other map need a pass
    // of their own.
    for (auto it = shown.cbegin(); it != shown.cend(); ++it) {
        if (!english.contains(it.key()))
            problems << QStringLiteral("%1: not shown in English").arg(it.key());
    }
    return problems;
}

// Plays a timed test on the given day and returns the date in the last score's label, or an empty
// string when the start fails.
QString timedScoreDate(const QDate &date)
{
    StoreFolder store;
    FakeServices fakes;
    // Set before the window is built, so the program never sees the default day.
    fakes.dates.date = date;
    frmMain window(fakes.services());
    if (!start(window, fakes))
        return {};
    clickStopwatch(window);
    tick(window, 60);
    return labelText(window, "lblHSDate_1");
}

QList<LanguageExpectation> languageExpectations()
{
    // Schools in France, Spain, Italy, Brazil, the Netherlands, Turkey, the
    // Arab countries, China and Japan write a product with a cross; German,
    // Polish and Ukrainian ones with a middle dot; the design writes the
    // letter X. Chinese and Japanese write the month as a number; Turkish
    // puts the weekday last.
    const QString comicNeue = QStringLiteral("Comic Neue");
    const QString liberationSans = QStringLiteral("Liberation Sans");
    const QString dejaVuSans = QStringLiteral("DejaVu Sans");
    const QString wenQuanYi = QStringLiteral("WenQuanYi Micro Hei");
    const QString cross = QStringLiteral("×");
    const QString dot = QStringLiteral("·");
    return {
        {"en", "X", "Tuesday, June 03", comicNeue, liberationSans},
        {"ar", cross, "الثلاثاء، 3 يونيو", dejaVuSans, dejaVuSans},
        {"de", dot, "Dienstag, 3. Juni", comicNeue, liberationSans},
        {"es", cross, "martes, 3 de junio", comicNeue, liberationSans},
        {"fr", cross, "mardi 3 juin", comicNeue, liberationSans},
        {"it", cross, "martedì 3 giugno", comicNeue, liberationSans},
        {"ja", cross, "6月3日 火曜日", wenQuanYi, wenQuanYi},
        {"nl", cross, "dinsdag 3 juni", comicNeue, liberationSans},
        {"pl", dot, "wtorek, 3 czerwca", comicNeue, liberationSans},
        {"pt_BR", cross, "terça-feira, 3 de junho", comicNeue, liberationSans},
        {"tr", cross, "3 Haziran Salı", liberationSans, liberationSans},
        {"uk", dot, "вівторок, 3 червня", liberationSans, liberationSans},
        {"zh_CN", cross, "6月3日 星期二", wenQuanYi, wenQuanYi},
    };
}

LanguageExpectation expectationOf(const QString &language)
{
    for (const LanguageExpectation &row : languageExpectations()) {
        if (row.language == language)
            return row;
    }
    // An unknown language gives a default-made row, whose language is not the one asked for.
    return {};
}

const QStringList lastResortFamilies = {"Droid Sans Fallback", "Unifont", "Last Resort"};

QStringList drawingProblems(const QFont &font, const QString &text, const QStringList &faces)
{
    // Line breaks as Qt's text layout breaks lines.
    QString laidOut = text;
    laidOut.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(laidOut, font);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(100000);
    layout.endLayout();
    QStringList problems;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QString family = run.rawFont().familyName();
        if (run.glyphIndexes().contains(0))
            problems << QStringLiteral("\"%1\" shows a box in %2").arg(text, family);
        if (lastResortFamilies.contains(family))
            problems
                << QStringLiteral("\"%1\" is drawn in part with the last-resort font %2").arg(text, family);
        else if (!faces.isEmpty() && family != QFontInfo(font).family() && !faces.contains(family))
            problems << QStringLiteral("\"%1\" is drawn in part with %2, not %3")
                            .arg(text, family, faces.join(QLatin1String(" or ")));
    }
    return problems;
}

// Fills the data table of a data-driven test: one string column, and a row per language tagged
// with its code. The column has to be added before the first row.
void addLanguageRows(const char *column, const QStringList &languages)
{
    QTest::addColumn<QString>(column);
    for (const QString &language : languages)
        QTest::newRow(qPrintable(language)) << language;
}

} // namespace testing
