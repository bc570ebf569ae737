// The About box: its template says everything; OK and Esc close it through the dialog's own handlers.
#include "app/AboutDlg.h"

#include "resources/DialogTemplates.h"

CAboutDlg::CAboutDlg(QWidget* pParent) : CDialog(g_tmplAboutBox, pParent) {}
