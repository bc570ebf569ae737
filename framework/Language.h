// The language the program speaks: the locale its translation was loaded for, English until one is.
#pragma once

#include <QLocale>

// Month and weekday names and other locale texts of the program follow this locale, never the system's
// alone: without a translation for the user's language every text stays English, the calendar's too.
const QLocale& UiLocale();
void SetUiLocale(const QLocale& locale);
