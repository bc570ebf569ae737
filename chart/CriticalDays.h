// What a day holds for a member: each cycle's value, the critical days and the composite, in one definition
// that the chart's marks, the day readout, the report and the calendar file all read.
#pragma once

#include "chart/Cycles.h"
#include "framework/Types.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class CBeing;
class CCycloraDoc;

namespace CriticalDays {

// The cycles in the order every reading lists them.
constexpr int kCycleCount = 4;
constexpr std::array<int, kCycleCount> kCycles = {Cycles::Physical, Cycles::Emotional, Cycles::Intellectual,
                                                  Cycles::Intuitive};

// A set of cycles, one bit per position in kCycles.
using CCycleSet = unsigned;
constexpr CCycleSet kAllCycles = (1u << kCycleCount) - 1;
// The position of a cycle number in kCycles, or -1.
int IndexOf(int cycle);
CCycleSet Bit(int cycle);
int Count(CCycleSet cycles);
CCycleSet ShownCycles(BOOL physical, BOOL emotional, BOOL intellectual, BOOL intuitive);
// The cycles the team's settings show.
CCycleSet ShownCycles(const CCycloraDoc& doc);
// "physical", "emotional", "intellectual", "intuitive" (and "aesthetic", "awareness", "spiritual" for the
// secondary cycles); the names the report and the calendar use.
const char* CycleKey(int cycle);

// 100 sin(2 pi (D + c) / P) in percent, positive when high, for a member D days old; none before the birth
// day (D < 0) and for a period that is not positive, which only a damaged file holds.
std::optional<double> Value(std::int64_t age, int period, int correction);
// Whether the day [D + c, D + c + 1) holds a multiple of P / 2, the one day of each axis crossing.
bool IsCritical(std::int64_t age, int period, int correction);
// A value as it is shown: whole numbers, halves away from zero.
int Rounded(double value);

struct CDayReading {
    bool born = false; // false before the birth day, when the reading holds nothing else
    std::array<std::optional<double>, kCycleCount> value; // by position in kCycles
    CCycleSet critical = 0;                               // of all four cycles
    std::optional<double> composite;                      // mean of the shown cycles' values; none if none shown
    std::optional<double> ValueOf(int cycle) const;
};

// The member's day with the given day number (Cycles::DayNumber64); `shown` are the cycles the composite
// averages.
CDayReading ReadDay(const CBeing& member, std::int64_t dayNumber, CCycleSet shown);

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

// Calendar steps in the chart's calendar (every fourth year a leap year).
bool IsValidDate(const Cycles::CDate& date);
Cycles::CDate AddDays(Cycles::CDate date, std::int64_t days);
std::int64_t DayNumberOf(const Cycles::CDate& date);

} // namespace CriticalDays
