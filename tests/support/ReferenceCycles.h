// A computation of the cycles' values and critical days of its own, for tests to hold the program's against:
// ages from the standard library's Gregorian calendar, the sine in long double, critical days from their
// definition as a search for a half period.
#pragma once

#include "model/Being.h"
#include "tests/support/MemberBuilder.h"

#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>

#include <QStringList>

namespace ReferenceCycles {

using namespace std::chrono;

// The chart's calendar keeps 29 February in every year divisible by 4; the Gregorian one drops it in century
// years not divisible by 400. Ages counted in the chart's calendar gain those days.
inline std::int64_t ChartAge(const year_month_day& birth, const year_month_day& date)
{
    std::int64_t age = (sys_days{date} - sys_days{birth}).count();
    for (int y = static_cast<int>(birth.year()); y <= static_cast<int>(date.year()); ++y) {
        if (y % 100 != 0 || y % 400 == 0)
            continue;
        const sys_days leapDay = sys_days{year{y} / March / 1}; // where the chart puts an extra 29 February
        if (sys_days{birth} < leapDay && leapDay <= sys_days{date})
            ++age;
    }
    return age;
}

struct CCycleTuning {
    int period;
    int correction;
};

// The cycles as the member's fields hold them, in reading order: physical, emotional, intellectual, intuitive.
struct CMemberTuning {
    year_month_day birth;
    std::array<CCycleTuning, 4> cycles;
};

// A new member's cycles, and a set tuned away from them in every length and correction.
inline constexpr std::array<CCycleTuning, 4> kStandard = {{{23, 0}, {28, 0}, {33, 0}, {38, 0}}};
inline constexpr std::array<CCycleTuning, 4> kTuned = {{{25, 3}, {30, -5}, {31, 7}, {40, -2}}};

inline CBeing MakeMember(const CMemberTuning& tuning)
{
    const auto& c = tuning.cycles;
    return *MemberBuilder()
                .Born(static_cast<int>(static_cast<unsigned>(tuning.birth.day())),
                      static_cast<int>(static_cast<unsigned>(tuning.birth.month())),
                      static_cast<int>(tuning.birth.year()))
                .Periods(c[0].period, c[1].period, c[2].period, c[3].period)
                .Phases(c[0].correction, c[1].correction, c[2].correction, c[3].correction)
                .Build();
}

inline long double ExpectedValue(std::int64_t age, const CCycleTuning& c)
{
    return 100 * std::sin(2 * std::numbers::pi_v<long double> * (age + c.correction) / c.period);
}

// Some k with D + c <= k P / 2 < D + c + 1.
inline bool ExpectedCritical(std::int64_t age, const CCycleTuning& c)
{
    const long double from = age + c.correction;
    const long double k = std::ceil(2 * from / c.period);
    return k * c.period / 2 < from + 1;
}

// The names of the cycles in reading order.
inline const QStringList kCycleNames = {QStringLiteral("physical"), QStringLiteral("emotional"),
                                        QStringLiteral("intellectual"), QStringLiteral("intuitive")};

// What a member's day holds, rounded as shown; `shown` are the reading-order positions the composite averages.
struct CExpectedDay {
    bool born = false;
    std::array<long, 4> values{};
    std::optional<long> composite;
    QStringList critical;
};

inline CExpectedDay ExpectedDay(const CMemberTuning& member, const year_month_day& date,
                                const std::array<bool, 4>& shown = {true, true, true, true})
{
    CExpectedDay day;
    const std::int64_t age = ChartAge(member.birth, date);
    if (age < 0)
        return day;
    day.born = true;
    long double sum = 0;
    int summed = 0;
    for (int i = 0; i < 4; ++i) {
        const long double value = ExpectedValue(age, member.cycles[i]);
        day.values[i] = std::lround(value);
        if (ExpectedCritical(age, member.cycles[i]))
            day.critical.push_back(kCycleNames[i]);
        if (shown[i]) {
            sum += value;
            ++summed;
        }
    }
    if (summed > 0)
        day.composite = std::lround(sum / summed);
    return day;
}

inline QString IsoDate(const year_month_day& date)
{
    return QStringLiteral("%1-%2-%3")
        .arg(static_cast<int>(date.year()), 4, 10, QLatin1Char('0'))
        .arg(static_cast<unsigned>(date.month()), 2, 10, QLatin1Char('0'))
        .arg(static_cast<unsigned>(date.day()), 2, 10, QLatin1Char('0'));
}

} // namespace ReferenceCycles
