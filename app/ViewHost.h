// The widget that shows a scroll view in the main window: scaled to fit the client area, or at 100 units per
// inch with scroll bars, painted through the view's OnDraw.
#pragma once

#include "framework/View.h"

#include <QAbstractScrollArea>
#include <functional>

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

private:
    void UpdateScrollBars();

    CPrintManager& m_printing;
    CScrollView* m_pView = nullptr;
    QString m_strDocumentTitle;
    std::function<QString()> m_describe;
};
