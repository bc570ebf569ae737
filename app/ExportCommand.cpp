// Placeholder for the --export mode until the chart drawing lands.
#include "app/Headless.h"

#include <cstdio>

int RunExport(const ExportOptions&)
{
    std::fprintf(stderr, "--export is not available yet\n");
    return 1;
}
