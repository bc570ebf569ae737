// The arithmetic under the chart: day numbers, cycle sampling, the composite sum and the menstrual placement.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>

class CBeing;

namespace Cycles {

// The constants the curves have always been drawn with; changing them moves pixels.
constexpr double kPi = 3.14159265359;
constexpr double kDegree = 0.017453292519944444;

// Day k of the 39-day window lies at x = 10 + 15k; curves are sampled at every integer x up to 589.
constexpr int kWindowDays = 39;
constexpr int kDayWidth = 15;
constexpr int kFirstDayX = 10;
constexpr int kLastSampleX = 589;
// The composite buffer is indexed by logical x; entries past the last sample stay 0.
constexpr int kCompositeSize = 600;

// The cycle numbers the drawing names a cycle by. The secondary cycles have their standard lengths and no
// correction: the team file has no place for tuning them.
enum Cycle : int {
    Emotional = 1,
    Intellectual = 2,
    Physical = 3,
    Intuitive = 4,
    Aesthetic = 5,
    Awareness = 6,
    Spiritual = 7
};
constexpr bool IsSecondary(int cycle)
{
    return cycle >= Aesthetic && cycle <= Spiritual;
}

// A date the chart works with: the first day shown.
struct CDate {
    int month = 1;
    int day = 1;
    int year = 0;
};

// Days since a fixed origin (1 January of year 0 is day 1); every year divisible by 4 has 366 days and a day
// past the month's end simply counts on. Only differences are meaningful.
int DayNumber(int month, int day, int year);
// The same count without wrapping, for the differences below, so that no stored date can overflow them.
std::int64_t DayNumber64(int month, int day, int year);

// The member's age in days on the first day shown (negative when born later).
std::int64_t DaysSinceBirth(const CBeing& member, const CDate& firstDay);

// The samples of one cycle: s(x) = sin(theta0 + (x - x0) * step) for x = x0 .. 589.
struct CSampling {
    int x0 = kFirstDayX;
    double theta0 = 0;
    double step = 0;
    double At(int x) const { return std::sin(theta0 + (x - x0) * step); }
};

// Period and phase correction of a cycle, read from the member's fields.
int Period(const CBeing& member, int cycle);
int Correction(const CBeing& member, int cycle);

// No samples when the birth day lies after the last day shown, or when the period is not positive (only a
// damaged file holds such a period; it has no curve).
std::optional<CSampling> Sample(std::int64_t daysSinceBirth, int period, int correction);
std::optional<CSampling> Sample(const CBeing& member, int cycle, const CDate& firstDay);

// Adds every sample into composite[x0 .. 589].
void Accumulate(const CSampling& sampling, double* composite);

// The x of the latest menstrual cycle start on or before the first day shown (between 10 - 15 (Lc - 1) and
// 10), or none when the member has no band: no cycle length, or the year shown is under seven years after
// the birth year.
std::optional<std::int64_t> MenstrualStart(const CBeing& member, const CDate& firstDay);

} // namespace Cycles
