// Day numbers, the sampling of the four cycles, the composite sum and the placement of the menstrual cycles.
#include "chart/Cycles.h"

#include "model/Being.h"
#include "model/Calendar.h"

#include <cstdlib>

namespace Cycles {

std::int64_t DayNumber64(int month, int day, int year)
{
    const std::int64_t y = year;
    std::int64_t n = 365 * y + y / 4;
    if (y % 4 != 0)
        n += 1;
    // A damaged file may hold a month past December; the months of one year are all there is to add.
    for (int i = 1; i < month && i <= 12; ++i)
        n += Calendar::MonthLengthInYear(i, year);
    return n + day;
}

int DayNumber(int month, int day, int year)
{
    return static_cast<int>(DayNumber64(month, day, year));
}

std::int64_t DaysSinceBirth(const CBeing& member, const CDate& firstDay)
{
    return DayNumber64(firstDay.month, firstDay.day, firstDay.year) -
           DayNumber64(member.m_nBirthMonth, member.m_nBirthDay, member.m_nBirthYear);
}

int Period(const CBeing& member, int cycle)
{
    switch (cycle) {
    case Emotional:
        return member.m_nEmotionalPeriod;
    case Intellectual:
        return member.m_nIntellectualPeriod;
    case Physical:
        return member.m_nPhysicalPeriod;
    case Intuitive:
        return member.m_nIntuitivePeriod;
    case Aesthetic:
        return 43;
    case Awareness:
        return 48;
    case Spiritual:
        return 53;
    default:
        return 0;
    }
}

int Correction(const CBeing& member, int cycle)
{
    switch (cycle) {
    case Emotional:
        return member.m_nEmotionalPhase;
    case Intellectual:
        return member.m_nIntellectualPhase;
    case Physical:
        return member.m_nPhysicalPhase;
    case Intuitive:
        return member.m_nIntuitivePhase;
    default:
        return 0;
    }
}

std::optional<CSampling> Sample(std::int64_t daysSinceBirth, int period, int correction)
{
    const std::int64_t L = daysSinceBirth;
    if (L < -(kWindowDays - 1) || period <= 0)
        return std::nullopt;
    // The products are formed as integers first, as the chart has always done; all of them are exact in a
    // double, so this is the same number as the real-valued formula.
    const double phi = static_cast<double>(2 * static_cast<std::int64_t>(correction)) * kPi / period;
    CSampling s;
    if (L > 0) {
        s.x0 = kFirstDayX;
        s.theta0 = static_cast<double>(2 * (L % period)) * kPi / period + phi + kPi;
    } else {
        s.x0 = kFirstDayX + kDayWidth * static_cast<int>(-L);
        s.theta0 = kPi + phi;
    }
    s.step = (360.0 / (kDayWidth * static_cast<double>(period))) * kDegree;
    return s;
}

std::optional<CSampling> Sample(const CBeing& member, int cycle, const CDate& firstDay)
{
    return Sample(DaysSinceBirth(member, firstDay), Period(member, cycle), Correction(member, cycle));
}

void Accumulate(const CSampling& sampling, double* composite)
{
    for (int x = sampling.x0; x <= kLastSampleX; ++x)
        composite[x] += sampling.At(x);
}

std::optional<std::int64_t> MenstrualStart(const CBeing& member, const CDate& firstDay)
{
    const std::int64_t cycleLength = member.m_nMenstrualCycle;
    if (cycleLength < 1 || firstDay.year < static_cast<std::int64_t>(member.m_nBirthYear) + 7)
        return std::nullopt;
    const std::int64_t diff = DayNumber64(firstDay.month, firstDay.day, firstDay.year) -
                              DayNumber64(member.m_nCycleStartMonth, member.m_nCycleStartDay, member.m_nCycleStartYear);
    const std::int64_t r = std::llabs(diff % cycleLength);
    if (r == 0)
        return kFirstDayX;
    if (diff > 0)
        return kFirstDayX - kDayWidth * r;
    return kFirstDayX + kDayWidth * (r - cycleLength);
}

} // namespace Cycles
