// The control handles: each call works on the Qt widget behind the control.
#include "framework/widgets/Wnd.h"

#include "framework/widgets/ControlWidgets.h"
#include "framework/widgets/Dialog.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTableWidget>
#include <algorithm>

namespace {

QString ToCrLf(QString text)
{
    return text.replace(u'\n', QLatin1String("\r\n"));
}
QString FromCrLf(QString text)
{
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

// The first entry after indexStart (-1: from the first) whose text matches; -1 (CB_ERR, LB_ERR) when none does.
template <typename TextAt, typename Matches> int FindEntry(int count, int indexStart, TextAt textAt, Matches matches)
{
    for (int i = indexStart + 1; i < count; ++i)
        if (matches(textAt(i)))
            return i;
    return -1;
}

bool SameText(const QString& entry, const QString& text)
{
    return entry.compare(text, Qt::CaseInsensitive) == 0;
}

} // namespace

void CWnd::Attach(QWidget* widget, int id)
{
    m_pWidget = widget;
    m_nID = id;
    if (widget)
        PreSubclassWindow();
}

bool CWnd::EnableWindow(bool enable)
{
    if (!m_pWidget)
        return false;
    const bool wasDisabled = !m_pWidget->isEnabled();
    const bool losesFocus = !enable && HasFocus();
    m_pWidget->setEnabled(enable);
    // Qt hands the focus on to the next control in the chain, where a key meant for the disabled one would
    // act on a control the user never chose (Space ticking a check box); the dialog's first control is where
    // a user expects to go on.
    if (losesFocus)
        if (CDialog* dialog = CDialog::FromWidget(m_pWidget->window()))
            dialog->FocusFirstTabStop();
    return wasDisabled;
}

bool CWnd::IsWindowEnabled() const
{
    return m_pWidget && m_pWidget->isEnabled();
}

bool CWnd::IsWindowVisible() const
{
    return m_pWidget && m_pWidget->isVisible();
}

void CWnd::ShowWindow(bool show)
{
    if (m_pWidget)
        m_pWidget->setVisible(show);
}

void CWnd::SetFocus()
{
    if (m_pWidget)
        m_pWidget->setFocus(Qt::OtherFocusReason);
}

bool CWnd::HasFocus() const
{
    if (!m_pWidget)
        return false;
    const QWidget* focus = m_pWidget->window()->focusWidget();
    return focus && (focus == m_pWidget || m_pWidget->isAncestorOf(focus));
}

QString CWnd::GetWindowText() const
{
    QWidget* w = m_pWidget;
    if (!w)
        return {};
    if (auto* combo = dynamic_cast<CDropDownComboWidget*>(w))
        return combo->Edit()->text();
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->text();
    if (auto* text = qobject_cast<QPlainTextEdit*>(w))
        return ToCrLf(text->toPlainText());
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->text();
    if (auto* group = qobject_cast<QGroupBox*>(w))
        return group->title();
    return w->windowTitle();
}

void CWnd::SetWindowText(const QString& text)
{
    QWidget* w = m_pWidget;
    if (!w)
        return;
    if (auto* combo = dynamic_cast<CDropDownComboWidget*>(w))
        combo->Edit()->setText(text);
    else if (auto* edit = qobject_cast<QLineEdit*>(w))
        edit->setText(text);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
        plain->setPlainText(FromCrLf(text));
    else if (auto* label = qobject_cast<QLabel*>(w))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
        button->setText(text);
    else if (auto* group = qobject_cast<QGroupBox*>(w))
        group->setTitle(text);
    else
        w->setWindowTitle(text);
}

QLineEdit* CEdit::LineEdit() const
{
    return qobject_cast<QLineEdit*>(m_pWidget.data());
}

QPlainTextEdit* CEdit::TextEdit() const
{
    return qobject_cast<QPlainTextEdit*>(m_pWidget.data());
}

void CEdit::SetSel(int start, int end)
{
    if (QLineEdit* edit = LineEdit()) {
        const int length = static_cast<int>(edit->text().size());
        if (end < 0 || end > length)
            end = length;
        start = std::clamp(start, 0, end);
        edit->setSelection(start, end - start);
    } else if (QPlainTextEdit* text = TextEdit()) {
        QTextCursor cursor = text->textCursor();
        const int length = static_cast<int>(text->toPlainText().size());
        if (end < 0 || end > length)
            end = length;
        cursor.setPosition(std::clamp(start, 0, end));
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        text->setTextCursor(cursor);
    }
}

void CEdit::LimitText(int nChars)
{
    if (auto* edit = dynamic_cast<CEditWidget*>(m_pWidget.data()))
        edit->SetCharLimit(nChars);
}

int CEdit::GetLimitText() const
{
    auto* edit = dynamic_cast<CEditWidget*>(m_pWidget.data());
    return edit ? edit->GetCharLimit() : 0;
}

void CEdit::SetReadOnly(bool readOnly)
{
    if (QLineEdit* edit = LineEdit())
        edit->setReadOnly(readOnly);
    else if (QPlainTextEdit* text = TextEdit())
        text->setReadOnly(readOnly);
}

QAbstractButton* CButton::Button() const
{
    return qobject_cast<QAbstractButton*>(m_pWidget.data());
}

int CButton::GetCheck() const
{
    QAbstractButton* button = Button();
    return button && button->isChecked() ? 1 : 0;
}

void CButton::SetCheck(int check)
{
    if (QAbstractButton* button = Button())
        button->setChecked(check != 0);
}

CDropDownComboWidget* CComboBox::Combo() const
{
    return dynamic_cast<CDropDownComboWidget*>(m_pWidget.data());
}

void CComboBox::ResetContent()
{
    if (CDropDownComboWidget* combo = Combo())
        combo->Clear();
}

int CComboBox::AddString(const QString& text)
{
    CDropDownComboWidget* combo = Combo();
    if (!combo)
        return CB_ERR;
    combo->AddItem(text);
    return combo->Count() - 1;
}

int CComboBox::GetCount() const
{
    return Combo() ? Combo()->Count() : 0;
}

int CComboBox::GetCurSel() const
{
    return Combo() ? Combo()->CurrentIndex() : CB_ERR;
}

int CComboBox::SetCurSel(int index)
{
    CDropDownComboWidget* combo = Combo();
    if (!combo)
        return CB_ERR;
    combo->SetCurrentIndex(index);
    return combo->CurrentIndex();
}

QString CComboBox::GetLBText(int index) const
{
    return Combo() ? Combo()->ItemText(index) : QString();
}

int CComboBox::FindString(int indexStart, const QString& text) const
{
    return FindEntry(
        GetCount(), indexStart, [this](int i) { return GetLBText(i); },
        [&text](const QString& entry) { return entry.startsWith(text, Qt::CaseInsensitive); });
}

int CComboBox::FindStringExact(int indexStart, const QString& text) const
{
    return FindEntry(
        GetCount(), indexStart, [this](int i) { return GetLBText(i); },
        [&text](const QString& entry) { return SameText(entry, text); });
}

int CComboBox::SelectString(int indexStart, const QString& text)
{
    const int found = FindString(indexStart, text);
    if (found != CB_ERR)
        SetCurSel(found);
    return found;
}

void CComboBox::ShowDropDown(bool show)
{
    if (CDropDownComboWidget* combo = Combo())
        show ? combo->ShowPopup() : combo->HidePopup();
}

CListBoxWidget* CListBox::List() const
{
    return dynamic_cast<CListBoxWidget*>(m_pWidget.data());
}

void CListBox::ResetContent()
{
    if (CListBoxWidget* list = List()) {
        const QSignalBlocker blocker(list);
        list->clear();
    }
}

int CListBox::AddString(const QString& text)
{
    CListBoxWidget* list = List();
    if (!list)
        return LB_ERR;
    const QSignalBlocker blocker(list);
    int index = list->count();
    if (list->IsSorted()) {
        index = 0;
        while (index < list->count() && list->item(index)->text().compare(text, Qt::CaseInsensitive) <= 0)
            ++index;
    }
    list->insertItem(index, text);
    return index;
}

int CListBox::GetCount() const
{
    return List() ? List()->count() : 0;
}

int CListBox::GetCurSel() const
{
    CListBoxWidget* list = List();
    if (!list || !list->currentItem() || !list->currentItem()->isSelected())
        return LB_ERR;
    return list->currentRow();
}

int CListBox::SetCurSel(int index)
{
    CListBoxWidget* list = List();
    if (!list)
        return LB_ERR;
    const QSignalBlocker blocker(list);
    if (index < 0 || index >= list->count()) {
        list->setCurrentRow(-1);
        list->clearSelection();
        return LB_ERR;
    }
    list->setCurrentRow(index);
    return index;
}

QString CListBox::GetText(int index) const
{
    CListBoxWidget* list = List();
    const QListWidgetItem* item = list ? list->item(index) : nullptr;
    return item ? item->text() : QString();
}

int CListBox::FindStringExact(int indexStart, const QString& text) const
{
    return FindEntry(
        GetCount(), indexStart, [this](int i) { return GetText(i); },
        [&text](const QString& entry) { return SameText(entry, text); });
}

QTabBar* CTabCtrl::TabBar() const
{
    return qobject_cast<QTabBar*>(m_pWidget.data());
}

int CTabCtrl::InsertItem(int index, const QString& text)
{
    QTabBar* tabs = TabBar();
    if (!tabs || index < 0)
        return -1;
    const QSignalBlocker blocker(tabs);
    return tabs->insertTab(std::min(index, tabs->count()), text);
}

int CTabCtrl::GetItemCount() const
{
    return TabBar() ? TabBar()->count() : 0;
}

int CTabCtrl::GetCurSel() const
{
    return TabBar() ? TabBar()->currentIndex() : -1;
}

int CTabCtrl::SetCurSel(int index)
{
    QTabBar* tabs = TabBar();
    if (!tabs || index < 0 || index >= tabs->count())
        return -1;
    const QSignalBlocker blocker(tabs);
    const int previous = tabs->currentIndex();
    tabs->setCurrentIndex(index);
    return previous;
}

int CTabCtrl::GetCurFocus() const
{
    return GetCurSel();
}

QString CTabCtrl::GetItemText(int index) const
{
    return TabBar() ? TabBar()->tabText(index) : QString();
}

CUpDownWidget* CSpinButtonCtrl::UpDown() const
{
    return dynamic_cast<CUpDownWidget*>(m_pWidget.data());
}

void CSpinButtonCtrl::SetRange(int lower, int upper)
{
    if (CUpDownWidget* spin = UpDown())
        spin->SetRange(lower, upper);
}

void CSpinButtonCtrl::GetRange(int& lower, int& upper) const
{
    CUpDownWidget* spin = UpDown();
    lower = spin ? spin->Lower() : 0;
    upper = spin ? spin->Upper() : 0;
}

int CSpinButtonCtrl::SetBase(int base)
{
    return UpDown() ? UpDown()->SetBase(base) : 0;
}

int CSpinButtonCtrl::GetBase() const
{
    return UpDown() ? UpDown()->Base() : 0;
}

QWidget* CSpinButtonCtrl::SetBuddy(CWnd* buddy)
{
    CUpDownWidget* spin = UpDown();
    return spin ? spin->SetBuddy(buddy ? buddy->GetWidget() : nullptr) : nullptr;
}

QWidget* CSpinButtonCtrl::GetBuddy() const
{
    return UpDown() ? UpDown()->Buddy() : nullptr;
}

int CSpinButtonCtrl::SetPos(int pos)
{
    CUpDownWidget* spin = UpDown();
    if (!spin)
        return 0;
    const int previous = spin->Pos();
    spin->SetPos(pos);
    return previous;
}

int CSpinButtonCtrl::GetPos() const
{
    return UpDown() ? UpDown()->Pos() : 0;
}

QTableWidget* CGridCtrl::Table() const
{
    return qobject_cast<QTableWidget*>(m_pWidget.data());
}

void CGridCtrl::SetHeadings(const QStringList& rows, const QStringList& columns)
{
    QTableWidget* table = Table();
    if (!table)
        return;
    table->clear();
    table->setRowCount(static_cast<int>(rows.size()));
    table->setColumnCount(static_cast<int>(columns.size()));
    table->setVerticalHeaderLabels(rows);
    table->setHorizontalHeaderLabels(columns);
}

int CGridCtrl::GetRowCount() const
{
    return Table() ? Table()->rowCount() : 0;
}

int CGridCtrl::GetColumnCount() const
{
    return Table() ? Table()->columnCount() : 0;
}

QString CGridCtrl::GetRowHeading(int row) const
{
    const QTableWidgetItem* item = Table() ? Table()->verticalHeaderItem(row) : nullptr;
    return item ? item->text() : QString();
}

QString CGridCtrl::GetColumnHeading(int column) const
{
    const QTableWidgetItem* item = Table() ? Table()->horizontalHeaderItem(column) : nullptr;
    return item ? item->text() : QString();
}

void CGridCtrl::SetCell(int row, int column, const QString& text, COLORREF background)
{
    QTableWidget* table = Table();
    if (!table)
        return;
    QTableWidgetItem* item = table->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        item->setTextAlignment(Qt::AlignCenter);
        table->setItem(row, column, item);
    }
    item->setText(text);
    item->setBackground(QColor(GetRValue(background), GetGValue(background), GetBValue(background)));
    // Dark text on every shade the grid is given, whatever the desktop's palette.
    item->setForeground(QColor(Qt::black));
}

QString CGridCtrl::GetCellText(int row, int column) const
{
    const QTableWidgetItem* item = Table() ? Table()->item(row, column) : nullptr;
    return item ? item->text() : QString();
}

COLORREF CGridCtrl::GetCellBackground(int row, int column) const
{
    const QTableWidgetItem* item = Table() ? Table()->item(row, column) : nullptr;
    if (!item)
        return RGB(255, 255, 255);
    const QColor color = item->background().color();
    return RGB(color.red(), color.green(), color.blue());
}

void AfxSetClipboardText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}
