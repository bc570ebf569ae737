// The windowed program: the application object, its start and its event loop.
#include "app/GuiMain.h"

#include "app/CycloraApp.h"
#include "app/MainFrame.h"
#include "app/ViewHost.h"
#include "framework/Language.h"
#include "resources/Translations.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>

namespace {

// Qt ends the process abnormally when it finds no display; say what is wrong instead.
bool HasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

} // namespace

int RunGui(int argc, char** argv)
{
    if (!HasDisplay()) {
        QCoreApplication core(argc, argv);
        InstallTranslations(UserLanguage());
        const QString text = QCoreApplication::translate(
            "GuiMain", "cyclora: no display to open the window on; --export and --convert need none");
        std::fprintf(stderr, "%s\n", qPrintable(text));
        return 1;
    }
    CCycloraApp app(argc, argv);
    InstallTranslations(UserLanguage());
    if (!app.InitInstance()) {
        app.ExitInstance();
        return app.GetExitCode();
    }
    // For measuring start-up: end as soon as the first chart is on the screen.
    if (qEnvironmentVariableIsSet("CYCLORA_EXIT_AFTER_FIRST_PAINT")) {
        QObject::connect(app.GetMainFrame()->GetViewHost(), &CViewHost::painted, qApp,
                         [] { QTimer::singleShot(0, qApp, &QCoreApplication::quit); });
    }
    const int status = app.Run();
    return status != 0 ? status : app.GetExitCode();
}
