// Fuzzes the vCard reader: any bytes give people whose taken birth dates the calendar holds, an import without
// two members of one name, and members that write and read back the same.
#include "fuzz/ContactChecks.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (const std::string broken = contactcheck::CheckVCardInput(bytes); !broken.empty()) {
        std::fprintf(stderr, "vCard check failed: %s\n", broken.c_str());
        std::abort();
    }
    return 0;
}
