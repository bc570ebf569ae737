// The scores of a team's days and the ranking of a range by them.
#include "cycles/BestDays.h"

#include "cycles/DayReading.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace BestDays {

namespace {

// A member's chosen cycles, taken from the record once for a whole range of days.
struct CChosen {
    std::int64_t birthDay = 0;
    std::vector<std::pair<int, int>> cycles; // length and correction of each chosen cycle, in reading order
};

std::vector<CChosen> ChosenCycles(std::span<const CBeing* const> members, Cycles::CCycleSet cycles)
{
    std::vector<CChosen> chosen(members.size());
    for (std::size_t i = 0; i < members.size(); ++i) {
        chosen[i].birthDay = Cycles::BirthDayNumber(*members[i]);
        for (const int cycle : Cycles::kPrimaryCycles)
            if (cycles & Cycles::Bit(cycle))
                chosen[i].cycles.emplace_back(Cycles::Length(*members[i], cycle),
                                              Cycles::Correction(*members[i], cycle));
    }
    return chosen;
}

std::optional<double> ScoreOf(const std::vector<CChosen>& members, std::int64_t dayNumber)
{
    // Most days are somebody's critical day in a big team, and whether one is takes no sine: every member is
    // asked first, and only a day free of them is summed.
    for (const CChosen& member : members)
        for (const auto& [length, correction] : member.cycles)
            if (Cycles::IsCritical(dayNumber - member.birthDay, length, correction))
                return std::nullopt;
    double sum = 0;
    int summed = 0;
    for (const CChosen& member : members) {
        for (const auto& [length, correction] : member.cycles) {
            if (const auto value = Cycles::Value(dayNumber - member.birthDay, length, correction)) {
                sum += *value;
                ++summed;
            }
        }
    }
    if (summed == 0)
        return std::nullopt;
    return sum / summed;
}

} // namespace

std::optional<double> Score(std::span<const CBeing* const> members, std::int64_t dayNumber, Cycles::CCycleSet cycles)
{
    return ScoreOf(ChosenCycles(members, cycles), dayNumber);
}

std::vector<CBestDay> Rank(std::span<const CBeing* const> members, const Cycles::CCalendarDate& from,
                           const Cycles::CCalendarDate& to, Cycles::CCycleSet cycles, int count)
{
    std::vector<CBestDay> scored;
    const std::vector<CChosen> chosen = ChosenCycles(members, cycles);
    const std::int64_t last = Cycles::DayNumber(to);
    for (std::int64_t dayNumber = Cycles::DayNumber(from); dayNumber <= last; ++dayNumber) {
        if (const auto score = ScoreOf(chosen, dayNumber))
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
