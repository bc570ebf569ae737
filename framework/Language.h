// The language the program speaks: the locale its translation was loaded for, English until one is.
#pragma once

#include <QLocale>

// Month and weekday names and other locale texts of the program follow this locale, never the system's
// alone: without a translation for the user's language every text stays English, the calendar's too.
const QLocale& UiLocale();
void SetUiLocale(const QLocale& locale);

// The user's languages as a Linux user sets them: Qt's system locale (LANGUAGE first), except that a message
// locale (LC_ALL, else LC_MESSAGES, else LANG) of exactly C or POSIX means the program's own English whatever
// LANGUAGE says, as gettext has it.
QLocale UserLanguage();

// The locale dates are written in: that of LC_TIME (LC_ALL before it, LANG after it) where it names a
// language, else the program's language (UiLocale).
QLocale DateLocale();

// Whether dates are written as the chart has always written them, month first: for C, POSIX and American
// English.
bool WritesMonthFirst(const QLocale& locale);
