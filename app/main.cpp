// The cyclora executable: the headless modes need no display; everything else opens the window.
#include "app/GuiMain.h"
#include "app/Headless.h"

int main(int argc, char** argv)
{
    if (IsHeadlessInvocation(argc, argv))
        return RunHeadless(argc, argv);
    return RunGui(argc, argv);
}
