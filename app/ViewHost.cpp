// The view host: mapping the view onto the client area, scroll bars in the absolute mode, painting, printing.
#include "app/ViewHost.h"

#include "app/Printing.h"
#include "chart/ChartSnapshot.h"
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
#include <QScreen>
#include <QScrollBar>
#include <QStatusTipEvent>
#include <QTextDocument>
#include <QToolTip>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <new>
#include <thread>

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
// The day cursor's colour, a deep pink that no curve, band or mark of either palette has.
const QColor kCursorColor(200, 0, 110);

// A scaled stacked chart draws every shown member's panel into the window; beyond this many the drawing takes
// tens of milliseconds and more, and goes to a thread of its own.
constexpr int kPanelsDrawnInPlace = 48;
// How long a paint waits for a picture being drawn before it shows the old one: a picture ready by then is
// shown at once, without the old one flashing first.
constexpr auto kPictureWait = std::chrono::milliseconds(40);

QAccessibleInterface* ViewHostAccessibleFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("CViewHost") && object && object->isWidgetType())
        return new CViewHostAccessible(static_cast<CViewHost*>(object));
    return nullptr;
}

} // namespace

// One picture of the chart being drawn on a thread of its own from a snapshot of the view and its team.
struct CViewHost::CPictureJob {
    CPictureKey key;
    std::unique_ptr<CChartSnapshot> snapshot;
    QImage image;
    std::thread thread;
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;

    ~CPictureJob()
    {
        if (thread.joinable())
            thread.join();
    }
    bool WaitFor(std::chrono::milliseconds time)
    {
        std::unique_lock lock(mutex);
        return finished.wait_for(lock, time, [this] { return done; });
    }
    bool Done()
    {
        std::lock_guard lock(mutex);
        return done;
    }
};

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
    m_pJob.reset();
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
    ++m_nChange;
    viewport()->update();
    emit viewChanged();
    // The chart changed, so its description may have; only a running reader needs telling.
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void CViewHost::MappingChanged()
{
    ++m_nChange;
    UpdateScrollBars();
    viewport()->update();
    emit viewChanged();
}

bool CViewHost::DoPreparePrinting(CPrintInfo*)
{
    return m_printing.DoPrintDialog();
}

void CViewHost::RunPrintJob(CView* view, bool preview)
{
    // Print in the preview closes it and then prints as the Print command does, with its dialog.
    if (CView* substitute = m_printSubstitute ? m_printSubstitute() : nullptr)
        view = substitute;
    if (!preview || m_printing.PreviewView(*view, window()))
        m_printing.PrintView(*view, window(), m_strDocumentTitle, false);
}

void CViewHost::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    if (m_pView && m_pView->GetMapMode() != 0 && DrawsInBackground()) {
        const bool current = PaintPicture(painter, event->rect());
        DrawCursor(painter);
        painter.end();
        if (current)
            emit painted();
        return;
    }
    m_bPictureValid = false;
    m_picture = QImage();
    if (m_bBusyCursor) {
        viewport()->unsetCursor();
        m_bBusyCursor = false;
    }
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

CViewHost::CPictureKey CViewHost::CurrentKey() const
{
    return {m_nChange, viewport()->size(), ScrollPosition()};
}

bool CViewHost::DrawsInBackground() const
{
    const auto* view = dynamic_cast<const CCycloraView*>(m_pView);
    return view && view->IsScaleToFit() && !view->m_bCompare && view->m_nShownMembers > kPanelsDrawnInPlace;
}

bool CViewHost::PaintPicture(QPainter& painter, const QRect& rect)
{
    const CPictureKey key = CurrentKey();
    if (!(m_bPictureValid && m_pictureKey == key)) {
        if (!m_pJob)
            StartPictureJob();
        if (m_pJob && m_pJob->key == key && m_pJob->WaitFor(kPictureWait))
            TakePicture(false);
    }
    const bool current = m_bPictureValid && m_pictureKey == key;
    // Until the new picture is there the window keeps the one it had, stretched over a window resized since.
    if (m_bPictureValid && m_picture.deviceIndependentSize().toSize() == key.size) {
        const qreal ratio = m_picture.devicePixelRatio();
        painter.drawImage(rect, m_picture, QRectF(rect.topLeft() * ratio, rect.size() * ratio));
    } else if (m_bPictureValid) {
        painter.drawImage(QRect(QPoint(), key.size), m_picture);
    } else {
        painter.fillRect(rect, Qt::white);
    }
    if (current != !m_bBusyCursor) {
        m_bBusyCursor = !current;
        if (m_bBusyCursor)
            viewport()->setCursor(Qt::WaitCursor);
        else
            viewport()->unsetCursor();
    }
    return current;
}

void CViewHost::StartPictureJob()
{
    auto job = std::make_unique<CPictureJob>();
    job->key = CurrentKey();
    const qreal ratio = viewport()->devicePixelRatioF();
    try {
        job->snapshot = std::make_unique<CChartSnapshot>(static_cast<const CCycloraView&>(*m_pView));
        job->image = QImage(job->key.size * ratio, QImage::Format_RGB32);
    } catch (const std::bad_alloc&) {
        return;
    }
    if (job->image.isNull())
        return;
    job->image.setDevicePixelRatio(ratio);
    // Texts are laid out at the window's resolution, which a picture has only when told.
    job->image.setDotsPerMeterX(qRound(logicalDpiX() / 0.0254));
    job->image.setDotsPerMeterY(qRound(logicalDpiY() / 0.0254));
    const CQtMapping mapping =
        CQtMapping::ForView(*m_pView, job->key.size, logicalDpiX(), logicalDpiY(), job->key.scroll);
    CPictureJob* running = job.get();
    job->thread = std::thread([this, running, mapping] {
        {
            QPainter painter(&running->image);
            painter.fillRect(QRect(QPoint(), running->key.size), Qt::white);
            CQtDC dc(painter, mapping, QRect(QPoint(), running->key.size));
            running->snapshot->View().OnDraw(&dc);
        }
        {
            std::lock_guard lock(running->mutex);
            running->done = true;
        }
        running->finished.notify_all();
        QMetaObject::invokeMethod(
            this, [this] { TakePicture(true); }, Qt::QueuedConnection);
    });
    m_pJob = std::move(job);
}

void CViewHost::TakePicture(bool repaint)
{
    if (!m_pJob || !m_pJob->Done())
        return;
    std::unique_ptr<CPictureJob> job = std::move(m_pJob);
    job->thread.join();
    // An older picture is still nearer to the chart than the one shown, and stands in until the next is drawn.
    m_picture = std::move(job->image);
    m_pictureKey = job->key;
    m_bPictureValid = true;
    // The snapshot's records go back on the thread they came from.
    job.reset();
    if (repaint)
        viewport()->update();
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
        if (view && day) {
            const QString html =
                DayReadout::TooltipHtml(DayReadout::Read(*view, *day, DayReadout::MembersAt(*view, at.y)));
            // Qt puts a tooltip just below the pointer, where it goes next; this one keeps above it.
            QTextDocument document;
            document.setDefaultFont(QToolTip::font());
            document.setHtml(html);
            const QSize tip = document.size().toSize() + QSize(8, 8);
            const QScreen* shown = screen();
            const QRect area = shown ? shown->availableGeometry() : QRect();
            QToolTip::showText(TooltipPosition(help->globalPos(), tip, area), html, viewport());
        } else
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

void CViewHost::ShowDay(int day, int panel)
{
    auto* view = dynamic_cast<CCycloraView*>(m_pView);
    if (!view)
        return;
    m_nCursorDay = std::clamp(day, 0, Cycles::kWindowDays - 1);
    m_nCursorPanel = std::clamp(panel, 0, std::max(1, view->m_nShownMembers) - 1);
    if (!view->IsScaleToFit()) {
        const int top = m_nCursorPanel * kPanelHeight * logicalDpiY() / 100;
        QScrollBar* bar = verticalScrollBar();
        if (top < bar->value() || top + kPanelHeight * logicalDpiY() / 100 > bar->value() + viewport()->height())
            bar->setValue(top);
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

QPoint CViewHost::TooltipPosition(const QPoint& pointer, const QSize& tip, const QRect& screen)
{
    // Qt shows a tooltip this far right of and below the point it is given.
    const QPoint qtOffset(2, 16);
    constexpr int kClearance = 12;
    QPoint topLeft(pointer.x() + kClearance, pointer.y() - kClearance - tip.height());
    if (screen.isValid()) {
        // Near the screen's top it goes below the pointer instead, and never past the right edge.
        if (topLeft.y() < screen.top())
            topLeft.setY(pointer.y() + 2 * kClearance);
        topLeft.setX(std::min(topLeft.x(), screen.right() - tip.width()));
    }
    return topLeft - qtOffset;
}

void CViewHost::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void CViewHost::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

// The day cursor, drawn on the screen only (it is no part of the chart): the whole day's column tinted and
// outlined in a colour the chart never uses, over everything, today's bar too; the panel it reads framed in
// the stacked layout; and, while the chart has the keyboard, a frame round the chart.
void CViewHost::DrawCursor(QPainter& painter)
{
    const bool focused = hasFocus();
    if (focused) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(viewport()->rect().adjusted(1, 1, -1, -1));
    }
    const auto* view = dynamic_cast<const CCycloraView*>(m_pView);
    if (m_nCursorDay < 0 || !view || m_pView->GetMapMode() == 0)
        return;
    const CQtMapping mapping =
        CQtMapping::ForView(*m_pView, viewport()->size(), logicalDpiX(), logicalDpiY(), ScrollPosition());
    const int down = view->m_nUnitY > 0 ? 1 : -1;
    const CSize page = m_pView->GetTotalSize();
    const bool stacked = view->m_nShownMembers > 1 && !view->m_bCompare;
    const int top = stacked ? m_nCursorPanel * kPanelHeight * down : 0;
    const int bottom = stacked ? top + kPanelHeight * down : page.cy * down;
    const int left = Cycles::kFirstDayX + Cycles::kDayWidth * m_nCursorDay;
    const QRectF column =
        QRectF(mapping.ToDevice(CPoint{left, top}), mapping.ToDevice(CPoint{left + Cycles::kDayWidth, bottom}))
            .normalized();
    QColor cursor = kCursorColor;
    if (!focused)
        cursor.setAlpha(150);
    QColor tint = kCursorColor;
    tint.setAlpha(focused ? 90 : 50);
    painter.fillRect(column, tint);
    painter.setPen(QPen(cursor, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(column);
    if (stacked) {
        const QRectF panel =
            QRectF(mapping.ToDevice(CPoint{0, top}), mapping.ToDevice(CPoint{page.cx, bottom})).normalized();
        painter.setPen(QPen(cursor, 2, Qt::DashLine));
        painter.drawRect(panel.adjusted(1, 1, -1, -1));
    }
}
