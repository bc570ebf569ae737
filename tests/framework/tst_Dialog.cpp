// The dialog layer driven through its real widgets: geometry, tab order, data exchange and its refusals,
// Enter and Esc, notifications, the drop-down combo box, the up-down control, edit limits and modal runs.
#include "framework/widgets/ControlWidgets.h"
#include "framework/widgets/Dialog.h"
#include "framework/widgets/WidgetMessageService.h"
#include "tests/support/FakeMessageService.h"
#include "tests/support/ModalDriver.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

namespace {

// These ids share one number space with IDOK and IDCANCEL, which stand in the same template, so
// they start well above those two.
enum : int {
    IDC_NUMBER = 100,
    IDC_TEXT = 101,
    IDC_RANGED = 102,
    IDC_CHECK = 103,
    IDC_OTHER = 104,
    IDC_LABEL = 105,
    IDC_COMBO = 106,
    IDC_SPIN = 107,
    IDC_LIST = 108,
    IDC_TABS = 109,
    IDC_OFF = 110,
    IDC_NARROW = 111,
    IDC_GROUP = 112,
};

using K = CControlKind;
// Each row gives id, kind, text, then x, y, width and height in dialog units, and style bits that
// are zero where left out. Row order is part of the test: Tab is expected to follow it, and the
// first edit to get the focus. IDC_NARROW has no CTL_AUTOHSCROLL on purpose, since the typing test
// needs an edit that refuses text wider than itself.
const CDialogControl kControls[] = {
    {IDC_NUMBER, K::Edit, "", 10, 10, 40, 12, CTL_DIGITS | CTL_CENTER},
    {IDC_LABEL, K::Static, "Label", 60, 12, 30, 8},
    {IDC_TEXT, K::Edit, "", 10, 26, 40, 12, CTL_AUTOHSCROLL},
    {IDC_OFF, K::Edit, "", 60, 26, 30, 12, CTL_DISABLED},
    {IDC_RANGED, K::Edit, "", 10, 42, 40, 12, CTL_AUTOHSCROLL},
    {IDC_CHECK, K::CheckBox, "check", 10, 58, 50, 10},
    {IDC_OTHER, K::PushButton, "Other", 100, 10, 50, 14},
    {IDOK, K::DefPushButton, "OK", 100, 30, 50, 14},
    {IDCANCEL, K::PushButton, "Cancel", 100, 50, 50, 14},
    {IDC_COMBO, K::ComboDropDown, "", 10, 74, 80, 60, CTL_VSCROLL},
    {IDC_SPIN, K::Spin, "", 100, 74, 40, 14, CTL_HORZ | CTL_WRAP | CTL_SETBUDDYINT},
    {IDC_LIST, K::ListBox, "", 10, 94, 80, 40, CTL_SORTED | CTL_VSCROLL},
    {IDC_TABS, K::TabControl, "", 100, 94, 90, 14},
    {IDC_NARROW, K::Edit, "", 100, 114, 20, 12},
    {IDC_GROUP, K::GroupBox, "Group", 130, 110, 60, 34},
};
// The size of 200 by 150 units and the 8 point font are repeated as numbers in the geometry test,
// so both places change together.
const CDialogTemplate kTemplate = {
    9000, "Test dialog", 200, 150, "MS Sans Serif", 8, DLG_CAPTION | DLG_SYSMENU | DLG_MODALFRAME, kControls};

struct Heard {
    UINT code;
    int id;
    QString detail; // what the handler saw at that moment
};

// The dialog under test. Its handlers write what they hear into `heard` together with the state at
// that moment, so a test can check when a notification came as well as that it came. The public
// switches let a test steer what a handler answers.
class CTestDlg : public CDialog {
public:
    CTestDlg() : CDialog(kTemplate) {}

    int m_nNumber = 0;
    QString m_strText;
    int m_nRanged = 0;
    int m_bCheck = 0;
    int m_nAfter = -1; // exchanged after the ranged edit, to show that reading stops
    // In order of arrival, so back() is the latest one. Open() empties it.
    std::vector<Heard> heard;
    bool refuseSteps = false;
    // Zero leaves the step as it was offered.
    int stepOverride = 0;
    bool resetComboOnPick = false;

    bool OnNotify(UINT code, int id, NMHDR* pNMHDR, LRESULT* pResult) override;

protected:
    // One list serves both directions, reading and filling. Each check stands right behind the
    // exchange it belongs to: the value is stored first and then judged, so a refused 9 is found
    // in m_nRanged afterwards, and nothing below the failing line is exchanged.
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Text(pDX, IDC_NUMBER, m_nNumber);
        DDX_Text(pDX, IDC_TEXT, m_strText);
        // In the filling direction this also sets the edit's typing limit to 8 characters.
        DDV_MaxChars(pDX, m_strText, 8);
        DDX_Text(pDX, IDC_RANGED, m_nRanged);
        DDV_MinMaxInt(pDX, m_nRanged, 10, 99);
        DDX_Check(pDX, IDC_CHECK, m_bCheck);
        DDX_Text(pDX, IDC_NARROW, m_nAfter);
    }

private:
    void Record(UINT code, int id, QString detail = {}) { heard.push_back({code, id, std::move(detail)}); }
    // The id comes in as an argument because one handler serves both edits in the map.
    void OnChange(UINT id) { Record(EN_CHANGE, static_cast<int>(id)); }
    void OnSetfocus(UINT id) { Record(EN_SETFOCUS, static_cast<int>(id)); }
    void OnCheck() { Record(BN_CLICKED, IDC_CHECK, QString::number(IsDlgButtonChecked(IDC_CHECK))); }
    void OnOther() { Record(BN_CLICKED, IDC_OTHER); }
    void OnEditchangeCombo() { Record(CBN_EDITCHANGE, IDC_COMBO, GetDlgItemText(IDC_COMBO)); }
    void OnSelchangeCombo()
    {
        auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_COMBO));
        // The edit text and the list's selected entry are noted separately. "set|Bob" means the
        // selection had already moved to Bob while the edit field still showed the old text.
        Record(CBN_SELCHANGE, IDC_COMBO, combo->GetWindowText() + "|" + combo->GetLBText(combo->GetCurSel()));
        // Done after recording, as ResetContent() would take away the entry that is being noted.
        if (resetComboOnPick) {
            combo->ResetContent();
            combo->SetWindowText("reset");
        }
    }
    void OnSelchangeList()
    {
        auto* list = static_cast<CListBox*>(GetDlgItem(IDC_LIST));
        Record(LBN_SELCHANGE, IDC_LIST, list->GetText(list->GetCurSel()));
    }
    void OnSelchangeTabs(NMHDR*, LRESULT* pResult)
    {
        Record(TCN_SELCHANGE, IDC_TABS, QString::number(static_cast<CTabCtrl*>(GetDlgItem(IDC_TABS))->GetCurFocus()));
        *pResult = 0;
    }
    void OnDeltaposSpin(NMHDR* pNMHDR, LRESULT* pResult)
    {
        // The cast holds only because the map sends nothing but UDN_DELTAPOS here, whose header is
        // the start of an NMUPDOWN.
        auto* updown = reinterpret_cast<NMUPDOWN*>(pNMHDR);
        // Position and step in one text: position 0 with step 1 gives "0+1", position 5 with step
        // -1 gives "5-1". The plus is added by hand since arg() writes a sign for negative numbers
        // only.
        Record(UDN_DELTAPOS, IDC_SPIN,
               QStringLiteral("%1%2%3").arg(updown->iPos).arg(updown->iDelta > 0 ? "+" : "").arg(updown->iDelta));
        // Writing to iDelta changes the step about to be taken: 5 with an override of 3 becomes 8.
        // A nonzero result refuses the step altogether.
        if (stepOverride)
            updown->iDelta = stepOverride;
        *pResult = refuseSteps ? 1 : 0;
    }

    static const CNotifyMapEntry<CTestDlg> kMessageMap[];
};

// Only the pairs listed here are recorded. Changes in IDC_RANGED or IDC_NARROW, for example, leave
// no trace in `heard`, so a test that wants to count them needs an entry first.
const CNotifyMapEntry<CTestDlg> CTestDlg::kMessageMap[] = {
    NotifyEntry(EN_CHANGE, IDC_NUMBER, &CTestDlg::OnChange),
    NotifyEntry(EN_CHANGE, IDC_TEXT, &CTestDlg::OnChange),
    NotifyEntry(EN_SETFOCUS, IDC_NUMBER, &CTestDlg::OnSetfocus),
    NotifyEntry(EN_SETFOCUS, IDC_TEXT, &CTestDlg::OnSetfocus),
    NotifyEntry(BN_CLICKED, IDC_CHECK, &CTestDlg::OnCheck),
    NotifyEntry(BN_CLICKED, IDC_OTHER, &CTestDlg::OnOther),
    NotifyEntry(CBN_EDITCHANGE, IDC_COMBO, &CTestDlg::OnEditchangeCombo),
    NotifyEntry(CBN_SELCHANGE, IDC_COMBO, &CTestDlg::OnSelchangeCombo),
    NotifyEntry(LBN_SELCHANGE, IDC_LIST, &CTestDlg::OnSelchangeList),
    NotifyEntry(TCN_SELCHANGE, IDC_TABS, &CTestDlg::OnSelchangeTabs),
    NotifyEntry(UDN_DELTAPOS, IDC_SPIN, &CTestDlg::OnDeltaposSpin),
};

bool CTestDlg::OnNotify(UINT code, int id, NMHDR* pNMHDR, LRESULT* pResult)
{
    // The own map goes first; the base class is asked only about what the map did not handle.
    return DispatchNotify(this, kMessageMap, code, id, pNMHDR, pResult) || CDialog::OnNotify(code, id, pNMHDR, pResult);
}

int CountHeard(const CTestDlg& dlg, UINT code, int id)
{
    // Both code and id have to match, as one control can send several codes: IDC_TEXT reports
    // changes as well as focus.
    return static_cast<int>(std::count_if(dlg.heard.begin(), dlg.heard.end(),
                                          [&](const Heard& h) { return h.code == code && h.id == id; }));
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name. Most tests call Open() and then work on the real widgets with simulated
// keys and clicks. m_boxes collects the message boxes that refused readings ask for. It is
// declared before m_dlg, so the dialog is destroyed first.
class DialogTest : public QObject {
    Q_OBJECT

private:
    FakeMessageService m_boxes;
    std::unique_ptr<CTestDlg> m_dlg;

    // A freshly opened, active dialog, filled from its fields.
    CTestDlg& Open()
    {
        // Replaces the dialog of an earlier Open(), so a reference returned by that call must not
        // be used any more.
        m_dlg = std::make_unique<CTestDlg>();
        m_dlg->Create();
        m_dlg->GetWidget()->activateWindow();
        // Keyboard focus exists only in an active window. A failure is just a warning here, as
        // some tests do without focus.
        if (!QTest::qWaitForWindowActive(m_dlg->GetWidget()))
            qWarning("dialog window did not become active");
        // Opening gives the first edit the focus and fills the controls, which may already have
        // been heard. Clearing last lets every count in a test start from zero.
        m_dlg->heard.clear();
        m_boxes.Clear();
        return *m_dlg;
    }
    template <class W> W* Widget(int id) { return DlgWidget<W>(*m_dlg, id); }
    QWidget* Focus() const { return QApplication::focusWidget(); }

private slots:
    // Qt Test calls this after each test and after each data row, so no dialog carries over.
    void cleanup() { m_dlg.reset(); }

    void geometryFollowsTheTemplateInDialogUnits()
    {
        CTestDlg& dlg = Open();
        const CSize base = dlg.GetBaseUnits();
        // The expected units are worked out independently from the application's font at the
        // template's 8 points.
        QFont font = QApplication::font();
        font.setPointSize(8);
        const QFontMetrics metrics(font);
        QCOMPARE(base.cy, metrics.height());
        const int letters = metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
        // The average width of the 52 letters, rounded to the nearest pixel: 340 pixels give 340 /
        // 26 = 13, then (13 + 1) / 2 = 7, where the exact average is about 6.5.
        QCOMPARE(base.cx, (letters / 26 + 1) / 2);

        // A horizontal unit is a quarter of the base width, a vertical one an eighth of the base
        // height. Adding half the divisor rounds to nearest: with a base width of 6, 50 units are
        // (300 + 2) / 4 = 75 pixels; with a base height of 13, 14 units are (182 + 4) / 8 = 23.
        const auto px = [&](int units, int base4or8, int per) { return (units * base4or8 + per / 2) / per; };
        QCOMPARE(dlg.GetWidget()->size(), QSize(px(200, base.cx, 4), px(150, base.cy, 8)));
        // Equal minimum and maximum mean that the user can't resize the window.
        QCOMPARE(dlg.GetWidget()->minimumSize(), dlg.GetWidget()->maximumSize());
        QCOMPARE(dlg.GetWidget()->windowTitle(), QString("Test dialog"));
        QCOMPARE(Widget<QPushButton>(IDCANCEL)->geometry(),
                 QRect(px(100, base.cx, 4), px(50, base.cy, 8), px(50, base.cx, 4), px(14, base.cy, 8)));
        QCOMPARE(Widget<QLabel>(IDC_LABEL)->text(), QString("Label"));
        QVERIFY(!Widget<QLineEdit>(IDC_OFF)->isEnabled());
        QVERIFY(Widget<QPushButton>(IDOK)->isDefault());
    }

    void tabVisitsControlsInTemplateOrder()
    {
        Open();
        QCOMPARE(Focus(), Widget<QWidget>(IDC_NUMBER)); // the first tab stop gets the focus
        // The label, the disabled edit and the up-down arrows are passed over.
        const QList<QWidget*> expected = {Widget<QWidget>(IDC_TEXT),
                                          Widget<QWidget>(IDC_RANGED),
                                          Widget<QWidget>(IDC_CHECK),
                                          Widget<QWidget>(IDC_OTHER),
                                          Widget<QWidget>(IDOK),
                                          Widget<QWidget>(IDCANCEL),
                                          Widget<CDropDownComboWidget>(IDC_COMBO)->Edit()};
        for (QWidget* next : expected) {
            // The key goes to whatever has the focus now, so each step starts where the last one
            // ended. For the combo box that is the edit inside it, not the combo widget itself.
            QTest::keyClick(Focus(), Qt::Key_Tab);
            QCOMPARE(Focus(), next);
        }
    }

    void readingStopsAtTheFirstFailure_data()
    {
        // The fields start as 1, "old" and 50, so the "after" columns show how far the reading
        // came: a starting value that is still there was never reached or never stored.
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("ranged");
        QTest::addColumn<QString>("message"); // empty: everything reads
        QTest::addColumn<int>("failingId");
        QTest::addColumn<int>("numberAfter");
        QTest::addColumn<QString>("textAfter");
        QTest::addColumn<int>("rangedAfter");

        // clang-format off
        QTest::newRow("all good") << "7" << "abc" << "42" << "" << 0 << 7 << "abc" << 42;
        // Blanks around a number and a leading plus are accepted, and an empty text is valid for a
        // string field.
        QTest::newRow("blanks and sign") << " -7 " << "" << "+10" << "" << 0 << -7 << "" << 10;
        QTest::newRow("empty number") << "" << "abc" << "42" << "Please enter an integer." << int(IDC_NUMBER) << 1 << "old" << 50;
        QTest::newRow("trailing letters") << "12a" << "abc" << "42" << "Please enter an integer." << int(IDC_NUMBER) << 1 << "old" << 50;
        // One more than the largest 32-bit integer, so it has to be refused rather than wrap to a
        // negative number.
        QTest::newRow("beyond 32 bits") << "2147483648" << "abc" << "42" << "Please enter an integer." << int(IDC_NUMBER) << 1 << "old" << 50;
        // Nine characters against a limit of eight. The string is stored before the check fails,
        // while the ranged field behind it keeps its 50.
        QTest::newRow("text too long, stored all the same") << "7" << "123456789" << "42" << "Please enter no more than 8 characters." << int(IDC_TEXT) << 7 << "123456789" << 50;
        QTest::newRow("below the range, stored all the same") << "7" << "abc" << "9" << "Please enter an integer between 10 and 99." << int(IDC_RANGED) << 7 << "abc" << 9;
        QTest::newRow("above the range") << "7" << "abc" << "100" << "Please enter an integer between 10 and 99." << int(IDC_RANGED) << 7 << "abc" << 100;
        // clang-format on
    }
    void readingStopsAtTheFirstFailure()
    {
        QFETCH(QString, number);
        QFETCH(QString, text);
        QFETCH(QString, ranged);
        QFETCH(QString, message);
        QFETCH(int, failingId);
        QFETCH(int, numberAfter);
        QFETCH(QString, textAfter);
        QFETCH(int, rangedAfter);

        CTestDlg& dlg = Open();
        dlg.m_nNumber = 1;
        dlg.m_strText = "old";
        dlg.m_nRanged = 50;
        dlg.m_nAfter = 5;
        // Set directly, as the edits would refuse some of these texts when typed.
        dlg.SetDlgItemText(IDC_NUMBER, number);
        dlg.SetDlgItemText(IDC_TEXT, text);
        dlg.SetDlgItemText(IDC_RANGED, ranged);
        dlg.SetDlgItemText(IDC_NARROW, "3");
        // The focus is moved to a button first. Otherwise the number edit would have it from the
        // start, and the focus check at the end would prove nothing for that row.
        dlg.GotoDlgCtrl(dlg.GetDlgItem(IDC_OTHER));

        const bool ok = dlg.UpdateData(true);
        QCOMPARE(ok, message.isEmpty());
        QCOMPARE(dlg.m_nNumber, numberAfter);
        QCOMPARE(dlg.m_strText, textAfter);
        QCOMPARE(dlg.m_nRanged, rangedAfter);
        // The last exchange is the witness: 3 from the control if all was read, the old 5 if the
        // reading stopped anywhere before it.
        QCOMPARE(dlg.m_nAfter, ok ? 3 : 5);
        if (ok) {
            QVERIFY(m_boxes.boxes.empty());
            return;
        }
        QCOMPARE(m_boxes.boxes.size(), size_t(1));
        QCOMPARE(m_boxes.boxes[0].text, message);
        QCOMPARE(m_boxes.boxes[0].caption, QString("Cyclora"));
        QCOMPARE(m_boxes.boxes[0].type, UINT(MB_ICONEXCLAMATION | MB_OK));
        auto* failing = Widget<QLineEdit>(failingId);
        QCOMPARE(Focus(), failing);
        // The refused text is selected as a whole, so that typing replaces it.
        QCOMPARE(failing->selectedText(), failing->text());
    }

    void fillingWritesDecimalAndLimitsTyping()
    {
        CTestDlg& dlg = Open();
        dlg.m_nNumber = -12;
        dlg.m_strText = "abcdefgh";
        dlg.m_bCheck = 1;
        // With false the fields go into the controls, the opposite of reading.
        dlg.UpdateData(false);
        QCOMPARE(Widget<QLineEdit>(IDC_NUMBER)->text(), QString("-12"));
        QVERIFY(Widget<QCheckBox>(IDC_CHECK)->isChecked());
        // The length limit set by the fill: a ninth character cannot be typed.
        auto* text = Widget<QLineEdit>(IDC_TEXT);
        text->setFocus();
        // Puts the cursor at the end with nothing selected; typing over a selection would replace
        // it and never meet the limit.
        text->end(false);
        QTest::keyClicks(text, "xy");
        QCOMPARE(text->text(), QString("abcdefgh"));
        text->clear();
        // From an empty edit the first eight characters get in and only the ninth is dropped.
        QTest::keyClicks(text, "123456789");
        QCOMPARE(text->text(), QString("12345678"));
    }

    void editsRefuseWhatTheirStyleForbids()
    {
        Open();
        auto* digits = Widget<QLineEdit>(IDC_NUMBER);
        // Each character is judged by itself, so the digits around a refused one still arrive.
        // Even the minus is refused, although a negative number can be filled in by the program.
        QTest::keyClicks(digits, "1a2-3 ");
        QCOMPARE(digits->text(), QString("123"));

        // An edit that does not scroll sideways takes no more than it can show ...
        auto* narrow = Widget<QLineEdit>(IDC_NARROW);
        narrow->setFocus();
        // The edit is 20 units wide, about five average letters, so forty of the widest letter
        // can't fit.
        QTest::keyClicks(narrow, QString(40, u'W'));
        const QString typed = narrow->text();
        // Guards against an edit that refuses everything, which would satisfy the width checks
        // below.
        QVERIFY(!typed.isEmpty());
        QVERIFY(typed.size() < 40);
        QVERIFY(narrow->fontMetrics().horizontalAdvance(typed) <= narrow->width());
        // ... while text set by the program is kept whole and can still be shortened.
        narrow->setText(QString(40, u'W'));
        QCOMPARE(narrow->text().size(), 40);
        // Shortening is allowed even though 39 letters are still too wide. The W typed next would
        // make the text longer again and is refused.
        QTest::keyClick(narrow, Qt::Key_Backspace);
        QCOMPARE(narrow->text().size(), 39);
        QTest::keyClick(narrow, Qt::Key_W);
        QCOMPARE(narrow->text().size(), 39);
    }

    void enterAndEscapeReachOkAndCancel()
    {
        CTestDlg& dlg = Open();
        dlg.SetDlgItemText(IDC_NUMBER, "1");
        // 5 lies below the range of 10 to 99, so pressing OK brings one message box and moves the
        // focus to this edit.
        dlg.SetDlgItemText(IDC_RANGED, "5");
        dlg.SetDlgItemText(IDC_NARROW, "3");
        // Enter in an edit presses OK, whose reading fails here: the dialog stays open.
        QTest::keyClick(Widget<QLineEdit>(IDC_NUMBER), Qt::Key_Return);
        QVERIFY(dlg.IsOpen());
        QCOMPARE(m_boxes.boxes.size(), size_t(1));
        QCOMPARE(Focus(), Widget<QWidget>(IDC_RANGED));

        // Enter on another push button presses that one.
        Widget<QPushButton>(IDC_OTHER)->setFocus();
        QTest::keyClick(Widget<QPushButton>(IDC_OTHER), Qt::Key_Return);
        QCOMPARE(CountHeard(dlg, BN_CLICKED, IDC_OTHER), 1);
        QVERIFY(dlg.IsOpen());

        // With the default button disabled, Enter does nothing.
        Widget<QLineEdit>(IDC_NUMBER)->setFocus();
        Widget<QPushButton>(IDOK)->setEnabled(false);
        // The reading would succeed now, so only the disabled button can be what keeps the dialog
        // open.
        dlg.SetDlgItemText(IDC_RANGED, "50");
        QTest::keyClick(Widget<QLineEdit>(IDC_NUMBER), Qt::Key_Return);
        QVERIFY(dlg.IsOpen());
        // Still one: Enter did not fall through to the other push button either.
        QCOMPARE(CountHeard(dlg, BN_CLICKED, IDC_OTHER), 1);
        Widget<QPushButton>(IDOK)->setEnabled(true);

        QTest::keyClick(Widget<QLineEdit>(IDC_NUMBER), Qt::Key_Return);
        QVERIFY(!dlg.IsOpen());
        QCOMPARE(dlg.GetResult(), int(IDOK));
        // OK read the controls before closing.
        QCOMPARE(dlg.m_nRanged, 50);

        CTestDlg& again = Open();
        again.SetDlgItemText(IDC_RANGED, "5"); // would fail if Cancel read the controls
        QTest::keyClick(Widget<QLineEdit>(IDC_NUMBER), Qt::Key_Escape);
        QVERIFY(!again.IsOpen());
        QCOMPARE(again.GetResult(), int(IDCANCEL));
        QVERIFY(m_boxes.boxes.empty());

        CTestDlg& closed = Open();
        // Closing the window by its frame counts as Cancel. The dialog object outlives its window,
        // so its result can still be asked for.
        closed.GetWidget()->close();
        QCOMPARE(closed.GetResult(), int(IDCANCEL));
    }

    void editAndButtonNotifications()
    {
        CTestDlg& dlg = Open();
        // Text set by the program is a change too; focus arrives by Tab and by click.
        dlg.SetDlgItemText(IDC_TEXT, "x");
        QCOMPARE(CountHeard(dlg, EN_CHANGE, IDC_TEXT), 1);
        QTest::keyClicks(Widget<QLineEdit>(IDC_NUMBER), "42");
        // One change for each key typed.
        QCOMPARE(CountHeard(dlg, EN_CHANGE, IDC_NUMBER), 2);
        QTest::keyClick(Focus(), Qt::Key_Tab);
        QCOMPARE(CountHeard(dlg, EN_SETFOCUS, IDC_TEXT), 1);
        QTest::mouseClick(Widget<QLineEdit>(IDC_NUMBER), Qt::LeftButton);
        // The focus that the edit received on opening was cleared by Open(), so this one comes
        // from the click.
        QCOMPARE(CountHeard(dlg, EN_SETFOCUS, IDC_NUMBER), 1);

        // A check box has toggled before its click is heard; setting it from the program is no click.
        QTest::mouseClick(Widget<QCheckBox>(IDC_CHECK), Qt::LeftButton);
        QCOMPARE(dlg.heard.back().code, UINT(BN_CLICKED));
        QCOMPARE(dlg.heard.back().detail, QString("1"));
        // Unchecks the box from the program; the count has to stay at the user's one click.
        dlg.CheckDlgButton(IDC_CHECK, 0);
        QCOMPARE(CountHeard(dlg, BN_CLICKED, IDC_CHECK), 1);
    }

    void comboPickIsHeardBeforeTheEditFieldShowsIt()
    {
        CTestDlg& dlg = Open();
        auto* combo = static_cast<CComboBox*>(dlg.GetDlgItem(IDC_COMBO));
        auto* widget = combo->Combo();
        // The entries get the positions 0 for the empty one, 1 for Anna and 2 for Bob, which the
        // picks below rely on.
        combo->AddString("");
        combo->AddString("Anna");
        combo->AddString("Bob");
        QCOMPARE(combo->GetCurSel(), -1); // adding selects nothing

        combo->SetCurSel(1);
        QTest::keyClicks(widget->Edit(), "typed");
        // Five keys, five changes: the selection made by the program just before adds none. Typing
        // also drops that selection, even though the list still has its entries.
        QCOMPARE(CountHeard(dlg, CBN_EDITCHANGE, IDC_COMBO), 5);
        QCOMPARE(combo->GetCurSel(), -1);
        combo->SetWindowText("set");
        // Unlike a plain edit, the combo box doesn't report text set by the program.
        QCOMPARE(CountHeard(dlg, CBN_EDITCHANGE, IDC_COMBO), 5);

        // A click in the dropped list.
        combo->ShowDropDown();
        QListWidget* list = widget->List();
        // The click goes to the viewport, since item rectangles are given in its coordinates.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
        QCOMPARE(dlg.heard.back().code, UINT(CBN_SELCHANGE));
        QCOMPARE(dlg.heard.back().detail, QString("set|Bob"));
        QCOMPARE(combo->GetWindowText(), QString("Bob"));
        QVERIFY(!widget->IsPopupVisible());

        // The Up key picks the entry before.
        QTest::keyClick(widget->Edit(), Qt::Key_Up);
        QCOMPARE(dlg.heard.back().detail, QString("Bob|Anna"));
        QCOMPARE(combo->GetWindowText(), QString("Anna"));

        // A handler that empties the list keeps what it wrote into the edit field.
        dlg.resetComboOnPick = true;
        // Up moves from Anna to the empty entry at 0. The handler empties the list and writes
        // "reset", and the combo box must not put the picked entry's empty text over that
        // afterwards.
        QTest::keyClick(widget->Edit(), Qt::Key_Up);
        QCOMPARE(combo->GetCount(), 0);
        QCOMPARE(combo->GetWindowText(), QString("reset"));
    }

    void comboFindsEntriesByPrefixIgnoringCase()
    {
        CTestDlg& dlg = Open();
        auto* combo = static_cast<CComboBox*>(dlg.GetDlgItem(IDC_COMBO));
        // Positions: 0 empty, 1 Bobby, 2 bob, 3 Anna.
        for (const char* name : {"", "Bobby", "bob", "Anna"})
            combo->AddString(name);
        QCOMPARE(combo->FindString(-1, "BOB"), 1);
        // The search begins behind the given position, so 1 skips Bobby and finds bob. With -1 it
        // begins at the first entry.
        QCOMPARE(combo->FindString(1, "BOB"), 2);
        // An empty text is a prefix of everything, so the first entry matches.
        QCOMPARE(combo->FindString(-1, ""), 0);
        // The exact search ignores case too but needs the whole text, so it passes over Bobby.
        QCOMPARE(combo->FindStringExact(-1, "BOB"), 2);
        QCOMPARE(combo->SelectString(-1, "ann"), 3);
        QCOMPARE(combo->GetWindowText(), QString("Anna"));
        QCOMPARE(combo->SelectString(-1, "Zed"), -1);
        // A failed SelectString() leaves the earlier selection alone.
        QCOMPARE(combo->GetCurSel(), 3);
        // Selecting -1 also clears the edit field.
        combo->SetCurSel(-1);
        QCOMPARE(combo->GetWindowText(), QString());
    }

    void listAndTabsNotifyOnlyForTheUser()
    {
        CTestDlg& dlg = Open();
        auto* list = static_cast<CListBox*>(dlg.GetDlgItem(IDC_LIST));
        // The list is sorted ignoring case, and entries that differ only in case, here bob and
        // Bob, stay in the order they were added. The additions themselves select nothing.
        for (const char* name : {"bob", "Carl", "anna", "Bob"})
            list->AddString(name);
        QCOMPARE(list->GetText(0), QString("anna"));
        QCOMPARE(list->GetText(1), QString("bob"));
        QCOMPARE(list->GetText(2), QString("Bob"));
        QCOMPARE(list->GetText(3), QString("Carl"));
        QCOMPARE(list->GetCurSel(), -1);
        list->SetCurSel(1);
        QCOMPARE(CountHeard(dlg, LBN_SELCHANGE, IDC_LIST), 0);
        QListWidget* widget = list->List();
        QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, widget->visualItemRect(widget->item(3)).center());
        QCOMPARE(dlg.heard.back().detail, QString("Carl"));

        auto* tabs = static_cast<CTabCtrl*>(dlg.GetDlgItem(IDC_TABS));
        tabs->InsertItem(0, "One");
        tabs->InsertItem(1, "Two");
        QCOMPARE(tabs->InsertItem(4, "Last"), 2); // a position past the end appends
        tabs->SetCurSel(1);
        QCOMPARE(CountHeard(dlg, TCN_SELCHANGE, IDC_TABS), 0);
        QTabBar* bar = tabs->TabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
        QCOMPARE(dlg.heard.back().detail, QString("2"));
        // A click on the tab that is already current is no change, so the count stays at one.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
        QCOMPARE(CountHeard(dlg, TCN_SELCHANGE, IDC_TABS), 1);
    }

    void spinStepsWrapAndFeedTheBuddy_data()
    {
        QTest::addColumn<int>("lower");
        QTest::addColumn<int>("upper");
        QTest::addColumn<QString>("buddyText");
        QTest::addColumn<int>("clicks"); // positive: right arrow, negative: left arrow
        QTest::addColumn<QString>("shown");

        // clang-format off
        QTest::newRow("up by one") << 10 << 100 << "28" << 1 << "29";
        QTest::newRow("99 to 100") << 10 << 100 << "99" << 1 << "100";
        // The first click goes from 99 to 100, the upper end; the second wraps to the lower end.
        QTest::newRow("100 wraps to 10") << 10 << 100 << "99" << 2 << "10";
        QTest::newRow("10 wraps down to 100") << 10 << 100 << "10" << -1 << "100";
        QTest::newRow("16 wraps to -16") << -16 << 16 << "16" << 1 << "-16";
        QTest::newRow("-16 wraps to 16") << -16 << 16 << "-16" << -1 << "16";
        // 40 lies outside -16 to 16, so the text is ignored and the step starts from the position
        // set before, 0, giving 1.
        QTest::newRow("text out of range: steps from the old position") << -16 << 16 << "40" << 1 << "1";
        // clang-format on
    }
    void spinStepsWrapAndFeedTheBuddy()
    {
        QFETCH(int, lower);
        QFETCH(int, upper);
        QFETCH(QString, buddyText);
        QFETCH(int, clicks);
        QFETCH(QString, shown);

        CTestDlg& dlg = Open();
        auto* spin = static_cast<CSpinButtonCtrl*>(dlg.GetDlgItem(IDC_SPIN));
        spin->SetRange(lower, upper);
        spin->SetPos(0);
        spin->SetBuddy(dlg.GetDlgItem(IDC_TEXT));
        // Set after the buddy is attached, so that this text is what the first click starts from.
        dlg.SetDlgItemText(IDC_TEXT, buddyText);
        CUpDownWidget* updown = spin->UpDown();
        for (int i = 0; i < std::abs(clicks); ++i)
            QTest::mouseClick(clicks > 0 ? updown->IncreaseButton() : updown->DecreaseButton(), Qt::LeftButton);
        QCOMPARE(dlg.GetDlgItemText(IDC_TEXT), shown);
        QCOMPARE(spin->GetPos(), shown.toInt());
        // Each click asks the dialog once, a wrapping one included.
        QCOMPARE(CountHeard(dlg, UDN_DELTAPOS, IDC_SPIN), std::abs(clicks));
    }

    void spinAsksBeforeEachStep()
    {
        CTestDlg& dlg = Open();
        auto* spin = static_cast<CSpinButtonCtrl*>(dlg.GetDlgItem(IDC_SPIN));
        CUpDownWidget* updown = spin->UpDown();
        spin->SetRange(-16, 16);

        // Without a buddy the position moves and nothing is written.
        QTest::mouseClick(updown->IncreaseButton(), Qt::LeftButton);
        QCOMPARE(dlg.heard.back().detail, QString("0+1"));
        QCOMPARE(spin->GetPos(), 1);
        QCOMPARE(dlg.GetDlgItemText(IDC_TEXT), QString());

        spin->SetBuddy(dlg.GetDlgItem(IDC_TEXT));
        dlg.SetDlgItemText(IDC_TEXT, "5");
        dlg.refuseSteps = true;
        QTest::mouseClick(updown->DecreaseButton(), Qt::LeftButton);
        // The offered step starts at the buddy's 5, not at the 1 where the position stood: with a
        // buddy, its text counts.
        QCOMPARE(dlg.heard.back().detail, QString("5-1"));
        QCOMPARE(dlg.GetDlgItemText(IDC_TEXT), QString("5"));

        dlg.refuseSteps = false;
        dlg.stepOverride = 3;
        QTest::mouseClick(updown->IncreaseButton(), Qt::LeftButton);
        QCOMPARE(dlg.GetDlgItemText(IDC_TEXT), QString("8"));

        // SetPos() returns the position it replaces. It moves the position only; the buddy keeps
        // its 8.
        QCOMPARE(spin->SetPos(99), 8);
        QCOMPARE(spin->GetPos(), 16); // kept within the range
        QCOMPARE(dlg.GetDlgItemText(IDC_TEXT), QString("8"));
    }

    void modalRunReturnsItsResultAndDestroysTheWindow()
    {
        CTestDlg dlg;
        dlg.m_nRanged = 50;
        // Arranged before DoModal(), which doesn't return until the dialog closes; the function
        // given here does its work while the dialog is open.
        WhenModalOpens([](CDialog& open) {
            QCOMPARE(open.GetDlgItemText(IDC_RANGED), QString("50"));
            open.SetDlgItemText(IDC_RANGED, "60");
            QTest::mouseClick(DlgWidget<QPushButton>(open, IDOK), Qt::LeftButton);
        });
        QCOMPARE(dlg.DoModal(), int(IDOK));
        QCOMPARE(dlg.m_nRanged, 60);
        // Only the window is gone. The object keeps its fields and can be run again, as the next
        // lines do.
        QVERIFY(!dlg.GetWidget());

        WhenModalOpens([](CDialog& open) { QTest::keyClick(open.GetWidget(), Qt::Key_Escape); });
        QCOMPARE(dlg.DoModal(), int(IDCANCEL));
    }

    // The frame's top line runs through the title, as a dialog's group box draws it.
    void groupBoxTitleStandsOnTheFrameLine()
    {
        CTestDlg dlg;
        dlg.Create();
        auto* group = DlgWidget<QGroupBox>(dlg, IDC_GROUP);
        QCOMPARE(group->title(), QString("Group"));
        // Drawn into an image, so the dialog needn't be active or in front.
        const QImage image = group->grab().toImage();
        const QColor background = group->palette().color(QPalette::Window);
        // The line, seen right of the title.
        int line = -1;
        // Three quarters across, the short title is out of the way, so the first pixel from the
        // top that differs from the background belongs to the frame.
        for (int y = 0; y < image.height() && line < 0; ++y)
            if (image.pixelColor(image.width() * 3 / 4, y) != background)
                line = y;
        // The title's letters, seen left of where the line is looked for.
        int inkTop = -1;
        int inkBottom = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width() / 2; ++x)
                if (image.pixelColor(x, y).lightness() < 100) {
                    // Rows are scanned downwards, so the top is kept from the first dark pixel
                    // while the bottom moves on to the last.
                    inkTop = inkTop < 0 ? y : inkTop;
                    inkBottom = y;
                }
        QVERIFY(line >= 0);
        // The line has to run strictly between the top and bottom of the letters. If no letter was
        // found, both are still -1 and the second comparison fails.
        QVERIFY2(inkTop < line && line < inkBottom,
                 qPrintable(QString("line at %1, title from %2 to %3").arg(line).arg(inkTop).arg(inkBottom)));
    }

    void widgetMessageServiceShowsWhatItIsAsked()
    {
        CWidgetMessageService service;
        QMessageBox* seen = nullptr;
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        // MessageBox() blocks until it is answered, so the look at the box is queued beforehand
        // and runs in the box's own event loop. What it sees is copied out, as the box is no
        // longer open when the comparisons run.
        QTimer::singleShot(0, [&] {
            seen = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(seen);
            title = seen->windowTitle();
            text = seen->text();
            icon = seen->icon();
            buttons = seen->standardButtons();
            seen->button(QMessageBox::No)->click();
        });
        QCOMPARE(service.MessageBox("Save?", "Cyclora", MB_YESNOCANCEL | MB_ICONEXCLAMATION), int(IDNO));
        QCOMPARE(title, QString("Cyclora"));
        QCOMPARE(text, QString("Save?"));
        QCOMPARE(icon, QMessageBox::Warning);
        QCOMPARE(buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);

        QTimer::singleShot(0, [] { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Return); });
        // No button flags means a plain OK box, and Return presses its only button.
        QCOMPARE(service.MessageBox("In non Leap year", "Birthday Setup", MB_ICONSTOP), int(IDOK));
    }

    // Esc declines a question: a box that asks before something is lost must never answer Yes to it.
    void escapeAnswersTheDecliningButton_data()
    {
        // The rows cast to UINT and int because Qt Test requires the type streamed in to match the
        // column's.
        QTest::addColumn<UINT>("type");
        QTest::addColumn<int>("answer");
        // There is no Cancel here, so Esc has to mean No; where a Cancel exists, as in the other
        // rows, it goes first.
        QTest::newRow("yes / no") << UINT(MB_YESNO | MB_ICONQUESTION) << int(IDNO);
        QTest::newRow("yes / no / cancel") << UINT(MB_YESNOCANCEL) << int(IDCANCEL);
        QTest::newRow("ok / cancel") << UINT(MB_OKCANCEL) << int(IDCANCEL);
    }
    void escapeAnswersTheDecliningButton()
    {
        QFETCH(UINT, type);
        QFETCH(int, answer);
        CWidgetMessageService service;
        QTimer::singleShot(0, [] { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape); });
        QCOMPARE(service.MessageBox("Delete this member?", "Team Setup: removing...", type), answer);
    }

    // A short text under a long caption: the box is wide enough for the caption in bold beside the title
    // bar's icon and three buttons.
    void messageBoxIsWideEnoughForItsCaption()
    {
        CWidgetMessageService service;
        const QString caption = QStringLiteral("Team Setup: removing...");
        int width = 0;
        QFont titleFont;
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            QVERIFY(box);
            // Measured while the box is open, with its font, which the check below needs to work
            // out the caption's width.
            width = box->width();
            titleFont = box->font();
            QTest::keyClick(box, Qt::Key_Return);
        });
        // Blocks until the queued function has pressed Return. The answer doesn't matter here.
        service.MessageBox("Delete this member?", caption, MB_ICONQUESTION);
        titleFont.setBold(true);
        const QFontMetrics metrics(titleFont);
        // One font height each is allowed for the icon and the three buttons, four in all, on top
        // of the bold caption.
        QVERIFY2(width >= metrics.horizontalAdvance(caption) + 4 * metrics.height(),
                 qPrintable(QString("%1 pixels wide").arg(width)));
    }
};

// Supplies main() with the application object that the widgets need. The moc output is included
// behind it because the Q_OBJECT class is defined in a source file, and it needs the full class
// before it.
QTEST_MAIN(DialogTest)
#include "tst_Dialog.moc"
