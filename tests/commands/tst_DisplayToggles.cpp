// The ten display toggles through the view's message map: what they flip, the check marks they report, the
// settings they store in the team (only while it has members), and the repaint after each.
#include "chart/CycloraView.h"
#include "commands/ViewMessageMap.h"
#include "model/CycloraDoc.h"
#include "resources/Resource.h"
#include "tests/support/MemberBuilder.h"

#include <QtTest>
#include <array>

namespace {

// Splits repaint requests by their erase flag, so a test can tell a full repaint from a plain one.
// The other two callbacks do nothing that a test could notice.
class CCountingHost : public IViewHost {
public:
    void InvalidateView(bool erase) override { erase ? ++erasing : ++plain; }
    void MappingChanged() override {}
    bool DoPreparePrinting(CPrintInfo*) override { return true; }
    int erasing = 0;
    int plain = 0;
};

// A document, a view and a host wired together as a running chart, built afresh by each test.
// Members are destroyed in reverse order of declaration, so the host goes first, then the view,
// and the document last.
struct CTeamView {
    explicit CTeamView(int members)
    {
        // The team is filled before the view is attached, so the first layout in OnInitialUpdate
        // already counts these members.
        for (int i = 0; i < members; ++i)
            MemberBuilder().AddTo(doc);
        view.SetHost(&host);
        view.SetDocument(&doc);
        view.OnInitialUpdate();
    }
    // Runs before the members are destroyed, so the view lets go of the document while both still
    // exist.
    ~CTeamView() { view.SetDocument(nullptr); }

    // Asks for the state of a menu item without carrying the command out: passing a CCmdUI makes
    // RouteViewCommand a query, while nullptr executes. Returns the check state, or -2 if the item
    // is unhandled or disabled.
    int Check(UINT id)
    {
        CCmdUI ui(id);
        // Seeded with a value that is neither checked nor unchecked. A handler that enables the
        // item but sets no check yields -1 and cannot pass for 0.
        ui.SetCheck(-1);
        const bool handled = RouteViewCommand(&view, id, &ui);
        return handled && ui.m_bHandled && ui.m_bEnabled ? ui.m_nCheck : -2;
    }
    // The six values come in the order of GetGraphSettings. ViewSettings must list its fields in
    // the same order, Intuitive before Emotional, or comparing the two arrays would match the
    // wrong curves.
    std::array<BOOL, 6> DocSettings() const
    {
        std::array<BOOL, 6> s{};
        doc.GetGraphSettings(s[0], s[1], s[2], s[3], s[4], s[5]);
        return s;
    }
    std::array<BOOL, 6> ViewSettings() const
    {
        return {view.m_bShowPhysical,  view.m_bShowIntellectual, view.m_bShowIntuitive,
                view.m_bShowEmotional, view.m_bShowFemale,       view.m_bShowComposite};
    }

    CCycloraDoc doc;
    CCycloraView view;
    CCountingHost host;
};

// The order here differs from the settings arrays, which does no harm: each command is tested by
// itself and never matched to an array index.
constexpr std::array kCurveCommands{ID_VIEW_PHYSICAL,  ID_VIEW_INTELLECTUAL, ID_VIEW_EMOTIONAL,
                                    ID_VIEW_INTUITIVE, ID_VIEW_COMPOSITE,    ID_VIEW_FEMALE};

} // namespace

class TestDisplayToggles : public QObject {
    Q_OBJECT
private slots:
    void startStateCheckMarks();
    void curveToggle_data();
    void curveToggle();
    void curveToggleFlipsOddValuesOn();
    void penWidthSwapsWithinTheLayout_data();
    void penWidthSwapsWithinTheLayout();
    void stretchCompositeIsCheckedWhenFixed();
    void compareGraphsRelaysTheStackedPage();
    void normalViewCheckFollowsTheMode();
};

// Stretch Composite reports 0 although stretching is on at the start, because its check mark means
// the fixed amplitude.
void TestDisplayToggles::startStateCheckMarks()
{
    CTeamView team(1);
    const std::array<std::pair<UINT, int>, 10> expected{{{ID_VIEW_PHYSICAL, 1},
                                                         {ID_VIEW_INTELLECTUAL, 1},
                                                         {ID_VIEW_EMOTIONAL, 1},
                                                         {ID_VIEW_INTUITIVE, 1},
                                                         {ID_VIEW_COMPOSITE, 0},
                                                         {ID_VIEW_FEMALE, 0},
                                                         {ID_NORMAL_VIEW, 0},
                                                         {ID_PEN_WIDTH, 0},
                                                         {ID_STRETCH_COMPOSITE, 0},
                                                         {ID_COMPARE_GRAPHS, 0}}};
    // The message carries the command id, since the loop would otherwise not show which item
    // failed.
    for (const auto& [id, check] : expected)
        QVERIFY2(team.Check(id) == check, qPrintable(QString::number(id)));
}

// Six commands times two team sizes give twelve rows. The id in the row name keeps the names
// distinct.
void TestDisplayToggles::curveToggle_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("members");
    for (UINT id : kCurveCommands) {
        QTest::addRow("%u, empty team", id) << int(id) << 0;
        QTest::addRow("%u, two members", id) << int(id) << 2;
    }
}

// With members the document takes all six (and counts as changed); an empty team keeps its settings and
// its clean state, and the next layout brings the document's value back into the view.
void TestDisplayToggles::curveToggle()
{
    QFETCH(int, command);
    QFETCH(int, members);
    CTeamView team(members);
    const std::array<BOOL, 6> docBefore = team.DocSettings();
    // Holds 0 or 1 for a working item. A failed query, -2, would demand 3 after the toggle and so
    // fail the comparison below.
    const int checkBefore = team.Check(UINT(command));
    // Taken after set-up, so repaints asked for by the initial update do not count. The test wants
    // an increase, not an exact number.
    const int repaints = team.host.erasing;

    QVERIFY(RouteViewCommand(&team.view, UINT(command), nullptr));

    QCOMPARE(team.Check(UINT(command)), 1 - checkBefore);
    QVERIFY(team.host.erasing > repaints);
    if (members > 0) {
        QVERIFY(team.doc.IsModified());
        // Compares all six settings, so a toggle that stored its own flag but upset another would
        // fail too.
        QCOMPARE(team.DocSettings(), team.ViewSettings());
    } else {
        QVERIFY(!team.doc.IsModified());
        QCOMPARE(team.DocSettings(), docBefore);
        team.view.UpdateLayout();
        QCOMPARE(team.Check(UINT(command)), checkBefore);
    }
}

// A stored 7 shows as checked, yet the toggle turns it into 1, not 0: a plain logical NOT would
// give 0 and fail here. Both the view and the document must end at 1.
void TestDisplayToggles::curveToggleFlipsOddValuesOn()
{
    CTeamView team(1);
    team.doc.m_bShowPhysical = 7; // a file may hold any 32-bit value
    // The value was written straight into the document, so the view holds it only after a new
    // layout.
    team.view.UpdateLayout();
    QCOMPARE(team.Check(ID_VIEW_PHYSICAL), 1);
    RouteViewCommand(&team.view, ID_VIEW_PHYSICAL, nullptr);
    QCOMPARE(team.view.m_bShowPhysical, 1);
    QCOMPARE(team.doc.m_bShowPhysical, 1);
}

// The wide pen is the starting width; thin is what one toggle gives. Both depend on the layout: 5
// and 2 for one member, 2 and 1 for three stacked members.
void TestDisplayToggles::penWidthSwapsWithinTheLayout_data()
{
    QTest::addColumn<int>("members");
    QTest::addColumn<int>("wide");
    QTest::addColumn<int>("thin");
    // clang-format off
    QTest::newRow("single") << 1 << 5 << 2;
    QTest::newRow("stacked") << 3 << 2 << 1;
    // clang-format on
}

void TestDisplayToggles::penWidthSwapsWithinTheLayout()
{
    QFETCH(int, members);
    QFETCH(int, wide);
    QFETCH(int, thin);
    CTeamView team(members);
    QCOMPARE(team.view.m_nPenWidth, wide);
    RouteViewCommand(&team.view, ID_PEN_WIDTH, nullptr);
    QCOMPARE(team.view.m_nPenWidth, thin);
    QCOMPARE(team.Check(ID_PEN_WIDTH), 1);
    RouteViewCommand(&team.view, ID_PEN_WIDTH, nullptr);
    QCOMPARE(team.view.m_nPenWidth, wide);
    QCOMPARE(team.Check(ID_PEN_WIDTH), 0);
    // The pen width belongs to the view, so two toggles leave nothing to save.
    QVERIFY(!team.doc.IsModified());
}

// The check mark is the reverse of the flag: 1 is unchecked, 0 is checked. An odd value such as 3
// also reads as checked, and the toggle takes it to 0, unlike a curve flag, where 7 goes to 1.
void TestDisplayToggles::stretchCompositeIsCheckedWhenFixed()
{
    CTeamView team(1);
    RouteViewCommand(&team.view, ID_STRETCH_COMPOSITE, nullptr);
    QCOMPARE(team.view.m_bStretchComposite, 0);
    QCOMPARE(team.Check(ID_STRETCH_COMPOSITE), 1);
    team.view.m_bStretchComposite = 3;
    QCOMPARE(team.Check(ID_STRETCH_COMPOSITE), 1);
    RouteViewCommand(&team.view, ID_STRETCH_COMPOSITE, nullptr);
    QCOMPARE(team.view.m_bStretchComposite, 0);
}

// Uses the absolute mode, where the total size follows the layout. Five stacked members need 925,
// or 185 each; comparing puts them on one page of 370, and a second toggle restores 925.
void TestDisplayToggles::compareGraphsRelaysTheStackedPage()
{
    CTeamView team(5);
    team.view.OnNormalView();
    QCOMPARE(team.view.GetTotalSize(), (CSize{610, 925}));
    RouteViewCommand(&team.view, ID_COMPARE_GRAPHS, nullptr);
    QCOMPARE(team.Check(ID_COMPARE_GRAPHS), 1);
    QCOMPARE(team.view.GetTotalSize(), (CSize{610, 370}));
    // Negative in the absolute mode, with the magnitude of a single page.
    QCOMPARE(team.view.m_nUnitY, -10);
    RouteViewCommand(&team.view, ID_COMPARE_GRAPHS, nullptr);
    QCOMPARE(team.Check(ID_COMPARE_GRAPHS), 0);
    QCOMPARE(team.view.GetTotalSize(), (CSize{610, 925}));
    // In compare mode the Composite item still shows the stored choice.
    RouteViewCommand(&team.view, ID_COMPARE_GRAPHS, nullptr);
    QCOMPARE(team.Check(ID_VIEW_COMPOSITE), 0);
}

// The item is checked while the view does not scale to fit, so the two queries must always
// disagree. Toggling twice returns to the starting mode.
void TestDisplayToggles::normalViewCheckFollowsTheMode()
{
    CTeamView team(1);
    RouteViewCommand(&team.view, ID_NORMAL_VIEW, nullptr);
    QCOMPARE(team.Check(ID_NORMAL_VIEW), 1);
    QVERIFY(!team.view.IsScaleToFit());
    RouteViewCommand(&team.view, ID_NORMAL_VIEW, nullptr);
    QCOMPARE(team.Check(ID_NORMAL_VIEW), 0);
    QVERIFY(team.view.IsScaleToFit());
    QCOMPARE(team.view.GetTotalSize(), (CSize{610, 370}));
}

QTEST_MAIN(TestDisplayToggles)
#include "tst_DisplayToggles.moc"
