// The team's best days: the days of a range ranked by the mean of the members' values in chosen cycles.
#pragma once

#include "chart/CriticalDays.h"
#include "chart/Cycles.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class CBeing;

namespace BestDays {

// The cycles weighed unless the user chooses others: physical and emotional.
inline CriticalDays::CCycleSet DefaultCycles()
{
    return CriticalDays::Bit(Cycles::Physical) | CriticalDays::Bit(Cycles::Emotional);
}

struct CBestDay {
    Cycles::CDate date;
    double score; // one decimal, as it is shown
};

// A day's score: the mean, over the members and the chosen cycles, of their values. None when a member has
// a critical day in a chosen cycle (a team would not pick that day), and when nobody has a value yet
// (everyone born later, or no cycle chosen).
std::optional<double> Score(std::span<const CBeing* const> members, std::int64_t dayNumber,
                            CriticalDays::CCycleSet cycles);

// The `count` best of the `days` days from `first` on, best first; equal scores as shown go to the earlier
// day.
std::vector<CBestDay> Rank(std::span<const CBeing* const> members, Cycles::CDate first, int days,
                           CriticalDays::CCycleSet cycles, int count);

} // namespace BestDays
