// The compatibility of a pair of members and the matrix of a team's pairs.
#include "cycles/Compatibility.h"

#include "cycles/DayReading.h"
#include "model/Being.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace Compatibility {

namespace {

// Half the phase angle, π (D + c) / P, reduced to [0, π) in whole days first so that a long life loses no
// precision; a whole period more changes the half angle by π, which the absolute cosine does not see.
std::optional<double> HalfPhase(const CBeing& member, int cycle, std::int64_t dayNumber)
{
    const std::int64_t period = Cycles::Length(member, cycle);
    const std::int64_t age = Cycles::Age(member, dayNumber);
    if (period <= 0 || age < 0)
        return std::nullopt;
    const std::int64_t day = ((age + Cycles::Correction(member, cycle)) % period + period) % period;
    return std::numbers::pi * static_cast<double>(day) / static_cast<double>(period);
}

// A member's half phase as the unit vector (cos, sin), so that a pair's score is one dot product.
struct CPhase {
    double cos = 0;
    double sin = 0;
    bool valid = false;
};

CPhase PhaseOf(const CBeing& member, int cycle, std::int64_t dayNumber)
{
    const auto half = HalfPhase(member, cycle, dayNumber);
    if (!half)
        return {};
    return {std::cos(*half), std::sin(*half), true};
}

// Rounding may carry the dot product of two unit vectors a hair past 1.
double Score(const CPhase& a, const CPhase& b)
{
    return 100 * std::min(1.0, std::fabs(a.cos * b.cos + a.sin * b.sin));
}

} // namespace

const char* CChoice::Key() const
{
    return cycle == kOverall ? "overall" : Cycles::CycleKey(cycle);
}

QString CChoice::Title() const
{
    return cycle == kOverall ? QCoreApplication::translate("Compatibility", "Overall") : Cycles::CycleTitle(cycle);
}

std::optional<double> OfCycle(const CBeing& a, const CBeing& b, int cycle, std::int64_t dayNumber)
{
    const auto halfA = HalfPhase(a, cycle, dayNumber);
    const auto halfB = HalfPhase(b, cycle, dayNumber);
    if (!halfA || !halfB)
        return std::nullopt;
    return 100 * std::fabs(std::cos(*halfA - *halfB));
}

std::optional<double> Overall(const CBeing& a, const CBeing& b, std::int64_t dayNumber)
{
    double sum = 0;
    for (const int cycle : Cycles::kPrimaryCycles) {
        const auto score = OfCycle(a, b, cycle, dayNumber);
        if (!score)
            return std::nullopt;
        sum += *score;
    }
    return sum / Cycles::kPrimaryCycles.size();
}

std::optional<double> Of(const CBeing& a, const CBeing& b, int choice, std::int64_t dayNumber)
{
    return choice == kOverall ? Overall(a, b, dayNumber) : OfCycle(a, b, choice, dayNumber);
}

CDayPhases::CDayPhases(std::span<const CBeing* const> members, std::int64_t dayNumber)
{
    m_half.reserve(members.size());
    for (const CBeing* member : members) {
        auto& half = m_half.emplace_back();
        for (size_t k = 0; k < Cycles::kPrimaryCycles.size(); ++k)
            half[k] = HalfPhase(*member, Cycles::kPrimaryCycles[k], dayNumber);
    }
}

std::optional<double> CDayPhases::Of(size_t a, size_t b, int choice) const
{
    // The same sums in the same order as OfCycle and Overall, so that every score is the same double.
    const auto score = [this, a, b](size_t k) -> std::optional<double> {
        const std::optional<double>& halfA = m_half[a][k];
        const std::optional<double>& halfB = m_half[b][k];
        if (!halfA || !halfB)
            return std::nullopt;
        return 100 * std::fabs(std::cos(*halfA - *halfB));
    };
    if (choice != kOverall) {
        const auto k = std::find(Cycles::kPrimaryCycles.begin(), Cycles::kPrimaryCycles.end(), choice);
        return k == Cycles::kPrimaryCycles.end() ? std::nullopt : score(size_t(k - Cycles::kPrimaryCycles.begin()));
    }
    double sum = 0;
    for (size_t k = 0; k < Cycles::kPrimaryCycles.size(); ++k) {
        const auto cycle = score(k);
        if (!cycle)
            return std::nullopt;
        sum += *cycle;
    }
    return sum / Cycles::kPrimaryCycles.size();
}

CMatrix::CMatrix(int size)
    : m_nSize(size), m_cells(static_cast<size_t>(size) * size, std::numeric_limits<double>::quiet_NaN())
{
}

std::optional<double> CMatrix::At(int row, int column) const
{
    const double cell = m_cells[static_cast<size_t>(row) * m_nSize + column];
    if (std::isnan(cell))
        return std::nullopt;
    return cell;
}

void CMatrix::Set(int row, int column, std::optional<double> score)
{
    m_cells[static_cast<size_t>(row) * m_nSize + column] = score ? *score : std::numeric_limits<double>::quiet_NaN();
}

CMatrix Matrix(std::span<const CBeing* const> members, int choice, std::int64_t dayNumber)
{
    const int size = static_cast<int>(members.size());
    std::vector<int> cycles(Cycles::kPrimaryCycles.begin(), Cycles::kPrimaryCycles.end());
    if (choice != kOverall)
        cycles = {choice};
    // Each member's phases once, then one dot product per pair and cycle instead of a cosine.
    std::vector<CPhase> phases;
    phases.reserve(members.size() * cycles.size());
    for (const CBeing* member : members) {
        for (const int cycle : cycles)
            phases.push_back(PhaseOf(*member, cycle, dayNumber));
    }
    const size_t n = cycles.size();
    CMatrix matrix(size);
    for (int row = 0; row < size; ++row) {
        bool scored = true;
        for (size_t k = 0; k < n; ++k)
            scored = scored && phases[static_cast<size_t>(row) * n + k].valid;
        matrix.Set(row, row, scored ? std::optional<double>(100.0) : std::nullopt);
        for (int column = row + 1; column < size; ++column) {
            std::optional<double> cell = 0.0;
            for (size_t k = 0; k < n && cell; ++k) {
                const CPhase& a = phases[static_cast<size_t>(row) * n + k];
                const CPhase& b = phases[static_cast<size_t>(column) * n + k];
                if (a.valid && b.valid)
                    *cell += Score(a, b);
                else
                    cell.reset();
            }
            if (cell)
                *cell /= static_cast<double>(n);
            matrix.Set(row, column, cell);
            matrix.Set(column, row, cell);
        }
    }
    return matrix;
}

} // namespace Compatibility
