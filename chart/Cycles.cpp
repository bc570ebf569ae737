// The sampling of the cycles across the window, the composite sum and the placement of the menstrual cycles.
#include "chart/Cycles.h"

#include "model/Being.h"

#include <cstdlib>

namespace Cycles {

std::int64_t DaysSinceBirth(const CBeing& member, const CCalendarDate& firstDay)
{
    return Age(member, DayNumber(firstDay));
}

std::optional<CSampling> Sample(std::int64_t daysSinceBirth, int length, int correction)
{
    const std::int64_t L = daysSinceBirth;
    if (L < -(kWindowDays - 1))
        return std::nullopt;
    // Before the birth day there is no curve: it begins on the birth day's line.
    const std::optional<CCurve> curve = Curve(L > 0 ? L : 0, length, correction);
    if (!curve)
        return std::nullopt;
    return CSampling{L > 0 ? kFirstDayX : kFirstDayX + kDayWidth * static_cast<int>(-L), *curve};
}

std::optional<CSampling> Sample(const CBeing& member, int cycle, const CCalendarDate& firstDay)
{
    return Sample(DaysSinceBirth(member, firstDay), Length(member, cycle), Correction(member, cycle));
}

void Accumulate(const CSampling& sampling, double* composite)
{
    for (int x = sampling.x0; x <= kLastSampleX; ++x)
        composite[x] += sampling.At(x);
}

std::optional<std::int64_t> MenstrualStart(const CBeing& member, const CCalendarDate& firstDay)
{
    const std::int64_t cycleLength = member.m_nMenstrualCycle;
    if (cycleLength < 1 || firstDay.year < static_cast<std::int64_t>(member.m_nBirthYear) + 7)
        return std::nullopt;
    const std::int64_t diff =
        DayNumber(firstDay) - DayNumber({member.m_nCycleStartYear, member.m_nCycleStartMonth, member.m_nCycleStartDay});
    const std::int64_t r = std::llabs(diff % cycleLength);
    if (r == 0)
        return kFirstDayX;
    if (diff > 0)
        return kFirstDayX - kDayWidth * r;
    return kFirstDayX + kDayWidth * (r - cycleLength);
}

} // namespace Cycles
