// The locale the program's own texts are written in.
#include "framework/Language.h"

#include <QtGlobal>

namespace {

QLocale& Current()
{
    static QLocale locale = QLocale::c();
    return locale;
}

} // namespace

const QLocale& UiLocale()
{
    return Current();
}

void SetUiLocale(const QLocale& locale)
{
    Current() = locale;
}

namespace {

// The locale a category of the environment names, as the C library picks it.
QString CategoryLocale(const char* category)
{
    for (const char* name : {"LC_ALL", category, "LANG"}) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty())
            return value;
    }
    return {};
}

bool IsPlainC(const QString& name)
{
    return name == QLatin1String("C") || name == QLatin1String("POSIX");
}

} // namespace

QLocale UserLanguage()
{
    return IsPlainC(CategoryLocale("LC_MESSAGES")) ? QLocale::c() : QLocale::system();
}

QLocale DateLocale()
{
    // "de_DE.UTF-8@euro" names de_DE; C, C.UTF-8 and POSIX name no language.
    const QString name = CategoryLocale("LC_TIME").section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    const QLocale locale(name);
    if (name.isEmpty() || IsPlainC(name) || locale.language() == QLocale::C)
        return UiLocale();
    return locale;
}

bool WritesMonthFirst(const QLocale& locale)
{
    return locale.language() == QLocale::C ||
           (locale.language() == QLocale::English && locale.territory() == QLocale::UnitedStates);
}
