// Placeholder for the windowed program until the application shell lands.
#include "app/GuiMain.h"

#include <cstdio>

int RunGui(int, char**)
{
    std::fprintf(stderr, "the window is not available yet\n");
    return 1;
}
