// The planner in the main window: the widget that scrolls over it by whole rows and days with names and
// headings kept in view, its cell cursor, hover readout and zoom, its range chooser, and its printed pages.
#pragma once

#include "chart/Planner.h"
#include "chart/PlannerPicture.h"

#include <QAbstractScrollArea>
#include <QWidget>
#include <memory>
#include <optional>

class CCycloraView;
class CView;
class IViewHost;
class QComboBox;

class CPlannerHost : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit CPlannerHost(QWidget* parent = nullptr);
    ~CPlannerHost() override;

    // The chart whose first day, members and cycles the planner follows (not owned).
    void SetView(CCycloraView* view);
    // The chart changed: the planner is read again before its next paint.
    void ViewChanged();

    int Weeks() const { return m_nWeeks; }
    void SetWeeks(int weeks);
    int CellWidth() const { return m_layout.cellWidth; }
    void SetCellWidth(int width);

    // The planner as it stands now.
    const Planner::CPlanner& GetPlanner();
    const Planner::CLayout& Layout() const { return m_layout; }
    // The rows and days in the viewport.
    Planner::CPage VisiblePage();
    // The viewport position of a cell's centre, or none while it is scrolled away.
    std::optional<QPoint> CellCentre(int row, int day);
    std::optional<Planner::CHit> Cursor() const { return m_cursor; }

    // What a screen reader hears: the planner, and the cell under the cursor.
    QString Description();
    QString CursorText();

    // The planner's printed pages, for Print and Print Preview while it is shown; printing asks printHost for
    // the print dialog.
    CView* PrintView(IViewHost* printHost);

signals:
    // Enter or a double-click on a member's cell: the chart at that day, with that row's member in view.
    void openChart(int day, int row);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool viewportEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    class CPrintView;
    void UpdateScrollBars();
    std::optional<Planner::CHit> HitAt(const QPoint& viewportPos);
    QString ReadoutText(const Planner::CHit& hit, bool html);
    void ShowStatus(const QString& text);
    void MoveCursor(int rowStep, int dayStep);
    void ScrollToCursor();
    void CursorMoved();

    CCycloraView* m_pView = nullptr;
    std::optional<Planner::CPlanner> m_planner; // none while stale
    Planner::CLayout m_layout;
    int m_nWeeks = Planner::kDefaultWeeks;
    std::optional<Planner::CHit> m_cursor;
    std::unique_ptr<CPrintView> m_pPrintView;
};

// The planner with the choice of its range above it.
class CPlannerPane : public QWidget {
    Q_OBJECT
public:
    explicit CPlannerPane(QWidget* parent = nullptr);
    CPlannerHost* Host() const { return m_pHost; }
    QComboBox* RangeBox() const { return m_pRange; }

private:
    CPlannerHost* m_pHost;
    QComboBox* m_pRange;
};
