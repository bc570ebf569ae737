// Printing and print preview: the view draws its page in the absolute mode and returns to its own mode
// afterwards, also when the print dialog is cancelled; without a printer the dialog offers a PDF file.
#include "tests/app/AppTestSupport.h"
#include "tests/support/FileFaults.h"

#include "app/PrintPreview.h"
#include "chart/CycloraView.h"
#include "framework/Dc.h"
#include "resources/Resource.h"
#include "resources/Translations.h"

#include <QFile>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QtTest>

class TestPrinting : public QObject, protected CAppTestSession {
    Q_OBJECT
private slots:
    void init()
    {
        QVERIFY(StartSession());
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
    void previewButtonsHaveLettersOfTheirOwn_data();
    void previewButtonsHaveLettersOfTheirOwn();
    void printingShowsTheBusyPointerWhileItDraws();
    void previewWindowNamesItsButtonsAndCoversTheMainWindow_data();
    void previewWindowNamesItsButtonsAndCoversTheMainWindow();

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
    int unitInDialog = 0;
    m_app->app->Printing().m_runPrintDialog = [&](QPrinter& printer, QWidget*) {
        unitInDialog = View().m_nUnitY;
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

// A large team's page takes seconds; the pointer says so while it is drawn, and is back once the job is done.
void TestPrinting::printingShowsTheBusyPointerWhileItDraws()
{
    m_app->app->Printing().m_runPrintDialog = [&](QPrinter& printer, QWidget*) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(Pdf());
        return true;
    };
    // The drawing makes its pens and fonts, and each creation tells what the pointer is meanwhile.
    int creations = 0;
    int busy = 0;
    CGdiObject::SetCreationFilter([&](CGdiObject::Kind) {
        ++creations;
        const QCursor* cursor = QGuiApplication::overrideCursor();
        busy += cursor && cursor->shape() == Qt::WaitCursor ? 1 : 0;
        return true;
    });
    m_app->Frame().OnCommand(ID_FILE_PRINT);
    CGdiObject::SetCreationFilter({});
    QVERIFY(QFile::exists(Pdf()));
    QVERIFY(creations > 0);
    QCOMPARE(busy, creations);
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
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
        unitsWhilePainting.push_back(View().m_nUnitY);
        paint(&pdf);
        unitsWhilePainting.push_back(View().m_nUnitY);
    };
    m_app->Frame().OnCommand(ID_FILE_PRINT_PREVIEW);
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
        if (printer.outputFormat() == QPrinter::PdfFormat)
            offered = printer.outputFileName();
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
    QCOMPARE(QDir(disk.Folder()).entryList(QDir::Files | QDir::Hidden), QStringList{});
    QVERIFY(View().m_nUnitY > 0);
}

void TestPrinting::previewButtonsHaveLettersOfTheirOwn_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("twoPages");
    for (const char* locale : {"C", "de_DE", "fr_FR"}) {
        QTest::addRow("%s, one page", locale) << locale << false;
        QTest::addRow("%s, two pages", locale) << locale << true;
    }
}

// Alt and a letter presses one button only, in either page mode, whose button changes its text.
void TestPrinting::previewButtonsHaveLettersOfTheirOwn()
{
    QFETCH(QString, locale);
    QFETCH(bool, twoPages);
    InstallTranslations(QLocale(locale));
    QPrinter printer;
    CPrintPreviewWindow preview(printer, &m_app->Frame(), twoPages, [](QPrinter*) {});
    QMap<QChar, QStringList> byLetter;
    for (const QPushButton* push : preview.findChildren<QPushButton*>()) {
        const QString text = push->text();
        const qsizetype amp = text.indexOf(u'&');
        QVERIFY2(amp >= 0 && amp + 1 < text.size(), qPrintable(text));
        byLetter[text.at(amp + 1).toLower()] << text;
    }
    InstallTranslations(QLocale::c());
    for (const QStringList& texts : byLetter)
        QVERIFY2(texts.size() == 1, qPrintable(texts.join(u' ')));
}

void TestPrinting::previewWindowNamesItsButtonsAndCoversTheMainWindow_data()
{
    QTest::addColumn<QString>("button"); // the one clicked to leave the preview
    QTest::addColumn<int>("printDialogs");
    QTest::newRow("Close") << "Close" << 0;
    QTest::newRow("Print goes on to the print dialog") << "Print" << 1;
}

// The preview as a user meets it: buttons that say what they do, one of them to close it, over the main window.
void TestPrinting::previewWindowNamesItsButtonsAndCoversTheMainWindow()
{
    QFETCH(QString, button);
    QFETCH(int, printDialogs);
    int dialogs = 0;
    m_app->app->Printing().m_runPrintDialog = [&](QPrinter&, QWidget*) {
        ++dialogs;
        return false;
    };
    QStringList texts;
    QMap<QString, bool> enabled;
    QWidget* shownOver = nullptr;
    QRect geometry;
    std::function<void(int)> poll = [&](int attemptsLeft) {
        QWidget* window = QApplication::activeModalWidget();
        if (!window || !window->findChild<QPrintPreviewWidget*>()) {
            if (attemptsLeft > 0)
                QTimer::singleShot(10, [&, attemptsLeft] { poll(attemptsLeft - 1); });
            return;
        }
        shownOver = window->parentWidget() ? window->parentWidget()->window() : nullptr;
        geometry = window->geometry();
        QPushButton* chosen = nullptr;
        for (QPushButton* push : window->findChildren<QPushButton*>()) {
            const QString text = QString(push->text()).remove(u'&');
            texts << text;
            enabled[text] = push->isEnabled();
            if (text == button)
                chosen = push;
        }
        if (chosen)
            QTest::mouseClick(chosen, Qt::LeftButton);
        else
            window->close();
    };
    QTimer::singleShot(0, [&] { poll(300); });

    m_app->Frame().OnCommand(ID_FILE_PRINT_PREVIEW);

    QCOMPARE(texts, (QStringList{"Print", "Next Page", "Prev Page", "Two Page", "Zoom In", "Zoom Out", "Close"}));
    // One page: there is no other page to turn to.
    QVERIFY(!enabled["Next Page"] && !enabled["Prev Page"]);
    QCOMPARE(shownOver, static_cast<QWidget*>(&m_app->Frame()));
    // Over the main window, at least as large (the row of buttons may want a little more).
    QCOMPARE(geometry.topLeft(), m_app->Frame().geometry().topLeft());
    QVERIFY(geometry.contains(m_app->Frame().geometry()));
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(dialogs, printDialogs);
    QVERIFY(View().m_nUnitY > 0);
}

QTEST_MAIN(TestPrinting)
#include "tst_Printing.moc"
