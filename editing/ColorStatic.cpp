// CColorStatic's colours, given to the static's widget when the control is bound.
#include "editing/ColorStatic.h"
#include "framework/widgets/DesktopPalette.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace {

QColor ToQColor(COLORREF color)
{
    return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

} // namespace

CColorStatic::CColorStatic()
{
    m_brBack.CreateSolidBrush(m_crBack);
}

CColorStatic::~CColorStatic() = default;

void CColorStatic::PreSubclassWindow()
{
    QWidget* widget = GetWidget();
    QPalette palette = widget->palette();
    const QColor back = m_brBack.IsCreated() ? ToQColor(m_brBack.GetColor()) : ToQColor(m_crBack);
    // Pure red on light grey reads at barely half the contrast a warning needs; the same red, deepened just
    // enough, still looks red and can be read.
    const QColor text = ReadableOn(ToQColor(m_crText), back);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::Base, ToQColor(m_crBack));
        palette.setColor(group, QPalette::Window, back);
    }
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}
