// CDialog: a modal (or, for tests, modeless) dialog built from a CDialogTemplate on Qt Widgets, with data
// exchange (CDataExchange, DDX_/DDV_) and a message map from control notifications to handlers.
//
// Using it:
//   class CMyDlg : public CDialog {
//   public:
//       CMyDlg() : CDialog(g_tmplMine) {}
//       int m_nCount = 0;
//       CListBox m_listNames;
//   protected:
//       void DoDataExchange(CDataExchange* pDX) override
//       {
//           DDX_Control(pDX, IDC_NAMES, m_listNames);     // binds the handle, reads and writes nothing
//           DDX_Text(pDX, IDC_COUNT, m_nCount);
//           DDV_MinMaxInt(pDX, m_nCount, 1, 9);           // checks the value the line above read
//       }
//       bool OnInitDialog() override;                     // call CDialog::OnInitDialog() first: it fills
//       bool OnNotify(UINT code, int id, NMHDR* pNMHDR, LRESULT* pResult) override;
//   private:
//       void OnSelchangeNames();                          // void(), void(UINT id) or void(NMHDR*, LRESULT*)
//       static const CNotifyMapEntry<CMyDlg> kMessageMap[];
//   };
//   // in the .cpp:
//   const CNotifyMapEntry<CMyDlg> CMyDlg::kMessageMap[] = {
//       NotifyEntry(LBN_SELCHANGE, IDC_NAMES, &CMyDlg::OnSelchangeNames),
//   };
//   bool CMyDlg::OnNotify(UINT code, int id, NMHDR* pNMHDR, LRESULT* pResult)
//   {
//       return DispatchNotify(this, kMessageMap, code, id, pNMHDR, pResult) ||
//              CDialog::OnNotify(code, id, pNMHDR, pResult);
//   }
//
// Notifications: BN_CLICKED (push buttons, check boxes after they toggled), EN_CHANGE (also for text set by
// the program), EN_SETFOCUS, EN_KILLFOCUS, CBN_SELCHANGE (a pick, heard before the edit field shows it),
// CBN_EDITCHANGE (typing only), LBN_SELCHANGE and TCN_SELCHANGE (the user's choices only, never the
// program's), UDN_DELTAPOS (an NMUPDOWN; a handler sets *pResult to 1 to refuse the step).
// Tests drive a modeless Create()d dialog, or a modal one found with FromWidget(activeModalWidget()).
//
// DoModal builds the window, runs OnInitDialog, waits, then calls DestroyWindow and returns IDOK or IDCANCEL.
// OK (the button, or Enter where no other push button has the focus) reaches OnOK through the base map;
// Cancel, Esc and the close box reach OnCancel. The standard OnOK reads the controls (UpdateData(true)) and
// ends with IDOK only when every check passed; the standard OnCancel ends with IDCANCEL without reading.
// Boxes shown by the data exchange go through AfxMessageBox, so tests read them with a fake service.
// GetDlgItem(id) gives the dialog's handle on a control, of the kind's class (CEdit, CComboBox, CButton,
// CListBox, CTabCtrl, CSpinButtonCtrl, CStatic), so a static_cast to that class is safe.
#pragma once

#include "framework/CmdTarget.h"
#include "framework/DialogTemplate.h"
#include "framework/widgets/Wnd.h"

#include <QDialog>
#include <QPointer>
#include <QString>
#include <memory>
#include <span>
#include <vector>

class QLayout;

class CDialog;

// One exchange pass: filling the controls (m_bSaveAndValidate false) or reading and checking them. Reading
// stops at the first failure: the failing DDX_/DDV_ call shows its box and gives the control the focus, and
// every later call does nothing.
class CDataExchange {
public:
    CDataExchange(CDialog* pDlgWnd, bool bSaveAndValidate) : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}

    // The control the next checks refer to; PrepareEditCtrl also selects its text when a check fails.
    CWnd* PrepareCtrl(int nIDC);
    CWnd* PrepareEditCtrl(int nIDC);
    // Gives the last prepared control the focus (its text selected, for an edit) and stops the pass.
    void Fail();
    bool HasFailed() const { return m_bFailed; }
    int LastControlID() const { return m_idLastControl; }

    const bool m_bSaveAndValidate;
    CDialog* const m_pDlgWnd;

private:
    int m_idLastControl = 0;
    bool m_bEditLastControl = false;
    bool m_bFailed = false;
};

// Integers in decimal; reading takes blanks around an optional sign and digits, anything else is refused
// with "Please enter an integer.".
void DDX_Text(CDataExchange* pDX, int nIDC, int& value);
void DDX_Text(CDataExchange* pDX, int nIDC, QString& value);
// "Please enter an integer between %1 and %2." when value lies outside min..max (the value stays stored).
void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal);
// Filling limits what can be typed to nChars; reading refuses a longer text with
// "Please enter no more than %1 characters." (the text stays stored).
void DDV_MaxChars(CDataExchange* pDX, const QString& value, int nChars);
// A check box: 1 checked, 0 not; filling checks it for any value but 0.
void DDX_Check(CDataExchange* pDX, int nIDC, int& value);
// A combo box's edit field. Filling selects the first entry that begins with value, letter case ignored, or
// when none does shows value itself; reading takes the edit field's text.
void DDX_CBString(CDataExchange* pDX, int nIDC, QString& value);
// Points control at the dialog's control nIDC.
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& control);

// One row of a dialog's message map: a notification code from a control and the handler it runs.
template <class T> struct CNotifyMapEntry {
    UINT code;
    int id;
    void (T::*handler)();
    void (T::*idHandler)(UINT id);              // for one handler serving several controls
    void (T::*notifyHandler)(NMHDR*, LRESULT*); // for notifications with data (UDN_DELTAPOS, ...)
};

template <class T> constexpr CNotifyMapEntry<T> NotifyEntry(UINT code, int id, void (T::*handler)())
{
    return {code, id, handler, nullptr, nullptr};
}
template <class T> constexpr CNotifyMapEntry<T> NotifyEntry(UINT code, int id, void (T::*handler)(UINT))
{
    return {code, id, nullptr, handler, nullptr};
}
template <class T> constexpr CNotifyMapEntry<T> NotifyEntry(UINT code, int id, void (T::*handler)(NMHDR*, LRESULT*))
{
    return {code, id, nullptr, nullptr, handler};
}

// Runs the first row of map for code and id; true when a row answered.
template <class T, std::size_t N>
bool DispatchNotify(T* target, std::span<const CNotifyMapEntry<T>, N> map, UINT code, int id, NMHDR* pNMHDR,
                    LRESULT* pResult)
{
    for (const auto& entry : map) {
        if (entry.code != code || entry.id != id)
            continue;
        if (entry.handler)
            (target->*entry.handler)();
        else if (entry.idHandler)
            (target->*entry.idHandler)(static_cast<UINT>(id));
        else if (entry.notifyHandler)
            (target->*entry.notifyHandler)(pNMHDR, pResult);
        return true;
    }
    return false;
}
template <class T, std::size_t N>
bool DispatchNotify(T* target, const CNotifyMapEntry<T> (&map)[N], UINT code, int id, NMHDR* pNMHDR, LRESULT* pResult)
{
    return DispatchNotify(target, std::span<const CNotifyMapEntry<T>, N>(map), code, id, pNMHDR, pResult);
}

class CDialogWidget;

// The width a window needs for its caption: the window manager draws it, often in bold, beside the window's
// icon and up to three buttons, each about as wide as the title bar is high. A window only as wide as its
// contents shows the caption cut short ("Export…lendar").
int CaptionWidth(const QWidget& window);

// A resizable dialog's size from one run to the next, kept in the settings as Dialogs/KEY/Size: the size last
// kept (invalid when none), and keeping the dialog's size now, which writes only when it changed.
QSize SavedDialogSize(const QString& key);
void KeepDialogSize(const QWidget& dialog, const QString& key);

class CDialog : public CCmdTarget {
public:
    explicit CDialog(const CDialogTemplate& dialogTemplate, QWidget* pParentWnd = nullptr);
    ~CDialog() override;
    CDialog(const CDialog&) = delete;
    CDialog& operator=(const CDialog&) = delete;

    // Builds, initialises and runs the dialog; returns the value given to EndDialog, or -1 when the window
    // could not be made.
    virtual int DoModal();
    // Builds and initialises the dialog and shows it without waiting; it stays until EndDialog (which hides
    // it) and DestroyWindow or the destructor.
    bool Create();
    // Destroys the window; the dialog object stays.
    virtual bool DestroyWindow();
    void EndDialog(int nResult);

    // Fills the controls from the fields (false) or reads and checks them (true); false when a check failed.
    bool UpdateData(bool bSaveAndValidate = true);

    CWnd* GetDlgItem(int nID) const;
    QString GetDlgItemText(int nID) const;
    void SetDlgItemText(int nID, const QString& text);
    int IsDlgButtonChecked(int nID) const;
    void CheckDlgButton(int nID, int check);
    // Gives a control the focus, with all of an edit's text selected.
    void GotoDlgCtrl(CWnd* pWndCtrl);
    // Gives the focus to the first enabled, shown control in tab order.
    void FocusFirstTabStop();
    // Makes Tab follow the controls as the user sees them, row by row from the top and left to right in each
    // row (controls whose middles lie within the first one's height share its row), instead of the template's
    // order; the arrows of an up-down control that take the focus go in their place, left to right.
    void SetTabOrderByPosition();

    // Lays the controls out with layout (which takes them) instead of at the template's places: the window
    // becomes resizable, opens at least as large as the layout and its caption need, and keeps the size the
    // user gives it in the settings under "Dialogs/<sizeKey>", for the next time it opens.
    void UseLayout(QLayout* layout, const QString& sizeKey);

    // Dialog units to pixels: x by a quarter of the dialog font's average character width, y by an eighth of
    // its height.
    QRect MapDialogRect(int x, int y, int cx, int cy) const;
    CSize GetBaseUnits() const { return m_sizeBase; }

    const CDialogTemplate& GetTemplate() const { return m_template; }
    QDialog* GetWidget() const;
    bool IsOpen() const; // the window exists and EndDialog has not been called
    int GetResult() const { return m_nResult; }
    // The dialog behind a window of this layer (a modal one from QApplication::activeModalWidget()), or null.
    static CDialog* FromWidget(QWidget* widget);

    // Delivers a notification of control id to the message map; returns the handler's result.
    LRESULT SendNotify(UINT code, int id, NMHDR* pNMHDR = nullptr);

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    // The standard initialisation fills the controls (UpdateData(false)). Returning true gives the focus to
    // the first control in tab order, unless the dialog has already put the focus somewhere.
    virtual bool OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    // The message map. This base answers BN_CLICKED of IDOK with OnOK and of IDCANCEL with OnCancel.
    virtual bool OnNotify(UINT code, int id, NMHDR* pNMHDR, LRESULT* pResult);

private:
    friend class CDialogWidget;
    struct ControlRecord;

    bool CreateDialogWindow();
    void BuildControl(const CDialogControl& control);
    void ConnectNotifications(const CDialogControl& control, QWidget* widget);
    // Widens the window where a control reaches past it, as a longer translated text can make it.
    void FitToControls();
    void SetTabOrder();
    // Enter: the push button with the focus, else the default button (when enabled), else OK.
    void PressDefault();

    const CDialogTemplate& m_template;
    QPointer<QWidget> m_pParentWnd;
    QPointer<CDialogWidget> m_pWidget;
    std::vector<std::unique_ptr<ControlRecord>> m_controls;
    CSize m_sizeBase;
    int m_nMargin = 0; // the client edge, around the template's client area
    int m_nResult = 0;
    QString m_strSizeKey; // where a resizable dialog keeps its size; empty for a fixed one
    bool m_bEnded = false;
    bool m_bDestroying = false;
};
