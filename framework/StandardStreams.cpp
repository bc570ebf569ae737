// Standard input, output and error made sure to be open (see StandardStreams.h).
#include "framework/StandardStreams.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

void AfxOpenClosedStandardStreams()
{
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        // The lowest free descriptor is the closed one; should the open fail, nothing better can be done.
        const int opened = open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (opened > 2)
            close(opened);
    }
}
