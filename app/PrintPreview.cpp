// The print preview window: its buttons, the pages they turn and zoom, and its place over the main window.
#include "app/PrintPreview.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The buttons along the top, left to right, with their texts: a preview shows what each does, not an icon.
enum class PreviewButton { Print, NextPage, PrevPage, Pages, ZoomIn, ZoomOut, Close };

// The Pages button's text while one page shows, and while two do.
constexpr const char* kTwoPage = QT_TRANSLATE_NOOP("CPrintPreviewWindow", "&Two Page");
constexpr const char* kOnePage = QT_TRANSLATE_NOOP("CPrintPreviewWindow", "&One Page");

struct PreviewButtonText {
    PreviewButton button;
    const char* text;
};

constexpr PreviewButtonText kPreviewButtons[] = {
    {PreviewButton::Print, QT_TRANSLATE_NOOP("CPrintPreviewWindow", "&Print")},
    {PreviewButton::NextPage, QT_TRANSLATE_NOOP("CPrintPreviewWindow", "&Next Page")},
    {PreviewButton::PrevPage, QT_TRANSLATE_NOOP("CPrintPreviewWindow", "Pre&v Page")},
    {PreviewButton::Pages, kTwoPage},
    {PreviewButton::ZoomIn, QT_TRANSLATE_NOOP("CPrintPreviewWindow", "Zoom &In")},
    {PreviewButton::ZoomOut, QT_TRANSLATE_NOOP("CPrintPreviewWindow", "Zoom O&ut")},
    {PreviewButton::Close, QT_TRANSLATE_NOOP("CPrintPreviewWindow", "&Close")},
};
QString Text(const char* text)
{
    return QCoreApplication::translate("CPrintPreviewWindow", text);
}

} // namespace

CPrintPreviewWindow::CPrintPreviewWindow(QPrinter& printer, QWidget* parent, bool twoPages,
                                         const std::function<void(QPrinter*)>& paint)
    : QDialog(parent), m_pPreview(new QPrintPreviewWidget(&printer, this))
{
    auto* buttons = new QHBoxLayout;
    for (const auto& [button, text] : kPreviewButtons) {
        auto* push = new QPushButton(Text(text), this);
        push->setAutoDefault(false);
        buttons->addWidget(push);
        switch (button) {
        case PreviewButton::Print:
            connect(push, &QPushButton::clicked, this, [this] {
                m_bPrintChosen = true;
                accept();
            });
            break;
        case PreviewButton::NextPage:
            m_pNext = push;
            connect(push, &QPushButton::clicked, this,
                    [this] { m_pPreview->setCurrentPage(m_pPreview->currentPage() + (ShowsTwoPages() ? 2 : 1)); });
            break;
        case PreviewButton::PrevPage:
            m_pPrev = push;
            connect(push, &QPushButton::clicked, this,
                    [this] { m_pPreview->setCurrentPage(m_pPreview->currentPage() - (ShowsTwoPages() ? 2 : 1)); });
            break;
        case PreviewButton::Pages:
            m_pPages = push;
            connect(push, &QPushButton::clicked, this, [this] {
                m_pPreview->setViewMode(ShowsTwoPages() ? QPrintPreviewWidget::SinglePageView
                                                        : QPrintPreviewWidget::FacingPagesView);
                m_pPreview->fitInView();
                UpdateButtons();
            });
            break;
        case PreviewButton::ZoomIn:
            connect(push, &QPushButton::clicked, m_pPreview, [this] { m_pPreview->zoomIn(); });
            break;
        case PreviewButton::ZoomOut:
            connect(push, &QPushButton::clicked, m_pPreview, [this] { m_pPreview->zoomOut(); });
            break;
        case PreviewButton::Close:
            connect(push, &QPushButton::clicked, this, &QDialog::reject);
            break;
        }
    }
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_pPreview, 1);

    m_pPreview->setViewMode(twoPages ? QPrintPreviewWidget::FacingPagesView : QPrintPreviewWidget::SinglePageView);
    connect(m_pPreview, &QPrintPreviewWidget::paintRequested, this, paint);
    connect(m_pPreview, &QPrintPreviewWidget::previewChanged, this, &CPrintPreviewWindow::UpdateButtons);

    // Over the main window, as large as it is, so the preview takes its place while it is open.
    if (parent) {
        setWindowTitle(parent->window()->windowTitle());
        setGeometry(parent->window()->geometry());
    }
    UpdateButtons();
}

bool CPrintPreviewWindow::ShowsTwoPages() const
{
    return m_pPreview->viewMode() == QPrintPreviewWidget::FacingPagesView;
}

void CPrintPreviewWindow::UpdateButtons()
{
    const int page = m_pPreview->currentPage();
    const int step = ShowsTwoPages() ? 2 : 1;
    m_pNext->setEnabled(page + step <= m_pPreview->pageCount());
    m_pPrev->setEnabled(page > 1);
    m_pPages->setText(Text(ShowsTwoPages() ? kOnePage : kTwoPage));
}
