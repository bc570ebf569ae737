// Desktop palettes, the dark Fusion palette and the contrast arithmetic that keeps texts readable on them.
#include "framework/widgets/DesktopPalette.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

namespace {

// How much less contrast a greyed text has than the enabled one, at least.
constexpr double kDimmerBy = 1.5;

double Linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(const QColor& color)
{
    return 0.2126 * Linear(color.redF()) + 0.7152 * Linear(color.greenF()) + 0.0722 * Linear(color.blueF());
}

// Mixes colour toward target (black or white) by t in 0..1, which keeps the hue.
QColor Toward(const QColor& color, const QColor& target, double t)
{
    auto mix = [t](double a, double b) { return a + (b - a) * t; };
    return QColor::fromRgbF(float(mix(color.redF(), target.redF())), float(mix(color.greenF(), target.greenF())),
                            float(mix(color.blueF(), target.blueF())));
}

bool DesktopNamesDarkTheme()
{
    const QString theme = qEnvironmentVariable("GTK_THEME");
    return theme.endsWith(QLatin1String(":dark"), Qt::CaseInsensitive) ||
           theme.endsWith(QLatin1String("-dark"), Qt::CaseInsensitive);
}

// Fusion frames a check box in a shade of the window only a little darker than the dark window itself, so an
// unchecked box in a menu or dialog all but vanishes; this style draws its frame in a colour that keeps 4.5:1
// against the window, and a greyed box's a little over kDisabledContrast (a margin for 8-bit rounding).
class CDarkFusionStyle : public QProxyStyle {
public:
    CDarkFusionStyle() : QProxyStyle(QStringLiteral("Fusion")) {}
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (element != PE_IndicatorCheckBox)
            return;
        const QColor window = option->palette.color(QPalette::Window);
        const bool enabled = option->state & State_Enabled;
        const QColor frame =
            ReadableOn(option->palette.color(QPalette::Mid), window, enabled ? 4.5 : kDisabledContrast + 0.2);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setPen(frame);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        painter->restore();
    }
};

} // namespace

QStyle* CreateDarkStyle()
{
    return new CDarkFusionStyle;
}

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableOn(const QColor& text, const QColor& background, double ratio)
{
    if (ContrastRatio(text, background) >= ratio)
        return text;
    const QColor target = RelativeLuminance(background) > 0.18 ? QColor(Qt::black) : QColor(Qt::white);
    // Contrast grows steadily along the way to black or white, so halving the step finds the least change.
    double low = 0, high = 1;
    for (int i = 0; i < 24; ++i) {
        const double mid = (low + high) / 2;
        (ContrastRatio(Toward(text, target, mid), background) >= ratio ? high : low) = mid;
    }
    return Toward(text, target, high);
}

bool IsDarkPalette(const QPalette& palette)
{
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

QPalette DarkFusionPalette()
{
    const QColor window(53, 53, 53);
    const QColor base(35, 35, 35);
    const QColor text(230, 230, 230);
    const QColor highlight(42, 130, 218);
    QPalette palette;
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::ToolTipBase, base);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, QColor(150, 150, 150));
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, window);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, Qt::red);
    palette.setColor(QPalette::Light, QColor(80, 80, 80));
    palette.setColor(QPalette::Midlight, QColor(66, 66, 66));
    palette.setColor(QPalette::Mid, QColor(40, 40, 40));
    palette.setColor(QPalette::Dark, QColor(25, 25, 25));
    palette.setColor(QPalette::Shadow, QColor(10, 10, 10));
    palette.setColor(QPalette::Link, highlight.lighter(130));
    palette.setColor(QPalette::Highlight, highlight);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::Button, window);
    palette.setColor(QPalette::Disabled, QPalette::Base, window);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(80, 80, 80));
    palette.setColor(QPalette::Disabled, QPalette::HighlightedText, QColor(160, 160, 160));
    MakeDisabledTextReadable(palette);
    return palette;
}

void MakeDisabledTextReadable(QPalette& palette)
{
    const QColor window = palette.color(QPalette::Disabled, QPalette::Window);
    const QColor base = palette.color(QPalette::Disabled, QPalette::Base);
    const QColor button = palette.color(QPalette::Disabled, QPalette::Button);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        const QColor& background = role == QPalette::Text ? base : role == QPalette::ButtonText ? button : window;
        const QColor active = palette.color(QPalette::Active, role);
        const double activeRatio = ContrastRatio(active, background);
        // A greyed control must look greyed: its text keeps clearly less contrast than the enabled text has,
        // yet never less than kDisabledContrast, and the usual 4.5:1 wherever the enabled text leaves room.
        const double wanted = std::max(kDisabledContrast, std::min(4.5, activeRatio / kDimmerBy));
        QColor disabled = palette.color(QPalette::Disabled, role);
        if (ContrastRatio(disabled, background) > activeRatio / kDimmerBy)
            disabled = Toward(active, background, 0.5);
        palette.setColor(QPalette::Disabled, role, ReadableOn(disabled, background, wanted));
    }
}

void ApplyDesktopPalette(QApplication& app)
{
    QPalette palette = QApplication::palette();
    if (IsDarkPalette(palette) || DesktopNamesDarkTheme()) {
        app.setStyle(CreateDarkStyle());
        palette = DarkFusionPalette();
    }
    MakeDisabledTextReadable(palette);
    QApplication::setPalette(palette);
}
