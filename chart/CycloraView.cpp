// CCycloraView: construction, the page layout with its pen rule, the display-mode switch, the initial update
// and the printing hooks that draw every page in the absolute mode.
#include "chart/CycloraView.h"

#include "model/CycloraDoc.h"

#include <cstdlib>

namespace {

// A chart is 37 vertical units high in either layout: 37 × 10 single, 37 × 5 per stacked panel.
constexpr int kPageWidth = 610;
constexpr int kSingleHeight = 370;
constexpr int kPanelHeight = 185;

struct Layout {
    CSize page;
    int unit; // magnitude of the vertical unit
    int widePen;
    int thinPen;
};

Layout SingleLayout()
{
    return {{kPageWidth, kSingleHeight}, 10, 5, 2};
}
Layout StackedLayout(int shownMembers)
{
    return {{kPageWidth, kPanelHeight * shownMembers}, 5, 2, 1};
}

void SwitchBackFromPrinting(CCycloraView& view)
{
    if (view.m_bPrintSwitched == 1) {
        view.m_bPrintSwitched = 0;
        view.OnNormalView();
    }
}

} // namespace

CCycloraView::CCycloraView() = default;

CCycloraView::~CCycloraView() = default;

CCycloraDoc* CCycloraView::GetDocument() const
{
    return static_cast<CCycloraDoc*>(m_pDocument);
}

void CCycloraView::UpdateLayout()
{
    CCycloraDoc* doc = GetDocument();
    if (doc)
        doc->GetGraphSettings(m_bShowPhysical, m_bShowIntellectual, m_bShowIntuitive, m_bShowEmotional, m_bShowFemale,
                              m_bShowComposite);

    // The thin pen is recognised by the previous layout's thin width. That layout is the single one in compare
    // mode whatever the member count, so the count alone would take compare mode's thin pen for a wide one and
    // drop the user's choice at every relayout (Normal View, printing).
    const bool thinPen = m_bInitialized == 1 && m_nThinPen != m_nWidePen && m_nPenWidth == m_nThinPen;

    m_nShownMembers = 0;
    if (doc)
        for (const CBeing* member : doc->m_memberList)
            if (member->m_bDisplay != 0)
                ++m_nShownMembers;

    const Layout layout = m_nShownMembers < 2 || m_bCompare ? SingleLayout() : StackedLayout(m_nShownMembers);
    m_sizePage = layout.page;
    m_nWidePen = layout.widePen;
    m_nThinPen = layout.thinPen;
    m_nPenWidth = thinPen ? m_nThinPen : m_nWidePen;
    if (m_nUnitY > 0) {
        m_nUnitY = layout.unit;
        SetScaleToFitSize(m_sizePage);
    } else {
        m_nUnitY = -layout.unit;
        SetScrollSizes(MM_LOENGLISH, m_sizePage);
    }
}

void CCycloraView::OnNormalView()
{
    m_nUnitY = m_nUnitY > 0 ? -m_nUnitY : std::abs(m_nUnitY);
    UpdateLayout();
}

void CCycloraView::OnInitialUpdate()
{
    m_bInitialized = 0;
    CScrollView::OnInitialUpdate();
    ShiftDate(0);
    UpdateLayout(); // not yet initialized, so the pen becomes the layout's wide pen
    m_bInitialized = 1;
}

bool CCycloraView::OnPreparePrinting(CPrintInfo* pInfo)
{
    if (m_nUnitY > 0) {
        m_bPrintSwitched = 1;
        OnNormalView();
    } else {
        m_bPrintSwitched = 0;
    }
    const bool prepared = DoPreparePrinting(pInfo);
    if (!prepared)
        OnPrintingAbandoned();
    return prepared;
}

void CCycloraView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CCycloraView::OnEndPrinting(CDC*, CPrintInfo*)
{
    SwitchBackFromPrinting(*this);
}

void CCycloraView::OnPrintingAbandoned()
{
    SwitchBackFromPrinting(*this);
}
