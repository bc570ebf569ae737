// The planner's widget: painting the rows and days in view through the device context, the cell cursor and
// hover readout, zoom, the range chooser, the screen reader's view of it, and its print job's pages.
#include "app/PlannerHost.h"

#include "chart/CycloraView.h"
#include "chart/DayReadout.h"
#include "framework/Clock.h"
#include "framework/QtDc.h"
#include "framework/View.h"
#include "model/Being.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSettings>
#include <QStatusTipEvent>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

// Keeps one CPlanner built from the chart view and answers painting, hit tests, scrolling,
// readouts, screen readers and printing from it. ViewChanged drops it and GetPlanner builds it
// again when next asked, so a reference from GetPlanner must not be kept across a ViewChanged. The
// scroll bars hold the first row and day; VisiblePage turns them into the page that drawing,
// CellRect and HitTest share. Arrow and page keys go through MoveCursor to CursorMoved, which
// scrolls, shows the readout, repaints and informs screen readers. CPlannerPane adds the range
// box, whose choice goes to SetWeeks.
QString Tr(const char* text)
{
    return QCoreApplication::translate("CPlannerHost", text);
}

constexpr int kZoomStep = 2;
constexpr const char* kWeeksKey = "Planner/Weeks";
constexpr const char* kCellWidthKey = "Planner/CellWidth";

// The planner as a screen reader finds it: its description, and as its name the cell under the cursor.
class CPlannerAccessible : public QAccessibleWidget {
public:
    explicit CPlannerAccessible(CPlannerHost* host) : QAccessibleWidget(host, QAccessible::Chart) {}
    QString text(QAccessible::Text t) const override
    {
        auto* host = static_cast<CPlannerHost*>(widget());
        if (t == QAccessible::Name) {
            const QString cell = host->CursorText();
            const QString name = Tr(QT_TRANSLATE_NOOP("CPlannerHost", "Planner"));
            return cell.isEmpty() ? name : name + QStringLiteral(": ") + cell;
        }
        if (t == QAccessible::Description)
            return host->Description();
        return QAccessibleWidget::text(t);
    }
};

// Returning nullptr leaves other objects to Qt's other factories. The class name has to be tested
// before the cast, since Qt offers objects of many classes here.
QAccessibleInterface* PlannerAccessibleFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("CPlannerHost") && object && object->isWidgetType())
        return new CPlannerAccessible(static_cast<CPlannerHost*>(object));
    return nullptr;
}

// The screen's planner: one unit a pixel.
CQtMapping ScreenMapping(double dpiY)
{
    CQtMapping mapping;
    mapping.dpiY = dpiY;
    return mapping;
}

std::optional<int> TodayIn(const Planner::CPlanner& planner)
{
    const CLocalDate today = AfxGetToday();
    return planner.DayOf({today.year, today.month, today.day});
}

// The sign is chosen after rounding, so a value that rounds to 0 shows as plain 0. Below 0 the
// number is negated and given a true minus sign: -12 becomes U+2212 followed by 12.
QString Signed(double value)
{
    const int rounded = Cycles::Rounded(value);
    return rounded > 0 ? QLatin1Char('+') + QString::number(rounded)
                       : (rounded < 0 ? QChar(0x2212) + QString::number(-rounded) : QStringLiteral("0"));
}

} // namespace

// The pages of a print job, cut to the sheet the printer has when the job begins.
class CPlannerHost::CPrintView : public CView {
public:
    explicit CPrintView(CPlannerHost& host) : m_host(host) {}
    void OnDraw(CDC* pDC) override
    {
        if (!m_pages.empty())
            Draw(pDC, m_pages.front());
    }
    void OnBeginPrinting(CDC*, CPrintInfo* pInfo) override
    {
        const CSize area{pInfo->m_rectDraw.right, -pInfo->m_rectDraw.bottom};
        // The default layout, not the screen's, so zooming leaves the printout unchanged. Draw has
        // to use the same one, or the cells would not match the pages cut here.
        m_pages = Planner::Pages(m_host.GetPlanner(), Planner::CLayout{}, area);
        pInfo->m_nMaxPage = static_cast<int>(m_pages.size());
    }
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override
    {
        // Print pages count from 1 and m_pages from 0; a number outside the job draws nothing.
        const int page = pInfo->m_nCurPage - 1;
        if (page >= 0 && page < static_cast<int>(m_pages.size()))
            Draw(pDC, m_pages[static_cast<size_t>(page)]);
    }
    bool PrintsDownward() const override { return true; }

private:
    void Draw(CDC* pDC, const Planner::CPage& page)
    {
        const Planner::CPlanner& planner = m_host.GetPlanner();
        const bool colorBlind = m_host.m_pView && m_host.m_pView->m_bColorBlindPalette;
        Planner::DrawPage(pDC, planner, Planner::CLayout{}, page, {colorBlind, TodayIn(planner)});
    }
    CPlannerHost& m_host;
    std::vector<Planner::CPage> m_pages;
};

CPlannerHost::CPlannerHost(QWidget* parent) : QAbstractScrollArea(parent)
{
    // The comma expression makes the installation part of a static's initialisation, so it runs
    // once however many hosts are made.
    static const bool factoryInstalled = (QAccessible::installFactory(PlannerAccessibleFactory), true);
    Q_UNUSED(factoryInstalled);
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    // Qt no longer clears the viewport before a paint, so paintEvent has to fill the exposed area
    // itself.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, move events come only while a button is held, and the hover readout would
    // not follow the mouse.
    viewport()->setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    const QSettings settings;
    // A stored number is taken only if it is one of kRangeWeeks; otherwise m_nWeeks keeps its
    // default.
    const int weeks = settings.value(QLatin1String(kWeeksKey), Planner::kDefaultWeeks).toInt();
    if (std::find(Planner::kRangeWeeks.begin(), Planner::kRangeWeeks.end(), weeks) != Planner::kRangeWeeks.end())
        m_nWeeks = weeks;
    m_layout.cellWidth = std::clamp(settings.value(QLatin1String(kCellWidthKey), Planner::kDefaultCellWidth).toInt(),
                                    Planner::kMinCellPixels, Planner::kMaxCellWidth);
}

// Defined here because the unique_ptr needs the complete CPrintView to delete it, and the header
// only declares that class.
CPlannerHost::~CPlannerHost() = default;

void CPlannerHost::SetView(CCycloraView* view)
{
    m_pView = view;
    ViewChanged();
}

void CPlannerHost::ViewChanged()
{
    // Has to come first: UpdateScrollBars asks GetPlanner, which then reads the view again and
    // gives the bars the new rows and days.
    m_planner.reset();
    UpdateScrollBars();
    viewport()->update();
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void CPlannerHost::SetWeeks(int weeks)
{
    if (weeks == m_nWeeks)
        return;
    m_nWeeks = weeks;
    QSettings().setValue(QLatin1String(kWeeksKey), weeks);
    ViewChanged();
}

void CPlannerHost::SetCellWidth(int width)
{
    // Clamped before the comparison, so zooming on at either limit ends here without a settings
    // write or a repaint.
    width = std::clamp(width, Planner::kMinCellPixels, Planner::kMaxCellWidth);
    if (width == m_layout.cellWidth)
        return;
    m_layout.cellWidth = width;
    QSettings().setValue(QLatin1String(kCellWidthKey), width);
    // The bars get their new ranges before the scroll, because a scroll bar cuts a value to its
    // range.
    UpdateScrollBars();
    ScrollToCursor();
    viewport()->update();
}

const Planner::CPlanner& CPlannerHost::GetPlanner()
{
    if (!m_planner) {
        m_planner = m_pView ? Planner::CPlanner::OfView(*m_pView, m_nWeeks * 7) : Planner::CPlanner();
        // A cursor outside the new planner is dropped, not moved: day 60 does not survive a change
        // to 56 days, numbered 0 to 55.
        if (m_cursor && (m_cursor->row >= m_planner->Rows() || m_cursor->day >= m_planner->Days()))
            m_cursor.reset();
    }
    return *m_planner;
}

Planner::CPage CPlannerHost::VisiblePage()
{
    const QSize size = viewport()->size();
    return Planner::PageAt(GetPlanner(), m_layout, verticalScrollBar()->value(), horizontalScrollBar()->value(),
                           {size.width(), size.height()});
}

std::optional<QPoint> CPlannerHost::CellCentre(int row, int day)
{
    const Planner::CPage page = VisiblePage();
    // The team rows do not scroll away with the members, so for them just the day has to be in
    // view.
    const bool team = row == Planner::kTeamMeanRow || row == Planner::kTeamCriticalRow;
    if ((!team && (row < page.firstRow || row >= page.firstRow + page.rows)) || day < page.firstDay ||
        day >= page.firstDay + page.days)
        return std::nullopt;
    const CRect cell = Planner::CellRect(m_layout, page, row, day);
    return QPoint((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
}

QString CPlannerHost::Description()
{
    return m_pView ? Planner::Describe(GetPlanner()) : QString();
}

QString CPlannerHost::CursorText()
{
    if (!m_cursor)
        return {};
    return Planner::DescribeCell(GetPlanner(), m_cursor->row, m_cursor->day);
}

CView* CPlannerHost::PrintView(IViewHost* printHost)
{
    // Made at the first call and kept, while the print host is set anew on each call. The returned
    // pointer stays owned by this widget.
    if (!m_pPrintView)
        m_pPrintView = std::make_unique<CPrintView>(*this);
    m_pPrintView->SetHost(printHost);
    return m_pPrintView.get();
}

void CPlannerHost::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    painter.fillRect(event->rect(), Qt::white);
    // Asked for before the cursor is used, since building the planner may drop the cursor.
    const Planner::CPlanner& planner = GetPlanner();
    const Planner::CPage page = VisiblePage();
    {
        CQtDC dc(painter, ScreenMapping(logicalDpiY()), event->rect());
        Planner::DrawPage(&dc, planner, m_layout, page, {m_pView && m_pView->m_bColorBlindPalette, TodayIn(planner)});
    }
    // The cursor is the screen's alone: a frame round its cell, never printed.
    if (m_cursor) {
        const CRect cell = Planner::CellRect(m_layout, page, m_cursor->row, m_cursor->day);
        painter.setPen(QPen(QColor(20, 20, 20), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(cell.left, cell.top, cell.Width() - 1, cell.Height() - 1));
    }
}

void CPlannerHost::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

void CPlannerHost::scrollContentsBy(int, int)
{
    // The bars move by rows and days, not pixels, and the headings stay put, so the viewport is
    // repainted instead of shifted.
    viewport()->update();
}

// The bars count rows and days: the names and headings stay where they are, and the cells move under them.
void CPlannerHost::UpdateScrollBars()
{
    const Planner::CPlanner& planner = GetPlanner();
    const QSize size = viewport()->size();
    // The page at the origin tells how many rows and days fit. With 40 rows and 15 of them
    // fitting, the bar runs from 0 to 25, where rows 25 to 39 fill the view.
    const Planner::CPage fits = Planner::PageAt(planner, m_layout, 0, 0, {size.width(), size.height()});
    verticalScrollBar()->setRange(0, std::max(0, planner.Rows() - fits.rows));
    verticalScrollBar()->setPageStep(std::max(1, fits.rows));
    horizontalScrollBar()->setRange(0, std::max(0, planner.Days() - fits.days));
    horizontalScrollBar()->setPageStep(std::max(1, fits.days));
}

std::optional<Planner::CHit> CPlannerHost::HitAt(const QPoint& viewportPos)
{
    const std::optional<Planner::CHit> hit =
        Planner::HitTest(m_layout, VisiblePage(), {viewportPos.x(), viewportPos.y()});
    // A row past the last member is a miss. Team rows are numbered below 0 and pass, so callers
    // that want a member test for row >= 0.
    if (!hit || hit->row >= GetPlanner().Rows())
        return std::nullopt;
    return hit;
}

// A member's cell reads as the chart's day readout for that member; a team cell gives the mean and count.
QString CPlannerHost::ReadoutText(const Planner::CHit& hit, bool html)
{
    const Planner::CPlanner& planner = GetPlanner();
    if (hit.row >= 0 && m_pView) {
        const DayReadout::CReadout readout = DayReadout::Read(*m_pView, hit.day, {&planner.Member(hit.row)});
        return html ? DayReadout::TooltipHtml(readout) : DayReadout::StatusText(readout);
    }
    const Planner::CTeamDay& team = planner.Team(hit.day);
    QString text = Tr(QT_TRANSLATE_NOOP("CPlannerHost", "Team, %1: ")).arg(Planner::DateText(planner.DateOf(hit.day)));
    text += team.mean ? Tr(QT_TRANSLATE_NOOP("CPlannerHost", "mean %1")).arg(Signed(*team.mean))
                      : Tr(QT_TRANSLATE_NOOP("CPlannerHost", "no mean"));
    text += QStringLiteral(", ") + Tr(QT_TRANSLATE_NOOP("CPlannerHost", "critical members: %1")).arg(team.critical);
    // The tooltip takes HTML, so the plain team text is escaped for it; a member's text has
    // already come from TooltipHtml.
    return html ? text.toHtmlEscaped() : text;
}

bool CPlannerHost::viewportEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Leave:
        // No move event follows once the mouse has left, so the readout is cleared here.
        ShowStatus({});
        break;
    case QEvent::ToolTip: {
        const auto* help = static_cast<QHelpEvent*>(event);
        if (const std::optional<Planner::CHit> hit = HitAt(help->pos()))
            QToolTip::showText(help->globalPos(), ReadoutText(*hit, true), viewport());
        else
            QToolTip::hideText();
        return true;
    }
    default:
        break;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void CPlannerHost::mouseMoveEvent(QMouseEvent* event)
{
    const std::optional<Planner::CHit> hit = HitAt(event->position().toPoint());
    ShowStatus(hit ? ReadoutText(*hit, false) : QString());
    QAbstractScrollArea::mouseMoveEvent(event);
}

void CPlannerHost::mouseDoubleClickEvent(QMouseEvent* event)
{
    const std::optional<Planner::CHit> hit = HitAt(event->position().toPoint());
    if (hit && hit->row >= 0) {
        // Set before the signal, so whoever handles it already finds the cursor at this cell.
        m_cursor = hit;
        emit openChart(hit->day, hit->row);
        return;
    }
    QAbstractScrollArea::mouseDoubleClickEvent(event);
}

void CPlannerHost::keyPressEvent(QKeyEvent* event)
{
    // The keypad flag is taken out so that the keypad's arrows, plus and minus pass the exact
    // comparisons below.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::ControlModifier) {
        switch (event->key()) {
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            SetCellWidth(m_layout.cellWidth + kZoomStep);
            return;
        case Qt::Key_Minus:
            SetCellWidth(m_layout.cellWidth - kZoomStep);
            return;
        default:
            break;
        }
    }
    if (modifiers == Qt::NoModifier) {
        const int page = std::max(1, VisiblePage().rows);
        switch (event->key()) {
        case Qt::Key_Left:
            MoveCursor(0, -1);
            return;
        case Qt::Key_Right:
            MoveCursor(0, 1);
            return;
        case Qt::Key_Up:
            MoveCursor(-1, 0);
            return;
        case Qt::Key_Down:
            MoveCursor(1, 0);
            return;
        case Qt::Key_PageUp:
            MoveCursor(-page, 0);
            return;
        case Qt::Key_PageDown:
            MoveCursor(page, 0);
            return;
        case Qt::Key_Home: {
            // Today, bringing the chart (and so the planner) there when the range does not hold it.
            if (!TodayIn(GetPlanner()) && m_pView) {
                m_pView->ShiftDate(0);
                m_pView->Invalidate(true);
            }
            const int row = m_cursor ? m_cursor->row : 0;
            // Keeps the row and changes the day. The planner is asked for again, because the
            // change of date above may have replaced it.
            m_cursor = Planner::CHit{row, TodayIn(GetPlanner()).value_or(0)};
            CursorMoved();
            return;
        }
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (m_cursor && m_cursor->row >= 0) {
                emit openChart(m_cursor->day, m_cursor->row);
                return;
            }
            break;
        default:
            break;
        }
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void CPlannerHost::wheelEvent(QWheelEvent* event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        // A wheel notch is 120: 240 gives 2 steps and so 4 pixels. Smaller movements come to 0
        // steps but are still accepted, so with Ctrl held the wheel does not scroll.
        const int steps = event->angleDelta().y() / 120;
        if (steps != 0)
            SetCellWidth(m_layout.cellWidth + steps * kZoomStep);
        event->accept();
        return;
    }
    QAbstractScrollArea::wheelEvent(event);
}

// The cursor starts on today's cell of the first member, and then moves within the members and the range.
void CPlannerHost::MoveCursor(int rowStep, int dayStep)
{
    const Planner::CPlanner& planner = GetPlanner();
    // Also keeps the clamps below valid, as the upper bound for the row would be -1 with no rows.
    if (planner.Rows() == 0)
        return;
    // The first key only places the cursor; its step is not applied.
    if (!m_cursor) {
        m_cursor = Planner::CHit{0, TodayIn(planner).value_or(0)};
    } else {
        m_cursor->row = std::clamp(m_cursor->row + rowStep, 0, planner.Rows() - 1);
        m_cursor->day = std::clamp(m_cursor->day + dayStep, 0, planner.Days() - 1);
    }
    CursorMoved();
}

void CPlannerHost::ScrollToCursor()
{
    if (!m_cursor)
        return;
    const Planner::CPage page = VisiblePage();
    // Scrolls no further than needed: with rows 0 to 9 in view, a cursor at row 12 sets the bar to
    // 12 - 10 + 1 = 3, which shows rows 3 to 12. Days work the same way.
    if (m_cursor->row < page.firstRow)
        verticalScrollBar()->setValue(m_cursor->row);
    else if (m_cursor->row >= page.firstRow + page.rows)
        verticalScrollBar()->setValue(m_cursor->row - page.rows + 1);
    if (m_cursor->day < page.firstDay)
        horizontalScrollBar()->setValue(m_cursor->day);
    else if (m_cursor->day >= page.firstDay + page.days)
        horizontalScrollBar()->setValue(m_cursor->day - page.days + 1);
}

void CPlannerHost::CursorMoved()
{
    ScrollToCursor();
    if (m_cursor)
        ShowStatus(ReadoutText(*m_cursor, false));
    // Needed even when nothing scrolled, as the frame may have moved to another cell in view.
    viewport()->update();
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void CPlannerHost::ShowStatus(const QString& text)
{
    // Qt hands an unhandled status tip up the parents to the main window, so the host need not
    // know the status bar. An empty text clears the readout.
    QStatusTipEvent tip(text);
    QCoreApplication::sendEvent(this, &tip);
}

CPlannerPane::CPlannerPane(QWidget* parent)
    : QWidget(parent), m_pHost(new CPlannerHost(this)), m_pRange(new QComboBox(this))
{
    auto* label = new QLabel(Tr(QT_TRANSLATE_NOOP("CPlannerHost", "&Range:")), this);
    label->setBuddy(m_pRange);
    for (const int weeks : Planner::kRangeWeeks) {
        // The number goes in as item data, so the handler need not read it back from the
        // translated text.
        m_pRange->addItem(Tr(QT_TRANSLATE_NOOP("CPlannerHost", "%1 weeks")).arg(weeks), weeks);
        if (weeks == m_pHost->Weeks())
            m_pRange->setCurrentIndex(m_pRange->count() - 1);
    }
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(6, 4, 6, 2);
    bar->addWidget(label);
    bar->addWidget(m_pRange);
    bar->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(bar);
    layout->addWidget(m_pHost, 1);
    // Connected last: adding the first item to an empty box changes its index, and an earlier
    // connection would have passed that item to SetWeeks and could have overwritten the stored
    // range.
    connect(m_pRange, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_pHost->SetWeeks(m_pRange->itemData(index).toInt()); });
}
