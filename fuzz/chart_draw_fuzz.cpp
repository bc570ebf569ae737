// Fuzzes drawing whatever team a file holds: every member a readable file can carry must draw without a fault,
// in each layout and mode of the view. The first byte chooses the view's switches and first day, the rest is
// the team file.
#include "fuzz/ChartChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    chartcheck::DrawInput(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    return 0;
}
