// The day readout in a real window: the pointer over the chart and the keyboard's day cursor tell the status
// bar what the day holds, checked against the tests' reference computation; View > Critical Days and its
// setting; File > Export Calendar.
#include "app/CalendarExportCommand.h"
#include "app/ViewHost.h"
#include "chart/CycloraView.h"
#include "framework/Clock.h"
#include "framework/QtDc.h"
#include "resources/Resource.h"
#include "tests/app/AppTestSupport.h"
#include "tests/support/IcsReader.h"
#include "tests/support/ReferenceCycles.h"

#include <QFile>
#include <QTest>

using namespace ReferenceCycles;

namespace {

struct CMember {
    const char* name;
    CMemberTuning tuning;
};
const CMember kAnna{"Anna", {1970y / July / 4, kStandard}};
const CMember kBen{"Ben", {1988y / February / 29, kTuned}};
// Born on the 23rd: the day before has nothing to read.
const CMember kCleo{"Cleo", {2026y / December / 23, kStandard}};

// The readout's text for one member's day, written out here: shown cycles in reading order, signed values
// with a true minus sign, "(critical)" after a critical one.
QString ExpectedMember(const CMember& member, const year_month_day& date)
{
    const CExpectedDay day = ExpectedDay(member.tuning, date);
    if (!day.born)
        return QString::fromLatin1(member.name) + QStringLiteral(": not born yet");
    QStringList cells;
    for (int i = 0; i < 4; ++i) {
        const long v = day.values[i];
        QString cell = kCycleNames[i] + QLatin1Char(' ') +
                       (v > 0   ? QStringLiteral("+%1").arg(v)
                        : v < 0 ? QChar(0x2212) + QString::number(-v)
                                : "0");
        if (day.critical.contains(kCycleNames[i]))
            cell += QStringLiteral(" (critical)");
        cells << cell;
    }
    return QString::fromLatin1(member.name) + QStringLiteral(": ") + cells.join(QStringLiteral(", "));
}

QString Expected(const char* date, const year_month_day& ymd, std::initializer_list<const CMember*> members)
{
    QString text = QString::fromLatin1(date);
    for (const CMember* member : members)
        text += QStringLiteral(" \u00b7 ") + ExpectedMember(*member, ymd);
    return text;
}

} // namespace

class TestDayReadout : public QObject, private CAppTestSession {
    Q_OBJECT

private:
    // Starts on 22 December 2026 with the members given, the window from the 17th, shown on screen.
    bool Start(std::initializer_list<const CMember*> members)
    {
        AfxSetToday(CLocalDate{2026, 12, 22});
        if (!StartSession())
            return false;
        for (const CMember* m : members) {
            auto being = std::make_unique<CBeing>(MakeMember(m->tuning));
            being->m_strName = QString::fromLatin1(m->name);
            // Female data, which must stay out of every readout.
            being->m_nMenstrualCycle = 28;
            being->m_nPeriodLength = 5;
            m_app->Doc().m_memberList.AddTail(std::move(being));
        }
        CMainFrame& frame = m_app->Frame();
        frame.GetActiveView()->UpdateLayout();
        frame.OnCommand(ID_TODAY);
        frame.resize(800, 700);
        frame.show();
        return QTest::qWaitForWindowExposed(&frame);
    }

    CViewHost& Host() const { return *m_app->Frame().GetViewHost(); }
    QString Status() const { return m_app->Frame().GetStatusBar()->GetMessageText(); }

    // Moves the pointer over logical point (x, y) of the chart; y downward from the page top.
    void PointAt(int x, int y)
    {
        CViewHost& host = Host();
        const CCycloraView& view = *m_app->Frame().GetActiveView();
        const CQtMapping mapping = CQtMapping::ForView(view, host.viewport()->size(), host.logicalDpiX(),
                                                       host.logicalDpiY(), host.ScrollPosition());
        const QPointF at = mapping.ToDevice(CPoint{x, view.m_nUnitY > 0 ? y : -y});
        QTest::mouseMove(host.viewport(), at.toPoint());
        QCoreApplication::processEvents();
    }

private slots:
    void cleanup()
    {
        EndSession();
        AfxSetToday(std::nullopt);
    }

    void pointerReadsTheDayAndThePanelUnderIt_data()
    {
        QTest::addColumn<int>("members");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<QString>("expected");
        // clang-format off
        QTest::newRow("single chart, today") << 1 << 10 + 15 * 5 + 3 << 150 << Expected("Tue 22 Dec 2026", 2026y / December / 22, {&kAnna});
        QTest::newRow("single chart, past a year end") << 1 << 10 + 15 * 20 + 14 << 60 << Expected("Wed 6 Jan 2027", 2027y / January / 6, {&kAnna});
        QTest::newRow("second panel") << 3 << 10 + 15 * 12 + 1 << 185 + 90 << Expected("Tue 29 Dec 2026", 2026y / December / 29, {&kBen});
        QTest::newRow("third panel, before the birth day") << 3 << 10 + 15 * 5 + 2 << 370 + 20 << Expected("Tue 22 Dec 2026", 2026y / December / 22, {&kCleo});
        QTest::newRow("third panel, the birth day") << 3 << 10 + 15 * 6 + 2 << 370 + 20 << Expected("Wed 23 Dec 2026", 2026y / December / 23, {&kCleo});
        // clang-format on
    }
    void pointerReadsTheDayAndThePanelUnderIt()
    {
        QFETCH(int, members);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(QString, expected);
        QVERIFY(members == 1 ? Start({&kAnna}) : Start({&kAnna, &kBen, &kCleo}));
        PointAt(x, y);
        QCOMPARE(Status(), expected);
        // Leaving the chart brings back the normal prompt.
        QTest::mouseMove(m_app->Frame().GetStatusBar(), QPoint(5, 5));
        QCoreApplication::processEvents();
        QCOMPARE(Status(), QStringLiteral("Ready"));
    }

    void compareModeReadsEveryComparedMember()
    {
        QVERIFY(Start({&kAnna, &kBen, &kCleo}));
        m_app->Frame().OnCommand(ID_COMPARE_GRAPHS);
        PointAt(10 + 15 * 6 + 7, 300);
        QCOMPARE(Status(), Expected("Wed 23 Dec 2026", 2026y / December / 23, {&kAnna, &kBen, &kCleo}));
    }

    void arrowKeysMoveTheDayCursor()
    {
        QVERIFY(Start({&kAnna, &kBen}));
        CViewHost& host = Host();
        host.setFocus();
        QTRY_VERIFY(host.hasFocus());
        QCOMPARE(host.CursorDay(), -1);
        QTest::keyClick(&host, Qt::Key_Home);
        QCOMPARE(host.CursorDay(), 5);
        QCOMPARE(Status(), Expected("Tue 22 Dec 2026", 2026y / December / 22, {&kAnna}));
        QTest::keyClick(&host, Qt::Key_Right);
        QTest::keyClick(&host, Qt::Key_Right);
        QTest::keyClick(&host, Qt::Key_Down);
        QCOMPARE(Status(), Expected("Thu 24 Dec 2026", 2026y / December / 24, {&kBen}));
        for (int i = 0; i < 50; ++i)
            QTest::keyClick(&host, Qt::Key_Left);
        QCOMPARE(host.CursorDay(), 0);
        QCOMPARE(Status(), Expected("Thu 17 Dec 2026", 2026y / December / 17, {&kBen}));
        // Home comes back to today from another month.
        m_app->Frame().OnCommand(ID_MONTH_FORWARD);
        QTest::keyClick(&host, Qt::Key_Home);
        QCOMPARE(m_app->Frame().GetActiveView()->m_nStartDay, 17);
        QCOMPARE(m_app->Frame().GetActiveView()->m_nStartMonth, 12);
        QCOMPARE(Status(), Expected("Tue 22 Dec 2026", 2026y / December / 22, {&kBen}));
    }

    void criticalDaysAreAUserSettingOffAtFirst()
    {
        QVERIFY(Start({&kAnna}));
        CCycloraView& view = *m_app->Frame().GetActiveView();
        QCOMPARE(view.m_bShowCritical, 0);
        m_app->Frame().OnCommand(ID_VIEW_CRITICAL_DAYS);
        QCOMPARE(view.m_bShowCritical, 1);
        m_app->Frame().UpdateCommandUI();
        QVERIFY(m_app->Frame().FindAction(ID_VIEW_CRITICAL_DAYS)->isChecked());
        QVERIFY(!m_app->Doc().IsModified());
        // The next start finds it on, from the user's settings.
        m_app.reset();
        m_app = std::make_unique<CStartedApp>();
        QVERIFY(m_app->started);
        QCOMPARE(m_app->Frame().GetActiveView()->m_bShowCritical, 1);
        m_app->Frame().OnCommand(ID_VIEW_CRITICAL_DAYS);
        QCOMPARE(m_app->Frame().GetActiveView()->m_bShowCritical, 0);
    }

    void exportCalendarWritesTheChosenRange()
    {
        QVERIFY(Start({&kAnna, &kBen}));
        const QString path = m_folders->File(QStringLiteral("team.ics"));
        std::optional<DayReports::CRange> proposed;
        DayReports::CRange range{{2026, 12, 20}, {2027, 1, 10}};
        m_app->app->GetCalendarExport()->SetChooser([&](const DayReports::CRange& offered) {
            proposed = offered;
            return std::optional(CCalendarExportCommand::CChoice{range, path});
        });
        m_app->Frame().OnCommand(ID_FILE_EXPORT_CALENDAR);
        QVERIFY(proposed);
        QCOMPARE(Cycles::FormatIsoDate(proposed->from), QStringLiteral("2026-12-22"));
        QCOMPARE(Cycles::FormatIsoDate(proposed->to), QStringLiteral("2027-12-22"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const IcsReader::CResult read = IcsReader::Read(file.readAll());
        QVERIFY2(read.calendar, qPrintable(read.error));
        int expected = 0;
        for (const CMember* m : {&kAnna, &kBen})
            for (sys_days d = sys_days{2026y / December / 20}; d <= sys_days{2027y / January / 10}; d += days{1})
                expected += ExpectedDay(m->tuning, year_month_day{d}).critical.isEmpty() ? 0 : 1;
        QCOMPARE(int(read.calendar->events.size()), expected);
        QVERIFY(m_boxes->boxes.empty());

        range = {{2027, 1, 10}, {2026, 12, 20}};
        m_app->Frame().OnCommand(ID_FILE_EXPORT_CALENDAR);
        QCOMPARE(m_boxes->Texts(), QStringList{"The calendar cannot be written: the range ends (2026-12-20) before it "
                                               "starts (2027-01-10)."});
    }
};

QTEST_MAIN(TestDayReadout)
#include "tst_DayReadout.moc"
