// The scores of a team's days and the ranking of a range by them.
#include "chart/BestDays.h"

#include "model/Being.h"

#include <algorithm>
#include <cmath>

namespace BestDays {

std::optional<double> Score(std::span<const CBeing* const> members, std::int64_t dayNumber,
                            CriticalDays::CCycleSet cycles)
{
    double sum = 0;
    int summed = 0;
    for (const CBeing* member : members) {
        const std::int64_t age =
            dayNumber - Cycles::DayNumber64(member->m_nBirthMonth, member->m_nBirthDay, member->m_nBirthYear);
        for (size_t i = 0; i < CriticalDays::kCycles.size(); ++i) {
            if (!(cycles & (1u << i)))
                continue;
            const int cycle = CriticalDays::kCycles[i];
            const int period = Cycles::Period(*member, cycle);
            const int correction = Cycles::Correction(*member, cycle);
            if (CriticalDays::IsCritical(age, period, correction))
                return std::nullopt;
            if (const auto value = CriticalDays::Value(age, period, correction)) {
                sum += *value;
                ++summed;
            }
        }
    }
    if (summed == 0)
        return std::nullopt;
    return sum / summed;
}

std::vector<CBestDay> Rank(std::span<const CBeing* const> members, Cycles::CDate first, int days,
                           CriticalDays::CCycleSet cycles, int count)
{
    std::vector<CBestDay> scored;
    Cycles::CDate date = first;
    std::int64_t dayNumber = CriticalDays::DayNumberOf(first);
    for (int i = 0; i < days; ++i, ++dayNumber, date = CriticalDays::AddDays(date, 1)) {
        if (const auto score = Score(members, dayNumber, cycles))
            scored.push_back({date, std::round(*score * 10) / 10});
    }
    // Stable, and the days are in date order: equal scores keep the earlier day first.
    const auto better = [](const CBestDay& a, const CBestDay& b) { return a.score > b.score; };
    const size_t kept = std::min(scored.size(), static_cast<size_t>(std::max(count, 0)));
    std::stable_sort(scored.begin(), scored.end(), better);
    scored.resize(kept);
    return scored;
}

} // namespace BestDays
