// Closed standard streams: each is taken by /dev/null, so the next file opened gets a descriptor of its own.
#include "framework/StandardStreams.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool IsDevNull(int fd)
{
    struct stat opened {};
    struct stat null {};
    return fstat(fd, &opened) == 0 && stat("/dev/null", &null) == 0 && opened.st_rdev == null.st_rdev &&
           S_ISCHR(opened.st_mode);
}

// Runs in a child of the test: closes the descriptors in `closed` (a bit each), then checks.
[[noreturn]] void CloseThenOpen(unsigned closed)
{
    for (int fd = 0; fd <= 2; ++fd)
        if (closed & (1u << fd))
            close(fd);
    AfxOpenClosedStandardStreams();
    for (int fd = 0; fd <= 2; ++fd)
        if ((closed & (1u << fd)) && !IsDevNull(fd))
            std::_Exit(10 + fd);
    const int file = open("/proc/self/exe", O_RDONLY);
    std::_Exit(file > 2 ? 0 : 20);
}

class StandardStreams : public testing::TestWithParam<unsigned> {};

TEST_P(StandardStreams, ClosedOnesAreTakenByDevNull)
{
    EXPECT_EXIT(CloseThenOpen(GetParam()), testing::ExitedWithCode(0), "");
}

// stderr alone (`2>&-`), stdout alone, all three, and none.
INSTANTIATE_TEST_SUITE_P(Cases, StandardStreams, testing::Values(0b100u, 0b010u, 0b111u, 0b000u));

} // namespace
