// Accessible names for template controls, found from the geometry of the labels around them.
#include "framework/widgets/ControlNames.h"

#include <QLabel>
#include <QWidget>

#include <limits>
#include <optional>

namespace {

// How far above a control a label may stand and still be its heading, in dialog units: one line of labels
// and the gap below it.
constexpr int kHeadingReach = 14;

bool ShowsOwnText(CControlKind kind)
{
    switch (kind) {
    case CControlKind::PushButton:
    case CControlKind::DefPushButton:
    case CControlKind::CheckBox:
    case CControlKind::Static:
    case CControlKind::GroupBox:
    case CControlKind::Icon:
        return true;
    case CControlKind::Edit:
    case CControlKind::ComboDropDown:
    case CControlKind::ListBox:
    case CControlKind::Spin:
    case CControlKind::TabControl:
    case CControlKind::Grid:
        return false;
    }
    return true;
}

bool CanName(const CDialogControl& label)
{
    return label.kind == CControlKind::Static && !(label.style & CTL_DISABLED) && label.text &&
           !AccessibleLabelText(QString::fromUtf8(label.text)).isEmpty();
}

bool RowsOverlap(const CDialogControl& a, const CDialogControl& b)
{
    return a.y < b.y + b.cy && b.y < a.y + a.cy;
}

bool ColumnsOverlap(const CDialogControl& a, const CDialogControl& b)
{
    return a.x < b.x + b.cx && b.x < a.x + a.cx;
}

// The index of the label left of the control on its row, or above it within reach; nearest first.
std::optional<std::size_t> FindLabel(const std::vector<CNamedControl>& controls, const CDialogControl& control)
{
    std::optional<std::size_t> left, above;
    int leftGap = std::numeric_limits<int>::max();
    int aboveGap = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const CDialogControl& label = *controls[i].control;
        if (!CanName(label))
            continue;
        if (RowsOverlap(label, control) && label.x + label.cx <= control.x + 2) {
            const int gap = control.x - (label.x + label.cx);
            if (gap < leftGap)
                leftGap = gap, left = i;
        } else if (ColumnsOverlap(label, control) && label.y < control.y) {
            const int gap = control.y - (label.y + label.cy);
            if (gap <= kHeadingReach && gap < aboveGap)
                aboveGap = gap, above = i;
        }
    }
    return left ? left : above;
}

// The heading of the column a control stands in when it is one of a stack of controls of its kind: the
// nearest label above it in its column, with nothing else between. In a grid of edits (a row per cycle, a
// column per number of it) the row's label alone names two edits alike.
std::optional<std::size_t> FindColumnHeading(const std::vector<CNamedControl>& controls, const CDialogControl& control)
{
    std::optional<std::size_t> heading;
    int headingBottom = std::numeric_limits<int>::min();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const CDialogControl& label = *controls[i].control;
        const int bottom = label.y + label.cy;
        if (CanName(label) && ColumnsOverlap(label, control) && bottom <= control.y && bottom > headingBottom)
            headingBottom = bottom, heading = i;
    }
    if (!heading)
        return std::nullopt;
    // Another control of its kind in the column, above it or below, makes a stack; anything else between the
    // heading and the control makes the heading another's.
    bool stacked = false;
    for (const CNamedControl& other : controls) {
        const CDialogControl& near = *other.control;
        if (&near == &control || near.kind == CControlKind::GroupBox || !ColumnsOverlap(near, control) ||
            near.y < headingBottom)
            continue;
        if (near.kind == control.kind)
            stacked = true;
        else if (near.y < control.y)
            return std::nullopt;
    }
    return stacked ? heading : std::nullopt;
}

QString LabelText(QWidget* labelWidget)
{
    const auto* label = qobject_cast<QLabel*>(labelWidget);
    return label ? AccessibleLabelText(label->text()) : QString();
}

// The name goes on the control and on every part of it that can take the focus (the edit of a combo box,
// its list), since a reader announces the part that has it.
void SetName(QWidget* widget, const QString& name)
{
    widget->setAccessibleName(name);
    for (QWidget* part : widget->findChildren<QWidget*>())
        if (part->accessibleName().isEmpty())
            part->setAccessibleName(name);
}

} // namespace

QString AccessibleLabelText(const QString& labelText)
{
    QString text;
    text.reserve(labelText.size());
    for (qsizetype i = 0; i < labelText.size(); ++i) {
        if (labelText[i] == QLatin1Char('&') && i + 1 < labelText.size())
            ++i;
        text += labelText[i];
    }
    return text.simplified();
}

void NameControlsByLabels(const std::vector<CNamedControl>& controls, const QString& caption)
{
    for (const CNamedControl& named : controls) {
        if (ShowsOwnText(named.control->kind) || !named.widget->accessibleName().isEmpty())
            continue;
        const std::optional<std::size_t> label = FindLabel(controls, *named.control);
        if (!label) {
            SetName(named.widget, AccessibleLabelText(caption));
            continue;
        }
        QWidget* labelWidget = controls[*label].widget;
        if (auto* qlabel = qobject_cast<QLabel*>(labelWidget)) {
            QString name = AccessibleLabelText(qlabel->text());
            const bool rowLabel = RowsOverlap(*controls[*label].control, *named.control);
            if (const auto heading = FindColumnHeading(controls, *named.control); rowLabel && heading)
                name += QStringLiteral(", ") + LabelText(controls[*heading].widget);
            SetName(named.widget, name);
            qlabel->setBuddy(named.widget->focusProxy() ? named.widget->focusProxy() : named.widget);
        }
    }
}
