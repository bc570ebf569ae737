// Today's local date from the system clock, unless a test or the command line has fixed it.
#include "framework/Clock.h"

#include <QDate>

namespace {
std::optional<CLocalDate> g_fixed;

CLocalDate FromQDate(const QDate& d)
{
    // Qt counts Monday 1 .. Sunday 7; the chart counts Sunday 0 .. Saturday 6.
    return {d.year(), d.month(), d.day(), d.dayOfWeek() % 7};
}
} // namespace

CLocalDate AfxGetToday()
{
    if (g_fixed)
        return *g_fixed;
    return FromQDate(QDate::currentDate());
}

void AfxSetToday(std::optional<CLocalDate> date)
{
    if (date) {
        const QDate d(date->year, date->month, date->day);
        g_fixed = d.isValid() ? FromQDate(d) : *date;
    } else {
        g_fixed.reset();
    }
}
