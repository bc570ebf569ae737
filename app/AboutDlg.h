// CAboutDlg: Help > About Cyclora, the program's name, version, icon, notice and address, closed with OK.
#pragma once

#include "framework/widgets/Dialog.h"

class CAboutDlg : public CDialog {
public:
    // The box opens centred over pParent, also when that window does not have the focus.
    explicit CAboutDlg(QWidget* pParent);
};
