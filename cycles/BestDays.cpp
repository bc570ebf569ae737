// The scores of a team's days and the ranking of a range by them.
#include "cycles/BestDays.h"

#include "cycles/DayReading.h"

#include <QCoreApplication>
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

QString EmptyText(EmptyReason reason)
{
    // In the dialog's context, whose translations they have.
    const auto tr = [](const char* text) { return QCoreApplication::translate("CBestDaysDlg", text); };
    switch (reason) {
    case EmptyReason::RangeReversed:
        return tr(QT_TRANSLATE_NOOP("CBestDaysDlg", "No days: the range ends before it starts."));
    case EmptyReason::NoCycle:
        return tr(QT_TRANSLATE_NOOP("CBestDaysDlg", "No days: no cycle is chosen."));
    case EmptyReason::NoMembers:
        return tr(QT_TRANSLATE_NOOP("CBestDaysDlg", "No members are shown."));
    case EmptyReason::NoFreeDay:
        break;
    }
    return tr(QT_TRANSLATE_NOOP("CBestDaysDlg", "No day in the range is free of critical days in the chosen "
                                                "cycles. Choose fewer cycles, or a longer range."));
}

EmptyReason WhyEmpty(std::span<const CBeing* const> members, const Cycles::CCalendarDate& from,
                     const Cycles::CCalendarDate& to, Cycles::CCycleSet cycles)
{
    if (to < from)
        return EmptyReason::RangeReversed;
    if (!(cycles & Cycles::kPrimaryCycleSet))
        return EmptyReason::NoCycle;
    if (members.empty())
        return EmptyReason::NoMembers;
    return EmptyReason::NoFreeDay;
}

} // namespace BestDays
