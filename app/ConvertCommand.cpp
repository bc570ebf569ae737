// Placeholder for the --convert mode until the team file lands.
#include "app/Headless.h"

#include <cstdio>

int RunConvert(const QString&, const QString&)
{
    std::fprintf(stderr, "--convert is not available yet\n");
    return 1;
}
