// The program's translations and Qt's own, chosen by the user's locale.
#pragma once

#include <QLocale>

// Installs the program's translation for the first of the locale's languages that has one, with Qt's
// translation for the standard dialogs and buttons in the same language, and makes that the program's
// language (UiLocale). Without a translation, or for English, every text stays as written and the
// program's language is English. Replaces whatever an earlier call installed. Needs the application object.
// Returns whether a translation was installed.
bool InstallTranslations(const QLocale& locale);

// Installs a compiled translation file as the program's only translation, Qt's own left out; the program's
// language becomes locale. For trying texts that no real language has, such as every text made longer.
bool InstallTranslationFile(const QString& path, const QLocale& locale);
