// The values, critical days and axis crossings of a member's cycles, and the calendar steps that walk a range.
#include "chart/CriticalDays.h"

#include "model/Being.h"
#include "model/Calendar.h"
#include "model/CycloraDoc.h"

#include <bit>
#include <cmath>

namespace CriticalDays {

namespace {

// The remainder that is never negative.
std::int64_t Modulo(std::int64_t a, std::int64_t p)
{
    const std::int64_t r = a % p;
    return r < 0 ? r + p : r;
}

// The largest whole number not above a / p, for p > 0.
std::int64_t FloorDivide(std::int64_t a, std::int64_t p)
{
    return (a - Modulo(a, p)) / p;
}

} // namespace

int IndexOf(int cycle)
{
    for (int i = 0; i < kCycleCount; ++i)
        if (kCycles[static_cast<size_t>(i)] == cycle)
            return i;
    return -1;
}

CCycleSet Bit(int cycle)
{
    const int i = IndexOf(cycle);
    return i < 0 ? 0 : 1u << i;
}

int Count(CCycleSet cycles)
{
    return std::popcount(cycles & kAllCycles);
}

CCycleSet ShownCycles(BOOL physical, BOOL emotional, BOOL intellectual, BOOL intuitive)
{
    return (physical ? Bit(Cycles::Physical) : 0) | (emotional ? Bit(Cycles::Emotional) : 0) |
           (intellectual ? Bit(Cycles::Intellectual) : 0) | (intuitive ? Bit(Cycles::Intuitive) : 0);
}

CCycleSet ShownCycles(const CCycloraDoc& doc)
{
    return ShownCycles(doc.m_bShowPhysical, doc.m_bShowEmotional, doc.m_bShowIntellectual, doc.m_bShowIntuitive);
}

const char* CycleKey(int cycle)
{
    switch (cycle) {
    case Cycles::Physical:
        return "physical";
    case Cycles::Emotional:
        return "emotional";
    case Cycles::Intellectual:
        return "intellectual";
    case Cycles::Intuitive:
        return "intuitive";
    case Cycles::Aesthetic:
        return "aesthetic";
    case Cycles::Awareness:
        return "awareness";
    case Cycles::Spiritual:
        return "spiritual";
    default:
        return "";
    }
}

std::optional<double> Value(std::int64_t age, int period, int correction)
{
    if (age < 0 || period <= 0)
        return std::nullopt;
    // Reduced to one period first, so that a long life loses no precision; the curves use the same pi.
    const std::int64_t phase = Modulo(age + correction, period);
    return 100 * std::sin(2 * Cycles::kPi * static_cast<double>(phase) / period);
}

bool IsCritical(std::int64_t age, int period, int correction)
{
    if (age < 0 || period <= 0)
        return false;
    // In half days the day is [2(D + c), 2(D + c) + 2), and P / 2 is P: a whole multiple of P falls in it
    // exactly when one of its two whole numbers is one.
    const std::int64_t start = Modulo(2 * (age + correction), period);
    return start == 0 || start == period - 1;
}

int Rounded(double value)
{
    return static_cast<int>(std::lround(value));
}

std::optional<double> CDayReading::ValueOf(int cycle) const
{
    const int i = IndexOf(cycle);
    return i < 0 ? std::nullopt : value[static_cast<size_t>(i)];
}

CDayReading ReadDay(const CBeing& member, std::int64_t dayNumber, CCycleSet shown)
{
    CDayReading reading;
    const std::int64_t age =
        dayNumber - Cycles::DayNumber64(member.m_nBirthMonth, member.m_nBirthDay, member.m_nBirthYear);
    if (age < 0)
        return reading;
    reading.born = true;
    double sum = 0;
    int summed = 0;
    for (int i = 0; i < kCycleCount; ++i) {
        const int cycle = kCycles[static_cast<size_t>(i)];
        const int period = Cycles::Period(member, cycle);
        const int correction = Cycles::Correction(member, cycle);
        reading.value[static_cast<size_t>(i)] = Value(age, period, correction);
        if (IsCritical(age, period, correction))
            reading.critical |= 1u << i;
        if ((shown & (1u << i)) && reading.value[static_cast<size_t>(i)]) {
            sum += *reading.value[static_cast<size_t>(i)];
            ++summed;
        }
    }
    if (summed > 0)
        reading.composite = sum / summed;
    return reading;
}

std::vector<CCrossing> Crossings(const CBeing& member, int cycle, std::int64_t age, int days)
{
    std::vector<CCrossing> crossings;
    const std::int64_t period = Cycles::Period(member, cycle);
    if (period <= 0 || days <= 0)
        return crossings;
    // In half days from the first day's start, the crossings are the multiples of P after 2(age + c).
    const std::int64_t start = 2 * (age + Cycles::Correction(member, cycle));
    const std::int64_t born = age < 0 ? -2 * age : 0;
    for (std::int64_t j = FloorDivide(start + born + period - 1, period);; ++j) {
        const std::int64_t halfDays = j * period - start;
        if (halfDays >= 2 * static_cast<std::int64_t>(days))
            break;
        crossings.push_back({cycle, static_cast<double>(halfDays) / 2});
    }
    return crossings;
}

std::vector<const CBeing*> ShownMembers(const CCycloraDoc& doc)
{
    std::vector<const CBeing*> members;
    for (const CBeing* member : doc.m_memberList)
        if (member->m_bDisplay)
            members.push_back(member);
    return members;
}

bool IsValidDate(const Cycles::CDate& date)
{
    return date.month >= 1 && date.month <= 12 && date.day >= 1 &&
           date.day <= Calendar::MonthLengthInYear(date.month, date.year);
}

Cycles::CDate AddDays(Cycles::CDate date, std::int64_t days)
{
    for (; days > 0; --days) {
        if (date.day < Calendar::MonthLengthInYear(date.month, date.year)) {
            ++date.day;
        } else if (date.month < 12) {
            date = {date.month + 1, 1, date.year};
        } else {
            date = {1, 1, date.year + 1};
        }
    }
    for (; days < 0; ++days) {
        if (date.day > 1) {
            --date.day;
        } else if (date.month > 1) {
            date = {date.month - 1, Calendar::MonthLengthInYear(date.month - 1, date.year), date.year};
        } else {
            date = {12, 31, date.year - 1};
        }
    }
    return date;
}

std::int64_t DayNumberOf(const Cycles::CDate& date)
{
    return Cycles::DayNumber64(date.month, date.day, date.year);
}

} // namespace CriticalDays
