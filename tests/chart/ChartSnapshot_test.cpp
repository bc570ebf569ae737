// The chart frozen for drawing on another thread: it draws what the view drew when it was taken, whatever the
// window changes afterwards, and takes no secret along.
#include "chart/ChartSnapshot.h"

#include "tests/chart/ChartPass.h"
#include "tests/chart/ViewFixture.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// The whole drawing as text, one call a line with its points and text, so that two drawings compare at once.
QStringList Drawing(CCycloraView& view)
{
    CRecordingDC dc;
    view.OnDraw(&dc);
    QStringList lines;
    for (const CRecordedCall& call : dc.Calls()) {
        QString line = QString::number(int(call.kind)) + QLatin1Char(' ') + call.text;
        for (const CPoint p : dc.Points(call))
            line += QStringLiteral(" %1,%2").arg(p.x).arg(p.y);
        lines << line;
    }
    return lines;
}

class ChartSnapshotTest : public ::testing::Test, protected CChartTeam {
protected:
    void SetUp() override
    {
        Add(QStringLiteral("Ann"))->m_nMenstrualCycle = 28;
        Add(QStringLiteral("Bob"), 2, 29, 1964);
        Add(QStringLiteral("Cy"), 12, 31, 1999)->m_bDisplay = 0;
        m_doc.SetGraphSettings(1, 0, 1, 1, 1, 1);
        m_view.m_bShowCritical = 1;
        Layout();
    }
};

// Each change below would show in the view's drawing, and must not in the snapshot's.
TEST_F(ChartSnapshotTest, DrawsTheChartAsItWasTaken)
{
    const QStringList before = Drawing(m_view);
    CChartSnapshot snapshot(m_view);
    EXPECT_EQ(Drawing(snapshot.View()), before);

    m_doc.m_memberList.GetHead()->m_nBirthYear = 1980;
    m_doc.m_memberList.RemoveTail();
    m_doc.SetGraphSettings(0, 1, 0, 0, 0, 0);
    m_view.m_nStartMonth = 4;
    m_view.UpdateLayout();
    ASSERT_NE(Drawing(m_view), before);
    EXPECT_EQ(Drawing(snapshot.View()), before);
}

TEST_F(ChartSnapshotTest, LeavesTheWindowAndTheTeamAlone)
{
    RecordingViewHost host;
    m_view.SetHost(&host);
    CBeing* ann = m_doc.m_memberList.GetHead();
    ann->m_strPassword = QStringLiteral("plain secret");
    {
        CChartSnapshot snapshot(m_view);
        snapshot.View().Invalidate(true);
        snapshot.View().UpdateLayout();
    }
    // The copy's wipe on its end must not reach the text it shared with the team.
    EXPECT_EQ(ann->m_strPassword, QStringLiteral("plain secret"));
    EXPECT_EQ(host.invalidations, 0);
    EXPECT_EQ(m_doc.m_memberList.GetCount(), 3);
    EXPECT_EQ(m_view.GetDocument(), &m_doc);
}

} // namespace
