// Message boxes and beeps go through one replaceable service, so tests can read and answer what the user sees.
#pragma once

#include "framework/Types.h"

#include <QString>

// Button sets, icons and answers with their classic values, so callers read like the dialogs they mirror.
enum : UINT {
    MB_OK = 0x0,
    MB_OKCANCEL = 0x1,
    MB_YESNOCANCEL = 0x3,
    MB_YESNO = 0x4,
    MB_ICONSTOP = 0x10, // also MB_ICONHAND / MB_ICONERROR
    MB_ICONQUESTION = 0x20,
    MB_ICONEXCLAMATION = 0x30,
    MB_ICONINFORMATION = 0x40,
    MB_ICONMASK = 0xF0,
    MB_TYPEMASK = 0x0F,
};
enum : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

class CMessageService {
public:
    virtual ~CMessageService() = default;
    // Shows a modal box and returns the button chosen (IDOK, IDYES, ...).
    virtual int MessageBox(const QString& text, const QString& caption, UINT type) = 0;
    // The system sound for the given icon kind (MB_ICONEXCLAMATION, ...), or the default beep for MB_OK.
    virtual void MessageBeep(UINT type) = 0;
};

// The service in force. Until one is installed, boxes go to standard error and answer the default button.
CMessageService& AfxMessageService();
// Installs service (not owned); nullptr restores the standard-error one.
void AfxSetMessageService(CMessageService* service);
// Whether a service other than the standard-error one is in force (a test's, say, which the program's own
// start-up then leaves in place).
bool AfxIsMessageServiceInstalled();

// The program's title, "Cyclora", the caption of boxes that name no caption of their own.
const QString& AfxGetAppName();

int AfxMessageBox(const QString& text, UINT type = MB_OK);
inline int AfxMessageBox(const QString& text, const QString& caption, UINT type)
{
    return AfxMessageService().MessageBox(text, caption, type);
}
inline void MessageBeep(UINT type)
{
    AfxMessageService().MessageBeep(type);
}
