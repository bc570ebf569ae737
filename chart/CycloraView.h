// CCycloraView: the chart view's state, page layout, date window and drawing steps (defined in the chart files
// beside this one). Its commands live with their target, CViewCommands, in commands/.
#pragma once

#include "chart/Cycles.h"
#include "framework/Types.h"
#include "framework/View.h"

class CBeing;
class CCycloraDoc;
class CDC;

class CCycloraView : public CScrollView {
public:
    CCycloraView();
    ~CCycloraView() override;

    CCycloraDoc* GetDocument() const;

    // Framework operations
    void OnInitialUpdate() override;
    void OnDraw(CDC* pDC) override;
    bool OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    // Printing was abandoned after OnPreparePrinting (print dialog or print-to-file dialog cancelled).
    void OnPrintingAbandoned() override;

    // Layout and display mode
    void UpdateLayout();
    void OnNormalView();

    // Date window
    void ShiftDate(int step);
    // The window that starts five days before the day, as ShiftDate(0) has it for today.
    void ShowReferenceDay(const Cycles::CCalendarDate& day);
    // The first day shown.
    Cycles::CCalendarDate FirstDay() const { return {m_nStartYear, m_nStartMonth, m_nStartDay}; }

    // Drawing steps (drawing pass, frame and calendar, curves, band, texts)
    static COLORREF CurveColor(int colorNumber);
    // The colour of a secondary cycle (Cycles::Aesthetic .. Cycles::Spiritual), black for any other.
    static COLORREF SecondaryCycleColor(int cycle);
    // What the drawing uses: the colour and pen pattern of a colour number in the palette in force.
    COLORREF PaletteColor(int colorNumber) const;
    int PalettePenStyle(int colorNumber) const;
    // Whether the pass draws the cycle: the six settings' copies for the four cycles, the fields below for
    // the secondary ones.
    bool ShowsCycle(int cycle) const;
    void DrawMarker(CDC* pDC, int left, int top, int colorNumber, int size);
    void DrawFrame(CDC* pDC);
    // A stretch of a curve's pattern under its name in the legend.
    void DrawLegendSample(CDC* pDC, int colorNumber, int x, int y);
    void DrawCalendar(CDC* pDC); // the rows, then the titles
    void DrawCalendarRows(CDC* pDC);
    // The titles stand at the same place whatever the origin: in the stacked layout in the first panel.
    void DrawMonthTitles(CDC* pDC);
    void DrawMonthTitle(CDC* pDC, int x, int month, int year);
    bool DrawCycle(CDC* pDC, int cycle, double* composite);
    void DrawComposite(CDC* pDC, const double* composite, int colorNumber);
    void DrawFemaleBand(CDC* pDC);
    void DrawLegend(CDC* pDC);
    void DrawMemberLabel(CDC* pDC, int colorNumber, int x, int y);
    void DrawNoMembersText(CDC* pDC);
    // Critical-day marks, drawn only while m_bShowCritical is set: rings where the member's shown cycles
    // cross the axis, frames round the member's double or stronger days on a calendar row, discs on a
    // compared composite, and the legend's entry for them.
    void DrawCrossingMarks(CDC* pDC, int cycle);
    void DrawCriticalDayFrames(CDC* pDC, const CBeing& member);
    void DrawCompositeCriticalMarks(CDC* pDC, const double* composite, int colorNumber);
    // The legend's rows for what the user added (the secondary cycles, the critical-day marks), under the
    // design's row, each name on a white backing with its sample or mark beside it; drawn last.
    void DrawAddedLegend(CDC* pDC);
    // The compare mode's critical mark: a diamond round (x, y), unlike the members' discs.
    static void CriticalDiamond(CDC* pDC, int x, int y, int radius);

    // State, in declaration order. Fields marked unset are written before they are read.
    CSize m_sizePage; // unset; cx 610, cy 370 single or 185 x shown members stacked
    BOOL m_bInitialized = 0;
    BOOL m_bPrintSwitched = 0; // unset in the design; 0 here so a stray OnEndPrinting is harmless
    BOOL m_bStretchComposite = 1;
    int m_nPenWidth = 5;
    BOOL m_bCompare = 0;
    CBeing* m_pCurMember = nullptr; // member being drawn; not owned
    int m_nOriginY = 0;
    int m_nStartWeekday = 1; // 1 Sunday .. 7 Saturday
    int m_nShownMembers = 0;
    int m_nStartMonth = 1;
    int m_nStartDay = 1;
    int m_nStartYear = 2000;
    int m_nUnitY = 10; // sign: > 0 size-to-fit, < 0 absolute; magnitude 10 single, 5 stacked
    BOOL m_bShowPhysical = 1;
    BOOL m_bShowIntellectual = 1;
    BOOL m_bShowIntuitive = 1;
    BOOL m_bShowEmotional = 1;
    BOOL m_bShowFemale = 0;
    BOOL m_bShowComposite = 0;
    int m_nThinPen = 2;
    int m_nWidePen = 5;
    // The secondary cycles: a choice of the user's, never in the team file.
    BOOL m_bShowAesthetic = 0;
    BOOL m_bShowAwareness = 0;
    BOOL m_bShowSpiritual = 0;
    // The colour-blind-safe palette with a pattern for each curve: a choice of the user's, never in the file.
    BOOL m_bColorBlindPalette = 0;
    // The critical-day marks: a preference of the user, never of the team file; off until turned on.
    BOOL m_bShowCritical = 0;
    // The planner instead of the chart in the window: a preference of the user; the chart's state stays.
    BOOL m_bShowPlanner = 0;
};
