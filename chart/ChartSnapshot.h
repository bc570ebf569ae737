// CChartSnapshot: a chart frozen for drawing away from the window, with copies of the view's state and of the
// team it shows that no later change in the window reaches, so that another thread may draw it meanwhile.
#pragma once

#include "chart/CycloraView.h"
#include "model/CycloraDoc.h"

#include <memory>

class CChartSnapshot {
public:
    // Takes and frees its copies on the thread that owns the team (records come from that thread's pool);
    // only the drawing may happen elsewhere. Throws std::bad_alloc when memory runs out.
    explicit CChartSnapshot(const CCycloraView& view);
    ~CChartSnapshot();
    CChartSnapshot(const CChartSnapshot&) = delete;
    CChartSnapshot& operator=(const CChartSnapshot&) = delete;

    // The copy of the view, drawing the copy of the team; OnDraw changes passing fields of it, so one thread
    // at a time.
    CCycloraView& View() { return *m_pView; }

private:
    CCycloraDoc m_doc;
    std::unique_ptr<CCycloraView> m_pView;
};
