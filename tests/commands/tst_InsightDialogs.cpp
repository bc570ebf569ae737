// The team-insight commands driven by keys and mouse: the Team Compatibility matrix, the Best Days list and
// its double-click that moves the chart, and the secondary cycles switch kept in the user's settings.
#include "chart/CycloraView.h"
#include "commands/ViewCommands.h"
#include "commands/ViewMessageMap.h"
#include "commands/ViewPreferences.h"
#include "commands/dialogs/BestDaysDlg.h"
#include "commands/dialogs/CompatibilityDlg.h"
#include "cycles/BestDays.h"
#include "cycles/Compatibility.h"
#include "framework/Clock.h"
#include "framework/widgets/ControlWidgets.h"
#include "model/CycloraDoc.h"
#include "resources/Resource.h"
#include "tests/chart/ViewFixture.h"
#include "tests/support/MemberBuilder.h"
#include "tests/support/ModalDriver.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>
#include <functional>

namespace {

struct CMemberRow {
    const char* name;
    int year;
    BOOL display = 1;
    int emotionalPeriod = 28;
};

void FillTeam(CCycloraDoc& doc, const std::vector<CMemberRow>& rows)
{
    for (const CMemberRow& row : rows) {
        MemberBuilder(QString::fromUtf8(row.name))
            .Born(17, 5, row.year)
            .Periods(23, row.emotionalPeriod, 33, 38)
            .Display(row.display)
            .AddTo(doc);
    }
}

// Ann, Bob (his emotional cycle tuned to 29 days), Cy (hidden) and Dee.
const std::vector<CMemberRow> kTeam = {{"Ann", 1980}, {"Bob", 1983, 1, 29}, {"Cy", 1990, 0}, {"Dee", 2001}};

template <class Dialog> void RunCommand(CCycloraView& view, UINT id, const std::function<void(Dialog&)>& script)
{
    WhenModalOpens([&](CDialog& dialog) {
        auto* dlg = dynamic_cast<Dialog*>(&dialog);
        QVERIFY(dlg);
        script(*dlg);
    });
    QVERIFY(RouteViewCommand(&view, id, nullptr));
}

QStringList RowHeadings(const CGridCtrl& grid)
{
    QStringList names;
    for (int row = 0; row < grid.GetRowCount(); ++row)
        names << grid.GetRowHeading(row);
    return names;
}

// Replaces the edit's text by typing, as the user does.
void TypeInto(QWidget* edit, const QString& text)
{
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
}

QString Score(const std::optional<double>& score)
{
    return score ? QString::number(*score, 'f', 1) : QString();
}

QStringList ListedLines(const CBestDaysDlg& dlg)
{
    QStringList lines;
    for (int i = 0; i < dlg.m_listDays.GetCount(); ++i)
        lines << dlg.m_listDays.GetText(i);
    return lines;
}

// The lines the ranking gives for the team's shown members.
QStringList Expected(CCycloraDoc& doc, Cycles::CCalendarDate from, Cycles::CCalendarDate to, Cycles::CCycleSet cycles)
{
    QStringList lines;
    for (const auto& day : BestDays::Rank(Cycles::ShownMembers(doc), from, to, cycles, 10))
        lines << QString::asprintf("%04d-%02d-%02d    %.1f", day.date.year, day.date.month, day.date.day, day.score);
    return lines;
}

} // namespace

class InsightDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { AfxSetToday(CLocalDate{2026, 12, 22, 2}); }
    void cleanup()
    {
        AfxSetToday(std::nullopt);
        QSettings().clear();
    }

    void compatibilityShowsTheShownMembersAndFollowsCycleAndDate();
    void compatibilityCopiesTheGridAsTabSeparatedLines();
    void compatibilityOpensOnTwoHundredMembersAndScrolls();
    void bestDaysOpensOnTheNextNinetyDaysInPhysicalAndEmotional();
    void bestDaysFollowsTheCyclesAndTheRange();
    void bestDaysDoubleClickMakesTheDayTheReferenceDay();
    void secondaryCyclesSwitchIsKeptInTheSettings();
};

void InsightDialogsTest::compatibilityShowsTheShownMembersAndFollowsCycleAndDate()
{
    ViewFixture f(0);
    FillTeam(f.doc, kTeam);
    const auto members = Cycles::ShownMembers(f.doc);
    RunCommand<CCompatibilityDlg>(f.view, ID_SETTING_COMPATIBILITY, [&](CCompatibilityDlg& dlg) {
        const CGridCtrl& grid = dlg.m_grid;
        QCOMPARE(RowHeadings(grid), (QStringList{"Ann", "Bob", "Dee"}));
        QCOMPARE(grid.GetColumnHeading(2), QString("Dee"));
        QCOMPARE(dlg.m_editDate.GetWindowText(), QString("2026-12-22"));
        QCOMPARE(dlg.m_comboCycle.GetLBText(dlg.m_comboCycle.GetCurSel()), QString("Overall"));
        const auto check = [&](int choice, std::int64_t day) {
            for (int row = 0; row < 3; ++row) {
                QCOMPARE(grid.GetCellText(row, row), QString("100.0"));
                for (int column = 0; column < 3; ++column) {
                    QCOMPARE(grid.GetCellText(row, column), grid.GetCellText(column, row));
                    if (row != column)
                        QCOMPARE(grid.GetCellText(row, column),
                                 Score(Compatibility::Of(*members[row], *members[column], choice, day)));
                }
            }
        };
        check(Compatibility::kOverall, Cycles::DayNumber({2026, 12, 22}));
        // A higher score is a darker cell.
        const double annBob = grid.GetCellText(0, 1).toDouble();
        const double annDee = grid.GetCellText(0, 2).toDouble();
        QVERIFY(annBob != annDee);
        QCOMPARE(GetRValue(grid.GetCellBackground(0, 1)) < GetRValue(grid.GetCellBackground(0, 2)), annBob > annDee);

        // Down twice in the cycle box: Emotional, where Bob's tuned length makes the date matter.
        QWidget* cycleEdit = dlg.m_comboCycle.Combo()->Edit();
        cycleEdit->setFocus();
        QTest::keyClick(cycleEdit, Qt::Key_Down);
        QTest::keyClick(cycleEdit, Qt::Key_Down);
        QCOMPARE(dlg.m_comboCycle.GetCurSel(), 2);
        check(Cycles::Emotional, Cycles::DayNumber({2026, 12, 22}));
        const QString before = grid.GetCellText(0, 1);
        TypeInto(dlg.m_editDate.GetWidget(), "2027-02-01");
        check(Cycles::Emotional, Cycles::DayNumber({2027, 2, 1}));
        QVERIFY(grid.GetCellText(0, 1) != before);
        // A date half typed leaves the grid as it was.
        TypeInto(dlg.m_editDate.GetWidget(), "2027-1");
        check(Cycles::Emotional, Cycles::DayNumber({2027, 2, 1}));
        // The field takes what the command line takes: no blank around the date.
        TypeInto(dlg.m_editDate.GetWidget(), " 2026-12-22");
        check(Cycles::Emotional, Cycles::DayNumber({2027, 2, 1}));
        QTest::keyClick(dlg.GetWidget(), Qt::Key_Escape);
    });
}

void InsightDialogsTest::compatibilityCopiesTheGridAsTabSeparatedLines()
{
    ViewFixture f(0);
    FillTeam(f.doc, {{"Ann", 1980}, {"Bob", 1980}});
    RunCommand<CCompatibilityDlg>(f.view, ID_SETTING_COMPATIBILITY, [&](CCompatibilityDlg& dlg) {
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(DlgWidget<QAbstractButton>(dlg, IDC_COMPAT_COPY), Qt::LeftButton);
        // Born the same day: fully in step in every cycle.
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("\tAnn\tBob\nAnn\t100.0\t100.0\nBob\t100.0\t100.0\n"));
        QTest::mouseClick(DlgWidget<QAbstractButton>(dlg, IDC_OK), Qt::LeftButton);
    });
}

void InsightDialogsTest::compatibilityOpensOnTwoHundredMembersAndScrolls()
{
    ViewFixture f(0);
    std::vector<CMemberRow> rows;
    std::vector<QByteArray> names;
    for (int i = 0; i < 200; ++i)
        names.push_back(QByteArray("Member ") + QByteArray::number(i + 1));
    for (int i = 0; i < 200; ++i)
        rows.push_back({names[size_t(i)].constData(), 1950 + i % 60});
    FillTeam(f.doc, rows);
    RunCommand<CCompatibilityDlg>(f.view, ID_SETTING_COMPATIBILITY, [&](CCompatibilityDlg& dlg) {
        QTableWidget* table = dlg.m_grid.Table();
        QCOMPARE(table->rowCount(), 200);
        QCOMPARE(table->columnCount(), 200);
        QCOMPARE(dlg.m_grid.GetCellText(199, 199), QString("100.0"));
        QVERIFY(table->verticalScrollBar()->maximum() > 0);
        QVERIFY(table->horizontalScrollBar()->maximum() > 0);
        // A click on the first cell, then Ctrl+End walks to the last one and brings it into sight.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(table->item(0, 0)).center());
        QCOMPARE(table->currentRow(), 0);
        QTest::keyClick(table, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(table->currentRow(), 199);
        QCOMPARE(table->verticalScrollBar()->value(), table->verticalScrollBar()->maximum());
        QTest::keyClick(dlg.GetWidget(), Qt::Key_Escape);
    });
}

void InsightDialogsTest::bestDaysOpensOnTheNextNinetyDaysInPhysicalAndEmotional()
{
    ViewFixture f(0);
    FillTeam(f.doc, kTeam);
    RunCommand<CBestDaysDlg>(f.view, ID_SETTING_BEST_DAYS, [&](CBestDaysDlg& dlg) {
        QCOMPARE(dlg.m_editFrom.GetWindowText(), QString("2026-12-22"));
        QCOMPARE(dlg.m_editTo.GetWindowText(), QString("2027-03-21"));
        QCOMPARE(dlg.IsDlgButtonChecked(IDC_BEST_PHYSICAL), 1);
        QCOMPARE(dlg.IsDlgButtonChecked(IDC_BEST_EMOTIONAL), 1);
        QCOMPARE(dlg.IsDlgButtonChecked(IDC_BEST_INTELLECTUAL), 0);
        QCOMPARE(dlg.IsDlgButtonChecked(IDC_BEST_INTUITIVE), 0);
        QCOMPARE(ListedLines(dlg), Expected(f.doc, {2026, 12, 22}, {2027, 3, 21}, BestDays::DefaultCycles()));
        QCOMPARE(dlg.m_listDays.GetCount(), 10);
        QTest::keyClick(dlg.GetWidget(), Qt::Key_Escape);
    });
}

void InsightDialogsTest::bestDaysFollowsTheCyclesAndTheRange()
{
    ViewFixture f(0);
    FillTeam(f.doc, kTeam);
    RunCommand<CBestDaysDlg>(f.view, ID_SETTING_BEST_DAYS, [&](CBestDaysDlg& dlg) {
        QTest::mouseClick(DlgWidget<QAbstractButton>(dlg, IDC_BEST_INTUITIVE), Qt::LeftButton);
        QTest::mouseClick(DlgWidget<QAbstractButton>(dlg, IDC_BEST_PHYSICAL), Qt::LeftButton);
        const Cycles::CCycleSet cycles = Cycles::Bit(Cycles::Emotional) | Cycles::Bit(Cycles::Intuitive);
        QCOMPARE(ListedLines(dlg), Expected(f.doc, {2026, 12, 22}, {2027, 3, 21}, cycles));

        TypeInto(dlg.m_editFrom.GetWidget(), "2028-02-01");
        QVERIFY(ListedLines(dlg).isEmpty()); // the range ends before it starts
        TypeInto(dlg.m_editTo.GetWidget(), "2028-03-15");
        QCOMPARE(ListedLines(dlg), Expected(f.doc, {2028, 2, 1}, {2028, 3, 15}, cycles));
        // Space on the focused box takes the cycle out again.
        QWidget* intuitive = DlgWidget<QAbstractButton>(dlg, IDC_BEST_INTUITIVE);
        intuitive->setFocus();
        QTest::keyClick(intuitive, Qt::Key_Space);
        QCOMPARE(ListedLines(dlg), Expected(f.doc, {2028, 2, 1}, {2028, 3, 15}, Cycles::Bit(Cycles::Emotional)));
        QTest::keyClick(dlg.GetWidget(), Qt::Key_Escape);
    });
}

void InsightDialogsTest::bestDaysDoubleClickMakesTheDayTheReferenceDay()
{
    ViewFixture f(0);
    FillTeam(f.doc, kTeam);
    f.view.ShiftDate(0);
    Cycles::CCalendarDate chosen;
    RunCommand<CBestDaysDlg>(f.view, ID_SETTING_BEST_DAYS, [&](CBestDaysDlg& dlg) {
        QListWidget* list = dlg.m_listDays.List();
        QVERIFY(list->count() >= 3);
        chosen = dlg.Listed()[2].date;
        const QPoint at = list->visualItemRect(list->item(2)).center();
        const int invalidations = f.host.invalidations;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        QVERIFY(f.host.invalidations > invalidations);
        QVERIFY(dlg.IsOpen()); // for trying one day after another
        QTest::keyClick(dlg.GetWidget(), Qt::Key_Escape);
    });
    // The window the Today command would show if the chosen day were today.
    const QDate day(chosen.year, chosen.month, chosen.day);
    AfxSetToday(CLocalDate{day.year(), day.month(), day.day(), day.dayOfWeek() % 7});
    ViewFixture today(0);
    today.view.ShiftDate(0);
    QCOMPARE(f.view.m_nStartDay, today.view.m_nStartDay);
    QCOMPARE(f.view.m_nStartMonth, today.view.m_nStartMonth);
    QCOMPARE(f.view.m_nStartYear, today.view.m_nStartYear);
    QCOMPARE(f.view.m_nStartWeekday, today.view.m_nStartWeekday);
}

void InsightDialogsTest::secondaryCyclesSwitchIsKeptInTheSettings()
{
    ViewFixture f;
    const auto checked = [&] {
        CCmdUI ui(ID_VIEW_SECONDARY);
        RouteViewCommand(&f.view, ID_VIEW_SECONDARY, &ui);
        return ui.m_nCheck;
    };
    QCOMPARE(checked(), 0);
    QVERIFY(RouteViewCommand(&f.view, ID_VIEW_SECONDARY, nullptr));
    QVERIFY(f.view.m_bShowAesthetic && f.view.m_bShowAwareness && f.view.m_bShowSpiritual);
    QCOMPARE(checked(), 1);
    QCOMPARE(QSettings().value("View/SecondaryCycles").toBool(), true);
    QCOMPARE(f.doc.IsModified(), false);

    // A later start shows them again.
    ViewFixture later;
    LoadViewPreferences(later.view);
    QVERIFY(later.view.m_bShowAesthetic && later.view.m_bShowAwareness && later.view.m_bShowSpiritual);

    QVERIFY(RouteViewCommand(&f.view, ID_VIEW_SECONDARY, nullptr));
    QVERIFY(!f.view.m_bShowAesthetic && !f.view.m_bShowAwareness && !f.view.m_bShowSpiritual);
    QCOMPARE(QSettings().value("View/SecondaryCycles").toBool(), false);
}

QTEST_MAIN(InsightDialogsTest)
#include "tst_InsightDialogs.moc"
