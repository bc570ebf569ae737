// CView and CScrollView: document attachment, invalidation through the host, the two mappings, printing hooks.
#include "framework/View.h"

#include "framework/Document.h"

CView::~CView()
{
    if (m_pDocument)
        m_pDocument->RemoveView(this);
}

void CView::SetDocument(CDocument* doc)
{
    if (m_pDocument == doc)
        return;
    if (m_pDocument)
        m_pDocument->RemoveView(this);
    m_pDocument = doc;
    if (m_pDocument)
        m_pDocument->AddView(this);
}

void CView::OnInitialUpdate()
{
    Invalidate(true);
}

bool CView::OnPreparePrinting(CPrintInfo* pInfo)
{
    return DoPreparePrinting(pInfo);
}

void CView::OnPrint(CDC* pDC, CPrintInfo*)
{
    OnDraw(pDC);
}

void CView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CView::OnEndPrinting(CDC*, CPrintInfo*) {}

void CView::OnFilePrint()
{
    if (m_pHost)
        m_pHost->RunPrintJob(this, false);
}

void CView::OnFilePrintPreview()
{
    if (m_pHost)
        m_pHost->RunPrintJob(this, true);
}

void CView::Invalidate(bool erase)
{
    if (m_pHost)
        m_pHost->InvalidateView(erase);
}

bool CView::DoPreparePrinting(CPrintInfo* pInfo)
{
    if (pInfo->m_bPreview || pInfo->m_bDirect)
        return true;
    return m_pHost ? m_pHost->DoPreparePrinting(pInfo) : true;
}

void CScrollView::SetScaleToFitSize(CSize sizeTotal)
{
    m_bScaleToFit = true;
    m_nMapMode = MM_TEXT;
    m_totalLog = sizeTotal;
    if (m_pHost)
        m_pHost->MappingChanged();
    Invalidate(true);
}

void CScrollView::SetScrollSizes(int mapMode, CSize sizeTotal)
{
    const bool modeChanged = m_bScaleToFit || m_nMapMode != mapMode;
    m_bScaleToFit = false;
    m_nMapMode = mapMode;
    m_totalLog = sizeTotal;
    if (m_pHost)
        m_pHost->MappingChanged();
    if (modeChanged)
        Invalidate(true);
}
