// Fuzzes drawing the planner of whatever team a file holds: every member a readable file can carry must draw
// without a fault, over any range from the window's extreme first days. The first two bytes choose the first
// day, the cycles, the palette and the range; the rest is the team file.
#include "fuzz/PlannerChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    plannercheck::DrawInput(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    return 0;
}
