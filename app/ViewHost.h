// The widget that shows a scroll view in the main window: scaled to fit the client area, or at 100 units per
// inch with scroll bars, painted through the view's OnDraw. Over a chart it tells the status bar what the day
// under the pointer or the keyboard's day cursor holds.
#pragma once

#include "framework/Types.h"
#include "framework/View.h"

#include <QAbstractScrollArea>
#include <functional>
#include <optional>

class CPrintManager;

class CViewHost : public QAbstractScrollArea, public IViewHost {
    Q_OBJECT
public:
    CViewHost(CPrintManager& printing, QWidget* parent = nullptr);
    ~CViewHost() override;

    // Shows view (not owned) and becomes its host.
    void SetView(CScrollView* view);
    CScrollView* GetView() const { return m_pView; }
    // Whoever runs print jobs needs the document's title for the printer and the PDF file name.
    void SetDocumentTitle(const QString& title) { m_strDocumentTitle = title; }
    // What a screen reader hears as the view's description, asked for only when a reader wants it.
    void SetDescription(std::function<QString()> describe) { m_describe = std::move(describe); }
    QString Description() const { return m_describe ? m_describe() : QString(); }

    // The page in device pixels in the absolute mode, at the screen's resolution.
    QSize AbsolutePageSize() const;
    QPoint ScrollPosition() const;
    // The logical point of the chart at a viewport position.
    CPoint LogicalPoint(const QPoint& viewportPos) const;
    // The day cursor's day of the window (0 .. 38), or -1 while it is not shown.
    int CursorDay() const { return m_nCursorDay; }
    int CursorPanel() const { return m_nCursorPanel; }
    // Where the tooltip of a reading at the pointer (global) goes, for a tooltip of the given size: above
    // the pointer and to its right, clear of the way it moves along the days, on the screen.
    static QPoint TooltipPosition(const QPoint& pointer, const QSize& tip, const QRect& screen);

    // IViewHost
    void InvalidateView(bool erase) override;
    void MappingChanged() override;
    bool DoPreparePrinting(CPrintInfo* pInfo) override;
    void RunPrintJob(CView* view, bool preview) override;

signals:
    // After every paint of the view; the first one is the program's first chart on screen.
    void painted();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool viewportEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void UpdateScrollBars();
    // The readout of a day for the members at logical y, in the status bar; an empty text brings back the
    // idle prompt.
    void ShowReadout(std::optional<int> day, int logicalY);
    void ShowStatus(const QString& text);
    void MoveCursor(int key);
    void DrawCursor(QPainter& painter);

    CPrintManager& m_printing;
    CScrollView* m_pView = nullptr;
    QString m_strDocumentTitle;
    std::function<QString()> m_describe;
    int m_nCursorDay = -1;
    int m_nCursorPanel = 0; // the stacked panel the day cursor reads
};
