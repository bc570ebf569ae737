// The user's own chart switches: off at first, flipped by their commands with a check mark and a repaint,
// kept in the settings for the next session, and never a change to the team.
#include "chart/CycloraView.h"
#include "commands/ViewMessageMap.h"
#include "commands/ViewPreferences.h"
#include "model/CycloraDoc.h"
#include "resources/Resource.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Counts the repaints the view asks for and otherwise gives the least an IViewHost must answer.
class CCountingHost : public IViewHost {
public:
    void InvalidateView(bool) override { ++repaints; }
    void MappingChanged() override {}
    bool DoPreparePrinting(CPrintInfo*) override { return true; }
    int repaints = 0;
};

// Asks for a command's state without carrying it out. A command that is not routed or not handled
// gives -2, which cannot be taken for the 0 of a switch that is off.
int CheckOf(CCycloraView& view, UINT id)
{
    CCmdUI ui(id);
    ui.SetCheck(-1);
    return RouteViewCommand(&view, id, &ui) && ui.m_bHandled ? ui.m_nCheck : -2;
}

} // namespace

// Lets Qt's meta-type system carry a pointer to one of the view's BOOL members, so that the table
// can name the flag each row tests. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(BOOL CCycloraView::*)

class TestViewPreferences : public QObject {
    Q_OBJECT

private:
    // Lives as long as the test object and deletes its folder at the end, taking settings stored
    // there with it.
    QTemporaryDir m_settings;

private slots:
    // A QSettings made without arguments takes its place from these names, and setPath does not
    // affect objects that already exist. Both therefore come before the first init().
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Loomwork"));
        QCoreApplication::setApplicationName(QStringLiteral("Cyclora"));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    }
    void init() { QSettings().clear(); }

    void aSwitchIsTheUsersAcrossSessions_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<BOOL CCycloraView::*>("member");
        QTest::addColumn<QString>("key");
        // clang-format off
        QTest::newRow("colour-blind palette") << int(ID_VIEW_COLORBLIND) << &CCycloraView::m_bColorBlindPalette << "View/ColorBlindPalette";
        QTest::newRow("critical days") << int(ID_VIEW_CRITICAL_DAYS) << &CCycloraView::m_bShowCritical << "View/CriticalDays";
        QTest::newRow("planner") << int(ID_VIEW_PLANNER) << &CCycloraView::m_bShowPlanner << "View/Planner";
        QTest::newRow("secondary cycles") << int(ID_VIEW_SECONDARY) << &CCycloraView::m_bShowSpiritual << "View/SecondaryCycles";
        // clang-format on
    }
    void aSwitchIsTheUsersAcrossSessions()
    {
        QFETCH(int, command);
        QFETCH(BOOL CCycloraView::*, member);
        QFETCH(QString, key);
        CCycloraDoc doc;
        doc.m_memberList.AddTail(std::make_unique<CBeing>());
        CCountingHost host;
        CCycloraView view;
        view.SetHost(&host);
        view.SetDocument(&doc);
        LoadViewPreferences(view);
        view.OnInitialUpdate();
        QCOMPARE(view.*member, BOOL(0));
        QCOMPARE(CheckOf(view, UINT(command)), 0);

        QVERIFY(RouteViewCommand(&view, UINT(command), nullptr));
        QCOMPARE(view.*member, BOOL(1));
        QCOMPARE(CheckOf(view, UINT(command)), 1);
        QVERIFY(host.repaints > 0);
        QVERIFY(!doc.IsModified());
        QCOMPARE(QSettings().value(key).toBool(), true);

        // Without host or document, this view can learn of the switch from the settings alone.
        CCycloraView nextSession;
        LoadViewPreferences(nextSession);
        QCOMPARE(nextSession.*member, BOOL(1));

        // The same command switches back, and the stored value has to follow.
        QVERIFY(RouteViewCommand(&view, UINT(command), nullptr));
        QCOMPARE(QSettings().value(key).toBool(), false);
        view.SetDocument(nullptr);
    }
};

QTEST_MAIN(TestViewPreferences)
#include "tst_ViewPreferences.moc"
