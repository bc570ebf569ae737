// How closely two members' cycles run in step at a date, for one pair and for every pair of a team.
#pragma once

#include "chart/Cycles.h"

#include <QtGlobal>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class CBeing;

namespace Compatibility {

// What a score is taken over: one cycle (its cycle number) or the mean of the four.
constexpr int kOverall = 0;

struct CChoice {
    int cycle;       // a cycle number, or kOverall
    const char* key; // the name scripts read
    const char* title;
};
// In the order the user is offered them.
constexpr std::array<CChoice, 5> kChoices = {
    {{kOverall, "overall", QT_TRANSLATE_NOOP("Compatibility", "Overall")},
     {Cycles::Physical, "physical", QT_TRANSLATE_NOOP("Compatibility", "Physical")},
     {Cycles::Emotional, "emotional", QT_TRANSLATE_NOOP("Compatibility", "Emotional")},
     {Cycles::Intellectual, "intellectual", QT_TRANSLATE_NOOP("Compatibility", "Intellectual")},
     {Cycles::Intuitive, "intuitive", QT_TRANSLATE_NOOP("Compatibility", "Intuitive")}}};

// 100 |cos((θa − θb) / 2)| with θ = 2π (D + c) / P of each member on the day with the given day number
// (Cycles::DayNumber64): 100 when the two curves are in step, 0 when one is high as the other is low. With
// equal lengths it depends only on the birth dates; with tuned lengths it drifts from day to day. The phase
// runs on before the birth day too, so a pair always has a score. None when either period is not positive,
// which only a damaged file holds.
std::optional<double> OfCycle(const CBeing& a, const CBeing& b, int cycle, std::int64_t dayNumber);
// The mean of the four cycles' scores; none when any of them has none.
std::optional<double> Overall(const CBeing& a, const CBeing& b, std::int64_t dayNumber);
// OfCycle or Overall by the choice's cycle.
std::optional<double> Of(const CBeing& a, const CBeing& b, int choice, std::int64_t dayNumber);

// The members' half phases on one day, taken once, from which any pair's score comes exactly as Of gives it,
// without either member's age and phases being worked out again for every pair.
class CDayPhases {
public:
    CDayPhases(std::span<const CBeing* const> members, std::int64_t dayNumber);
    // Of(*members[a], *members[b], choice, dayNumber), for a choice of kChoices.
    std::optional<double> Of(size_t a, size_t b, int choice) const;

private:
    std::vector<std::array<std::optional<double>, 4>> m_half; // a member's, in the order of the four cycles
};

// The scores of every pair of the given members, rows and columns in their order: symmetric, with 100 on
// the diagonal (every member is fully in step with themselves, a damaged period or not).
class CMatrix {
public:
    CMatrix() = default;
    explicit CMatrix(int size);

    int Size() const { return m_nSize; }
    std::optional<double> At(int row, int column) const;
    void Set(int row, int column, std::optional<double> score);

private:
    int m_nSize = 0;
    std::vector<double> m_cells; // NaN for no score
};

CMatrix Matrix(std::span<const CBeing* const> members, int choice, std::int64_t dayNumber);

} // namespace Compatibility
