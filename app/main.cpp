// The cyclora executable: the headless modes need no display; everything else opens the window.
#include "app/GuiMain.h"
#include "app/RuntimeDirectory.h"
#include "cli/Headless.h"
#include "framework/StandardStreams.h"

#include <cstdio>
#include <new>

int main(int argc, char** argv)
{
    AfxOpenClosedStandardStreams();
    ProvideRuntimeDirectory();
    if (IsHeadlessInvocation(argc, argv)) {
        // A script learns of a failed allocation from a message and the status, not from an abort.
        try {
            return RunHeadless(argc, argv);
        } catch (const std::bad_alloc&) {
            // Untranslated, since looking up a translation would need memory too.
            std::fputs("cyclora: ", stderr);
            std::fputs("There is not enough memory for this.\n", stderr);
            return 1;
        }
    }
    return RunGui(argc, argv);
}
