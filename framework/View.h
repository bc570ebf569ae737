// CView and CScrollView: a document's view, its two mappings (scale-to-fit and absolute) and printing hooks,
// without any widget. A host (the widget that shows the view) is told when to repaint or resize.
#pragma once

#include "framework/CmdTarget.h"
#include "framework/Types.h"

class CDC;
class CDocument;
class CView;

// Mapping modes the view uses: MM_TEXT for pixels, MM_LOENGLISH for 0.01 inch units with y upward.
enum : int { MM_TEXT = 1, MM_LOENGLISH = 4 };

// What a print job or preview tells the view, and what the view may set for it.
struct CPrintInfo {
    bool m_bPreview = false; // print preview rather than a print job
    bool m_bDirect = false;  // printing without a print dialog (the /p command line)
    int m_nNumPreviewPages = 0;
    CRect m_rectDraw; // printable area in logical units, set by the printing code
    // The pages of the job: OnBeginPrinting may set more than one, and each is drawn with its number here.
    int m_nMaxPage = 1;
    int m_nCurPage = 1;
};

// The widget side of a view: what the view asks of whoever shows it.
class IViewHost {
public:
    virtual ~IViewHost() = default;
    // Repaint the whole client area (optionally erasing the background first).
    virtual void InvalidateView(bool erase) = 0;
    // The mapping or the page size changed; lay out scroll bars or scaling anew.
    virtual void MappingChanged() = 0;
    // Show the print dialog for pInfo; false when the user cancels. Preview and direct jobs show none.
    virtual bool DoPreparePrinting(CPrintInfo* pInfo) = 0;
    // Run a print job (or the print preview) of view: its printing hooks around one page drawn by OnDraw.
    virtual void RunPrintJob(CView* view, bool preview)
    {
        (void)view;
        (void)preview;
    }
};

class CView : public CCmdTarget {
public:
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }
    void SetDocument(CDocument* doc); // attaches the view to doc (and detaches it from the previous one)

    void SetHost(IViewHost* host) { m_pHost = host; }
    IViewHost* GetHost() const { return m_pHost; }

    virtual void OnDraw(CDC* pDC) = 0;
    // Draws page pInfo->m_nCurPage of a print job or preview; the page is the view's drawing unless a view
    // prints something else.
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);
    // Whether printed pages run y downward in hundredths of an inch, instead of upward as MM_LOENGLISH has it.
    virtual bool PrintsDownward() const { return false; }
    // Called whenever a document has been created or opened into the view.
    virtual void OnInitialUpdate();

    virtual bool OnPreparePrinting(CPrintInfo* pInfo);
    // pDC is the printer's context; in print preview, which draws its page anew on every zoom, it is null.
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo);
    // Printing stopped after OnPreparePrinting succeeded but before the job ran (a dialog was cancelled).
    virtual void OnPrintingAbandoned() {}

    // The framework's File > Print and File > Print Preview, run by the host.
    void OnFilePrint();
    void OnFilePrintPreview();

    // Repaint the whole client area; the erase flag is passed to the host.
    void Invalidate(bool erase = true);

protected:
    // The standard print preparation: the host's print dialog, none for preview or direct printing.
    bool DoPreparePrinting(CPrintInfo* pInfo);

    CDocument* m_pDocument = nullptr;
    IViewHost* m_pHost = nullptr;
};

class CScrollView : public CView {
public:
    // Maps logical (0,0)..(cx,cy) onto the whole client area, x and y scaled separately, y downward;
    // always invalidates.
    void SetScaleToFitSize(CSize sizeTotal);
    // Scrolls over a page of sizeTotal logical units in the given mapping mode; invalidates when the mode
    // changes. Page and line amounts are a tenth of the page and a tenth of that.
    void SetScrollSizes(int mapMode, CSize sizeTotal);

    bool IsScaleToFit() const { return m_bScaleToFit; }
    int GetMapMode() const { return m_nMapMode; }
    CSize GetTotalSize() const { return m_totalLog; }

protected:
    bool m_bScaleToFit = false;
    int m_nMapMode = 0; // 0 until the first SetScrollSizes or SetScaleToFitSize
    CSize m_totalLog;
};
