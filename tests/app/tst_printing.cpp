// Printing and print preview: the view draws its page in the absolute mode and returns to its own mode
// afterwards, also when the print dialog is cancelled; without a printer the dialog offers a PDF file.
#include "tests/app/AppTestSupport.h"
#include "tests/support/FileFaults.h"

#include "chart/CycloraView.h"
#include "resources/Resource.h"

#include <QFile>
#include <QPrinterInfo>
#include <QtTest>

// Runs the application's print and preview commands without real dialogs. Each test replaces
// m_runPrintDialog or m_runPreview with a lambda and sends the command through the main frame. The
// lambda runs inside OnCommand, where it can look at the view halfway through printing; the checks
// follow once OnCommand has returned. The sign of m_nUnitY tells the mode: negative in the
// absolute mode, positive in size-to-fit.
class TestPrinting : public QObject, protected CAppTestSession {
    Q_OBJECT
private slots:
    // QtTest calls this before every test function and every data row, so no row inherits the mode
    // or the lambda of the one before.
    void init()
    {
        QVERIFY(StartSession());
        // The file name matters: the offered PDF name and the failure message are both checked
        // against it.
        const QString team = m_folders->File(QStringLiteral("team.zyk"));
        QVERIFY(WriteTeam(team, {"Ann", "Bob"}));
        QVERIFY(m_app->app->OpenDocumentFile(team));
    }
    void cleanup() { EndSession(); }

    void printSwitchesToAbsoluteAndBack_data();
    void printSwitchesToAbsoluteAndBack();
    void previewDrawsInAbsoluteModeUntilClosed();
    void withoutPrinterTheDialogOffersPdf();
    void printToPdfOnAFullDiskSaysWhyAndLeavesNoFile();

private:
    CCycloraView& View() const { return *m_app->Frame().GetActiveView(); }
    QString Pdf() const { return m_folders->File(QStringLiteral("out.pdf")); }
};

void TestPrinting::printSwitchesToAbsoluteAndBack_data()
{
    QTest::addColumn<bool>("startAbsolute");
    QTest::addColumn<bool>("accept");
    // clang-format off
    QTest::newRow("size-to-fit, printed") << false << true;
    QTest::newRow("size-to-fit, cancelled") << false << false;
    QTest::newRow("absolute, printed") << true << true;
    QTest::newRow("absolute, cancelled") << true << false;
    // clang-format on
}

void TestPrinting::printSwitchesToAbsoluteAndBack()
{
    QFETCH(bool, startAbsolute);
    QFETCH(bool, accept);
    if (startAbsolute)
        m_app->Frame().OnCommand(ID_NORMAL_VIEW);
    const int unitBefore = View().m_nUnitY;
    // Zero fails the check for a negative unit below, so a dialog that never ran cannot pass.
    int unitInDialog = 0;
    // The lambda refers to this function's locals, so it must not run after the test returns.
    m_app->app->Printing().m_runPrintDialog = [&](QPrinter& printer, QWidget*) {
        unitInDialog = View().m_nUnitY;
        // Set on cancelled rows too, so that only the returned false can explain a missing file
        // there.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(Pdf());
        return accept;
    };

    m_app->Frame().OnCommand(ID_FILE_PRINT);

    QVERIFY(unitInDialog < 0);
    QCOMPARE(View().m_nUnitY, unitBefore);
    QCOMPARE(View().IsScaleToFit(), !startAbsolute);
    QCOMPARE(QFile::exists(Pdf()), accept);
    QVERIFY(m_boxes->boxes.empty());
    // The check mark of Normal View follows the mode the view is back in.
    QCOMPARE(m_app->Frame().FindAction(ID_NORMAL_VIEW)->isChecked(), startAbsolute);
}

void TestPrinting::previewDrawsInAbsoluteModeUntilClosed()
{
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(Pdf());
    std::vector<int> unitsWhilePainting;
    m_app->app->Printing().m_runPreview = [&](QPrinter&, QWidget*, const std::function<void(QPrinter*)>& paint) {
        // A preview paints again for every zoom; the view stays in the absolute mode throughout.
        paint(&pdf);
        // Read after paint has returned, which shows that the mode holds between paints and not
        // just during one.
        unitsWhilePainting.push_back(View().m_nUnitY);
        paint(&pdf);
        unitsWhilePainting.push_back(View().m_nUnitY);
    };
    m_app->Frame().OnCommand(ID_FILE_PRINT_PREVIEW);
    // QCOMPARE leaves the function on a mismatch, so the indexing below stays in range.
    QCOMPARE(unitsWhilePainting.size(), size_t(2));
    QVERIFY(unitsWhilePainting[0] < 0 && unitsWhilePainting[1] < 0);
    QVERIFY(View().m_nUnitY > 0);
    QVERIFY(View().IsScaleToFit());
}

void TestPrinting::withoutPrinterTheDialogOffersPdf()
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        QSKIP("a printer is installed here");
    QString offered;
    m_app->app->Printing().m_runPrintDialog = [&](QPrinter& printer, QWidget*) {
        // The name is taken only if the printer arrives already set to PDF; otherwise offered
        // stays empty and the check fails.
        if (printer.outputFormat() == QPrinter::PdfFormat)
            offered = printer.outputFileName();
        // Cancelling keeps the test from printing to the suggested path.
        return false;
    };
    m_app->Frame().OnCommand(ID_FILE_PRINT);
    QVERIFY2(offered.endsWith(QStringLiteral("/team.pdf")), qPrintable(offered));
}

void TestPrinting::printToPdfOnAFullDiskSaysWhyAndLeavesNoFile()
{
    const FullDisk disk(m_folders->File(QStringLiteral("disk")), 2048);
    const QString pdf = disk.Folder() + QStringLiteral("/out.pdf");
    m_app->app->Printing().m_runPrintDialog = [&](QPrinter& printer, QWidget*) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    };

    m_app->Frame().OnCommand(ID_FILE_PRINT);

    QCOMPARE(m_boxes->boxes.size(), size_t(1));
    const QString text = m_boxes->boxes[0].text;
    QVERIFY2(text.startsWith(QStringLiteral("Failed to print team.zyk.")), qPrintable(text));
    QVERIFY2(text.contains(pdf + QStringLiteral(": ") + disk.Reason()), qPrintable(text));
    // Hidden files are listed too, so a leftover temporary file would also fail this.
    QCOMPARE(QDir(disk.Folder()).entryList(QDir::Files | QDir::Hidden), QStringList{});
    QVERIFY(View().m_nUnitY > 0);
}

QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"
