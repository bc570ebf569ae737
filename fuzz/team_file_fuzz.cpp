// Fuzzes reading a team file from any bytes: a clean failure, or a team that saves and reads back the same.
#include "fuzz/TeamChecks.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (const std::string broken = teamcheck::CheckTeamFileInput(bytes); !broken.empty()) {
        std::fprintf(stderr, "team file check failed: %s\n", broken.c_str());
        std::abort();
    }
    return 0;
}
