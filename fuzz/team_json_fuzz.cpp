// Fuzzes reading the JSON form of a team: a clean failure that leaves the open team alone, or a team that
// writes and reads back the same in both forms.
#include "fuzz/TeamChecks.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray json(reinterpret_cast<const char*>(data), qsizetype(size));
    if (const std::string broken = teamcheck::CheckTeamJsonInput(json); !broken.empty()) {
        std::fprintf(stderr, "team JSON check failed: %s\n", broken.c_str());
        std::abort();
    }
    return 0;
}
