// The chart's sampling of the cycles: the 39-day window's geometry, each curve's samples, the composite sum
// and the menstrual placement, all read from the cycles layer's day reading.
#pragma once

#include "cycles/CalendarDate.h"
#include "cycles/CycleTable.h"
#include "cycles/DayReading.h"

#include <cstdint>
#include <optional>

class CBeing;

namespace Cycles {

// Day k of the 39-day window lies at x = 10 + 15k; curves are sampled at every integer x up to 589.
constexpr int kWindowDays = 39;
constexpr int kDayWidth = kSamplesPerDay;
constexpr int kFirstDayX = 10;
constexpr int kLastSampleX = 589;
// The composite buffer is indexed by logical x; entries past the last sample stay 0.
constexpr int kCompositeSize = 600;

// The member's age in days on the first day shown (negative when born later).
std::int64_t DaysSinceBirth(const CBeing& member, const CCalendarDate& firstDay);

// The samples of one cycle: s(x) = sin(theta0 + (x - x0) * step) for x = x0 .. 589, the day reading's curve
// from the first day shown or from the birth day, whichever is later.
struct CSampling {
    int x0 = kFirstDayX;
    CCurve curve;
    double At(int x) const { return curve.At(x - x0); }
};

// No samples when the birth day lies after the last day shown, or when the length is not positive (only a
// damaged file holds such a length; it has no curve).
std::optional<CSampling> Sample(std::int64_t daysSinceBirth, int length, int correction);
std::optional<CSampling> Sample(const CBeing& member, int cycle, const CCalendarDate& firstDay);

// Adds every sample into composite[x0 .. 589].
void Accumulate(const CSampling& sampling, double* composite);

// The x of the latest menstrual cycle start on or before the first day shown (between 10 - 15 (Lc - 1) and
// 10), or none when the member has no band: no cycle length, or the year shown is under seven years after
// the birth year.
std::optional<std::int64_t> MenstrualStart(const CBeing& member, const CCalendarDate& firstDay);

} // namespace Cycles
