// CColorStatic's colours, given to the static's widget when the control is bound.
#include "editing/ColorStatic.h"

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
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, ToQColor(m_crText));
        palette.setColor(group, QPalette::Text, ToQColor(m_crText));
        palette.setColor(group, QPalette::Base, ToQColor(m_crBack));
        palette.setColor(group, QPalette::Window,
                         m_brBack.IsCreated() ? ToQColor(m_brBack.GetColor()) : ToQColor(m_crBack));
    }
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}
