// A member's day read in one place: the age, each cycle's curve and value, the critical days, the composite
// and its rounding. The chart's curves, its marks and readout, the reports and the insights all read it.
#pragma once

#include "cycles/CalendarDate.h"
#include "cycles/CycleTable.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

class CBeing;
class CCycloraDoc;

namespace Cycles {

// The constants the curves have always been drawn with; changing them moves pixels and values.
constexpr double kPi = 3.14159265359;
constexpr double kDegree = 0.017453292519944444;
// A curve is sampled this many times a day (the chart's day is as many units wide).
constexpr int kSamplesPerDay = 15;

// The member's birth day as a day number, whatever a damaged record holds.
std::int64_t BirthDayNumber(const CBeing& member);
// The member's age in days on the day with the given number (DayNumber); negative before the birth day.
std::int64_t Age(const CBeing& member, std::int64_t dayNumber);

// A cycle's curve from the start of one day on: s(j) = sin(theta0 + j * step) at j samples later, drawn
// upward where the value is high (s = -sin(2 pi (D + c) / P), D the age, fractional between days).
struct CCurve {
    double theta0 = 0;
    double step = 0;
    double At(int samples) const { return std::sin(theta0 + samples * step); }
};
// The curve from the start of the day on which the member is `age` (at least 0) days old; none for a
// length that is not positive, which only a damaged file holds.
std::optional<CCurve> Curve(std::int64_t age, int length, int correction);

// 100 sin(2 pi (D + c) / P), the curve's value at the day's start: none before the birth day and for a
// length that is not positive.
std::optional<double> Value(std::int64_t age, int length, int correction);
// Whether the day [D + c, D + c + 1) holds a multiple of P / 2, the one day of each axis crossing.
bool IsCritical(std::int64_t age, int length, int correction);
// A value as it is shown: the nearest whole number, a half away from zero. A value within 1e-9 of a half
// counts as that half, so that a mean whose exact value is a half never rounds by the noise of its sum.
int Rounded(double value);

struct CDayReading {
    bool born = false;                          // false before the birth day, when nothing else is read
    std::array<std::optional<double>, 8> value; // by cycle number; the primary cycles and those asked for
    CCycleSet critical = 0;                     // of the four primary cycles, whatever is shown
    std::optional<double> composite;            // mean of the shown primary cycles' values; none if none
    std::optional<double> ValueOf(int cycle) const
    {
        return IsCycle(cycle) ? value[static_cast<size_t>(cycle)] : std::nullopt;
    }
};

// The member's day with the given day number; `shown` are the cycles the composite averages (only the
// primary count), `secondary` the secondary cycles whose values are read as well.
CDayReading ReadDay(const CBeing& member, std::int64_t dayNumber, CCycleSet shown, CCycleSet secondary = 0);

// An axis crossing of one cycle in a run of days starting at the first day: `offset` is the crossing's
// place in days after the first day's start, and floor(offset) the critical day it makes.
struct CCrossing {
    int cycle;
    double offset;
};
// The crossings of a cycle within `days` days from a first day on which the member is `age` days old, from
// the birth day on, in order.
std::vector<CCrossing> Crossings(const CBeing& member, int cycle, std::int64_t age, int days);

// The members the chart shows, in list order.
std::vector<const CBeing*> ShownMembers(const CCycloraDoc& doc);

} // namespace Cycles
