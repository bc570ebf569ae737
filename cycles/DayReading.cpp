// The age, curves, values, critical days and composite of a member's day, and the rounding they are shown by.
#include "cycles/DayReading.h"

#include "model/Being.h"
#include "model/CycloraDoc.h"

namespace Cycles {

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

constexpr double kHalfTolerance = 1e-9;

} // namespace

std::int64_t BirthDayNumber(const CBeing& member)
{
    return DayNumber({member.m_nBirthYear, member.m_nBirthMonth, member.m_nBirthDay});
}

std::int64_t Age(const CBeing& member, std::int64_t dayNumber)
{
    return dayNumber - BirthDayNumber(member);
}

std::optional<CCurve> Curve(std::int64_t age, int length, int correction)
{
    if (length <= 0)
        return std::nullopt;
    // The products are formed as integers first, as the chart has always done, and the age is reduced to
    // one period, so that a long life loses no precision; every term is exact in a double.
    const double phi = static_cast<double>(2 * static_cast<std::int64_t>(correction)) * kPi / length;
    CCurve curve;
    curve.theta0 = static_cast<double>(2 * Modulo(age, length)) * kPi / length + phi + kPi;
    curve.step = (360.0 / (kSamplesPerDay * static_cast<double>(length))) * kDegree;
    return curve;
}

std::optional<double> Value(std::int64_t age, int length, int correction)
{
    if (age < 0)
        return std::nullopt;
    const std::optional<CCurve> curve = Curve(age, length, correction);
    if (!curve)
        return std::nullopt;
    return -100 * curve->At(0);
}

bool IsCritical(std::int64_t age, int length, int correction)
{
    if (age < 0 || length <= 0)
        return false;
    // In half days the day is [2(D + c), 2(D + c) + 2), and P / 2 is P: a whole multiple of P falls in it
    // exactly when one of its two whole numbers is one.
    const std::int64_t start = Modulo(2 * (age + correction), length);
    return start == 0 || start == length - 1;
}

int Rounded(double value)
{
    const double whole = std::trunc(value);
    if (std::fabs(std::fabs(value - whole) - 0.5) <= kHalfTolerance)
        return static_cast<int>(value < 0 ? whole - 1 : whole + 1);
    return static_cast<int>(std::lround(value));
}

CDayReading ReadDay(const CBeing& member, std::int64_t dayNumber, CCycleSet shown, CCycleSet secondary)
{
    CDayReading reading;
    const std::int64_t age = Age(member, dayNumber);
    if (age < 0)
        return reading;
    reading.born = true;
    double sum = 0;
    int summed = 0;
    for (const int cycle : kReadingOrder) {
        if (IsSecondary(cycle) && !(secondary & Bit(cycle)))
            continue;
        const int length = Length(member, cycle);
        const int correction = Correction(member, cycle);
        const std::optional<double> value = Value(age, length, correction);
        reading.value[static_cast<size_t>(cycle)] = value;
        if (IsSecondary(cycle))
            continue;
        if (IsCritical(age, length, correction))
            reading.critical |= Bit(cycle);
        if ((shown & Bit(cycle)) && value) {
            sum += *value;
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
    const std::int64_t period = Length(member, cycle);
    if (period <= 0 || days <= 0)
        return crossings;
    // In half days from the first day's start, the crossings are the multiples of P after 2(age + c).
    const std::int64_t start = 2 * (age + Correction(member, cycle));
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

} // namespace Cycles
