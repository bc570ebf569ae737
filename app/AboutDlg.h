// CAboutDlg: Help > About Cyclora, the program's name, version, icon, notice and address.
#pragma once

class CAboutDlg {
public:
    CAboutDlg() = default;
    // Runs the box modally over the main window; OK and Esc close it.
    int DoModal();
};
