// SPDX-License-Identifier: GPL-3.0-or-later
#include "translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include <iterator>

namespace platform {

namespace {

const QString english = QStringLiteral("en");
constexpr char translationsFolder[] = ":/i18n";
constexpr char kelvaroPrefix[] = "kelvaro_";

QString chosenLanguage = english;

// The design's faces, as fontconfig gives them on Debian: Comic Neue for
// Comic Sans MS and the metric-compatible Liberation Sans for Arial. Both
// have every letter of the Western European languages, × and · included;
// Comic Neue lacks Turkish ğ and İ, Cyrillic, Arabic and CJK, so a
// language written with those names other faces here.
constexpr LanguageFonts designFaces {"en", "Comic Sans MS", "Arial", "fonts-comic-neue fonts-liberation2"};
constexpr LanguageFonts languageTable[] = {
    designFaces,
    {"de", designFaces.comicFace, designFaces.sansFace, designFaces.packages},
    {"es", designFaces.comicFace, designFaces.sansFace, designFaces.packages},
    {"fr", designFaces.comicFace, designFaces.sansFace, designFaces.packages},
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

QString loadTranslations(const QLocale &locale)
{
    removeTranslator(kelvaroTranslator);
    removeTranslator(qtTranslator);
    chosenLanguage = chooseLanguage(locale.uiLanguages(), translatedLanguages());
    if (chosenLanguage == english)
        return chosenLanguage;

    kelvaroTranslator
        = installed(QLatin1String(kelvaroPrefix) + chosenLanguage, QLatin1String(translationsFolder));
    if (!kelvaroTranslator) {
        chosenLanguage = english;
        return chosenLanguage;
    }
    // Qt's own texts in the same language, where the system has them
    // (Debian: qt6-translations-l10n); without them Qt's few texts stay
    // English.
    qtTranslator = installed(QStringLiteral("qtbase_") + chosenLanguage,
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return chosenLanguage;
}

QString uiLanguage()
{
    return chosenLanguage;
}

QLocale uiLocale()
{
    return QLocale(chosenLanguage);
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
