// The scores of a team's days and the ranking of a range by them.
#include "cycles/BestDays.h"

#include "cycles/DayReading.h"

#include <algorithm>
#include <cmath>

namespace BestDays {

std::optional<double> Score(std::span<const CBeing* const> members, std::int64_t dayNumber, Cycles::CCycleSet cycles)
{
    double sum = 0;
    int summed = 0;
    for (const CBeing* member : members) {
        const Cycles::CDayReading reading = Cycles::ReadDay(*member, dayNumber, 0);
        if (reading.critical & cycles)
            return std::nullopt;
        for (const int cycle : Cycles::kPrimaryCycles) {
            const auto value = reading.ValueOf(cycle);
            if ((cycles & Cycles::Bit(cycle)) && value) {
                sum += *value;
                ++summed;
            }
        }
    }
    if (summed == 0)
        return std::nullopt;
    return sum / summed;
}

std::vector<CBestDay> Rank(std::span<const CBeing* const> members, const Cycles::CCalendarDate& from,
                           const Cycles::CCalendarDate& to, Cycles::CCycleSet cycles, int count)
{
    std::vector<CBestDay> scored;
    const std::int64_t last = Cycles::DayNumber(to);
    for (std::int64_t dayNumber = Cycles::DayNumber(from); dayNumber <= last; ++dayNumber) {
        if (const auto score = Score(members, dayNumber, cycles))
            scored.push_back({Cycles::FromDayNumber(dayNumber), std::round(*score * 10) / 10});
    }
    // Stable, and the days are in date order: equal scores keep the earlier day first.
    const auto better = [](const CBestDay& a, const CBestDay& b) { return a.score > b.score; };
    const size_t kept = std::min(scored.size(), static_cast<size_t>(std::max(count, 0)));
    std::stable_sort(scored.begin(), scored.end(), better);
    scored.resize(kept);
    return scored;
}

} // namespace BestDays
