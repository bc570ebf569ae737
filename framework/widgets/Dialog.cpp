// CDialog: building the window from its template, the modal run, Enter and Esc, data exchange.
#include "framework/widgets/Dialog.h"

#include "framework/MessageService.h"
#include "framework/widgets/ControlNames.h"
#include "framework/widgets/ControlWidgets.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTabBar>
#include <QTableWidget>
#include <QToolButton>
#include <algorithm>
#include <climits>
#include <optional>
#include <qdrawutil.h>

// The window of a CDialog. Esc, the close box and Enter are handed to the dialog, which decides whether
// the window closes.
class CDialogWidget : public QDialog {
public:
    // The owner is kept as a raw pointer, so the CDialog must outlive this window. It does,
    // because its destructor deletes the window.
    CDialogWidget(CDialog* owner, QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags), m_pOwner(owner) {}

    CDialog* Owner() const { return m_pOwner; }

    // Neither override calls its base, so Esc or the close box does not hide the window by itself.
    // They become a click on IDCANCEL or IDOK, and the window closes only once a handler reaches
    // EndDialog, whose done() does not come back through here.
    void reject() override { m_pOwner->SendNotify(BN_CLICKED, IDCANCEL); }
    void accept() override { m_pOwner->SendNotify(BN_CLICKED, IDOK); }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // Enter on the numeric pad carries KeypadModifier, so it has to count as unmodified too.
        const bool plain = event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
        if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
            m_pOwner->PressDefault();
            return;
        }
        // Other keys keep QDialog's handling, which turns Esc into reject().
        QDialog::keyPressEvent(event);
    }
    void paintEvent(QPaintEvent* event) override
    {
        QDialog::paintEvent(event);
        // The sunken edge is drawn inside the margin that CreateDialogWindow added around the
        // client area. BuildControl shifts the controls by the same margin, so they start inside
        // the edge.
        if (m_pOwner->m_nMargin > 0) {
            QPainter painter(this);
            qDrawShadePanel(&painter, rect(), palette(), true, m_pOwner->m_nMargin);
        }
    }

private:
    CDialog* m_pOwner;
};

// One control of the open dialog. The template entry is only pointed at and must outlive the
// record. The widget belongs to the window and its pointer turns null if Qt deletes it, while the
// handle is owned here. Records stand in template order, which decides the tab order and the first
// focus.
struct CDialog::ControlRecord {
    const CDialogControl* control;
    QPointer<QWidget> widget;
    std::unique_ptr<CWnd> handle;
};

namespace {

// Rounds a * b / c to the nearest integer, halves away from zero.
int MulDiv(int a, int b, int c)
{
    // The product is taken in 64 bits so that it cannot overflow before the division. Half the
    // divisor is added away from zero, as integer division truncates: 7 * 6 / 4 gives (42 + 2) / 4
    // = 11, and -42 gives -44 / 4 = -11. The divisor must be positive.
    const long long product = static_cast<long long>(a) * b;
    const long long half = c / 2;
    return static_cast<int>(product >= 0 ? (product + half) / c : (product - half) / c);
}

// The platform's own UI face stands in for the faces the templates name, which this platform lacks.
QFont DialogFont(const CDialogTemplate& dialogTemplate)
{
    QFont font = QApplication::font();
    const QString face = QString::fromUtf8(dialogTemplate.fontName ? dialogTemplate.fontName : "");
    // An empty or missing face name counts as classic and keeps the application's font family. The
    // prefix test also catches longer names that begin with "MS Shell Dlg".
    const bool classicFace =
        face.isEmpty() || face == QLatin1String("MS Sans Serif") || face.startsWith(QLatin1String("MS Shell Dlg"));
    if (!classicFace)
        font.setFamily(face);
    // A template without a positive point size gets 8 points.
    font.setPointSize(dialogTemplate.fontPoints > 0 ? dialogTemplate.fontPoints : 8);
    return font;
}

// The average width of the 52 Latin letters, rounded, as dialog units are defined on.
int AverageCharWidth(const QFontMetrics& metrics)
{
    const int extent =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // Dividing by 26 leaves twice the average, and adding 1 before halving rounds it: an extent of
    // 338 gives 13, then 14 / 2 = 7 for an average of 6.5.
    return (extent / 26 + 1) / 2;
}

// The handle's class decides which helpers work on a control: IsDlgButtonChecked, DDX_Check,
// DDX_CBString and DDV_MaxChars cast to CButton, CComboBox or CEdit and do nothing on a mismatch.
// The switch has no default, and a kind without a case of its own would end up as a CStatic.
std::unique_ptr<CWnd> MakeHandle(CControlKind kind)
{
    switch (kind) {
    case CControlKind::PushButton:
    case CControlKind::DefPushButton:
    case CControlKind::CheckBox:
    case CControlKind::GroupBox:
        return std::make_unique<CButton>();
    case CControlKind::Edit:
        return std::make_unique<CEdit>();
    case CControlKind::ComboDropDown:
        return std::make_unique<CComboBox>();
    case CControlKind::ListBox:
        return std::make_unique<CListBox>();
    case CControlKind::Spin:
        return std::make_unique<CSpinButtonCtrl>();
    case CControlKind::TabControl:
        return std::make_unique<CTabCtrl>();
    case CControlKind::Grid:
        return std::make_unique<CGridCtrl>();
    case CControlKind::Static:
    case CControlKind::Icon:
        break;
    }
    return std::make_unique<CStatic>();
}

// The templates' texts are written in English and marked for translation in the context "Dialog".
QString TemplateText(const char* text)
{
    // Null and empty texts both give an empty string. Without a translation, translate() returns
    // the source text itself, which BuildControl relies on to tell whether a text was translated.
    if (!text || !*text)
        return {};
    return QCoreApplication::translate("Dialog", text);
}

// Accepts blanks, an optional sign, at least one digit and blanks again, and nothing else. "12a",
// "- 5" and an empty text give no value, nor does a number outside the range of int.
std::optional<int> ParseInteger(const QString& text)
{
    const auto blank = [&](qsizetype i) { return text[i] == u' ' || text[i] == u'\t'; };
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && blank(i))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'-' || text[i] == u'+'))
        negative = text[i++] == u'-';
    const qsizetype digitsStart = i;
    long long value = 0;
    for (; i < n && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        value = value * 10 + (text[i].unicode() - u'0');
        // The limit is one above INT_MAX so that the digits of INT_MIN get through: "-2147483648"
        // collects 2147483648 and is negated afterwards. Stopping here also keeps a long row of
        // digits from overflowing the 64-bit value.
        if (value > 1LL + INT_MAX)
            return std::nullopt;
    }
    if (i == digitsStart)
        return std::nullopt;
    while (i < n && blank(i))
        ++i;
    if (i != n)
        return std::nullopt;
    value = negative ? -value : value;
    // Without a minus sign 2147483648 passed the loop's limit, so it is turned away here.
    if (value > INT_MAX || value < INT_MIN)
        return std::nullopt;
    return static_cast<int>(value);
}

// Finds the one-line field to select text in: the inner field of a combo box or the widget itself.
// Other widgets, the multi-line edit among them, give null.
QLineEdit* EditFieldOf(QWidget* widget)
{
    if (auto* combo = dynamic_cast<CDropDownComboWidget*>(widget))
        return combo->Edit();
    return qobject_cast<QLineEdit*>(widget);
}

} // namespace

CDialog::CDialog(const CDialogTemplate& dialogTemplate, QWidget* pParentWnd)
    : m_template(dialogTemplate), m_pParentWnd(pParentWnd)
{
}

// Notifications are muted first, because deleting widgets can still raise signals such as a loss
// of focus, and by now the derived dialog's part is already gone. The handles go before the
// widgets they are attached to.
CDialog::~CDialog()
{
    m_bDestroying = true;
    m_controls.clear();
    delete m_pWidget.data();
}

QDialog* CDialog::GetWidget() const
{
    return m_pWidget;
}

// After EndDialog the window may still exist, merely hidden, so the existence of the widget alone
// does not mean open.
bool CDialog::IsOpen() const
{
    return m_pWidget && !m_bEnded;
}

// Gives null for a null widget and for windows that do not belong to a CDialog.
CDialog* CDialog::FromWidget(QWidget* widget)
{
    auto* dialog = dynamic_cast<CDialogWidget*>(widget);
    return dialog ? dialog->Owner() : nullptr;
}

// A horizontal unit is a quarter of the average character width and a vertical one an eighth of
// the font height. With a base of 6 by 16, the size 50 by 14 becomes 75 by 28 pixels. The base is
// set by CreateDialogWindow, so the result means nothing before that.
QRect CDialog::MapDialogRect(int x, int y, int cx, int cy) const
{
    return {MulDiv(x, m_sizeBase.cx, 4), MulDiv(y, m_sizeBase.cy, 8), MulDiv(cx, m_sizeBase.cx, 4),
            MulDiv(cy, m_sizeBase.cy, 8)};
}

// Builds the window and its controls but does not show it. The order matters: the font gives the
// dialog units, the units and the margin give the control positions, and only finished records can
// be fitted, put in tab order and named.
bool CDialog::CreateDialogWindow()
{
    if (m_pWidget)
        DestroyWindow();
    // Without a parent, or when the parent has been deleted meanwhile, the active window takes its
    // place.
    QWidget* parent = m_pParentWnd ? m_pParentWnd.data() : QApplication::activeWindow();
    // CustomizeWindowHint turns off the default title bar hints, so the window gets just those the
    // template's style asks for.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
    if (m_template.style & DLG_CAPTION)
        flags |= Qt::WindowTitleHint;
    if (m_template.style & DLG_SYSMENU)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    m_pWidget = new CDialogWidget(this, parent, flags);
    m_pWidget->setWindowTitle(TemplateText(m_template.caption));
    m_pWidget->setFont(DialogFont(m_template));
    // The metrics are read after setFont, as the units must follow the dialog's own font.
    const QFontMetrics metrics = m_pWidget->fontMetrics();
    m_sizeBase = {AverageCharWidth(metrics), metrics.height()};
    m_nMargin = (m_template.style & DLG_CLIENTEDGE) ? 2 : 0;
    const QRect client = MapDialogRect(0, 0, m_template.cx, m_template.cy);
    m_pWidget->setFixedSize(client.width() + 2 * m_nMargin, client.height() + 2 * m_nMargin);

    // The same object can be run again, so what an earlier run left behind is reset before the new
    // controls exist.
    m_bEnded = false;
    m_nResult = 0;
    for (const CDialogControl& control : m_template.controls)
        BuildControl(control);
    FitToControls();
    SetTabOrder();
    std::vector<CNamedControl> named;
    named.reserve(m_controls.size());
    for (const auto& record : m_controls)
        named.push_back({record->control, record->widget});
    NameControlsByLabels(named, m_pWidget->windowTitle());
    return true;
}

// Creates the widget, sets its geometry in pixels, records it and connects it last. As the
// connections come at the end, the texts and states set here raise no notifications.
void CDialog::BuildControl(const CDialogControl& control)
{
    const QString text = TemplateText(control.text);
    const UINT style = control.style;
    QRect geometry = MapDialogRect(control.x, control.y, control.cx, control.cy).translated(m_nMargin, m_nMargin);
    QWidget* widget = nullptr;

    switch (control.kind) {
    case CControlKind::PushButton:
    case CControlKind::DefPushButton: {
        auto* button = new QPushButton(text, m_pWidget);
        // With autoDefault the focused push button shows itself as the default one, which matches
        // PressDefault, where a focused button goes before the template's default.
        button->setAutoDefault(true);
        button->setDefault(control.kind == CControlKind::DefPushButton);
        widget = button;
        break;
    }
    case CControlKind::CheckBox:
        widget = new CCheckBoxWidget(text, m_pWidget, style & CTL_MULTILINE, style & CTL_VTOP);
        break;
    case CControlKind::Edit:
        if (style & CTL_MULTILINE) {
            auto* edit = new QPlainTextEdit(m_pWidget);
            edit->setPlainText(text);
            edit->setReadOnly(style & CTL_READONLY);
            edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
            edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            edit->setVerticalScrollBarPolicy((style & CTL_VSCROLL) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
            // Tab stops every 32 dialog units, eight average characters.
            edit->setTabStopDistance(8.0 * m_sizeBase.cx);
            widget = edit;
        } else {
            auto* edit = new CEditWidget(m_pWidget);
            edit->setText(text);
            edit->setReadOnly(style & CTL_READONLY);
            edit->SetDigitsOnly(style & CTL_DIGITS);
            edit->SetNoHScroll(!(style & CTL_AUTOHSCROLL));
            if (style & CTL_PASSWORD)
                edit->setEchoMode(QLineEdit::Password);
            edit->setAlignment(((style & CTL_CENTER) ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
            widget = edit;
        }
        break;
    case CControlKind::ComboDropDown: {
        // The template's height includes the dropped list, which sizes itself to its entries when it drops
        // down; the closed box is as tall as one line of the dialog font plus its frame.
        const int closedHeight = m_sizeBase.cy + 8;
        auto* combo = new CDropDownComboWidget(m_pWidget);
        combo->Edit()->SetNoHScroll(!(style & CTL_AUTOHSCROLL));
        combo->List()->setVerticalScrollBarPolicy((style & CTL_VSCROLL) ? Qt::ScrollBarAsNeeded
                                                                        : Qt::ScrollBarAlwaysOff);
        geometry.setHeight(closedHeight);
        widget = combo;
        break;
    }
    case CControlKind::ListBox: {
        auto* list = new CListBoxWidget(m_pWidget, style & CTL_SORTED);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setVerticalScrollBarPolicy((style & CTL_VSCROLL_ALWAYS) ? Qt::ScrollBarAlwaysOn
                                         : (style & CTL_VSCROLL)      ? Qt::ScrollBarAsNeeded
                                                                      : Qt::ScrollBarAlwaysOff);
        widget = list;
        break;
    }
    case CControlKind::Static: {
        auto* label = new QLabel(text, m_pWidget);
        // Plain text keeps Qt from reading a text that looks like markup as rich text.
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(((style & CTL_CENTER) ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        // The stand-in for the template's font runs wider than the one the boxes were sized for. A box one
        // line high would wrap its text out of sight, so such a box grows to its text instead.
        const bool oneLine = geometry.height() < 2 * label->fontMetrics().height();
        label->setWordWrap(!oneLine);
        // A centred label keeps its width, because widening it to the right would shift its text
        // off the middle of the box.
        if (oneLine && !(style & CTL_CENTER))
            geometry.setWidth(std::max(geometry.width(), label->fontMetrics().horizontalAdvance(text) + 1));
        widget = label;
        break;
    }
    case CControlKind::Icon: {
        auto* label = new QLabel(m_pWidget);
        label->setPixmap(QApplication::windowIcon().pixmap(32, 32));
        // A template may leave the icon's size at zero, and the box then takes the size of the
        // pixmap asked for above.
        if (control.cx == 0 || control.cy == 0)
            geometry.setSize({32, 32});
        widget = label;
        break;
    }
    case CControlKind::GroupBox: {
        auto* group = new CGroupBoxWidget(text, m_pWidget);
        // A frame drawn behind the controls it surrounds, which must stay clickable.
        group->setAttribute(Qt::WA_TransparentForMouseEvents);
        group->setFocusPolicy(Qt::NoFocus);
        widget = group;
        break;
    }
    case CControlKind::Spin:
        widget = new CUpDownWidget(m_pWidget, style & CTL_HORZ, style & CTL_WRAP, style & CTL_SETBUDDYINT);
        break;
    case CControlKind::Grid: {
        auto* table = new QTableWidget(m_pWidget);
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table->setSelectionMode(QAbstractItemView::ContiguousSelection);
        table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        table->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        widget = table;
        break;
    }
    case CControlKind::TabControl: {
        auto* tabs = new QTabBar(m_pWidget);
        tabs->setExpanding(false);
        tabs->setDrawBase(true);
        widget = tabs;
        break;
    }
    }

    // A translated caption may run longer than the English one the box was sized for; the box grows to it.
    const bool translated = control.text && text != QString::fromUtf8(control.text);
    // Only captions that stay on one line may widen their box. A multi-line check box wraps and
    // grows in height below.
    const bool oneLineButton = control.kind == CControlKind::PushButton ||
                               control.kind == CControlKind::DefPushButton ||
                               (control.kind == CControlKind::CheckBox && !(style & CTL_MULTILINE));
    if (translated && oneLineButton)
        geometry.setWidth(std::max(geometry.width(), widget->sizeHint().width()));
    // Texts that wrap grow downward instead, by the lines a longer translation takes.
    const bool wraps = (control.kind == CControlKind::Static && static_cast<QLabel*>(widget)->wordWrap()) ||
                       (control.kind == CControlKind::CheckBox && (style & CTL_MULTILINE));
    if (translated && wraps)
        geometry.setHeight(std::max(geometry.height(), widget->heightForWidth(geometry.width())));
    widget->setGeometry(geometry);
    if (style & CTL_DISABLED)
        widget->setEnabled(false);
    // Widgets created later stack above the frame anyway. Lowering it also puts it beneath the
    // controls that came before it in the template.
    if (control.kind == CControlKind::GroupBox)
        widget->lower();

    // The record is stored before the connections are made, since SendNotify looks up the sender's
    // handle through GetDlgItem.
    auto record = std::make_unique<ControlRecord>();
    record->control = &control;
    record->widget = widget;
    record->handle = MakeHandle(control.kind);
    record->handle->Attach(widget, control.id);
    m_controls.push_back(std::move(record));
    ConnectNotifications(control, widget);
}

// Estimates the width a window needs to show its whole title, as the real title bar belongs to the
// window system. The title is measured in bold, with four title bar heights added for the icon and
// buttons. With a font height of 16, an average character of 7 and a title of 120 the result is
// 120 + 4 * 24 + 14 = 230.
int CaptionWidth(const QWidget& window)
{
    QFont font = window.font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    const int titleBarHeight = metrics.height() + 8;
    return metrics.horizontalAdvance(window.windowTitle()) + 4 * titleBarHeight + 2 * metrics.averageCharWidth();
}

// Enlarges the fixed size when controls grew past the template's area, and does not shrink it.
// Without controls the united rectangle is null, its right() + 1 is 0, and only the caption can
// widen the window.
void CDialog::FitToControls()
{
    QRect used;
    for (const auto& record : m_controls)
        used |= record->widget->geometry();
    // Past the edge the window gets a character's margin more, as the templates leave beside their controls.
    QSize size = m_pWidget->size();
    const int edge = m_nMargin;
    // QRect::right() is the last pixel inside, hence the + 1. With an edge of 2, a width of 304
    // and a control whose right() is 309, 310 exceeds 302 and the width becomes 310 + 6 + 2 = 318
    // for a character width of 6.
    if (used.right() + 1 > size.width() - edge)
        size.setWidth(used.right() + 1 + m_sizeBase.cx + edge);
    if (used.bottom() + 1 > size.height() - edge)
        size.setHeight(used.bottom() + 1 + m_sizeBase.cx + edge);
    // A translated caption may want more room than the template's width leaves it.
    size.setWidth(std::max(size.width(), CaptionWidth(*m_pWidget)));
    if (size != m_pWidget->size())
        m_pWidget->setFixedSize(size);
}

// Turns the signals of each widget type into SendNotify calls with the control's id. The widget is
// the context of the connections, so they end with it. Labels, group boxes and grids match no
// branch and send nothing.
void CDialog::ConnectNotifications(const CDialogControl& control, QWidget* widget)
{
    const int id = control.id;
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        QObject::connect(button, &QAbstractButton::clicked, widget, [this, id] { SendNotify(BN_CLICKED, id); });
    } else if (auto* combo = dynamic_cast<CDropDownComboWidget*>(widget)) {
        combo->onSelChange = [this, id] { SendNotify(CBN_SELCHANGE, id); };
        combo->onEditChange = [this, id] { SendNotify(CBN_EDITCHANGE, id); };
    } else if (auto* edit = dynamic_cast<CEditWidget*>(widget)) {
        // Unlike textEdited, textChanged also fires for text the program sets, so EN_CHANGE does
        // not prove that the user typed.
        QObject::connect(edit, &QLineEdit::textChanged, widget, [this, id] { SendNotify(EN_CHANGE, id); });
        edit->onSetFocus = [this, id] { SendNotify(EN_SETFOCUS, id); };
        edit->onKillFocus = [this, id] { SendNotify(EN_KILLFOCUS, id); };
    } else if (auto* text = qobject_cast<QPlainTextEdit*>(widget)) {
        QObject::connect(text, &QPlainTextEdit::textChanged, widget, [this, id] { SendNotify(EN_CHANGE, id); });
    } else if (auto* list = dynamic_cast<CListBoxWidget*>(widget)) {
        QObject::connect(list, &QListWidget::itemSelectionChanged, widget,
                         [this, id] { SendNotify(LBN_SELCHANGE, id); });
        QObject::connect(list, &QListWidget::itemDoubleClicked, widget, [this, id] { SendNotify(LBN_DBLCLK, id); });
    } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
        QObject::connect(tabs, &QTabBar::currentChanged, widget, [this, id] { SendNotify(TCN_SELCHANGE, id); });
    } else if (auto* spin = dynamic_cast<CUpDownWidget*>(widget)) {
        spin->onDeltaPos = [this, id](int pos, int& delta) {
            // The header is the first member, so a handler can get from the NMHDR pointer back to
            // the whole NMUPDOWN. It may change iDelta, which is copied back below, or set a
            // nonzero result to refuse the step. With no handler the result stays 0 and the step
            // goes ahead.
            NMUPDOWN notify{{GetDlgItem(id), static_cast<UINT>(id), UDN_DELTAPOS}, pos, delta};
            const LRESULT refused = SendNotify(UDN_DELTAPOS, id, &notify.hdr);
            delta = notify.iDelta;
            return refused == 0;
        };
    }
}

// Chains the tab stops in template order. A control with a focus proxy is represented by that
// proxy, as it is the widget that takes the focus.
void CDialog::SetTabOrder()
{
    QWidget* previous = nullptr;
    for (const auto& record : m_controls) {
        QWidget* widget = record->widget;
        QWidget* target = widget->focusProxy() ? widget->focusProxy() : widget;
        if (!(target->focusPolicy() & Qt::TabFocus))
            continue;
        if (previous)
            QWidget::setTabOrder(previous, target);
        previous = target;
    }
}

// Orders the tab stops by where they stand, row by row and left to right within a row. It reads
// the current geometry, so a layout must have placed the widgets first. The two arrows of a spin
// control count as separate stops.
void CDialog::SetTabOrderByPosition()
{
    struct CStop {
        QRect rect; // in the dialog's coordinates
        QWidget* target;
    };
    std::vector<CStop> stops;
    for (const auto& record : m_controls) {
        QWidget* widget = record->widget;
        if (auto* spin = dynamic_cast<CUpDownWidget*>(widget)) {
            for (QToolButton* arrow : {spin->DecreaseButton(), spin->IncreaseButton()})
                if (arrow->focusPolicy() & Qt::TabFocus)
                    stops.push_back({arrow->geometry().translated(spin->pos()), arrow});
            continue;
        }
        QWidget* target = widget->focusProxy() ? widget->focusProxy() : widget;
        if (target->focusPolicy() & Qt::TabFocus)
            stops.push_back({widget->geometry(), target});
    }
    // Sorting by centre lets the row search below stop at the first widget that lies too low.
    // Stable sorting keeps template order between equals.
    std::stable_sort(stops.begin(), stops.end(),
                     [](const CStop& a, const CStop& b) { return a.rect.center().y() < b.rect.center().y(); });
    std::vector<CStop> ordered;
    for (size_t first = 0; first < stops.size();) {
        const QRect& leader = stops[first].rect;
        size_t end = first + 1;
        // A stop joins the row while its centre is no lower than the bottom of the row's first
        // stop. A leader at y 10 with height 20 has its bottom at 29, so a centre at 27 joins and
        // one at 35 starts the next row.
        while (end < stops.size() && stops[end].rect.center().y() <= leader.bottom())
            ++end;
        std::vector<CStop> row(stops.begin() + static_cast<std::ptrdiff_t>(first),
                               stops.begin() + static_cast<std::ptrdiff_t>(end));
        std::stable_sort(row.begin(), row.end(),
                         [](const CStop& a, const CStop& b) { return a.rect.x() < b.rect.x(); });
        ordered.insert(ordered.end(), row.begin(), row.end());
        first = end;
    }
    for (size_t i = 1; i < ordered.size(); ++i)
        QWidget::setTabOrder(ordered[i - 1].target, ordered[i].target);
}

void CDialog::FocusFirstTabStop()
{
    for (const auto& record : m_controls) {
        QWidget* widget = record->widget;
        QWidget* target = widget->focusProxy() ? widget->focusProxy() : widget;
        // The test is isHidden() and not isVisible(), because this runs before the window is
        // shown, when no child is visible yet.
        if ((target->focusPolicy() & Qt::TabFocus) && widget->isEnabled() && !widget->isHidden()) {
            GotoDlgCtrl(record->handle.get());
            return;
        }
    }
}

// A focused, enabled push button goes first, then the template's default button, and IDOK is sent
// only if the template has no default button. A disabled default button swallows Enter, so a
// dialog can block OK by disabling it.
void CDialog::PressDefault()
{
    if (auto* focused = qobject_cast<QPushButton*>(m_pWidget->focusWidget()); focused && focused->isEnabled()) {
        focused->click();
        return;
    }
    for (const auto& record : m_controls) {
        if (record->control->kind != CControlKind::DefPushButton)
            continue;
        if (auto* button = qobject_cast<QPushButton*>(record->widget.data()); button && button->isEnabled())
            button->click();
        // Returns without going on through the records, as a click handler may have ended the
        // dialog or changed its state.
        return;
    }
    SendNotify(BN_CLICKED, IDOK);
}

// Returns the value given to EndDialog, or -1 if no window could be made. The window exists only
// during this call, so handlers and DoDataExchange must have copied what the caller needs out of
// the controls before it returns.
int CDialog::DoModal()
{
    if (!CreateDialogWindow())
        return -1;
    // OnInitDialog returns false when it placed the focus itself, and a focus already set is kept
    // too. The window is used right afterwards, so OnInitDialog may end the dialog with EndDialog
    // but must not destroy it.
    if (OnInitDialog() && !m_pWidget->focusWidget())
        FocusFirstTabStop();
    // If OnInitDialog already ended the dialog, running exec() would show it again and wait for an
    // end that has passed.
    if (!m_bEnded)
        m_pWidget->exec();
    const int result = m_nResult;
    DestroyWindow();
    return result;
}

// The modeless counterpart of DoModal: it returns at once and the window stays. EndDialog then
// only hides it, and it is deleted by DestroyWindow, by the next creation or by the destructor, so
// the object must live as long as the window is wanted.
bool CDialog::Create()
{
    if (!CreateDialogWindow())
        return false;
    if (OnInitDialog() && !m_pWidget->focusWidget())
        FocusFirstTabStop();
    if (!m_bEnded)
        m_pWidget->show();
    return true;
}

// Gives an invalid size when nothing is stored under the key, which UseLayout takes as a sign to
// use the layout's own size.
QSize SavedDialogSize(const QString& key)
{
    return QSettings().value(QStringLiteral("Dialogs/%1/Size").arg(key)).toSize();
}

void KeepDialogSize(const QWidget& dialog, const QString& key)
{
    QSettings settings;
    const QString name = QStringLiteral("Dialogs/%1/Size").arg(key);
    if (settings.value(name).toSize() != dialog.size())
        settings.setValue(name, dialog.size());
}

// Hands the template's controls over to a layout and makes the window resizable. It needs an
// existing window, so OnInitDialog is the earliest place for it. The key is remembered for
// DestroyWindow, which stores the size under it.
void CDialog::UseLayout(QLayout* layout, const QString& sizeKey)
{
    if (!m_pWidget)
        return;
    m_strSizeKey = sizeKey;
    // Under a layout a group box holds its controls, which must take the clicks it let through before.
    for (CGroupBoxWidget* group : m_pWidget->findChildren<CGroupBoxWidget*>())
        group->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    // CreateDialogWindow fixed the size by setting minimum and maximum alike, so both limits have
    // to be lifted before the window can be resized.
    m_pWidget->setMinimumSize(0, 0);
    m_pWidget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    m_pWidget->setLayout(layout);
    m_pWidget->setSizeGripEnabled(true);
    // Activating the layout first makes the size hints below reflect the controls now in it.
    layout->activate();
    QSize size = m_pWidget->sizeHint().expandedTo(m_pWidget->minimumSizeHint());
    size.setWidth(std::max(size.width(), CaptionWidth(*m_pWidget)));
    m_pWidget->setMinimumWidth(CaptionWidth(*m_pWidget));
    const QSize saved = SavedDialogSize(sizeKey);
    // A saved size may be too small for the present font or language, so it is raised to the
    // minimum: 300 by 200 saved against a minimum hint of 340 by 180 gives 340 by 200, if the
    // caption needs no more.
    m_pWidget->resize(saved.isValid() ? saved.expandedTo(m_pWidget->minimumSizeHint()) : size);
}

// Returns false if there is no window. The size is stored while the window still exists, and the
// mute flag is cleared at the end so that the object can create a window again. The delete is
// immediate, so handlers of the window's own signals should end the dialog through EndDialog
// instead.
bool CDialog::DestroyWindow()
{
    if (!m_pWidget)
        return false;
    if (!m_strSizeKey.isEmpty())
        KeepDialogSize(*m_pWidget, m_strSizeKey);
    m_bDestroying = true;
    m_controls.clear();
    delete m_pWidget.data();
    m_bDestroying = false;
    return true;
}

// The result and the flag are set before done(), which hides the window and ends exec(), so code
// that runs meanwhile already finds IsOpen() false. Called during OnInitDialog, the flag keeps the
// window from being shown.
void CDialog::EndDialog(int nResult)
{
    m_nResult = nResult;
    m_bEnded = true;
    if (m_pWidget)
        m_pWidget->done(nResult);
}

// The single way from the widgets to OnNotify. While the window is being torn down it returns 0,
// which a spin control reads as consent. Events without extra data get a plain header made here,
// valid only during the call.
LRESULT CDialog::SendNotify(UINT code, int id, NMHDR* pNMHDR)
{
    if (m_bDestroying || !m_pWidget)
        return 0;
    NMHDR header{GetDlgItem(id), static_cast<UINT>(id), code};
    LRESULT result = 0;
    OnNotify(code, id, pNMHDR ? pNMHDR : &header, &result);
    return result;
}

// Returns whether the notification was handled. An override should pass on what it does not handle
// itself, or else OK, Cancel, Esc and the close box stop working.
bool CDialog::OnNotify(UINT code, int id, NMHDR*, LRESULT*)
{
    if (code != BN_CLICKED)
        return false;
    if (id == IDOK) {
        OnOK();
        return true;
    }
    if (id == IDCANCEL) {
        OnCancel();
        return true;
    }
    return false;
}

void CDialog::DoDataExchange(CDataExchange*) {}

// Fills the controls from the dialog's variables. An override that skips this must call
// UpdateData(false) itself.
bool CDialog::OnInitDialog()
{
    UpdateData(false);
    return true;
}

// The dialog stays open when validation fails, with the focus back on the offending control.
void CDialog::OnOK()
{
    if (UpdateData(true))
        EndDialog(IDOK);
}

// No data is exchanged here, so edits not yet taken over by UpdateData(true) are dropped.
void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

// With true the controls are read into the variables and checked, with false the variables fill
// the controls. A failure undoes nothing: variables exchanged earlier keep their new values, even
// a number that DDV_MinMaxInt has just refused.
bool CDialog::UpdateData(bool bSaveAndValidate)
{
    if (!m_pWidget)
        return false;
    CDataExchange exchange(this, bSaveAndValidate);
    DoDataExchange(&exchange);
    return !exchange.HasFailed();
}

// Returns the first control with the id in template order, so when several share an id the later
// ones cannot be reached this way. The handle belongs to the dialog and is gone after
// DestroyWindow.
CWnd* CDialog::GetDlgItem(int nID) const
{
    for (const auto& record : m_controls)
        if (record->control->id == nID)
            return record->handle.get();
    return nullptr;
}

QString CDialog::GetDlgItemText(int nID) const
{
    const CWnd* control = GetDlgItem(nID);
    return control ? control->GetWindowText() : QString();
}

void CDialog::SetDlgItemText(int nID, const QString& text)
{
    if (CWnd* control = GetDlgItem(nID))
        control->SetWindowText(text);
}

int CDialog::IsDlgButtonChecked(int nID) const
{
    const auto* button = dynamic_cast<const CButton*>(GetDlgItem(nID));
    return button ? button->GetCheck() : 0;
}

void CDialog::CheckDlgButton(int nID, int check)
{
    if (auto* button = dynamic_cast<CButton*>(GetDlgItem(nID)))
        button->SetCheck(check);
}

// Selects the whole text of a one-line field as well, so that typing replaces it.
void CDialog::GotoDlgCtrl(CWnd* pWndCtrl)
{
    if (!pWndCtrl || !pWndCtrl->GetWidget())
        return;
    pWndCtrl->SetFocus();
    if (QLineEdit* edit = EditFieldOf(pWndCtrl->GetWidget()))
        edit->selectAll();
}

// Remembers the control for Fail() and for the DDV functions, which are not told an id. A DDV call
// must therefore directly follow the DDX call for its control.
CWnd* CDataExchange::PrepareCtrl(int nIDC)
{
    m_idLastControl = nIDC;
    m_bEditLastControl = false;
    return m_pDlgWnd->GetDlgItem(nIDC);
}

CWnd* CDataExchange::PrepareEditCtrl(int nIDC)
{
    CWnd* control = PrepareCtrl(nIDC);
    // Set after PrepareCtrl, which clears the flag.
    m_bEditLastControl = true;
    return control;
}

// Marks the exchange as failed and takes the focus to the last prepared control. The DDX and DDV
// functions check the mark first, so the user gets one message and not one for each later field.
void CDataExchange::Fail()
{
    m_bFailed = true;
    CWnd* control = m_pDlgWnd->GetDlgItem(m_idLastControl);
    if (!control)
        return;
    if (m_bEditLastControl) {
        m_pDlgWnd->GotoDlgCtrl(control);
    } else {
        control->SetFocus();
    }
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value)
{
    if (pDX->HasFailed())
        return;
    CWnd* control = pDX->PrepareEditCtrl(nIDC);
    if (!control)
        return;
    if (!pDX->m_bSaveAndValidate) {
        control->SetWindowText(QString::number(value));
        return;
    }
    const std::optional<int> number = ParseInteger(control->GetWindowText());
    if (!number) {
        // The message comes before Fail(), so the focus moves to the field after the box has
        // closed. The variable keeps its old value.
        AfxMessageBox(QCoreApplication::translate("CDialog", "Please enter an integer."), MB_ICONEXCLAMATION);
        pDX->Fail();
        return;
    }
    value = *number;
}

void DDX_Text(CDataExchange* pDX, int nIDC, QString& value)
{
    if (pDX->HasFailed())
        return;
    CWnd* control = pDX->PrepareEditCtrl(nIDC);
    if (!control)
        return;
    if (pDX->m_bSaveAndValidate)
        value = control->GetWindowText();
    else
        control->SetWindowText(value);
}

// Both bounds are allowed: with 1 and 10, the value 10 passes and 11 fails. It checks only while
// saving, so a value out of range can still be displayed.
void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal)
{
    if (pDX->HasFailed() || !pDX->m_bSaveAndValidate)
        return;
    if (value < minVal || value > maxVal) {
        AfxMessageBox(QCoreApplication::translate("CDialog", "Please enter an integer between %1 and %2.")
                          .arg(minVal)
                          .arg(maxVal),
                      MB_ICONEXCLAMATION);
        pDX->Fail();
    }
}

// On filling it sets the limit on the edit control, and on saving it checks the length again. The
// length counts UTF-16 units, so a character outside the basic plane counts as two.
void DDV_MaxChars(CDataExchange* pDX, const QString& value, int nChars)
{
    if (pDX->HasFailed())
        return;
    if (!pDX->m_bSaveAndValidate) {
        // The limit belongs to the control the exchange just filled.
        if (auto* edit = dynamic_cast<CEdit*>(pDX->m_pDlgWnd->GetDlgItem(pDX->LastControlID())))
            edit->LimitText(nChars);
        return;
    }
    if (value.size() > nChars) {
        AfxMessageBox(QCoreApplication::translate("CDialog", "Please enter no more than %1 characters.").arg(nChars),
                      MB_ICONEXCLAMATION);
        pDX->Fail();
    }
}

void DDX_Check(CDataExchange* pDX, int nIDC, int& value)
{
    if (pDX->HasFailed())
        return;
    auto* button = dynamic_cast<CButton*>(pDX->PrepareCtrl(nIDC));
    if (!button)
        return;
    // Saving stores the button's state as a number, while filling treats every nonzero value as
    // checked.
    if (pDX->m_bSaveAndValidate)
        value = button->GetCheck();
    else
        button->SetCheck(value != 0);
}

void DDX_CBString(CDataExchange* pDX, int nIDC, QString& value)
{
    if (pDX->HasFailed())
        return;
    auto* combo = dynamic_cast<CComboBox*>(pDX->PrepareCtrl(nIDC));
    if (!combo)
        return;
    if (pDX->m_bSaveAndValidate) {
        value = combo->GetWindowText();
        return;
    }
    // A value that matches no entry is written into the field as text, so it is still shown.
    if (combo->SelectString(-1, value) == CComboBox::CB_ERR)
        combo->SetWindowText(value);
}

// Attaches a member handle to the control's widget, beside the handle the dialog keeps. It acts in
// both directions, and the comparison leaves a handle alone that is already attached to this
// widget, since every UpdateData call passes here again.
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& control)
{
    if (pDX->HasFailed())
        return;
    CWnd* item = pDX->PrepareCtrl(nIDC);
    if (item && control.GetWidget() != item->GetWidget())
        control.Attach(item->GetWidget(), nIDC);
}
