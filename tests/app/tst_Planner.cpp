// The planner in a real window: View > Planner and its setting, the hover readout, the cell cursor, zoom, the
// range, the double-click to the chart, the screen reader's texts and printing over pages.
#include "app/PlannerHost.h"
#include "app/ViewHost.h"
#include "chart/CycloraView.h"
#include "framework/Clock.h"
#include "resources/Resource.h"
#include "tests/app/AppTestSupport.h"

#include <QAccessible>
#include <QComboBox>
#include <QFile>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTest>

class TestPlanner : public QObject, private CAppTestSession {
    Q_OBJECT

private:
    // Today is Tuesday 22 December 2026, so the chart (and the planner) start on the 17th.
    bool Start(int extraMembers = 0)
    {
        AfxSetToday(CLocalDate{2026, 12, 22});
        if (!StartSession())
            return false;
        MemberBuilder(QStringLiteral("Anna")).Born(4, 7, 1970).AddTo(m_app->Doc());
        MemberBuilder(QStringLiteral("Cleo")).Born(10, 1, 2027).AddTo(m_app->Doc());
        for (int i = 0; i < extraMembers; ++i)
            MemberBuilder(QStringLiteral("M%1").arg(i)).Born(1 + i % 28, 1 + i % 12, 1950 + i % 60).AddTo(m_app->Doc());
        CMainFrame& frame = m_app->Frame();
        frame.GetActiveView()->UpdateLayout();
        frame.OnCommand(ID_TODAY);
        frame.resize(900, 600);
        frame.show();
        return QTest::qWaitForWindowExposed(&frame);
    }
    CPlannerHost& Host() const { return *m_app->Frame().GetPlannerPane()->Host(); }
    CCycloraView& View() const { return *m_app->Frame().GetActiveView(); }
    QWidget* Shown() const { return static_cast<QStackedWidget*>(m_app->Frame().centralWidget())->currentWidget(); }
    QString Status() const { return m_app->Frame().GetStatusBar()->GetMessageText(); }
    void PlannerOn()
    {
        m_app->Frame().OnCommand(ID_VIEW_PLANNER);
        Host().setFocus();
        QCoreApplication::processEvents();
    }
    void Hover(int row, int day)
    {
        const std::optional<QPoint> at = Host().CellCentre(row, day);
        QVERIFY(at);
        QTest::mouseMove(Host().viewport(), *at);
        QCoreApplication::processEvents();
    }
    static int PdfPages(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return -1;
        return int(QString::fromLatin1(file.readAll()).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
    }

private slots:
    void cleanup()
    {
        EndSession();
        AfxSetToday(std::nullopt);
    }

    // The switch shows the planner instead of the chart, leaves the chart's own state alone and is the user's
    // across sessions.
    void theSwitchIsKeptAndLeavesTheChartAsItIs()
    {
        QVERIFY(Start());
        QCOMPARE(Shown(), static_cast<QWidget*>(m_app->Frame().GetViewHost()));
        const int start = View().m_nStartDay;
        const int unit = View().m_nUnitY;
        PlannerOn();
        QCOMPARE(Shown(), static_cast<QWidget*>(m_app->Frame().GetPlannerPane()));
        QVERIFY(m_app->Frame().FindAction(ID_VIEW_PLANNER)->isChecked());
        QCOMPARE(QSettings().value(QStringLiteral("View/Planner")).toBool(), true);
        QCOMPARE(View().m_nStartDay, start);
        QCOMPARE(View().m_nUnitY, unit);
        // It follows the chart's date commands: its first day is the chart's.
        m_app->Frame().OnCommand(ID_MONTH_FORWARD);
        QCOMPARE(Host().GetPlanner().DateOf(0).month, 1);
        QCOMPARE(Host().GetPlanner().DateOf(0).day, 17);
        QCOMPARE(Host().GetPlanner().Days(), 13 * 7);

        m_app.reset();
        m_app = std::make_unique<CStartedApp>();
        QVERIFY(m_app->started);
        QCOMPARE(Shown(), static_cast<QWidget*>(m_app->Frame().GetPlannerPane()));
        m_app->Frame().OnCommand(ID_VIEW_PLANNER);
        QCOMPARE(Shown(), static_cast<QWidget*>(m_app->Frame().GetViewHost()));
        QCOMPARE(QSettings().value(QStringLiteral("View/Planner")).toBool(), false);
    }

    void hoveringACellReadsItsMembersDay_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("begins");
        // clang-format off
        QTest::newRow("today") << 0 << 5 << QStringLiteral("Tue 22 Dec 2026 \u00b7 Anna: physical ");
        QTest::newRow("before the birth day") << 1 << 10 << QStringLiteral("Sun 27 Dec 2026 \u00b7 Cleo: not born yet");
        QTest::newRow("the team") << int(Planner::kTeamMeanRow) << 5 << QStringLiteral("Team, 22 Dec 2026: mean ");
        QTest::newRow("the team's critical count") << int(Planner::kTeamCriticalRow) << 24 << QStringLiteral("Team, 10 Jan 2027: mean ");
        // clang-format on
    }
    void hoveringACellReadsItsMembersDay()
    {
        QFETCH(int, row);
        QFETCH(int, day);
        QFETCH(QString, begins);
        QVERIFY(Start());
        PlannerOn();
        Hover(row, day);
        QVERIFY2(Status().startsWith(begins), qPrintable(Status()));
        if (row == Planner::kTeamCriticalRow) // Cleo's birth day is critical in every cycle
            QVERIFY2(Status().contains(QStringLiteral("critical")), qPrintable(Status()));
        QTest::mouseMove(m_app->Frame().GetStatusBar(), QPoint(5, 5));
        QCoreApplication::processEvents();
        QCOMPARE(Status(), QStringLiteral("Ready"));
    }

    // The cursor starts on today, moves by cells and pages, scrolls into view, and reads to a screen reader.
    void theKeyboardMovesTheCellCursor()
    {
        QVERIFY(Start(100));
        PlannerOn();
        CPlannerHost& host = Host();
        QCOMPARE(host.Cursor(), std::nullopt);
        QTest::keyClick(&host, Qt::Key_Home);
        QCOMPARE(host.Cursor(), (Planner::CHit{0, 5}));
        QTest::keyClick(&host, Qt::Key_Right);
        QTest::keyClick(&host, Qt::Key_Down);
        QCOMPARE(host.Cursor(), (Planner::CHit{1, 6}));
        QVERIFY2(Status().startsWith(QStringLiteral("Wed 23 Dec 2026 \u00b7 Cleo")), qPrintable(Status()));
        QCOMPARE(host.CursorText(), QStringLiteral("Cleo, 23 Dec 2026: not born yet"));
        const int page = host.VisiblePage().rows;
        QVERIFY(page > 3 && page < 100);
        QTest::keyClick(&host, Qt::Key_PageDown);
        QCOMPARE(host.Cursor()->row, 1 + page);
        QVERIFY(host.verticalScrollBar()->value() > 0);
        QVERIFY(host.CellCentre(1 + page, 6));
        for (int i = 0; i < 30; ++i)
            QTest::keyClick(&host, Qt::Key_PageDown);
        QCOMPARE(host.Cursor()->row, 101);
        QTest::keyClick(&host, Qt::Key_PageUp);
        QCOMPARE(host.Cursor()->row, 101 - page);
        // Home from another month brings the chart back to today.
        m_app->Frame().OnCommand(ID_YEAR_FORWARD);
        QTest::keyClick(&host, Qt::Key_Home);
        QCOMPARE(View().m_nStartYear, 2026);
        QCOMPARE(host.Cursor()->day, 5);
        QVERIFY(host.Description().startsWith(
            QStringLiteral("Planner from 17 Dec 2026 to 17 Mar 2027, members shown: 102.")));
    }

    void zoomAndRangeAreTheUsers()
    {
        QVERIFY(Start());
        PlannerOn();
        CPlannerHost& host = Host();
        const int width = host.CellWidth();
        QTest::keyClick(&host, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(host.CellWidth(), width + 2);
        for (int i = 0; i < 40; ++i)
            QTest::keyClick(&host, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(host.CellWidth(), Planner::kMinCellPixels);
        QWheelEvent wheel(QPointF(300, 100), host.viewport()->mapToGlobal(QPointF(300, 100)), {}, {0, 240},
                          Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(host.viewport(), &wheel);
        QCOMPARE(host.CellWidth(), Planner::kMinCellPixels + 4);
        QComboBox* range = m_app->Frame().GetPlannerPane()->RangeBox();
        range->setCurrentIndex(range->findData(52));
        QCOMPARE(host.GetPlanner().Days(), 364);
        QCOMPARE(QSettings().value(QStringLiteral("Planner/Weeks")).toInt(), 52);
        QCOMPARE(QSettings().value(QStringLiteral("Planner/CellWidth")).toInt(), Planner::kMinCellPixels + 4);
    }

    // A double-click (or Enter) opens the chart at the cell's day, the member's panel in view under the cursor.
    void doubleClickOpensTheChartAtThatDay()
    {
        QVERIFY(Start(30));
        View().OnNormalView(); // the absolute mode scrolls, so the panel must be brought into view
        PlannerOn();
        CPlannerHost& host = Host();
        QTest::keyClick(&host, Qt::Key_Home);
        for (int i = 0; i < 20; ++i)
            QTest::keyClick(&host, Qt::Key_Down);
        for (int i = 0; i < 25; ++i)
            QTest::keyClick(&host, Qt::Key_Right);
        const std::optional<QPoint> cell = host.CellCentre(20, 30);
        QVERIFY(cell);
        QTest::mouseDClick(host.viewport(), Qt::LeftButton, {}, *cell);
        QCOMPARE(Shown(), static_cast<QWidget*>(m_app->Frame().GetViewHost()));
        QVERIFY(!m_app->Frame().FindAction(ID_VIEW_PLANNER)->isChecked());
        // Day 30 from 17 December is 16 January; the window starts five days before it.
        QCOMPARE((std::array{View().m_nStartDay, View().m_nStartMonth, View().m_nStartYear}),
                 (std::array{11, 1, 2027}));
        CViewHost& chart = *m_app->Frame().GetViewHost();
        QCOMPARE(chart.CursorDay(), 5);
        QCOMPARE(chart.CursorPanel(), 20);
        QVERIFY(chart.verticalScrollBar()->value() > 0);
        QVERIFY2(Status().startsWith(QStringLiteral("Sat 16 Jan 2027 \u00b7 M18")), qPrintable(Status()));
        // Enter does the same from the cursor, which Home takes to today on the same member.
        PlannerOn();
        QTest::keyClick(&host, Qt::Key_Home);
        QTest::keyClick(&host, Qt::Key_Up);
        QTest::keyClick(&host, Qt::Key_Return);
        QCOMPARE(Shown(), static_cast<QWidget*>(m_app->Frame().GetViewHost()));
        QCOMPARE(chart.CursorPanel(), 19);
        QCOMPARE(View().m_nStartDay, 17);
    }

    // While the planner is shown, Print prints it over as many pages as it takes; the chart stays one page.
    void printingThePlannerTakesItsPages()
    {
        QVERIFY(Start(198));
        const QString pdf = m_folders->File(QStringLiteral("planner.pdf"));
        m_app->app->Printing().m_runPrintDialog = [&](QPrinter& printer, QWidget*) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setPageOrientation(QPageLayout::Landscape);
            return true;
        };
        m_app->Frame().OnCommand(ID_FILE_PRINT);
        QCOMPARE(PdfPages(pdf), 1);
        PlannerOn();
        m_app->Frame().OnCommand(ID_FILE_PRINT);
        const int pages = PdfPages(pdf);
        QVERIFY2(pages >= 8, qPrintable(QString::number(pages)));
        QVERIFY(m_boxes->boxes.empty());
        // The preview shows the same pages.
        int previewPages = 0;
        m_app->app->Printing().m_runPreview = [&](QPrinter& printer, QWidget*,
                                                  const std::function<void(QPrinter*)>& paint) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(m_folders->File(QStringLiteral("preview.pdf")));
            paint(&printer);
            previewPages = PdfPages(m_folders->File(QStringLiteral("preview.pdf")));
        };
        m_app->Frame().OnCommand(ID_FILE_PRINT_PREVIEW);
        QCOMPARE(previewPages, pages);
    }
};

QTEST_MAIN(TestPlanner)
#include "tst_Planner.moc"
