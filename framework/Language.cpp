// The locale the program's own texts are written in.
#include "framework/Language.h"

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
