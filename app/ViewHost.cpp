// The view host: mapping the view onto the client area, scroll bars in the absolute mode, painting, printing.
#include "app/ViewHost.h"

#include "app/Printing.h"
#include "chart/CycloraView.h"
#include "chart/DayReadout.h"
#include "cycles/DayReading.h"
#include "framework/Clock.h"
#include "framework/QtDc.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStatusTipEvent>
#include <QToolTip>

namespace {

// The chart as a screen reader sees it: a chart with a name and a description of what it shows.
class CViewHostAccessible : public QAccessibleWidget {
public:
    explicit CViewHostAccessible(CViewHost* host) : QAccessibleWidget(host, QAccessible::Chart) {}
    QString text(QAccessible::Text t) const override
    {
        auto* host = static_cast<CViewHost*>(widget());
        if (t == QAccessible::Name && host->accessibleName().isEmpty())
            return QCoreApplication::translate("CViewHost", "Biorhythm chart");
        if (t == QAccessible::Description)
            return host->Description();
        return QAccessibleWidget::text(t);
    }
};

// The day of the window that is today, or none when today is not shown.
std::optional<int> TodayInWindow(const CCycloraView& view)
{
    const CLocalDate today = AfxGetToday();
    const std::int64_t day =
        Cycles::DayNumber({today.year, today.month, today.day}) - Cycles::DayNumber(view.FirstDay());
    if (day < 0 || day >= Cycles::kWindowDays)
        return std::nullopt;
    return static_cast<int>(day);
}

constexpr int kPanelHeight = 185;

QAccessibleInterface* ViewHostAccessibleFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("CViewHost") && object && object->isWidgetType())
        return new CViewHostAccessible(static_cast<CViewHost*>(object));
    return nullptr;
}

} // namespace

CViewHost::CViewHost(CPrintManager& printing, QWidget* parent) : QAbstractScrollArea(parent), m_printing(printing)
{
    static const bool factoryInstalled = (QAccessible::installFactory(ViewHostAccessibleFactory), true);
    Q_UNUSED(factoryInstalled);
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // The day readout follows the pointer without a button held, and the day cursor needs the keyboard.
    viewport()->setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

CViewHost::~CViewHost()
{
    if (m_pView)
        m_pView->SetHost(nullptr);
}

void CViewHost::SetView(CScrollView* view)
{
    if (m_pView)
        m_pView->SetHost(nullptr);
    m_pView = view;
    if (m_pView)
        m_pView->SetHost(this);
    MappingChanged();
}

QSize CViewHost::AbsolutePageSize() const
{
    if (!m_pView)
        return {};
    return CQtMapping::LoEnglishPageSize(m_pView->GetTotalSize(), logicalDpiX(), logicalDpiY());
}

QPoint CViewHost::ScrollPosition() const
{
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

CPoint CViewHost::LogicalPoint(const QPoint& viewportPos) const
{
    if (!m_pView || m_pView->GetMapMode() == 0)
        return {};
    const CQtMapping mapping =
        CQtMapping::ForView(*m_pView, viewport()->size(), logicalDpiX(), logicalDpiY(), ScrollPosition());
    return {static_cast<int>(std::floor((viewportPos.x() - mapping.offsetX) / mapping.scaleX)),
            static_cast<int>(std::floor((viewportPos.y() - mapping.offsetY) / mapping.scaleY))};
}

void CViewHost::InvalidateView(bool)
{
    viewport()->update();
    // The chart changed, so its description may have; only a running reader needs telling.
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void CViewHost::MappingChanged()
{
    UpdateScrollBars();
    viewport()->update();
}

bool CViewHost::DoPreparePrinting(CPrintInfo*)
{
    return m_printing.DoPrintDialog();
}

void CViewHost::RunPrintJob(CView* view, bool preview)
{
    // Print in the preview closes it and then prints as the Print command does, with its dialog.
    if (!preview || m_printing.PreviewView(*view, window()))
        m_printing.PrintView(*view, window(), m_strDocumentTitle, false);
}

void CViewHost::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    // Every paint starts from a white page, as the window's background is erased before the view draws.
    painter.fillRect(event->rect(), Qt::white);
    if (m_pView && m_pView->GetMapMode() != 0) {
        const CQtMapping mapping =
            CQtMapping::ForView(*m_pView, viewport()->size(), logicalDpiX(), logicalDpiY(), ScrollPosition());
        CQtDC dc(painter, mapping, event->rect());
        m_pView->OnDraw(&dc);
    }
    DrawCursor(painter);
    painter.end();
    emit painted();
}

void CViewHost::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

void CViewHost::scrollContentsBy(int, int)
{
    viewport()->update();
}

// In the absolute mode the view scrolls over its page; page and line steps are a tenth of the page and a
// tenth of that. Scaled to fit there is nothing to scroll.
void CViewHost::UpdateScrollBars()
{
    const bool scrolls = m_pView && !m_pView->IsScaleToFit() && m_pView->GetMapMode() != 0;
    const QSize page = scrolls ? AbsolutePageSize() : QSize();
    const QSize client = viewport()->size();
    const auto setUp = [](QScrollBar* bar, int pageLength, int clientLength) {
        bar->setRange(0, std::max(0, pageLength - clientLength));
        bar->setPageStep(std::max(1, pageLength / 10));
        bar->setSingleStep(std::max(1, pageLength / 100));
    };
    setUp(horizontalScrollBar(), page.width(), client.width());
    setUp(verticalScrollBar(), page.height(), client.height());
    const Qt::ScrollBarPolicy policy = scrolls ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    setHorizontalScrollBarPolicy(policy);
    setVerticalScrollBarPolicy(policy);
}

bool CViewHost::viewportEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Leave:
        ShowStatus({});
        break;
    case QEvent::ToolTip: {
        const auto* help = static_cast<QHelpEvent*>(event);
        const auto* view = dynamic_cast<const CCycloraView*>(m_pView);
        const CPoint at = LogicalPoint(help->pos());
        const std::optional<int> day = DayReadout::DayAt(at.x);
        if (view && day)
            QToolTip::showText(
                help->globalPos(),
                DayReadout::TooltipHtml(DayReadout::Read(*view, *day, DayReadout::MembersAt(*view, at.y))), viewport());
        else
            QToolTip::hideText();
        return true;
    }
    default:
        break;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void CViewHost::mouseMoveEvent(QMouseEvent* event)
{
    const CPoint at = LogicalPoint(event->position().toPoint());
    ShowReadout(DayReadout::DayAt(at.x), at.y);
    QAbstractScrollArea::mouseMoveEvent(event);
}

void CViewHost::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
        if (event->modifiers() == Qt::NoModifier && dynamic_cast<CCycloraView*>(m_pView)) {
            MoveCursor(event->key());
            return;
        }
        break;
    default:
        break;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

// Left and Right move a day, Up and Down a panel of the stacked layout, Home goes to today (bringing the
// window there when it shows another month).
void CViewHost::MoveCursor(int key)
{
    auto* view = static_cast<CCycloraView*>(m_pView);
    const std::optional<int> today = TodayInWindow(*view);
    if (key == Qt::Key_Home) {
        if (!today)
            view->ShiftDate(0);
        m_nCursorDay = TodayInWindow(*view).value_or(0);
    } else if (m_nCursorDay < 0) {
        m_nCursorDay = today.value_or(0);
    } else if (key == Qt::Key_Left) {
        m_nCursorDay = std::max(0, m_nCursorDay - 1);
    } else if (key == Qt::Key_Right) {
        m_nCursorDay = std::min(Cycles::kWindowDays - 1, m_nCursorDay + 1);
    } else {
        const int panels = std::max(1, view->m_nShownMembers);
        m_nCursorPanel = std::clamp(m_nCursorPanel + (key == Qt::Key_Down ? 1 : -1), 0, panels - 1);
    }
    const int panelY = m_nCursorPanel * kPanelHeight + kPanelHeight / 2;
    ShowReadout(m_nCursorDay, view->m_nUnitY > 0 ? panelY : -panelY);
    viewport()->update();
}

void CViewHost::ShowReadout(std::optional<int> day, int logicalY)
{
    const auto* view = dynamic_cast<const CCycloraView*>(m_pView);
    if (!view || !day) {
        ShowStatus({});
        return;
    }
    ShowStatus(DayReadout::StatusText(DayReadout::Read(*view, *day, DayReadout::MembersAt(*view, logicalY))));
}

// Through the status-tip event, which the main window shows as it shows the prompts of its menus.
void CViewHost::ShowStatus(const QString& text)
{
    QStatusTipEvent tip(text);
    QCoreApplication::sendEvent(this, &tip);
}

// A thin line through the cursor's day, drawn on the screen only: it is no part of the chart.
void CViewHost::DrawCursor(QPainter& painter)
{
    if (m_nCursorDay < 0 || !m_pView || m_pView->GetMapMode() == 0)
        return;
    const CQtMapping mapping =
        CQtMapping::ForView(*m_pView, viewport()->size(), logicalDpiX(), logicalDpiY(), ScrollPosition());
    const int x = Cycles::kFirstDayX + Cycles::kDayWidth * m_nCursorDay;
    const CSize page = m_pView->GetTotalSize();
    const int bottom = m_pView->IsScaleToFit() ? page.cy : -page.cy;
    painter.setPen(QPen(QColor(40, 40, 40), 0, Qt::DashLine));
    painter.drawLine(mapping.ToDevice(CPoint{x, 0}), mapping.ToDevice(CPoint{x, bottom}));
}
