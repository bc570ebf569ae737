// How closely two members' cycles run in step at a date, for one pair and for every pair of a team.
#pragma once

#include "cycles/CycleTable.h"

#include <QString>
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
    int cycle; // a cycle number, or kOverall
    // The name scripts read, "overall" or the cycle's key, and the title the user is offered.
    const char* Key() const;
    QString Title() const;
};
// In the order the user is offered them.
constexpr std::array<CChoice, 5> kChoices = {
    {{kOverall}, {Cycles::Physical}, {Cycles::Emotional}, {Cycles::Intellectual}, {Cycles::Intuitive}}};

// 100 |cos((θa − θb) / 2)| with θ = 2π (D + c) / P of each member on the day with the given day number
// (Cycles::DayNumber): 100 when the two curves are in step, 0 when one is high as the other is low. With
// equal lengths it depends only on the birth dates; with tuned lengths it drifts from day to day. None when
// either member is not yet born on the day (the reports leave such days out too), and when either length
// is not positive, which only a damaged file holds.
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
    std::vector<std::array<std::optional<double>, Cycles::kPrimaryCount>>
        m_half; // a member's, in the order of the four cycles
};

// The scores of every pair of the given members, rows and columns in their order: symmetric, with 100 on
// the diagonal where a member has a score at all (every member is fully in step with themselves), and none
// there for a member who is not yet born or whose length is damaged.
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
