// Control objects (CWnd, CEdit, CButton, CStatic, CComboBox, CListBox, CTabCtrl, CSpinButtonCtrl, CGridCtrl): thin
// handles on a dialog's Qt widgets with the classic calls, and the notifications the controls send.
#pragma once

#include "framework/Types.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>

class QLineEdit;
class QPlainTextEdit;
class QAbstractButton;
class CListBoxWidget;
class QTabBar;
class CDropDownComboWidget;
class CUpDownWidget;
class QTableWidget;

using LRESULT = std::intptr_t;

// Notification codes, as the controls' parent hears them. Codes of different control kinds may share a
// value; a dialog always tells them apart by the control's id.
enum : UINT {
    BN_CLICKED = 0,
    EN_SETFOCUS = 0x0100,
    EN_KILLFOCUS = 0x0200,
    EN_CHANGE = 0x0300,
    CBN_SELCHANGE = 1,
    CBN_EDITCHANGE = 5,
    LBN_SELCHANGE = 1,
    LBN_DBLCLK = 2,
    TCN_SELCHANGE = 0u - 551u,
    UDN_DELTAPOS = 0u - 722u,
};

class CWnd;

// What every notification carries: who sent it and which one it is.
struct NMHDR {
    CWnd* pwndFrom;
    UINT idFrom;
    UINT code;
};

// UDN_DELTAPOS: the position before the step and the proposed change; the handler may alter iDelta.
struct NMUPDOWN {
    NMHDR hdr;
    int iPos;
    int iDelta;
};

// A handle on one control. Handles are light: several may name the same widget (the dialog keeps one per
// control, and DDX_Control points a dialog's own member at the same widget).
class CWnd {
public:
    CWnd() = default;
    virtual ~CWnd() = default;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    // Binds the handle to widget; PreSubclassWindow then lets a derived control adjust it.
    void Attach(QWidget* widget, int id);
    QWidget* GetWidget() const { return m_pWidget; }
    int GetDlgCtrlID() const { return m_nID; }

    // Returns whether the control was disabled before.
    bool EnableWindow(bool enable = true);
    bool IsWindowEnabled() const;
    bool IsWindowVisible() const;
    void ShowWindow(bool show);
    void SetFocus();
    bool HasFocus() const;

    // The text of an edit, static, button, group box or the edit field of a combo box. A multi-line edit
    // gives and takes its line breaks as \r\n.
    QString GetWindowText() const;
    void SetWindowText(const QString& text);

protected:
    virtual void PreSubclassWindow() {}

    QPointer<QWidget> m_pWidget;
    int m_nID = 0;
};

class CEdit : public CWnd {
public:
    // Selects characters start..end; end -1 selects to the end of the text.
    void SetSel(int start, int end);
    // No more than nChars characters can be typed (0: no limit); text set by the program is not cut.
    void LimitText(int nChars);
    int GetLimitText() const;
    void SetReadOnly(bool readOnly = true);

private:
    QLineEdit* LineEdit() const;
    QPlainTextEdit* TextEdit() const;
};

class CButton : public CWnd {
public:
    // 0 unchecked, 1 checked.
    int GetCheck() const;
    void SetCheck(int check);

private:
    QAbstractButton* Button() const;
};

class CStatic : public CWnd {};

// A drop-down combo box: an edit field and a list. Entry indexes count from 0; -1 is "none" (CB_ERR).
class CComboBox : public CWnd {
public:
    enum : int { CB_ERR = -1 };

    // Empties the list and the edit field; no entry is selected.
    void ResetContent();
    int AddString(const QString& text);
    int GetCount() const;
    int GetCurSel() const;
    // Selects index (-1: none) and shows its text in the edit field (an empty field for none).
    int SetCurSel(int index);
    QString GetLBText(int index) const;
    // The first entry after indexStart (-1: from the first) that begins with text, letter case ignored.
    int FindString(int indexStart, const QString& text) const;
    int FindStringExact(int indexStart, const QString& text) const;
    // FindString, then SetCurSel on what it found; CB_ERR and no change when nothing begins with text.
    int SelectString(int indexStart, const QString& text);
    void ShowDropDown(bool show = true);

    CDropDownComboWidget* Combo() const;
};

class CListBox : public CWnd {
public:
    enum : int { LB_ERR = -1 };
    void ResetContent();
    // Appends, or inserts in alphabetical position (letter case ignored) for a sorted list; returns the index.
    int AddString(const QString& text);
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int index);
    QString GetText(int index) const;
    int FindStringExact(int indexStart, const QString& text) const;

    CListBoxWidget* List() const;
};

class CTabCtrl : public CWnd {
public:
    // Inserts a tab before position index; an index past the end appends. Returns the new tab's index.
    int InsertItem(int index, const QString& text);
    int GetItemCount() const;
    int GetCurSel() const;
    int SetCurSel(int index);
    // The tab with the focus, which after a click or an arrow key is the tab just chosen.
    int GetCurFocus() const;
    QString GetItemText(int index) const;

    QTabBar* TabBar() const;
};

// An up-down control: arrows that step a position within a range and show it in a buddy edit.
class CSpinButtonCtrl : public CWnd {
public:
    void SetRange(int lower, int upper);
    void GetRange(int& lower, int& upper) const;
    // 10 or 16; returns the previous base.
    int SetBase(int base);
    int GetBase() const;
    // The edit the arrows serve; returns the previous buddy (or nullptr).
    QWidget* SetBuddy(CWnd* buddy);
    QWidget* GetBuddy() const;
    // Sets the position, kept within the range; returns the previous one.
    int SetPos(int pos);
    int GetPos() const;

    CUpDownWidget* UpDown() const;
};

// Puts the text on the clipboard, for other programs to paste.
void AfxSetClipboardText(const QString& text);

// A grid of read-only cells with headings; rows and columns count from 0.
class CGridCtrl : public CWnd {
public:
    // Empties the grid and gives it the headings, one row or column per entry.
    void SetHeadings(const QStringList& rows, const QStringList& columns);
    int GetRowCount() const;
    int GetColumnCount() const;
    QString GetRowHeading(int row) const;
    QString GetColumnHeading(int column) const;
    void SetCell(int row, int column, const QString& text, COLORREF background);
    QString GetCellText(int row, int column) const;
    COLORREF GetCellBackground(int row, int column) const;

    QTableWidget* Table() const;
};
