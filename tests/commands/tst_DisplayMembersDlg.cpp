// The Display Members dialog driven by mouse and keys: the sorted names, finding a member by name, the
// check box writing the flag at once, and the chart laid out again however the dialog closes.
#include "chart/CycloraView.h"
#include "commands/ViewMessageMap.h"
#include "commands/dialogs/DisplayMembersDlg.h"
#include "framework/MessageService.h"
#include "framework/widgets/ControlWidgets.h"
#include "model/CycloraDoc.h"
#include "resources/Resource.h"
#include "tests/chart/ViewFixture.h"
#include "tests/support/MemberBuilder.h"
#include "tests/support/ModalDriver.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QListWidget>
#include <QTest>
#include <QWindow>
#include <functional>
#include <vector>

namespace {

struct MemberRow {
    const char* name;
    BOOL display = 1;
};

void FillTeam(CCycloraDoc& doc, const std::vector<MemberRow>& members)
{
    for (const MemberRow& row : members)
        MemberBuilder(QString::fromUtf8(row.name)).Display(row.display).AddTo(doc);
}

QStringList ListedNames(const CDisplayMembersDlg& dlg)
{
    QStringList names;
    for (int i = 0; i < dlg.m_listMembers.GetCount(); ++i)
        names << dlg.m_listMembers.GetText(i);
    return names;
}

QAbstractButton* CheckBox(const CDisplayMembersDlg& dlg)
{
    return qobject_cast<QAbstractButton*>(dlg.m_checkDisplay.GetWidget());
}

void ClickEntry(const CDisplayMembersDlg& dlg, int row)
{
    QListWidget* list = dlg.m_listMembers.List();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

void ClickCheckBox(const CDisplayMembersDlg& dlg)
{
    QTest::mouseClick(CheckBox(dlg), Qt::LeftButton);
}

// Sends the view Display Members, as the menu, the key and the button do, with script driving the dialog;
// the script closes it.
void RunDisplayMembers(CCycloraView& view, const std::function<void(CDisplayMembersDlg&)>& script)
{
    WhenModalOpens([&](CDialog& dialog) {
        auto* dlg = dynamic_cast<CDisplayMembersDlg*>(&dialog);
        QVERIFY(dlg);
        script(*dlg);
    });
    QVERIFY(RouteViewCommand(&view, ID_DISPLAY_MEMBERS, nullptr));
}

} // namespace

class DisplayMembersDlgTest : public QObject {
    Q_OBJECT

private slots:
    void listsNamesAlphabetically_data();
    void listsNamesAlphabetically();
    void windowHasNoCloseBox();
    void checkBoxWaitsForAChoice();
    void equalNamesAddressTheFirstMember_data();
    void equalNamesAddressTheFirstMember();
    void clickStoresTheFlagAtOnce_data();
    void clickStoresTheFlagAtOnce();
    void twoClicksKeepTheFlagButNotTheCleanState();
    void closingRelaysTheChart_data();
    void closingRelaysTheChart();
    void emptyTeamStillRelaysTheChart();
};

void DisplayMembersDlgTest::listsNamesAlphabetically_data()
{
    QTest::addColumn<QStringList>("team");
    QTest::addColumn<QStringList>("listed");
    // clang-format off
    QTest::newRow("reverse order") << QStringList{"Zoe", "Mike", "Anna"} << QStringList{"Anna", "Mike", "Zoe"};
    QTest::newRow("letter case ignored") << QStringList{"bob", "Carl", "alice"} << QStringList{"alice", "bob", "Carl"};
    QTest::newRow("equal names twice") << QStringList{"Tom", "Ann", "Tom"} << QStringList{"Ann", "Tom", "Tom"};
    // clang-format on
}

void DisplayMembersDlgTest::listsNamesAlphabetically()
{
    QFETCH(QStringList, team);
    QFETCH(QStringList, listed);
    CCycloraDoc doc;
    for (const QString& name : team)
        MemberBuilder(name).AddTo(doc);
    CDisplayMembersDlg dlg;
    dlg.m_pDoc = &doc;
    QVERIFY(dlg.Create());

    QCOMPARE(ListedNames(dlg), listed);
    QCOMPARE(dlg.m_listMembers.GetCurSel(), -1);
    // The team keeps its own order.
    QCOMPARE(doc.m_memberList.GetHead()->m_strName, team.front());
}

// Only OK and Esc close it.
void DisplayMembersDlgTest::windowHasNoCloseBox()
{
    CCycloraDoc doc;
    CDisplayMembersDlg dlg;
    dlg.m_pDoc = &doc;
    QVERIFY(dlg.Create());
    QCOMPARE(dlg.GetWidget()->windowTitle(), QStringLiteral("Display Members"));
    QVERIFY(!dlg.GetWidget()->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!dlg.GetWidget()->windowFlags().testFlag(Qt::WindowSystemMenuHint));
}

void DisplayMembersDlgTest::checkBoxWaitsForAChoice()
{
    CCycloraDoc doc;
    FillTeam(doc, {{"Zoe", 1}, {"Anna", 0}});
    CDisplayMembersDlg dlg;
    dlg.m_pDoc = &doc;
    QVERIFY(dlg.Create());
    QVERIFY(!CheckBox(dlg)->isEnabled());
    QVERIFY(!dlg.m_pMember);

    ClickEntry(dlg, 1); // "Zoe", last in the list, first in the team
    QVERIFY(CheckBox(dlg)->isEnabled());
    QCOMPARE(dlg.m_pMember, doc.m_memberList.GetAt(0));
    QVERIFY(CheckBox(dlg)->isChecked());

    ClickEntry(dlg, 0);
    QCOMPARE(dlg.m_pMember, doc.m_memberList.GetAt(1));
    QVERIFY(!CheckBox(dlg)->isChecked());
    QVERIFY(!doc.IsModified());
}

void DisplayMembersDlgTest::equalNamesAddressTheFirstMember_data()
{
    QTest::addColumn<int>("row");
    // clang-format off
    QTest::newRow("first entry") << 1;
    QTest::newRow("second entry") << 2;
    // clang-format on
}

void DisplayMembersDlgTest::equalNamesAddressTheFirstMember()
{
    QFETCH(int, row);
    CCycloraDoc doc;
    FillTeam(doc, {{"Tom", 0}, {"Ann", 1}, {"Tom", 1}});
    CDisplayMembersDlg dlg;
    dlg.m_pDoc = &doc;
    QVERIFY(dlg.Create());
    QCOMPARE(ListedNames(dlg), (QStringList{"Ann", "Tom", "Tom"}));

    ClickEntry(dlg, row);
    QCOMPARE(dlg.m_pMember, doc.m_memberList.GetAt(0));
    QVERIFY(!CheckBox(dlg)->isChecked()); // the first Tom's flag, not the second's

    ClickCheckBox(dlg);
    QCOMPARE(doc.m_memberList.GetAt(0)->m_bDisplay, 1);
    QCOMPARE(doc.m_memberList.GetAt(2)->m_bDisplay, 1);
    QCOMPARE(doc.m_memberList.GetAt(1)->m_bDisplay, 1);
}

void DisplayMembersDlgTest::clickStoresTheFlagAtOnce_data()
{
    QTest::addColumn<int>("display");
    QTest::addColumn<bool>("shownChecked");
    QTest::addColumn<int>("afterClick");
    // clang-format off
    QTest::newRow("shown") << 1 << true << 0;
    QTest::newRow("hidden") << 0 << false << 1;
    // clang-format on
    // Values other than 0 and 1 can come from a file; the chart counts them as shown.
    // clang-format off
    QTest::newRow("two") << 2 << false << 1;
    QTest::newRow("minus one") << -1 << false << 1;
    // clang-format on
}

void DisplayMembersDlgTest::clickStoresTheFlagAtOnce()
{
    QFETCH(int, display);
    QFETCH(bool, shownChecked);
    QFETCH(int, afterClick);
    CCycloraDoc doc;
    FillTeam(doc, {{"Ann", display}});
    CDisplayMembersDlg dlg;
    dlg.m_pDoc = &doc;
    QVERIFY(dlg.Create());

    ClickEntry(dlg, 0);
    QCOMPARE(CheckBox(dlg)->isChecked(), shownChecked);
    QVERIFY(!doc.IsModified());

    ClickCheckBox(dlg);
    QCOMPARE(doc.m_memberList.GetHead()->m_bDisplay, afterClick);
    QCOMPARE(CheckBox(dlg)->isChecked(), afterClick == 1);
    QVERIFY(doc.IsModified());
}

void DisplayMembersDlgTest::twoClicksKeepTheFlagButNotTheCleanState()
{
    CCycloraDoc doc;
    FillTeam(doc, {{"Ann", 1}, {"Bob", 0}});
    CDisplayMembersDlg dlg;
    dlg.m_pDoc = &doc;
    QVERIFY(dlg.Create());

    ClickEntry(dlg, 0);
    ClickCheckBox(dlg);
    ClickCheckBox(dlg);
    QCOMPARE(doc.m_memberList.GetAt(0)->m_bDisplay, 1);
    QCOMPARE(doc.m_memberList.GetAt(1)->m_bDisplay, 0);
    // Closing the program then asks whether to save.
    QVERIFY(doc.IsModified());
}

void DisplayMembersDlgTest::closingRelaysTheChart_data()
{
    QTest::addColumn<QString>("closing"); // how the user closes the dialog
    QTest::addColumn<bool>("absolute");
    QTest::newRow("Esc, size to fit") << "Esc" << false;
    QTest::newRow("OK, size to fit") << "OK" << false;
    // A window manager that draws a close box all the same: it acts as Esc.
    QTest::newRow("close box, size to fit") << "close box" << false;
    // In the absolute mode a new layout in the same mapping repaints nothing by itself.
    QTest::newRow("Esc, absolute") << "Esc" << true;
    QTest::newRow("OK, absolute") << "OK" << true;
    QTest::newRow("close box, absolute") << "close box" << true;
}

// Hiding both shown members of a stacked chart leaves a single page with nobody counted as shown.
void DisplayMembersDlgTest::closingRelaysTheChart()
{
    QFETCH(QString, closing);
    QFETCH(bool, absolute);
    ViewFixture f(2, 1);
    f.view.OnInitialUpdate();
    if (absolute)
        f.view.OnNormalView();
    QCOMPARE(f.view.m_nShownMembers, 2);
    QCOMPARE(f.view.m_nUnitY, absolute ? -5 : 5);
    const int layoutsBefore = f.host.mappingChanges;
    const int invalidationsBefore = f.host.invalidations;

    RunDisplayMembers(f.view, [&](CDisplayMembersDlg& dlg) {
        for (int row = 0; row < 2; ++row) {
            ClickEntry(dlg, row); // "Member 1", "Member 2"
            ClickCheckBox(dlg);
        }
        QCOMPARE(f.view.m_nShownMembers, 2); // nothing is laid out while the dialog is up
        if (closing == "Esc") {
            QTest::keyClick(dlg.GetWidget(), Qt::Key_Escape);
        } else if (closing == "OK") {
            QTest::mouseClick(dlg.GetDlgItem(IDC_OK)->GetWidget(), Qt::LeftButton);
        } else {
            // What the window gets when a window manager's close box is clicked.
            QCloseEvent close;
            QCoreApplication::sendEvent(dlg.GetWidget()->windowHandle(), &close);
        }
    });
    QVERIFY(!QApplication::activeModalWidget());

    for (CBeing* member : f.doc.m_memberList)
        QCOMPARE(member->m_bDisplay, 0);
    QVERIFY(f.doc.IsModified());
    QCOMPARE(f.view.m_nShownMembers, 0);
    QCOMPARE(f.view.m_sizePage, (CSize{610, 370}));
    QCOMPARE(f.view.m_nUnitY, absolute ? -10 : 10);
    QCOMPARE(f.view.m_nWidePen, 5);
    QVERIFY(f.host.mappingChanges > layoutsBefore);
    QVERIFY(f.host.invalidations > invalidationsBefore);
    QVERIFY(f.host.lastErase);
}

void DisplayMembersDlgTest::emptyTeamStillRelaysTheChart()
{
    ViewFixture f(0);
    f.view.OnInitialUpdate();
    const int layoutsBefore = f.host.mappingChanges;
    const int invalidationsBefore = f.host.invalidations;

    RunDisplayMembers(f.view, [&](CDisplayMembersDlg& dlg) {
        QCOMPARE(dlg.m_listMembers.GetCount(), 0);
        QVERIFY(!CheckBox(dlg)->isEnabled());
        QTest::keyClick(dlg.GetWidget(), Qt::Key_Escape);
    });

    QCOMPARE(f.view.m_nShownMembers, 0);
    QCOMPARE(f.view.m_sizePage, (CSize{610, 370}));
    QVERIFY(f.host.mappingChanges > layoutsBefore);
    QVERIFY(f.host.invalidations > invalidationsBefore);
    QVERIFY(!f.doc.IsModified());
}

QTEST_MAIN(DisplayMembersDlgTest)
#include "tst_DisplayMembersDlg.moc"
