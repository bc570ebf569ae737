// Setting > Team Members through the document's message map: the dialog runs modally on the document, and
// the chart is laid out again and repainted exactly when the document is marked modified afterwards.
#include "chart/CycloraView.h"
#include "editing/TeamMembersCommand.h"
#include "tests/editing/TeamMembersFixture.h"

namespace {

// Stands in for the window around the view. Only repaint requests are counted; the other callbacks
// do nothing, and printing is always agreed to.
class CCountingHost : public IViewHost {
public:
    void InvalidateView(bool) override { ++invalidated; }
    void MappingChanged() override {}
    bool DoPreparePrinting(CPrintInfo*) override { return true; }
    int invalidated = 0;
};

} // namespace

class TeamMembersCommandTest : public QObject {
    Q_OBJECT

private slots:
    void refreshesTheChartWhenTheTeamIsModified_data()
    {
        QTest::addColumn<bool>("modifiedBefore");
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("refreshed");
        QTest::addColumn<int>("shownMembers");

        // clang-format off
        QTest::newRow("nothing changed") << false << "pick:Anna;click:cancel" << false << 1;
        QTest::newRow("closed with OK, nothing changed") << false << "pick:Anna;click:ok" << false << 1;
        // Cancel does not take back what was already stored: the added member stays, so the chart
        // goes from 1 shown member to 2.
        QTest::newRow("a member added, then Cancel") << false << "type:name:Zed;type:day:1;type:month:1;type:year:2000;click:add;click:cancel" << true << 2;
        QTest::newRow("a member deleted, then Cancel") << false << "pick:Anna;click:delete;click:cancel" << true << 0;
        // The flag alone decides. Nothing is changed in the dialog here, yet the chart is
        // refreshed because the document was already marked when the command ran.
        QTest::newRow("modified before, nothing changed") << true << "click:cancel" << true << 1;
        // clang-format on
    }
    void refreshesTheChartWhenTheTeamIsModified()
    {
        QFETCH(bool, modifiedBefore);
        QFETCH(QString, script);
        QFETCH(bool, refreshed);
        QFETCH(int, shownMembers);

        FakeMessageService boxes;
        CCycloraDoc doc;
        AddMember(doc, {"Anna", 12, 3, 1980});
        CCycloraView view;
        CCountingHost host;
        view.SetHost(&host);
        view.SetDocument(&doc);
        view.OnInitialUpdate();
        // A setting the view has not taken over yet shows whether the layout ran again.
        doc.m_bShowComposite = 1;
        doc.SetModifiedFlag(modifiedBefore);
        // Setting up the view may have asked for repaints of its own, so the count starts from
        // zero just before the command.
        host.invalidated = 0;

        const CTeamMembersDlg* seen = nullptr;
        // Has to be registered before the command is routed: the dialog is modal, so the routing
        // call returns only after the script has closed it.
        WhenModalOpens([&](CDialog& dialog) {
            auto& dlg = static_cast<CTeamMembersDlg&>(dialog);
            seen = &dlg;
            QCOMPARE(dlg.m_pDoc, &doc);
            QVERIFY(QTest::qWaitForWindowActive(dlg.GetWidget()));
            TeamMembersDriver(dlg).Run(script);
        });
        QVERIFY(RouteDocumentCommand(&doc, ID_SETTING_TEAM_MEMBERS, nullptr));
        // Stays null if no dialog opened, in which case none of the checks inside the callback ran
        // either.
        QVERIFY(seen);

        QCOMPARE(host.invalidated > 0, refreshed);
        // The document got 1 after the view's first update, so the view shows 1 only if it read
        // the settings again, and 0 if it was left alone.
        QCOMPARE(view.m_bShowComposite, refreshed ? 1 : 0);
        QCOMPARE(view.m_nShownMembers, shownMembers);
        view.SetDocument(nullptr);
    }

    void theDocumentAnswersOnlyItsCommand()
    {
        CCycloraDoc doc;
        CCmdUI update(ID_SETTING_TEAM_MEMBERS);
        // Passing a CCmdUI asks for the state of the menu item instead of running the command.
        QVERIFY(!RouteDocumentCommand(&doc, ID_SETTING_TEAM_MEMBERS, &update)); // no check mark of its own
        QVERIFY(!RouteDocumentCommand(&doc, ID_DISPLAY_MEMBERS, nullptr));
        QVERIFY(!RouteDocumentCommand(nullptr, ID_SETTING_TEAM_MEMBERS, nullptr));
    }
};

QTEST_MAIN(TeamMembersCommandTest)
#include "tst_TeamMembersCommand.moc"
