// The seven cycles as one table: each one's number, key, names, standard length, where a member keeps its
// length and correction, and its colour number in the chart's palettes.
#pragma once

#include "framework/Types.h"

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <array>
#include <cstdint>
#include <span>

class CBeing;
class CCycloraDoc;

namespace Cycles {

// The numbers the drawing names a cycle by, in the order the chart draws and sums them.
enum Cycle : int {
    Emotional = 1,
    Intellectual = 2,
    Physical = 3,
    Intuitive = 4,
    Aesthetic = 5,
    Awareness = 6,
    Spiritual = 7
};

struct CCycleRow {
    Cycle cycle;
    const char* key;   // what scripts and files read: "physical"
    const char* name;  // in running text, translated in the "Cycles" context: "physical"
    const char* title; // as a heading or a choice, translated likewise: "Physical"
    int standardLength;
    // Where a member keeps the cycle's length and correction. The secondary cycles have neither: the team
    // file has no place for tuning them, so they run at their standard length without correction.
    std::int32_t CBeing::*length;
    std::int32_t CBeing::*correction;
    // The entry of the chart's palettes the curve is drawn with, which gives its colour in the standard
    // palette and its colour and dash in the colour-blind one.
    int colorNumber;
    // Where the team keeps whether the cycle is shown; none for the secondary cycles, shown only on request.
    BOOL CCycloraDoc::*shown;
};

// By cycle number: row i holds cycle i + 1.
extern const std::array<CCycleRow, 7> kCycleTable;

constexpr bool IsSecondary(int cycle)
{
    return cycle >= Aesthetic && cycle <= Spiritual;
}
constexpr bool IsCycle(int cycle)
{
    return cycle >= Emotional && cycle <= Spiritual;
}
// The row of a cycle number (IsCycle).
const CCycleRow& Row(int cycle);
// The cycle whose key the text is, ignoring case and surrounding blanks; 0 for none.
int CycleOfKey(QStringView text);
// Row(cycle).key, or "" for a number that is no cycle.
const char* CycleKey(int cycle);
QString CycleName(int cycle);
QString CycleTitle(int cycle);

// The member's length and correction of a cycle, or the standard length and no correction where the
// member has none.
int Length(const CBeing& member, int cycle);
int Correction(const CBeing& member, int cycle);

// The four primary cycles in the order every reading, report and list gives them.
constexpr int kPrimaryCount = 4;
constexpr std::array<int, kPrimaryCount> kPrimaryCycles = {Physical, Emotional, Intellectual, Intuitive};
// All seven in that order, the secondary after the primary.
constexpr std::array<int, 7> kReadingOrder = {Physical,  Emotional, Intellectual, Intuitive,
                                              Aesthetic, Awareness, Spiritual};

// A set of cycles, one bit per cycle number.
using CCycleSet = unsigned;
constexpr CCycleSet Bit(int cycle)
{
    return IsCycle(cycle) ? 1u << cycle : 0u;
}
constexpr CCycleSet kPrimaryCycleSet = Bit(Physical) | Bit(Emotional) | Bit(Intellectual) | Bit(Intuitive);
constexpr CCycleSet kAllCycles = kPrimaryCycleSet | Bit(Aesthetic) | Bit(Awareness) | Bit(Spiritual);
int Count(CCycleSet cycles);
// The primary cycles the flags show.
CCycleSet ShownCycles(BOOL physical, BOOL emotional, BOOL intellectual, BOOL intuitive);
// The primary cycles the team's settings show.
CCycleSet ShownCycles(const CCycloraDoc& doc);

} // namespace Cycles
