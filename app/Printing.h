// Printing and print preview of a view on Qt's printer: the print dialog, the page setup, the job that runs
// the view's printing hooks around one page, and the preview window.
#pragma once

#include <QPrinter>
#include <functional>
#include <memory>

class CDC;
class CView;
class QPagedPaintDevice;
struct CQtMapping;
class QWidget;
struct CPrintInfo;

class CPrintManager {
public:
    CPrintManager();
    ~CPrintManager();

    // The printer, made at its first use: making one loads the printing system's plugin and asks it for
    // printers, which a start that never prints should not wait for.
    QPrinter& Printer();
    // Whether a job can start without a dialog: an installed printer, or output to a PDF file.
    bool CanPrintDirect();
    // Chooses the printer that /pt names; false when no such printer is installed.
    bool SelectPrinter(const QString& name);

    // The print dialog of the job PrintView is preparing; false when the user cancels it. Without any
    // installed printer the dialog opens on printing to a PDF file named after the document.
    bool DoPrintDialog();
    // File > Print Setup: the page setup of the current printer.
    void OnFilePrintSetup(QWidget* parent);

    // A print job of view's one page: OnPreparePrinting (which shows the print dialog unless direct),
    // OnBeginPrinting, OnDraw, OnEndPrinting; OnPrintingAbandoned when it stops before the job. False when
    // nothing was printed; a failure the user should hear of has been shown.
    bool PrintView(CView& view, QWidget* parent, const QString& documentTitle, bool direct);
    // The print preview of view's page, between its printing hooks, over parent's window. True when the user
    // chose Print in it, which the caller then runs as the print command.
    bool PreviewView(CView& view, QWidget* parent);

    // Pages the preview shows at once: 0 lets the preview choose, 1 one page, 2 two pages side by side.
    int m_nNumPreviewPages = 0;

    // Seams for tests, which cannot answer modal dialogs: runs the print dialog on the printer (true for OK),
    // and runs the preview, drawing a page on a printer each time paint is called.
    std::function<bool(QPrinter& printer, QWidget* parent)> m_runPrintDialog;
    std::function<void(QPrinter& printer, QWidget* parent, const std::function<void(QPrinter*)>& paint)> m_runPreview;

private:
    // The printable area of a page that fills pageRect (device pixels at dpiX by dpiY logical dots per inch),
    // which the view knows before the job begins, so that it can count its pages.
    static void SetPageRect(const QRect& pageRect, int dpiX, int dpiY, CPrintInfo& info);
    // Hundredths of an inch, y upward unless the view prints downward.
    static CQtMapping PrintMapping(const CView& view, double dpiX, double dpiY);
    // Every page the view counted, each after the first on a new page of device; page as for SetPageRect.
    static void DrawPages(CView& view, CDC& dc, QPagedPaintDevice& device, const QRect& page, CPrintInfo& info);
    // A job whose output is a PDF file: written as the export writes its files, so that a full disk fails the
    // job, names the reason and leaves no half-written file.
    bool PrintToPdfFile(CView& view, CPrintInfo& info, const QString& documentTitle);
    bool RunPreviewWindow(QPrinter& printer, QWidget* parent, const std::function<void(QPrinter*)>& paint);

    std::unique_ptr<QPrinter> m_pPrinter;
    QWidget* m_pDialogParent = nullptr;
    QString m_strDocumentTitle;
};
