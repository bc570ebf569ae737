// The insight dialogs' dates and scores as the user's locale writes them.
#include "commands/dialogs/DateText.h"

namespace DateText {

namespace {

bool WritesIso(const QLocale& locale)
{
    return locale.language() == QLocale::C;
}

// The short form, its year always in full: a two-digit year would move a date by a century.
QString ShortFormat(const QLocale& locale)
{
    QString format = locale.dateFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

} // namespace

QString Format(const Cycles::CCalendarDate& date, const QLocale& locale)
{
    const std::optional<QDate> gregorian = Cycles::ToQDate(date);
    if (WritesIso(locale) || !gregorian)
        return Cycles::FormatIsoDate(date);
    return locale.toString(*gregorian, ShortFormat(locale));
}

std::optional<Cycles::CCalendarDate> Parse(QStringView text, const QLocale& locale)
{
    if (const auto iso = Cycles::ParseIsoDate(text))
        return iso;
    if (WritesIso(locale))
        return std::nullopt;
    const QDate date = locale.toDate(text.toString(), ShortFormat(locale));
    if (date.isValid() && date.year() >= Cycles::kFirstYear && date.year() <= Cycles::kLastYear)
        return Cycles::FromQDate(date);
    return std::nullopt;
}

QString Score(double score, const QLocale& locale)
{
    return locale.toString(score, 'f', 1);
}

} // namespace DateText
