// The About box: its template says everything; OK and Esc close it through the dialog's own handlers.
#include "app/AboutDlg.h"

#include "app/CycloraApp.h"
#include "app/MainFrame.h"
#include "resources/DialogTemplates.h"

namespace {

// The box opens centred over the main window, also when that window does not have the focus.
QWidget* MainWindow()
{
    CCycloraApp* app = AfxGetApp();
    return app ? app->GetMainFrame() : nullptr;
}

} // namespace

CAboutDlg::CAboutDlg() : CDialog(g_tmplAboutBox, MainWindow()) {}
