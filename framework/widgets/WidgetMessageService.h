// CWidgetMessageService: the message service of the windowed program, showing real message boxes and beeps.
#pragma once

#include "framework/MessageService.h"

// Boxes open over the active window, with the caption, icon and buttons the caller names.
class CWidgetMessageService : public CMessageService {
public:
    int MessageBox(const QString& text, const QString& caption, UINT type) override;
    void MessageBeep(UINT type) override;
};
