// The team's best days: the days of a range ranked by the mean of the members' values in chosen cycles.
#pragma once

#include "cycles/CalendarDate.h"
#include "cycles/CycleTable.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class CBeing;

namespace BestDays {

// The cycles weighed unless the user chooses others: physical and emotional.
constexpr Cycles::CCycleSet DefaultCycles()
{
    return Cycles::Bit(Cycles::Physical) | Cycles::Bit(Cycles::Emotional);
}

struct CBestDay {
    Cycles::CCalendarDate date;
    double score; // one decimal, as it is shown
};

// A day's score: the mean, over the members and the chosen primary cycles, of their values. None when a
// member has a critical day in a chosen cycle (a team would not pick that day), and when nobody has a value
// yet (everyone born later, or no cycle chosen).
std::optional<double> Score(std::span<const CBeing* const> members, std::int64_t dayNumber, Cycles::CCycleSet cycles);

// The `count` best days from `from` to `to`, both included and walked in the chart's calendar, best first;
// equal scores as shown go to the earlier day.
std::vector<CBestDay> Rank(std::span<const CBeing* const> members, const Cycles::CCalendarDate& from,
                           const Cycles::CCalendarDate& to, Cycles::CCycleSet cycles, int count);

// Why a ranking holds no day, for the fronts to say so: the range ends before it starts, no cycle is chosen,
// no member is shown, or every day of the range is a critical day of some member in a chosen cycle (common in
// a large team: fewer cycles leave more days).
enum class EmptyReason { RangeReversed, NoCycle, NoMembers, NoFreeDay };
EmptyReason WhyEmpty(std::span<const CBeing* const> members, const Cycles::CCalendarDate& from,
                     const Cycles::CCalendarDate& to, Cycles::CCycleSet cycles);
// The sentence for a reason, the same in the dialog and on the command line.
QString EmptyText(EmptyReason reason);

} // namespace BestDays
