// CColorStatic's colours, given to the static's widget when the control is bound.
#include "editing/ColorStatic.h"
#include "framework/widgets/DesktopPalette.h"

#include <QColor>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QWidget>

namespace {

QColor ToQColor(COLORREF color)
{
    return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

// Fills a label's background before it draws its text, and only while there is a text: a warning taken away
// leaves nothing behind, not an empty coloured bar.
class CTextBackground : public QObject {
public:
    CTextBackground(QLabel* label, const QColor& color) : QObject(label), m_color(color) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            auto* label = static_cast<QLabel*>(watched);
            if (!label->text().isEmpty()) {
                QPainter painter(label);
                painter.fillRect(label->rect(), m_color);
            }
        }
        return false;
    }

private:
    QColor m_color;
};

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
    if (auto* label = qobject_cast<QLabel*>(widget))
        label->installEventFilter(
            new CTextBackground(label, m_brBack.IsCreated() ? ToQColor(m_brBack.GetColor()) : ToQColor(m_crBack)));
}
