// The one QGuiApplication of a GoogleTest executable.
#include "tests/support/GuiApp.h"

#include <QGuiApplication>

void EnsureGuiApplication()
{
    static int argc = 1;
    static char name[] = "cyclora-tests";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication app(argc, argv);
    }
}
