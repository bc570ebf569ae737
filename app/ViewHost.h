// The widget that shows a scroll view in the main window: scaled to fit the client area, or at 100 units per
// inch with scroll bars, painted through the view's OnDraw. Over a chart it tells the status bar what the day
// under the pointer or the keyboard's day cursor holds. A chart that takes long to draw is drawn on a thread
// of its own, while the window stays responsive.
#pragma once

#include "framework/Types.h"
#include "framework/View.h"

#include <QAbstractScrollArea>
#include <QImage>
#include <cstdint>
#include <functional>
#include <memory>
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
    // Puts the day cursor on a day of the window and a panel of the stacked layout, scrolled into view.
    void ShowDay(int day, int panel);
    // Print and Print Preview print what this gives instead of the view while it gives a view.
    void SetPrintSubstitute(std::function<CView*()> substitute) { m_printSubstitute = std::move(substitute); }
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
    // The view asked to be repainted or laid out anew: what it shows may have changed.
    void viewChanged();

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
    // A chart picture: what it shows (the view's state as of a change, the viewport's size and scrolling).
    struct CPictureKey {
        std::uint64_t change = 0;
        QSize size;
        QPoint scroll;
        bool operator==(const CPictureKey&) const = default;
    };
    struct CPictureJob;

    CPictureKey CurrentKey() const;
    // Whether drawing the whole chart takes long enough to be drawn away from the window.
    bool DrawsInBackground() const;
    // Paints the chart from its picture, drawing it first if need be; false when it is not ready yet and the
    // window shows the picture it had.
    bool PaintPicture(QPainter& painter, const QRect& rect);
    void StartPictureJob();
    // Takes a finished picture, and with repaint shows it (or has the latest change drawn, for an older one).
    void TakePicture(bool repaint);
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
    std::function<CView*()> m_printSubstitute;
    int m_nCursorDay = -1;
    int m_nCursorPanel = 0;      // the stacked panel the day cursor reads
    std::uint64_t m_nChange = 0; // counts the view's changes, each of which makes a picture out of date
    QImage m_picture;
    CPictureKey m_pictureKey;
    bool m_bPictureValid = false;
    bool m_bBusyCursor = false;          // while the window waits for a picture
    std::unique_ptr<CPictureJob> m_pJob; // at most one drawing at a time
};
