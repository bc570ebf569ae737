// The day readout: what the chart shows for the day under the pointer or the day cursor, as a status-bar
// line and a small table, read from the same day reading as the marks.
#pragma once

#include <QString>
#include <optional>
#include <vector>

class CBeing;
class CCycloraView;

namespace DayReadout {

// The composite's place among the cycle numbers of a cell.
constexpr int kComposite = 0;

struct CCell {
    int cycle; // a cycle number, or kComposite
    int value; // rounded percent
    bool critical;
};

struct CRow {
    QString name;
    bool born = false;
    // What the chart draws for the member: the shown cycles (physical, emotional, intellectual, intuitive),
    // the shown secondary cycles and the composite when it is drawn; in compare mode the composite first.
    std::vector<CCell> cells;
};

struct CReadout {
    QString date; // "Tue 22 Dec 2026"
    std::vector<CRow> rows;
};

// The window's day (0 .. 38) at logical x: day k covers the chart from its line at 10 + 15k to the next.
std::optional<int> DayAt(int logicalX);
// The members at logical y: the panel's member in the stacked layout, the one shown member of a single
// chart, every compared member in compare mode.
std::vector<const CBeing*> MembersAt(const CCycloraView& view, int logicalY);
CReadout Read(const CCycloraView& view, int day, const std::vector<const CBeing*>& members);

// A cycle's name in the user's language ("physical", "körperlich", "physique"), or the composite's, for
// every text people read; the files written for programs keep the English keys.
QString CycleName(int cycle);

// "Tue 22 Dec 2026 · Anna: physical +52, emotional −10 (critical), intellectual +87, intuitive +3"
QString StatusText(const CReadout& readout);
// The same as a small HTML table, for a tooltip.
QString TooltipHtml(const CReadout& readout);

} // namespace DayReadout
