// CColorStatic: a static text drawn in red on light grey, for warnings a dialog wants seen.
#pragma once

#include "framework/Dc.h"
#include "framework/Types.h"
#include "framework/widgets/Wnd.h"

class CColorStatic : public CStatic {
public:
    CColorStatic();
    ~CColorStatic() override;

    COLORREF m_crText = RGB(255, 0, 0);
    COLORREF m_crBack = RGB(192, 192, 192);
    CBrush m_brBack; // the control's background

protected:
    // The control's colours are set once it is bound to its widget: text in m_crText on m_crBack, the whole
    // control filled with m_brBack while it shows a text.
    void PreSubclassWindow() override;
};
