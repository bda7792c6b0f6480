// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text_number.h"

#include <QLocale>
#include <QString>
#include <QStringList>

// Kelvaro speaks the desktop's language where it has a translation for it,
// and English otherwise. It has no language setting of its own.
namespace platform {

// The language Kelvaro is shown in, given the player's languages in order
// of preference (as QLocale::uiLanguages() lists them) and the languages it
// has translations for: the first of the player's languages that is English
// (the language the texts are written in, so it needs no translation) or
// has a translation; the C and POSIX locales count as English. A
// translation made for a region ("pt_BR") is taken before one for the
// language as a whole ("pt"). English when none is.
QString chooseLanguage(const QStringList &uiLanguages, const QStringList &available);

// The languages with a translation in the program's resources: "de", "fr", ...
QStringList translatedLanguages();

// Installs the translators of Kelvaro's texts and of Qt's own (the message
// boxes' buttons, for one) for the languages of `locale`, in place of any
// installed before, and lays the application out in the direction the
// language is written (right to left in Arabic); call it before the first
// window is made. Returns the language chosen, as uiLanguage() does.
QString loadTranslations(const QLocale &locale = QLocale::system());

// The language of this run's texts: "en" (English, no translator), or the
// language whose translation loadTranslations() installed ("de"). Pages that
// exist per language, such as the help, are looked up under this name, with
// the English ones as the fallback.
QString uiLanguage();

// The locale of the language the texts are shown in: the names of the days
// and months in the dates, the form of the numbers and the short dates, and
// the numbers the answer box reads besides the desktop's. Not
// QLocale::system(), whose language LANGUAGE does not change. It is
// textsLocale() of this run's language and the locale loadTranslations()
// was given.
QLocale uiLocale();

// The locale of the texts in `language` on a desktop whose own locale is
// `desktop`: the language's own ("de" is de_DE, "ar" Egypt's ar_EG), except
// that Arabic texts on an Arabic desktop take the locale of the desktop's
// region (by its name, not the system locale's own formats), which names
// the months as its schools do (حزيران in Syria, Jordan, Lebanon, Iraq and
// Palestine, يونيو in Egypt).
QLocale textsLocale(const QString &language, const QLocale &desktop);

// `value` written by uiLocale() (QLocale::toString with the same
// arguments: a date and its format, a number and its precision, ...), with
// Western digits: every number on the windows is written in Western digits,
// whatever digits the locale writes (Arabic-Indic in most Arabic ones).
template<typename... Arguments>
QString uiText(const Arguments &...arguments)
{
    return westernDigits(uiLocale().toString(arguments...));
}

// The faces that draw a language's texts where the windows name the
// design's faces, Comic Sans MS and Arial: faces that have every letter of
// the language, so that no text falls back to whatever font fontconfig
// finds. The Debian package Depends on or Recommends the packages named.
// Each language Kelvaro speaks has its row; the sign between the factors
// and the date's form are part of its translation.
struct LanguageFonts
{
    const char *language; // as uiLanguage() names it: "de", "pt_BR"
    const char *comicFace; // in place of Comic Sans MS
    const char *sansFace; // in place of Arial
    const char *packages; // the Debian packages that bring both, blank-separated
};
QList<LanguageFonts> languageFonts();
// The row of `language`, or English's where it has none.
LanguageFonts fontsOf(const QString &language);

} // namespace platform
