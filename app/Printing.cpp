// Print jobs and the print preview: the view's printing hooks around one page in the absolute mapping.
#include "app/Printing.h"

#include "app/PrintPreview.h"

#include "framework/MessageService.h"
#include "framework/QtDc.h"
#include "framework/SafeFile.h"
#include "framework/View.h"
#include "framework/WaitCursor.h"
#include "resources/StringTable.h"

#include <QDir>
#include <QPageSetupDialog>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <algorithm>

CPrintManager::CPrintManager() = default;

CPrintManager::~CPrintManager() = default;

QPrinter& CPrintManager::Printer()
{
    if (!m_pPrinter)
        m_pPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_pPrinter;
}

bool CPrintManager::CanPrintDirect()
{
    const QPrinter& printer = Printer();
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return !printer.outputFileName().isEmpty();
    return !printer.printerName().isEmpty() && printer.isValid();
}

bool CPrintManager::SelectPrinter(const QString& name)
{
    if (!QPrinterInfo::availablePrinterNames().contains(name))
        return false;
    QPrinter& printer = Printer();
    printer.setOutputFormat(QPrinter::NativeFormat);
    printer.setPrinterName(name);
    return true;
}

bool CPrintManager::DoPrintDialog()
{
    QPrinter& printer = Printer();
    if (QPrinterInfo::availablePrinterNames().isEmpty() && printer.outputFileName().isEmpty()) {
        // With no printer the one way to print is into a file; propose one the user can find.
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        const QString name = QFileInfo(m_strDocumentTitle).completeBaseName() + QStringLiteral(".pdf");
        printer.setOutputFormat(QPrinter::PdfFormat);
        const bool useDocuments = !folder.isEmpty() && QFileInfo(folder).isDir();
        printer.setOutputFileName(QDir(useDocuments ? folder : QDir::homePath()).filePath(name));
    }
    if (m_runPrintDialog)
        return m_runPrintDialog(printer, m_pDialogParent);
    QPrintDialog dialog(&printer, m_pDialogParent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    return dialog.exec() == QDialog::Accepted;
}

void CPrintManager::OnFilePrintSetup(QWidget* parent)
{
    QPageSetupDialog dialog(&Printer(), parent);
    dialog.exec();
}

bool CPrintManager::PrintView(CView& view, QWidget* parent, const QString& documentTitle, bool direct)
{
    CPrintInfo info;
    info.m_bDirect = direct;
    m_pDialogParent = parent;
    m_strDocumentTitle = documentTitle;
    if (!view.OnPreparePrinting(&info)) {
        view.OnPrintingAbandoned();
        return false;
    }
    if (direct && !CanPrintDirect()) {
        view.OnPrintingAbandoned();
        AfxMessageBox(LoadString(IDP_NO_PRINTER), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    QPrinter& printer = Printer();
    printer.setDocName(documentTitle);
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        return PrintToPdfFile(view, info, documentTitle);
    QPainter painter;
    if (!painter.begin(&printer)) {
        view.OnPrintingAbandoned();
        AfxMessageBox(LoadString(IDP_FAILED_TO_PRINT).arg(documentTitle), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    {
        // A large team's page takes seconds to draw and hand over.
        const CWaitCursor busy;
        {
            CQtDC dc(painter, PrintMapping(view, printer.logicalDpiX(), printer.logicalDpiY()));
            SetPageRect(printer.pageLayout().paintRectPixels(printer.resolution()), printer.logicalDpiX(),
                        printer.logicalDpiY(), info);
            view.OnBeginPrinting(&dc, &info);
            DrawPages(view, dc, printer, printer.pageLayout().paintRectPixels(printer.resolution()), info);
            view.OnEndPrinting(&dc, &info);
        }
        painter.end();
    }
    return true;
}

bool CPrintManager::PreviewView(CView& view, QWidget* parent)
{
    CPrintInfo info;
    info.m_bPreview = true;
    info.m_nNumPreviewPages = m_nNumPreviewPages;
    if (!view.OnPreparePrinting(&info)) {
        view.OnPrintingAbandoned();
        return false;
    }
    // The preview draws its page again whenever it is zoomed or printed from, so the view stays in its
    // printing state until the window closes; the hooks get no device context of their own there.
    SetPageRect(Printer().pageLayout().paintRectPixels(Printer().resolution()), Printer().logicalDpiX(),
                Printer().logicalDpiY(), info);
    view.OnBeginPrinting(nullptr, &info);
    const auto paint = [&view, &info](QPrinter* printer) {
        QPainter painter(printer);
        CQtDC dc(painter, PrintMapping(view, printer->logicalDpiX(), printer->logicalDpiY()));
        DrawPages(view, dc, *printer, printer->pageLayout().paintRectPixels(printer->resolution()), info);
    };
    bool printChosen = false;
    if (m_runPreview)
        m_runPreview(Printer(), parent, paint);
    else
        printChosen = RunPreviewWindow(Printer(), parent, paint);
    view.OnEndPrinting(nullptr, &info);
    return printChosen;
}

bool CPrintManager::PrintToPdfFile(CView& view, CPrintInfo& info, const QString& documentTitle)
{
    const QPrinter& printer = Printer();
    const QString path = printer.outputFileName();
    CSafeFile file(path);
    bool printed = file.Open();
    if (printed) {
        const CWaitCursor busy;
        QPdfWriter writer(&file);
        writer.setTitle(documentTitle);
        writer.setCreator(printer.creator());
        writer.setResolution(printer.resolution());
        writer.setPageLayout(printer.pageLayout());
        QPainter painter;
        printed = painter.begin(&writer);
        if (printed) {
            {
                CQtDC dc(painter, PrintMapping(view, writer.logicalDpiX(), writer.logicalDpiY()));
                SetPageRect(writer.pageLayout().paintRectPixels(writer.resolution()), writer.logicalDpiX(),
                            writer.logicalDpiY(), info);
                view.OnBeginPrinting(&dc, &info);
                DrawPages(view, dc, writer, writer.pageLayout().paintRectPixels(writer.resolution()), info);
                view.OnEndPrinting(&dc, &info);
            }
            printed = painter.end();
        } else {
            view.OnPrintingAbandoned();
        }
    } else {
        view.OnPrintingAbandoned();
    }
    if (!printed)
        file.Cancel();
    if (file.Commit())
        return true;
    AfxMessageBox(LoadString(IDP_FAILED_TO_PRINT).arg(documentTitle) +
                      QStringLiteral("\n\n%1: %2").arg(path, file.ErrorText()),
                  MB_OK | MB_ICONEXCLAMATION);
    return false;
}

void CPrintManager::SetPageRect(const QRect& page, int dpiX, int dpiY, CPrintInfo& info)
{
    info.m_rectDraw = {0, 0, page.width() * 100 / dpiX, -page.height() * 100 / dpiY};
}

CQtMapping CPrintManager::PrintMapping(const CView& view, double dpiX, double dpiY)
{
    CQtMapping mapping = CQtMapping::LoEnglish(dpiX, dpiY);
    if (view.PrintsDownward())
        mapping.scaleY = -mapping.scaleY;
    return mapping;
}

void CPrintManager::DrawPages(CView& view, CDC& dc, QPagedPaintDevice& device, const QRect& page, CPrintInfo& info)
{
    for (info.m_nCurPage = 1; info.m_nCurPage <= std::max(1, info.m_nMaxPage); ++info.m_nCurPage) {
        if (info.m_nCurPage > 1 && !device.newPage())
            return;
        SetPageRect(page, device.logicalDpiX(), device.logicalDpiY(), info);
        view.OnPrint(&dc, &info);
    }
}

bool CPrintManager::RunPreviewWindow(QPrinter& printer, QWidget* parent, const std::function<void(QPrinter*)>& paint)
{
    CPrintPreviewWindow window(printer, parent, m_nNumPreviewPages == 2, paint);
    const bool twoPagesBefore = window.ShowsTwoPages();
    window.exec();
    // Only a choice the user made is remembered for the next preview.
    if (window.ShowsTwoPages() != twoPagesBefore)
        m_nNumPreviewPages = window.ShowsTwoPages() ? 2 : 1;
    return window.PrintChosen();
}
