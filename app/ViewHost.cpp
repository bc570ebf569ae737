// The view host: mapping the view onto the client area, scroll bars in the absolute mode, painting, printing.
#include "app/ViewHost.h"

#include "app/Printing.h"
#include "framework/QtDc.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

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
    if (preview)
        m_printing.PreviewView(*view, window());
    else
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
