// The day readout in a real window: the pointer over the chart and the keyboard's day cursor tell the status
// bar what the day holds, checked against the tests' reference computation; View > Critical Days and its
// setting; File > Export Calendar.
#include "app/CalendarExportCommand.h"
#include "app/ViewHost.h"
#include "chart/CycloraView.h"
#include "chart/DayReadout.h"
#include "framework/Clock.h"
#include "framework/QtDc.h"
#include "framework/widgets/Dialog.h"
#include "resources/Resource.h"
#include "resources/Translations.h"
#include "tests/app/AppTestSupport.h"
#include "tests/support/IcsReader.h"
#include "tests/support/ReferenceCycles.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <QTimer>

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
QString ExpectedMember(const CMember& member, const year_month_day& date, bool compare = false)
{
    const CExpectedDay day = ExpectedDay(member.tuning, date);
    if (!day.born)
        return QString::fromLatin1(member.name) + QStringLiteral(": not born yet");
    QStringList cells;
    // Compare mode draws the composites, so their reading comes first.
    if (compare) {
        const long v = *day.composite;
        cells << QStringLiteral("composite ") + (v > 0   ? QStringLiteral("+%1").arg(v)
                                                 : v < 0 ? QChar(0x2212) + QString::number(-v)
                                                         : "0");
    }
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

QString Expected(const char* date, const year_month_day& ymd, std::initializer_list<const CMember*> members,
                 bool compare = false)
{
    QString text = QString::fromLatin1(date);
    for (const CMember* member : members)
        text += QStringLiteral(" \u00b7 ") + ExpectedMember(*member, ymd, compare);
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
        InstallTranslations(QLocale::c());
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
        QCOMPARE(Status(), Expected("Wed 23 Dec 2026", 2026y / December / 23, {&kAnna, &kBen, &kCleo}, true));
    }

    // The readout names every curve the chart draws for the member, and nothing it does not draw.
    void readoutNamesWhatTheChartShows_data()
    {
        QTest::addColumn<QList<int>>("commands"); // switched from the default: the four cycles shown
        QTest::addColumn<QStringList>("names");
        const QStringList four = {"physical", "emotional", "intellectual", "intuitive"};
        // clang-format off
        QTest::newRow("the four cycles") << QList<int>{} << four;
        QTest::newRow("with the composite") << QList<int>{ID_VIEW_COMPOSITE} << four + QStringList{"composite"};
        QTest::newRow("with the secondary cycles") << QList<int>{ID_VIEW_SECONDARY} << four + QStringList{"aesthetic", "awareness", "spiritual"};
        QTest::newRow("emotional and the composite") << QList<int>{ID_VIEW_PHYSICAL, ID_VIEW_INTELLECTUAL, ID_VIEW_INTUITIVE, ID_VIEW_COMPOSITE} << QStringList{"emotional", "composite"};
        QTest::newRow("compare: the composites first") << QList<int>{ID_COMPARE_GRAPHS} << QStringList{"composite"} + four;
        // clang-format on
    }
    void readoutNamesWhatTheChartShows()
    {
        QFETCH(QList<int>, commands);
        QFETCH(QStringList, names);
        QVERIFY(Start({&kAnna}));
        for (int command : commands)
            m_app->Frame().OnCommand(UINT(command));
        const CCycloraView& view = *m_app->Frame().GetActiveView();
        const DayReadout::CReadout readout = DayReadout::Read(view, 5, DayReadout::MembersAt(view, 100));
        QCOMPARE(readout.rows.size(), size_t(1));
        QStringList read;
        for (const DayReadout::CCell& cell : readout.rows[0].cells)
            read << DayReadout::CycleName(cell.cycle);
        QCOMPARE(read, names);
        const std::array<bool, 4> shown = {view.m_bShowPhysical != 0, view.m_bShowEmotional != 0,
                                           view.m_bShowIntellectual != 0, view.m_bShowIntuitive != 0};
        const CExpectedDay day = ExpectedDay(kAnna.tuning, 2026y / December / 22, shown);
        for (const DayReadout::CCell& cell : readout.rows[0].cells)
            if (cell.cycle == DayReadout::kComposite)
                QCOMPARE(long(cell.value), *day.composite);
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

    // However long a reading is, the status bar cuts it short and the window keeps its width; the pane's
    // tooltip holds the whole of it.
    void longReadingsNeverWidenTheWindow_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("members");
        QTest::addColumn<bool>("compare");
        for (const char* locale : {"C", "de_DE", "fr_FR"})
            for (int members : {1, 4, 6})
                for (bool compare : {false, true})
                    QTest::addRow("%s, %d, %s", locale, members, compare ? "compare" : "stacked")
                        << locale << members << compare;
    }
    void longReadingsNeverWidenTheWindow()
    {
        QFETCH(QString, locale);
        QFETCH(int, members);
        QFETCH(bool, compare);
        InstallTranslations(QLocale(locale));
        AfxSetToday(CLocalDate{2026, 12, 22});
        QVERIFY(StartSession());
        for (int i = 0; i < members; ++i) {
            auto being = std::make_unique<CBeing>(MakeMember(kAnna.tuning));
            being->m_strName = QStringLiteral("Anna-Katharina von Hohenzollern-Sigmaringen %1").arg(i + 1);
            m_app->Doc().m_memberList.AddTail(std::move(being));
        }
        CMainFrame& frame = m_app->Frame();
        frame.GetActiveView()->UpdateLayout();
        if (compare)
            frame.OnCommand(ID_COMPARE_GRAPHS);
        frame.resize(615, 460);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        const int width = frame.width();
        for (int day : {0, 20, 38}) {
            PointAt(10 + 15 * day + 7, 60);
            QVERIFY(!Status().isEmpty());
        }
        Host().setFocus();
        for (Qt::Key key : {Qt::Key_Home, Qt::Key_Right, Qt::Key_Down, Qt::Key_Right})
            QTest::keyClick(&Host(), key);
        QCoreApplication::processEvents();
        QCOMPARE(frame.width(), width);
        QCOMPARE(frame.GetStatusBar()->minimumSizeHint().width() <= width, true);
        const auto* pane = frame.GetStatusBar()->findChild<CMessagePane*>();
        QVERIFY(pane);
        QCOMPARE(pane->toolTip(), Status());
        InstallTranslations(QLocale::c());
    }

    // The cursor is seen at once: its day's whole column (in the stacked layout its panel's) turns pink,
    // over today's bar too, its panel is framed, and a frame round the chart tells that it has the keyboard.
    void dayCursorStandsOutWhereItIs_data()
    {
        QTest::addColumn<int>("members");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("panel");
        QTest::newRow("today, under today's bar") << 1 << QList<int>{Qt::Key_Home} << 5 << 0;
        QTest::newRow("a later day") << 1 << QList<int>{Qt::Key_Home, Qt::Key_Right, Qt::Key_Right} << 7 << 0;
        QTest::newRow("second panel") << 2 << QList<int>{Qt::Key_Home, Qt::Key_Down, Qt::Key_Left} << 4 << 1;
    }
    void dayCursorStandsOutWhereItIs()
    {
        QFETCH(int, members);
        QFETCH(QList<int>, keys);
        QFETCH(int, day);
        QFETCH(int, panel);
        QVERIFY(members == 1 ? Start({&kAnna}) : Start({&kAnna, &kBen}));
        CViewHost& host = Host();
        const auto device = [&host](int x, int y) {
            const CCycloraView& view = *static_cast<CCycloraView*>(host.GetView());
            const CQtMapping mapping = CQtMapping::ForView(view, host.viewport()->size(), host.logicalDpiX(),
                                                           host.logicalDpiY(), host.ScrollPosition());
            return mapping.ToDevice(CPoint{x, view.m_nUnitY > 0 ? y : -y}).toPoint();
        };
        // Of the light pixels down a column of a panel, how many the cursor's pink has tinted.
        const auto tinted = [&device](const QImage& before, const QImage& after, int day, int top, int height) {
            int light = 0, pink = 0;
            for (int y = top + 2; y < top + height - 2; ++y) {
                const QPoint at = device(10 + 15 * day + 7, y);
                const QColor was = before.pixelColor(at), is = after.pixelColor(at);
                if (was.green() < 120)
                    continue;
                ++light;
                pink += is.green() <= was.green() - 25 && is.red() >= is.green() + 30 ? 1 : 0;
            }
            return light == 0 ? 0.0 : double(pink) / light;
        };
        const auto grab = [&host] { return host.viewport()->grab().toImage(); };
        m_app->Frame().GetStatusBar()->setFocusPolicy(Qt::StrongFocus);
        m_app->Frame().GetStatusBar()->setFocus();
        QTRY_VERIFY(!host.hasFocus());
        const QImage before = grab();
        const int edgeY = host.viewport()->height() / 2;
        QVERIFY(!QColor(before.pixel(1, edgeY)).operator==(host.palette().color(QPalette::Highlight)));
        host.setFocus();
        QTRY_VERIFY(host.hasFocus());
        for (int key : keys)
            QTest::keyClick(&host, Qt::Key(key));
        QCOMPARE(host.CursorDay(), day);
        QCOMPARE(host.CursorPanel(), panel);
        const QImage image = grab();
        const int panelTop = members == 1 ? 0 : panel * 185;
        const int height = members == 1 ? 370 : 185;
        // Down the middle of the day's column, from the panel's top to its bottom, and nowhere else.
        QVERIFY2(tinted(before, image, day, panelTop, height) > 0.9,
                 qPrintable(QString::number(tinted(before, image, day, panelTop, height))));
        QCOMPARE(tinted(before, image, day + 3, panelTop, height), 0.0);
        if (members > 1)
            QCOMPARE(tinted(before, image, day, (1 - panel) * 185, 185), 0.0);
        QCOMPARE(image.pixelColor(1, edgeY), host.palette().color(QPalette::Highlight));
    }

    // The tooltip keeps above the pointer and right of it, out of its way; near the screen's top it goes
    // below; it never passes the screen's right edge.
    void tooltipKeepsClearOfThePointer_data()
    {
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<QPoint>("topLeft"); // where the tooltip's corner ends up
        const QRect screen(0, 0, 1024, 700);
        QTest::newRow("mid-screen") << QPoint(500, 400) << QPoint(512, 400 - 12 - 80);
        QTest::newRow("near the top") << QPoint(500, 50) << QPoint(512, 50 + 24);
        QTest::newRow("near the right edge") << QPoint(1000, 400) << QPoint(1023 - 300, 400 - 12 - 80);
    }
    void tooltipKeepsClearOfThePointer()
    {
        QFETCH(QPoint, pointer);
        QFETCH(QPoint, topLeft);
        const QSize tip(300, 80);
        const QPoint given = CViewHost::TooltipPosition(pointer, tip, QRect(0, 0, 1024, 700));
        // Qt draws it 2 right of and 16 below the point given.
        const QRect shown(given + QPoint(2, 16), tip);
        QCOMPARE(shown.topLeft(), topLeft);
        QVERIFY(!shown.adjusted(-8, -8, 8, 8).contains(pointer));
        // Moving along the days, left or right, the pointer stays clear of it.
        QVERIFY(shown.bottom() < pointer.y() || shown.top() > pointer.y());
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

    // A team that shows nobody has no calendar: the command is not offered.
    void exportCalendarIsOfferedOnlyForShownMembers()
    {
        QVERIFY(Start({}));
        m_app->Frame().UpdateCommandUI();
        QVERIFY(!m_app->Frame().FindAction(ID_FILE_EXPORT_CALENDAR)->isEnabled());
        EndSession();
        QVERIFY(Start({&kAnna}));
        m_app->Frame().UpdateCommandUI();
        QVERIFY(m_app->Frame().FindAction(ID_FILE_EXPORT_CALENDAR)->isEnabled());
        m_app->Doc().m_memberList.GetHead()->m_bDisplay = 0;
        m_app->Frame().UpdateCommandUI();
        QVERIFY(!m_app->Frame().FindAction(ID_FILE_EXPORT_CALENDAR)->isEnabled());
    }

    // The range dialog: its caption whole, the dates as the locale writes them, Tab from field to field, OK
    // only while both read as dates.
    void exportCalendarAsksForARangeItCanRead()
    {
        QVERIFY(Start({&kAnna}));
        QStringList fields;
        bool tabbed = false, okWhileBad = true, okWhenMended = false, wideEnough = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            const QList<QLineEdit*> edits = dialog->findChildren<QLineEdit*>();
            QCOMPARE(edits.size(), 2);
            for (QLineEdit* edit : edits)
                fields << edit->text();
            wideEnough = dialog->width() >= CaptionWidth(*dialog);
            // Tab leaves the whole date for the next field: no sections to step through inside one.
            tabbed =
                edits[0]->nextInFocusChain() == edits[1] && !qobject_cast<QDateTimeEdit*>(edits[0]->parentWidget());
            QPushButton* ok = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
            edits[1]->setText(QStringLiteral("2027-13-01"));
            okWhileBad = ok->isEnabled();
            edits[1]->setText(QStringLiteral("2027-01-31"));
            okWhenMended = ok->isEnabled();
            dialog->reject();
        });
        m_app->Frame().OnCommand(ID_FILE_EXPORT_CALENDAR);
        QCOMPARE(fields, (QStringList{"2026-12-22", "2027-12-22"}));
        QVERIFY(wideEnough);
        QVERIFY(tabbed);
        QVERIFY(!okWhileBad);
        QVERIFY(okWhenMended);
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
        // The status bar tells how many went where.
        QCOMPARE(Status(), QStringLiteral("Critical days written to %1: %2").arg(path).arg(expected));

        range = {{2027, 1, 10}, {2026, 12, 20}};
        m_app->Frame().OnCommand(ID_FILE_EXPORT_CALENDAR);
        QCOMPARE(m_boxes->Texts(), QStringList{"The calendar cannot be written: the range ends (2026-12-20) before it "
                                               "starts (2027-01-10)."});
    }
};

QTEST_MAIN(TestDayReadout)
#include "tst_DayReadout.moc"
