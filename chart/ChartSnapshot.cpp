// CChartSnapshot: copying the view's state and the members it draws.
#include "chart/ChartSnapshot.h"

CChartSnapshot::CChartSnapshot(const CCycloraView& view)
{
    if (const CCycloraDoc* doc = view.GetDocument()) {
        BOOL settings[6];
        doc->GetGraphSettings(settings[0], settings[1], settings[2], settings[3], settings[4], settings[5]);
        m_doc.SetGraphSettings(settings[0], settings[1], settings[2], settings[3], settings[4], settings[5]);
        m_doc.m_memberList.Reserve(doc->m_memberList.GetCount());
        for (const CBeing* member : doc->m_memberList) {
            auto copy = std::make_unique<CBeing>(*member);
            // The chart never shows a password, and a copy of a plain one would be one more to wipe.
            copy->m_strPassword = QString();
            m_doc.m_memberList.AddTail(std::move(copy));
        }
    }
    // The copy shows the copied team and tells no window of anything.
    m_pView = std::make_unique<CCycloraView>(view);
    m_pView->SetHost(nullptr);
    m_pView->SetDocument(&m_doc);
}

CChartSnapshot::~CChartSnapshot()
{
    m_pView.reset();
}
