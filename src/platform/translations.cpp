// SPDX-License-Identifier: GPL-3.0-or-later
#include "translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QMetaProperty>
#include <QPointer>
#include <QTranslator>

#include <iterator>

namespace platform {

namespace {

const QString english = QStringLiteral("en");
constexpr char translationsFolder[] = ":/i18n";
constexpr char kelvaroPrefix[] = "kelvaro_";
// English's plural forms alone ("%n second" for one), which the texts,
// written for many, lack; not a translation, so not among the languages.
constexpr char englishPlurals[] = "kelvaro-plurals_en";

QString chosenLanguage = english;
// The locale loadTranslations() was given: the desktop's.
QLocale desktopLocale = QLocale::c();

// The design's faces, as fontconfig gives them on Debian: Comic Neue for
// Comic Sans MS and the metric-compatible Liberation Sans for Arial. Both
// have every letter of the Western European languages and Polish, × and ·
// included; Comic Neue lacks Turkish ğ and İ, Cyrillic, Arabic and CJK, so a
// language written with those names other faces here.
constexpr LanguageFonts designFaces {"en", "Comic Sans MS", "Arial", "fonts-comic-neue fonts-liberation2"};
// Turkish and Ukrainian: Liberation Sans has their letters and keeps the
// design's widths, for the rounded face too. Arabic: DejaVu Sans is the one
// packaged face here with the Arabic letters and the Latin ones, the
// digits, × and = in the same face, so that a text mixing them is drawn in
// one; the Arabic UI faces of fonts-noto-ui-core have no Latin letter, ×
// or =, and Amiri's tall naskh does not fit the design's boxes. Chinese and
// Japanese: WenQuanYi Micro Hei has the Han characters, the kana and the
// Latin letters (5 MB, where fonts-noto-cjk takes 91 MB).
constexpr LanguageFonts latinSans {"", "Liberation Sans", "Liberation Sans", "fonts-liberation2"};
constexpr LanguageFonts arabicSans {"", "DejaVu Sans", "DejaVu Sans", "fonts-dejavu-core"};
constexpr LanguageFonts cjkSans {"", "WenQuanYi Micro Hei", "WenQuanYi Micro Hei", "fonts-wqy-microhei"};
constexpr LanguageFonts languageTable[] = {
    designFaces,
    {"ar", arabicSans.comicFace, arabicSans.sansFace, arabicSans.packages},
    {"de", designFaces.comicFace, designFaces.sansFace, designFaces.packages},
    {"es", designFaces.comicFace, designFaces.sansFace, designFaces.packages},
    {"fr", designFaces.comicFace, designFaces.sansFace, designFaces.packages},
    {"it", designFaces.comicFace, designFaces.sansFace, designFaces.packages},
    {"ja", cjkSans.comicFace, cjkSans.sansFace, cjkSans.packages},
    {"nl", designFaces.comicFace, designFaces.sansFace, designFaces.packages},
    {"pl", designFaces.comicFace, designFaces.sansFace, designFaces.packages},
    {"pt_BR", designFaces.comicFace, designFaces.sansFace, designFaces.packages},
    {"tr", latinSans.comicFace, latinSans.sansFace, latinSans.packages},
    {"uk", latinSans.comicFace, latinSans.sansFace, latinSans.packages},
    {"zh_CN", cjkSans.comicFace, cjkSans.sansFace, cjkSans.packages},
};

QPointer<QTranslator> kelvaroTranslator;
QPointer<QTranslator> qtTranslator;

void removeTranslator(QPointer<QTranslator> &translator)
{
    if (!translator)
        return;
    QCoreApplication::removeTranslator(translator);
    delete translator;
}

QTranslator *installed(const QString &file, const QString &folder)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(file, folder) && QCoreApplication::installTranslator(translator))
        return translator;
    delete translator;
    return nullptr;
}

} // namespace

QString chooseLanguage(const QStringList &uiLanguages, const QStringList &available)
{
    for (const QString &tag : uiLanguages) {
        const QLocale locale(tag);
        if (locale.language() == QLocale::English)
            return english;
        if (locale.language() == QLocale::C) {
            // The C or POSIX locale, whose messages are English; any other
            // tag that reads as C is one Qt does not know.
            if (tag.compare(QLatin1String("C"), Qt::CaseInsensitive) == 0
                || tag.compare(QLatin1String("POSIX"), Qt::CaseInsensitive) == 0)
                return english;
            continue;
        }
        for (const QString &name : {locale.name(), QLocale::languageToCode(locale.language())}) {
            if (available.contains(name))
                return name;
        }
    }
    return english;
}

QStringList translatedLanguages()
{
    const QString prefix = QLatin1String(kelvaroPrefix);
    QStringList languages;
    const QStringList files = QDir(QLatin1String(translationsFolder))
                                  .entryList({prefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    for (const QString &file : files)
        languages.append(file.mid(prefix.size()).chopped(3));
    return languages;
}

namespace {

// Windows, menus and texts run in the direction the language is written:
// right to left in Arabic. Set from the language itself rather than left to
// Qt's own guess, which follows Qt's translations and so a LANG that
// LANGUAGE overrides. Through the application's property, which a
// QGuiApplication has, so that the languages need Qt Core alone.
void setDirection()
{
    QCoreApplication *application = QCoreApplication::instance();
    const int index = application ? application->metaObject()->indexOfProperty("layoutDirection") : -1;
    if (index >= 0)
        application->metaObject()->property(index).write(application,
                                                         QVariant::fromValue(uiLocale().textDirection()));
}

} // namespace

QString loadTranslations(const QLocale &locale)
{
    removeTranslator(kelvaroTranslator);
    removeTranslator(qtTranslator);
    desktopLocale = locale;
    chosenLanguage = chooseLanguage(locale.uiLanguages(), translatedLanguages());
    if (chosenLanguage != english) {
        kelvaroTranslator
            = installed(QLatin1String(kelvaroPrefix) + chosenLanguage, QLatin1String(translationsFolder));
        if (!kelvaroTranslator)
            chosenLanguage = english;
    }
    if (chosenLanguage == english)
        kelvaroTranslator = installed(QLatin1String(englishPlurals), QLatin1String(translationsFolder));
    // Qt's own texts in the same language, where the system has them
    // (Debian: qt6-translations-l10n); without them Qt's few texts stay
    // English.
    if (chosenLanguage != english)
        qtTranslator = installed(QStringLiteral("qtbase_") + chosenLanguage,
                                 QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    setDirection();
    return chosenLanguage;
}

QString uiLanguage()
{
    return chosenLanguage;
}

QLocale uiLocale()
{
    return textsLocale(chosenLanguage, desktopLocale);
}

QLocale textsLocale(const QString &language, const QLocale &desktop)
{
    const QLocale own(language);
    // The desktop's locale by its name alone: the system locale itself
    // writes its dates by LC_TIME, which need not be Arabic when LANGUAGE
    // or LC_MESSAGES made it so.
    if (own.language() == QLocale::Arabic && desktop.language() == QLocale::Arabic)
        return QLocale(desktop.name());
    return own;
}

QList<LanguageFonts> languageFonts()
{
    return {std::begin(languageTable), std::end(languageTable)};
}

LanguageFonts fontsOf(const QString &language)
{
    for (const LanguageFonts &row : languageTable) {
        if (language == QLatin1String(row.language))
            return row;
    }
    return designFaces;
}

} // namespace platform
