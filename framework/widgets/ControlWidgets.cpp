// The edit, drop-down combo box, up-down and check box widgets of the dialog layer.
#include "framework/widgets/ControlWidgets.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QListWidget>
#include <QPainter>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStylePainter>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValidator>
#include <algorithm>
#include <qdrawutil.h>

namespace {

// Supplies the widgets a dialog shows for edits, drop-down lists, up-down arrows, check boxes and
// group frames, on top of Qt's own. An edit passes user changes through a validator that compares
// the new text with the text before the change, recorded on textChanged. In the combo box, clicks
// and keys from the field and the list meet in Pick, which moves the selection, tells the callback
// and only then touches the field. The up-down control steps in a fixed order: read the buddy, ask
// the callback, move, write back. Callbacks are optional and run synchronously.
int CountNonDigits(const QString& text)
{
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](QChar c) { return c < u'0' || c > u'9'; }));
}

// Refuses what the user types when the edit's limits forbid it. Text the program sets is always taken: the
// line edit validates it too, but then nothing has been typed since the last set, so the edit is unmodified.
class CEditLimitValidator : public QValidator {
public:
    explicit CEditLimitValidator(CEditWidget* edit) : QValidator(edit), m_pEdit(edit) {}
    State validate(QString& input, int&) const override
    {
        if (!m_pEdit->isModified())
            return Acceptable;
        // Invalid, not Intermediate, makes the line edit undo the change, so refused text never
        // stays in the field.
        return m_pEdit->Accepts(input) ? Acceptable : Invalid;
    }

private:
    CEditWidget* m_pEdit;
};

// The application's style with a bullet for the characters of a masked edit.
class CBulletMaskStyle : public QProxyStyle {
public:
    // QProxyStyle takes ownership of the style it is given, so it gets a fresh one of the same
    // name; handing over the application's own style object would take it from the application.
    CBulletMaskStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == QStyle::SH_LineEdit_PasswordCharacter)
            return 0x2022;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

CEditWidget::CEditWidget(QWidget* parent) : QLineEdit(parent)
{
    setValidator(new CEditLimitValidator(this));
    // textChanged comes after validation, so while the validator runs m_strBefore still holds the
    // text from before the change.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) { m_strBefore = text; });
}

// Each limit refuses a change only if it also makes matters worse than the text before. With a
// limit of 5 and 8 characters set by the program, deleting one gives 7: over the limit but shorter
// than 8, so it passes, while a ninth character is refused.
bool CEditWidget::Accepts(const QString& text) const
{
    const QString& before = m_strBefore;
    // Counts are compared, so a digit may still be typed into text that already holds a letter:
    // "1a" to "1a2" keeps one non-digit.
    if (m_bDigitsOnly && CountNonDigits(text) > CountNonDigits(before))
        return false;
    if (m_nCharLimit > 0 && text.size() > m_nCharLimit && text.size() > before.size())
        return false;
    if (m_bNoHScroll) {
        const int width = fontMetrics().horizontalAdvance(text);
        if (width > TextRoom() && width > fontMetrics().horizontalAdvance(before))
            return false;
    }
    return true;
}

// A limit of 0 or less means no limit. Room for the mask is made only if the echo mode is already
// Password, so set the echo mode before calling this.
void CEditWidget::SetCharLimit(int limit)
{
    m_nCharLimit = limit;
    if (echoMode() == QLineEdit::Password && limit > 0)
        MakeRoomForMask();
}

// Asks the current style each time, because MakeRoomForMask may replace the style and with it the
// character.
QChar CEditWidget::MaskCharacter() const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    return QChar(style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, &option, this));
}

void CEditWidget::MakeRoomForMask()
{
    // Evaluated anew at each use: a new style changes both the width of the mask character and the
    // room for text. With a limit of 8, a 9 pixel mask and room for 61, the edit is 72 - 61 = 11
    // short; a 5 pixel bullet needs only 40, and the box keeps its width.
    const auto shortBy = [this] {
        return m_nCharLimit * fontMetrics().horizontalAdvance(MaskCharacter()) - TextRoom();
    };
    if (shortBy() > 0) {
        // The bullet is the style's dot at a text's size; one style object serves every masked edit.
        static QPointer<QStyle> bulletStyle;
        // A widget does not own the style set on it, so the application object does. The QPointer
        // turns null when that object deletes the style, and the next masked edit then builds
        // another.
        if (!bulletStyle) {
            bulletStyle = new CBulletMaskStyle;
            bulletStyle->setParent(qApp);
        }
        setStyle(bulletStyle);
    }
    if (const int missing = shortBy(); missing > 0)
        resize(width() + missing, height());
}

// The width in pixels left for text, after the style's frame and the text margins: contents 100
// wide leave 95. It can be negative in a very narrow edit.
int CEditWidget::TextRoom() const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    contents = contents.marginsRemoved(textMargins());
    // The line edit keeps two pixels free on each side, and the cursor needs one.
    return contents.width() - 2 * 2 - 1;
}

void CEditWidget::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // Calling an empty std::function throws, hence the test. The base class goes first, so the
    // callback finds the edit's own focus handling done.
    if (onSetFocus)
        onSetFocus();
}

void CEditWidget::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (onKillFocus)
        onKillFocus();
}

// The popup is a window of its own because of Qt::Popup, yet a child of this widget, which
// therefore deletes it and the list inside it.
CDropDownComboWidget::CDropDownComboWidget(QWidget* parent)
    : QWidget(parent), m_pEdit(new CEditWidget(this)), m_pArrow(new QToolButton(this)),
      m_pPopup(new QFrame(this, Qt::Popup)), m_pList(new QListWidget(m_pPopup))
{
    m_pArrow->setArrowType(Qt::DownArrow);
    m_pArrow->setFocusPolicy(Qt::NoFocus);
    // Focus given to the combo box as a whole lands in its edit field.
    setFocusProxy(m_pEdit);
    setFocusPolicy(Qt::StrongFocus);

    m_pPopup->setFrameShape(QFrame::Box);
    auto* layout = new QVBoxLayout(m_pPopup);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pList);
    m_pList->setFocusPolicy(Qt::StrongFocus);
    m_pList->setUniformItemSizes(true);
    // The popup's height counts the rows it shows, not what a scroll area would like at least.
    m_pList->setMinimumSize(1, 1);
    m_pList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Both filters lead to eventFilter, which tells the field from the list by the watched object.
    m_pList->installEventFilter(this);
    m_pEdit->installEventFilter(this);

    connect(m_pArrow, &QToolButton::pressed, this, [this] { IsPopupVisible() ? HidePopup() : ShowPopup(); });
    connect(m_pList, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        // The list closes before Pick, so onSelChange does not run under an open popup.
        HidePopup();
        Pick(m_pList->row(item));
    });
    // Typing leaves the list without a selection: the text no longer names the entry picked.
    connect(m_pEdit, &QLineEdit::textEdited, this, [this] {
        // textEdited is sent for the user's edits but not for setText, so the text written by Pick
        // or SetCurrentIndex does not clear the selection.
        m_nCurrent = -1;
        if (onEditChange)
            onEditChange();
    });
}

CDropDownComboWidget::~CDropDownComboWidget() = default;

int CDropDownComboWidget::Count() const
{
    return m_pList->count();
}

int CDropDownComboWidget::CurrentIndex() const
{
    return m_nCurrent;
}

// An index outside the list counts as none: with three entries, 3 and -2 both become -1 and empty
// the field.
void CDropDownComboWidget::SetCurrentIndex(int index)
{
    if (index < -1 || index >= Count())
        index = -1;
    m_nCurrent = index;
    m_pEdit->setText(index >= 0 ? ItemText(index) : QString());
}

void CDropDownComboWidget::Clear()
{
    m_pList->clear();
    // Drops the remembered index as well, which would otherwise point into the emptied list.
    SetCurrentIndex(-1);
}

void CDropDownComboWidget::AddItem(const QString& text)
{
    m_pList->addItem(text);
}

QString CDropDownComboWidget::ItemText(int index) const
{
    const QListWidgetItem* item = m_pList->item(index);
    return item ? item->text() : QString();
}

void CDropDownComboWidget::ShowPopup()
{
    {
        // Moving the highlight to the selected entry is no pick, so listeners on the list hear
        // nothing of it.
        const QSignalBlocker blocker(m_pList);
        m_pList->setCurrentRow(CurrentIndex());
    }
    // Worked out at each opening, since the entries, the box's place and the screen may have
    // changed.
    m_pPopup->setGeometry(PopupGeometry());
    m_pPopup->show();
    // Keys must reach the list while it is open; eventFilter handles Enter, Escape and the toggle
    // keys there.
    m_pList->setFocus(Qt::PopupFocusReason);
}

// Whole rows, one for each entry as far as the screen has room: below the box, or above it when more of the
// list fits there.
QRect CDropDownComboWidget::PopupGeometry() const
{
    // The font height is a lower bound that keeps the divisor in rowsWithin above zero, even when
    // the list is empty.
    const int rowHeight = std::max(Count() > 0 ? m_pList->sizeHintForRow(0) : 0, fontMetrics().height());
    const int frames = 2 * (m_pPopup->frameWidth() + m_pList->frameWidth());
    const QPoint top = mapToGlobal(QPoint(0, 0));
    const QScreen* shown = screen();
    const QRect available = shown ? shown->availableGeometry() : QRect(top, QSize(width(), 20 * rowHeight));
    // bottom() is the last row of pixels inside the rectangle, hence the + 1.
    const int below = available.bottom() + 1 - (top.y() + height());
    const int above = top.y() - available.top();
    // At least one row is shown, even where less than a row has room.
    const auto rowsWithin = [&](int room) { return std::max((room - frames) / rowHeight, 1); };
    const int wanted = std::max(Count(), 1);
    // With rows of 20, frames of 4, 30 entries, 204 pixels below and 604 above, 10 rows fit below
    // and 30 above, so the list goes up with all 30, 604 pixels high. When the whole list fits
    // below it stays there, however much room is above.
    const bool dropUp = rowsWithin(below) < wanted && above > below;
    const int rows = std::min(wanted, rowsWithin(dropUp ? above : below));
    const int popupHeight = rows * rowHeight + frames;
    return {QPoint(top.x(), dropUp ? top.y() - popupHeight : top.y() + height()), QSize(width(), popupHeight)};
}

void CDropDownComboWidget::HidePopup()
{
    m_pPopup->hide();
}

bool CDropDownComboWidget::IsPopupVisible() const
{
    return m_pPopup->isVisible();
}

// The selection moves before the callback, so onSelChange reads the new CurrentIndex beside the
// field's old text. Picking the entry already selected notifies again. An index of -1 notifies too
// but leaves the field's text alone; one out of range does nothing.
void CDropDownComboWidget::Pick(int index)
{
    if (index < -1 || index >= Count())
        return;
    m_nCurrent = index;
    if (onSelChange)
        onSelChange();
    // The callback may have changed the selection or the list. If it calls SetCurrentIndex(0)
    // during a pick of 2, the field keeps what that call put there.
    if (index >= 0 && CurrentIndex() == index) {
        m_pEdit->setText(ItemText(index));
        m_pEdit->selectAll();
    }
}

void CDropDownComboWidget::resizeEvent(QResizeEvent*)
{
    // The arrow is a square as high as the box; the edit gets the rest, or nothing when the box is
    // narrower than it is high.
    const int arrow = height();
    m_pEdit->setGeometry(0, 0, std::max(0, width() - arrow), height());
    m_pArrow->setGeometry(width() - arrow, 0, arrow, height());
}

void CDropDownComboWidget::SetListOnly()
{
    m_bListOnly = true;
    // A read-only edit still takes the focus and key events, so the arrow keys go on picking
    // entries.
    m_pEdit->setReadOnly(true);
}

// Returning true swallows an event. What is not handled here goes on to the base class, so
// ordinary typing reaches the field and ordinary movement keys reach the list.
bool CDropDownComboWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (m_bListOnly && watched == m_pEdit && event->type() == QEvent::MouseButtonPress) {
        IsPopupVisible() ? HidePopup() : ShowPopup();
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool toggle = key->key() == Qt::Key_F4 || ((key->modifiers() & Qt::AltModifier) &&
                                                     (key->key() == Qt::Key_Down || key->key() == Qt::Key_Up));
    if (watched == m_pEdit) {
        // Tested before the plain arrows, since Alt+Down also reports Key_Down and would otherwise
        // pick an entry.
        if (toggle) {
            ShowPopup();
            return true;
        }
        // An empty list is kept out because the clamp below would get an upper bound of -1, under
        // its lower bound of 0.
        if (Count() > 0 && (key->key() == Qt::Key_Down || key->key() == Qt::Key_Up)) {
            const int step = key->key() == Qt::Key_Down ? 1 : -1;
            // From no selection (-1), Down gives 0 and Up gives -2, clamped to 0: both pick the
            // first entry. At either end the same entry is picked again.
            Pick(std::clamp(CurrentIndex() + step, 0, Count() - 1));
            return true;
        }
    } else if (watched == m_pList) {
        // Closing this way skips Pick: the highlight may have moved, but the selection and the
        // field stay as they were.
        if (toggle || key->key() == Qt::Key_Escape) {
            HidePopup();
            m_pEdit->setFocus(Qt::PopupFocusReason);
            return true;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // The row is read before the popup closes, and the focus is back in the edit before
            // Pick, which selects the text there. Without a highlighted row the list just closes.
            const int row = m_pList->currentRow();
            HidePopup();
            m_pEdit->setFocus(Qt::PopupFocusReason);
            if (row >= 0)
                Pick(row);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

CUpDownWidget::CUpDownWidget(QWidget* parent, bool horizontal, bool wrap, bool setBuddyInt)
    : QWidget(parent), m_pDecrease(new QToolButton(this)), m_pIncrease(new QToolButton(this)),
      m_bHorizontal(horizontal), m_bWrap(wrap), m_bSetBuddyInt(setBuddyInt)
{
    m_pDecrease->setArrowType(horizontal ? Qt::LeftArrow : Qt::DownArrow);
    m_pIncrease->setArrowType(horizontal ? Qt::RightArrow : Qt::UpArrow);
    m_pDecrease->setAccessibleName(QCoreApplication::translate("CUpDownWidget", "Decrease"));
    m_pIncrease->setAccessibleName(QCoreApplication::translate("CUpDownWidget", "Increase"));
    // The arrows never take the focus, so the edit they serve keeps it.
    for (QToolButton* button : {m_pDecrease, m_pIncrease}) {
        button->setFocusPolicy(Qt::NoFocus);
        // While an arrow is held down, clicked repeats, and each repeat runs a whole Step with its
        // callback.
        button->setAutoRepeat(true);
    }
    setFocusPolicy(Qt::NoFocus);
    connect(m_pDecrease, &QToolButton::clicked, this, [this] { Step(-1); });
    connect(m_pIncrease, &QToolButton::clicked, this, [this] { Step(+1); });
}

void CUpDownWidget::SetArrowsTakeFocus(bool take)
{
    for (QToolButton* button : {m_pDecrease, m_pIncrease})
        button->setFocusPolicy(take ? Qt::StrongFocus : Qt::NoFocus);
}

// Lower may exceed upper; the methods that need the bounds in order sort them. The position is not
// adjusted here, so set the range before the position: SetPos(500) under the initial range of 0 to
// 100 gives 100.
void CUpDownWidget::SetRange(int lower, int upper)
{
    m_nLower = lower;
    m_nUpper = upper;
}

// Sets the position silently: onDeltaPos is not asked and the buddy's text is not rewritten.
void CUpDownWidget::SetPos(int pos)
{
    m_nPos = std::clamp(pos, std::min(m_nLower, m_nUpper), std::max(m_nLower, m_nUpper));
}

// A base other than 10 or 16 is ignored; the base in force before the call is returned either way.
int CUpDownWidget::SetBase(int base)
{
    const int previous = m_nBase;
    if (base == 10 || base == 16)
        m_nBase = base;
    return previous;
}

// The buddy's name is copied at this moment, so name the buddy first. Any widget is accepted, but
// numbers are exchanged only with a line edit. The pointer is a QPointer and turns null if the
// buddy is deleted.
QWidget* CUpDownWidget::SetBuddy(QWidget* buddy)
{
    QWidget* previous = m_pBuddy;
    m_pBuddy = buddy;
    // A reader hears the arrows as stepping the value they serve.
    if (buddy && !buddy->accessibleName().isEmpty())
        setAccessibleName(buddy->accessibleName());
    return previous;
}

bool CUpDownWidget::InRange(int value) const
{
    return value >= std::min(m_nLower, m_nUpper) && value <= std::max(m_nLower, m_nUpper);
}

// The buddy is read first, so a number just typed is what the step starts from and what onDeltaPos
// hears.
void CUpDownWidget::Step(int direction)
{
    if (m_bSetBuddyInt)
        TakeBuddyValue();
    // A range given high to low turns the arrows round.
    int delta = direction * (m_nUpper < m_nLower ? -1 : 1);
    // In a range from 10 to 0 the increasing arrow proposes -1, so 7 becomes 6. The callback takes
    // delta by reference and may make it larger, turn it or set it to 0, which moves nothing.
    if (onDeltaPos && !onDeltaPos(m_nPos, delta))
        return;
    // The edit is rewritten only if the position moved; a step against the end of the range leaves
    // its text as typed.
    if (delta != 0 && Offset(delta) && m_bSetBuddyInt)
        ShowInBuddy();
}

// Moves the position and returns whether it changed.
bool CUpDownWidget::Offset(int delta)
{
    const int low = std::min(m_nLower, m_nUpper);
    const int high = std::max(m_nLower, m_nUpper);
    // Summed in 64 bits, since a delta altered by the callback could overflow an int.
    long long target = static_cast<long long>(m_nPos) + delta;
    if (target < low || target > high) {
        // Wrapping lands on the opposite end without carrying the excess: in 0 to 9, 8 plus 5
        // gives 0, not 3. Without wrapping the result would be 9.
        if (m_bWrap)
            target = delta > 0 ? low : high;
        else
            target = std::clamp<long long>(target, low, high);
    }
    const bool moved = target != m_nPos;
    m_nPos = static_cast<int>(target);
    return moved;
}

// Empty text, text that is no number and numbers outside the range leave the position as it was.
// In base 16 the 0x prefix written by ShowInBuddy is accepted, so "0x001F" reads as 31.
void CUpDownWidget::TakeBuddyValue()
{
    auto* edit = qobject_cast<QLineEdit*>(m_pBuddy.data());
    if (!edit)
        return;
    bool ok = false;
    const QString text = edit->text().trimmed();
    const int value = m_nBase == 16 ? text.toInt(&ok, 16) : text.toInt(&ok, 10);
    if (ok && InRange(value))
        m_nPos = value;
}

void CUpDownWidget::ShowInBuddy()
{
    auto* edit = qobject_cast<QLineEdit*>(m_pBuddy.data());
    if (!edit)
        return;
    // Shows the low 16 bits as four upper-case digits: 31 becomes "0x001F" and -1 becomes
    // "0xFFFF". The prefix is added after toUpper, which keeps its x small.
    if (m_nBase == 16)
        edit->setText(QStringLiteral("0x") +
                      QString::number(static_cast<unsigned>(m_nPos) & 0xFFFFu, 16).toUpper().rightJustified(4, u'0'));
    else
        edit->setText(QString::number(m_nPos));
}

// The second button takes the odd pixel: a width of 17 splits into 8 and 9. Upright, the
// increasing arrow is on top.
void CUpDownWidget::resizeEvent(QResizeEvent*)
{
    if (m_bHorizontal) {
        const int half = width() / 2;
        m_pDecrease->setGeometry(0, 0, half, height());
        m_pIncrease->setGeometry(half, 0, width() - half, height());
    } else {
        const int half = height() / 2;
        m_pIncrease->setGeometry(0, 0, width(), half);
        m_pDecrease->setGeometry(0, half, width(), height() - half);
    }
}

CCheckBoxWidget::CCheckBoxWidget(const QString& text, QWidget* parent, bool multiLine, bool alignTop)
    : QCheckBox(text, parent), m_bMultiLine(multiLine), m_bAlignTop(alignTop)
{
}

// Qt's own test accepts only the indicator and its label; this one takes the empty space beside
// them too.
bool CCheckBoxWidget::hitButton(const QPoint& pos) const
{
    return rect().contains(pos);
}

int CCheckBoxWidget::heightForWidth(int width) const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect indicator = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    const int gap = style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, this);
    // The text gets what the indicator and the gap leave: with the indicator's last pixel at 12
    // and a gap of 6, a width of 100 leaves 81. The huge height lets only the width decide the
    // wrapping. Keep this sum in step with paintEvent, or the height reserved will not match the
    // lines drawn.
    const QRect textRoom(0, 0, std::max(1, width - (indicator.right() + 1 + gap)), 1 << 20);
    return std::max(indicator.height(), fontMetrics().boundingRect(textRoom, Qt::TextWordWrap, text()).height());
}

void CCheckBoxWidget::paintEvent(QPaintEvent* event)
{
    // Without wrapping or top alignment Qt's own painting does; the rest draws indicator, text and
    // focus frame by hand.
    if (!m_bMultiLine && !m_bAlignTop) {
        QCheckBox::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    QRect indicator = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    if (m_bAlignTop)
        indicator.moveTop(0);
    // A copy, so that option keeps the whole widget's rectangle for the spacing query below.
    QStyleOptionButton box = option;
    box.rect = indicator;
    painter.drawPrimitive(QStyle::PE_IndicatorCheckBox, box);

    const int gap = style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, this);
    const QRect textRect = rect().adjusted(indicator.right() + 1 + gap, 0, 0, 0);
    int flags = Qt::AlignLeft | (m_bAlignTop ? Qt::AlignTop : Qt::AlignVCenter);
    if (m_bMultiLine)
        flags |= Qt::TextWordWrap;
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(textRect, flags, text());
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // The focus frame hugs the text as laid out with the same flags, one pixel wider on each
        // side, rather than the whole widget.
        focus.rect = painter.boundingRect(textRect, flags, text()).adjusted(-1, 0, 1, 0);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

void CGroupBoxWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    // Lowered by half a line of text, so a title 16 pixels high has the frame's top line at 8,
    // through its middle.
    const QRect frame = rect().adjusted(0, metrics.height() / 2, 0, 0);
    qDrawShadeRect(&painter, frame, palette(), true, 1, 0);
    if (title().isEmpty())
        return;
    // The title stands on the top line a character in from the corner, on the dialog's background.
    constexpr int kGap = 2;
    const int textWidth = metrics.horizontalAdvance(title());
    const QRect textRect(metrics.averageCharWidth(), 0, textWidth + 2 * kGap, metrics.height());
    // Painted after the frame to blot out the line behind the title; the gap of 2 on each side
    // keeps the line's ends off the letters.
    painter.fillRect(textRect, palette().window());
    style()->drawItemText(&painter, textRect.adjusted(kGap, 0, -kGap, 0), Qt::AlignLeft | Qt::AlignTop, palette(),
                          isEnabled(), title(), QPalette::WindowText);
}
