// The team-insight commands driven by keys and mouse: the Team Compatibility matrix, the Best Days list and
// its double-click that moves the chart, and the secondary cycles switch kept in the user's settings.
#include "chart/CycloraView.h"
#include "commands/ViewCommands.h"
#include "commands/ViewMessageMap.h"
#include "commands/ViewPreferences.h"
#include "commands/dialogs/BestDaysDlg.h"
#include "commands/dialogs/CompatibilityDlg.h"
#include "commands/dialogs/DateText.h"
#include "cycles/BestDays.h"
#include "cycles/Compatibility.h"
#include "cycles/DayReading.h"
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
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>
#include <functional>

namespace {

// Rows are brace-initialised and the last two fields may be left out: {"Ann", 1980} is a shown
// member with a 28-day emotional cycle, {"Cy", 1990, 0} a hidden one. The name is a bare pointer,
// so its text must stay alive until FillTeam has run.
struct CMemberRow {
    const char* name;
    int year;
    BOOL display = 1;
    // Two members with the same period keep a constant distance in phase, so their score does not
    // depend on the date. Another length, as Bob's 29, makes the distance drift from day to day.
    int emotionalPeriod = 28;
};

// Everyone is born on 17 May and shares the periods 23, 33 and 38, so members differ in the year,
// the emotional period and whether they are shown. Two rows with the same year and periods are
// therefore in step in every cycle. Rows are added in order, and the tests rely on that for their
// grid indexes.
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

// The script is registered before the command is routed, because a modal dialog holds the call
// until it closes. The script therefore has to close the dialog itself, with Escape or a button. A
// failed QVERIFY or QCOMPARE inside a script returns from the script alone; the code after
// RunCommand still runs.
template <class Dialog> void RunCommand(CCycloraView& view, UINT id, const std::function<void(Dialog&)>& script)
{
    WhenModalOpens([&](CDialog& dialog) {
        // A command that opens some other dialog fails here, before the script can touch controls
        // the dialog does not have.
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
    // The keys need the focus first. Ctrl+A then selects the old text, so the first typed
    // character replaces it. The dialog sees the text grow one character at a time, so a date
    // passes through unfinished forms before it is complete.
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
}

// QString::number ignores the locale, so the text has a point, as the grid has under the C locale:
// 57.66 gives "57.7". A missing score gives a null string, which compares equal to an empty cell.
QString Score(const std::optional<double>& score)
{
    return score ? QString::number(*score, 'f', 1) : QString();
}

// Reads the text in the list control rather than the days behind it, so that a comparison with
// Expected covers the wording and the order as well as the choice of days.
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
    // The limit of 10 has to agree with the length of the dialog's list;
    // bestDaysOpensOnTheNextNinetyDaysInPhysicalAndEmotional counts ten lines there.
    for (const auto& day : BestDays::Rank(Cycles::ShownMembers(doc), from, to, cycles, 10)) {
        // The QDate serves for the weekday alone. The numbers are printed from the ranked day
        // itself, giving a line such as "Tue 2026-12-22    57.7" under the C locale.
        const QDate date(day.date.year, day.date.month, day.date.day);
        lines << QLocale().dayName(date.dayOfWeek(), QLocale::ShortFormat) + QLatin1Char(' ') +
                     QString::asprintf("%04d-%02d-%02d    %.1f", day.date.year, day.date.month, day.date.day,
                                       day.score);
    }
    return lines;
}

} // namespace

// Qt Test runs the private slots. A slot whose name ends in _data fills a table, and the test of
// the same name then runs once for each row, with init before it and cleanup after it.
class InsightDialogsTest : public QObject {
    Q_OBJECT

private slots:
    // Set once before the tests, so that Qt's standard locations resolve to its test folders
    // instead of the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Fixes the day the dialogs open on, which the expected dates below are counted from. The last
    // number is the weekday with Sunday as 0: 22 December 2026 is a Tuesday, hence 2.
    void init() { AfxSetToday(CLocalDate{2026, 12, 22, 2}); }
    // Runs after a failed test too. The default locale, the fixed day and the settings belong to
    // the whole process, so a test that changed them would otherwise alter the result of the next
    // one.
    void cleanup()
    {
        QLocale::setDefault(QLocale::c());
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
    void datesAndScoresFollowTheLocale_data();
    void datesAndScoresFollowTheLocale();
    void compatibilitySaysWhatItCannotShow_data();
    void compatibilitySaysWhatItCannotShow();
    void compatibilityCycleIsAPlainChoice();
    void bestDaysSaysWhyItListsNothing_data();
    void bestDaysSaysWhyItListsNothing();
    void bestDaysEnterAndShowOnChartMoveTheChart_data();
    void bestDaysEnterAndShowOnChartMoveTheChart();
    void dialogsFollowTheirWindowAndKeepItsSize_data();
    void dialogsFollowTheirWindowAndKeepItsSize();
};

void InsightDialogsTest::compatibilityShowsTheShownMembersAndFollowsCycleAndDate()
{
    ViewFixture f(0);
    FillTeam(f.doc, kTeam);
    // Cy is hidden and drops out, so the indexes are 0 for Ann, 1 for Bob and 2 for Dee. The grid
    // has the same order in rows and columns, which lets one index serve for both.
    const auto members = Cycles::ShownMembers(f.doc);
    RunCommand<CCompatibilityDlg>(f.view, ID_SETTING_COMPATIBILITY, [&](CCompatibilityDlg& dlg) {
        const CGridCtrl& grid = dlg.m_grid;
        QCOMPARE(RowHeadings(grid), (QStringList{"Ann", "Bob", "Dee"}));
        QCOMPARE(grid.GetColumnHeading(2), QString("Dee"));
        QCOMPARE(dlg.m_editDate.GetWindowText(), QString("2026-12-22"));
        QCOMPARE(dlg.m_comboCycle.GetLBText(dlg.m_comboCycle.GetCurSel()), QString("Overall"));
        // Compares the whole grid with scores computed directly for the given cycle and day. A
        // mismatch returns from this lambda, not from the script around it, so the steps after it
        // still run.
        const auto check = [&](int choice, std::int64_t day) {
            for (int row = 0; row < 3; ++row) {
                QCOMPARE(grid.GetCellText(row, row), QString("100.0"));
                for (int column = 0; column < 3; ++column) {
                    // The score of a pair does not depend on which of the two is the row.
                    QCOMPARE(grid.GetCellText(row, column), grid.GetCellText(column, row));
                    // The diagonal is left out because a member against himself is already pinned
                    // to 100.0 above.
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
        // With equal scores the comparison below would hold for two equal colours and prove
        // nothing, so the pairs have to differ at the one decimal shown.
        QVERIFY(annBob != annDee);
        // A smaller red value stands for the darker cell. Comparing two truths lets the line hold
        // whichever of the pairs scores higher.
        QCOMPARE(GetRValue(grid.GetCellBackground(0, 1)) < GetRValue(grid.GetCellBackground(0, 2)), annBob > annDee);

        // Down twice in the cycle box: Emotional, where Bob's tuned length makes the date matter.
        QWidget* cycleEdit = dlg.m_comboCycle.Combo()->Edit();
        cycleEdit->setFocus();
        QTest::keyClick(cycleEdit, Qt::Key_Down);
        QTest::keyClick(cycleEdit, Qt::Key_Down);
        // The list opens on entry 0, Overall, so two steps down pass entry 1 and end on entry 2.
        QCOMPARE(dlg.m_comboCycle.GetCurSel(), 2);
        check(Cycles::Emotional, Cycles::DayNumber({2026, 12, 22}));
        const QString before = grid.GetCellText(0, 1);
        TypeInto(dlg.m_editDate.GetWidget(), "2027-02-01");
        check(Cycles::Emotional, Cycles::DayNumber({2027, 2, 1}));
        // From 22 December to 1 February are 41 days. Ann's 28-day cycle makes 41/28 turns in that
        // time and Bob's 29-day cycle 41/29, so their phases shift against each other by about a
        // twentieth of a turn.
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
        // Emptied first, so that text left on the clipboard from before cannot pass for the copy.
        QGuiApplication::clipboard()->clear();
        // The copied text starts with a line of cycle and date. The heading line follows, opening
        // with a tab for the empty corner cell, then one line for each member. The last line ends
        // with a line break too.
        QTest::mouseClick(DlgWidget<QAbstractButton>(dlg, IDC_COMPAT_COPY), Qt::LeftButton);
        // Born the same day: fully in step in every cycle.
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QString("Overall\t2026-12-22\n\tAnn\tBob\nAnn\t100.0\t100.0\nBob\t100.0\t100.0\n"));
        QTest::mouseClick(DlgWidget<QAbstractButton>(dlg, IDC_OK), Qt::LeftButton);
    });
}

void InsightDialogsTest::compatibilityOpensOnTwoHundredMembersAndScrolls()
{
    ViewFixture f(0);
    std::vector<CMemberRow> rows;
    // The rows hold bare pointers, so the names need an owner that outlives them. They are all
    // stored before the first pointer is taken, so that no pointer comes from a vector still
    // growing.
    std::vector<QByteArray> names;
    for (int i = 0; i < 200; ++i)
        names.push_back(QByteArray("Member ") + QByteArray::number(i + 1));
    // The birth years run from 1950 to 2009 and then repeat: member 61 is born in 1950 again, as
    // member 1 is.
    for (int i = 0; i < 200; ++i)
        rows.push_back({names[size_t(i)].constData(), 1950 + i % 60});
    FillTeam(f.doc, rows);
    RunCommand<CCompatibilityDlg>(f.view, ID_SETTING_COMPATIBILITY, [&](CCompatibilityDlg& dlg) {
        QTableWidget* table = dlg.m_grid.Table();
        QCOMPARE(table->rowCount(), 200);
        QCOMPARE(table->columnCount(), 200);
        // The far corner lies on the diagonal, so its value is known without computing a score; it
        // shows that the grid is filled to its end.
        QCOMPARE(dlg.m_grid.GetCellText(199, 199), QString("100.0"));
        // A scroll bar whose maximum is above 0 has more content than fits in the viewport.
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
        // Ninety days with both ends counted: 10 in December, 31 in January, 28 in February and 21
        // in March. The last day is thus 89 days after the first.
        QCOMPARE(dlg.m_editTo.GetWindowText(), QString("2027-03-21"));
        QCOMPARE(dlg.IsDlgButtonChecked(IDC_BEST_PHYSICAL), 1);
        QCOMPARE(dlg.IsDlgButtonChecked(IDC_BEST_EMOTIONAL), 1);
        QCOMPARE(dlg.IsDlgButtonChecked(IDC_BEST_INTELLECTUAL), 0);
        QCOMPARE(dlg.IsDlgButtonChecked(IDC_BEST_INTUITIVE), 0);
        // The boxes ticked at opening have to be the set DefaultCycles() gives, since the expected
        // lines are ranked with that set.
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
        // Intuitive is switched on before Physical goes off. From Physical and Emotional this
        // leads to Emotional and Intuitive, without touching the Emotional box.
        QTest::mouseClick(DlgWidget<QAbstractButton>(dlg, IDC_BEST_INTUITIVE), Qt::LeftButton);
        QTest::mouseClick(DlgWidget<QAbstractButton>(dlg, IDC_BEST_PHYSICAL), Qt::LeftButton);
        const Cycles::CCycleSet cycles = Cycles::Bit(Cycles::Emotional) | Cycles::Bit(Cycles::Intuitive);
        QCOMPARE(ListedLines(dlg), Expected(f.doc, {2026, 12, 22}, {2027, 3, 21}, cycles));

        // The end is still 2027-03-21, so the new start turns the range around until the end is
        // typed as well.
        TypeInto(dlg.m_editFrom.GetWidget(), "2028-02-01");
        QVERIFY(ListedLines(dlg).isEmpty()); // the range ends before it starts
        TypeInto(dlg.m_editTo.GetWidget(), "2028-03-15");
        // The list fills again as soon as the range is in order. These 44 days include 29 February
        // 2028.
        QCOMPARE(ListedLines(dlg), Expected(f.doc, {2028, 2, 1}, {2028, 3, 15}, cycles));
        // Space on the focused box takes the cycle out again.
        QWidget* intuitive = DlgWidget<QAbstractButton>(dlg, IDC_BEST_INTUITIVE);
        // A check box takes Space only while it has the focus.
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
    // Puts the chart on the fixed day's window first, so that the move is made from a known place.
    f.view.ShiftDate(0);
    // Set inside the script and read after the dialog has closed, hence declared outside it.
    Cycles::CCalendarDate chosen;
    RunCommand<CBestDaysDlg>(f.view, ID_SETTING_BEST_DAYS, [&](CBestDaysDlg& dlg) {
        QListWidget* list = dlg.m_listDays.List();
        // Item 2 is read from the list and from Listed() below, so both need at least three days.
        QVERIFY(list->count() >= 3);
        // Listed() has the order of the lines, so index 2 here and item 2 in the list are the same
        // day.
        chosen = dlg.Listed()[2].date;
        // visualItemRect gives viewport coordinates, which is why the mouse events go to the
        // viewport and not to the list itself.
        const QPoint at = list->visualItemRect(list->item(2)).center();
        // The count is taken just before the clicks, and a rise is enough: how many repaints one
        // move causes is left open.
        const int invalidations = f.host.invalidations;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        QVERIFY(f.host.invalidations > invalidations);
        QVERIFY(dlg.IsOpen()); // for trying one day after another
        QTest::keyClick(dlg.GetWidget(), Qt::Key_Escape);
    });
    // The window the Today command would show if the chosen day were today.
    const QDate day(chosen.year, chosen.month, chosen.day);
    // QDate counts Monday as 1 to Sunday as 7, while CLocalDate has Sunday as 0. The remainder by
    // 7 turns 7 into 0 and leaves the other days alone.
    AfxSetToday(CLocalDate{day.year(), day.month(), day.day(), day.dayOfWeek() % 7});
    // Built after the clock has moved. It needs no team, since just the position of the chart's
    // window is compared.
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
    // Routing with a CCmdUI asks for the command's state and fills in the check mark; routing with
    // nullptr carries the command out. A new CCmdUI for each question keeps an earlier answer from
    // showing through.
    const auto checked = [&] {
        CCmdUI ui(ID_VIEW_SECONDARY);
        RouteViewCommand(&f.view, ID_VIEW_SECONDARY, &ui);
        return ui.m_nCheck;
    };
    QCOMPARE(checked(), 0);
    QVERIFY(RouteViewCommand(&f.view, ID_VIEW_SECONDARY, nullptr));
    // One command drives the three flags together, so they are tested as one, here and when it is
    // switched off.
    QVERIFY(f.view.m_bShowAesthetic && f.view.m_bShowAwareness && f.view.m_bShowSpiritual);
    QCOMPARE(checked(), 1);
    QCOMPARE(QSettings().value("View/SecondaryCycles").toBool(), true);
    // The switch belongs to the user and not to the team, so using it must not leave the document
    // with changes to save.
    QCOMPARE(f.doc.IsModified(), false);

    // A later start shows them again.
    ViewFixture later;
    // This view has not seen the command; the settings are the one way the switch can reach it.
    LoadViewPreferences(later.view);
    QVERIFY(later.view.m_bShowAesthetic && later.view.m_bShowAwareness && later.view.m_bShowSpiritual);

    QVERIFY(RouteViewCommand(&f.view, ID_VIEW_SECONDARY, nullptr));
    QVERIFY(!f.view.m_bShowAesthetic && !f.view.m_bShowAwareness && !f.view.m_bShowSpiritual);
    QCOMPARE(QSettings().value("View/SecondaryCycles").toBool(), false);
}

// The fields show the locale's short form, take it and ISO, and refuse a two-digit year rather than guess
// the century; scores carry the locale's decimal separator. C keeps the ISO form the dialogs always had.
void InsightDialogsTest::datesAndScoresFollowTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("score");
    QTest::newRow("C") << "C"
                       << "2026-12-22"
                       << "2027-02-01"
                       << "57.7";
    QTest::newRow("German") << "de_DE"
                            << "22.12.2026"
                            << "01.02.2027"
                            << "57,7";
    QTest::newRow("French") << "fr_FR"
                            << "22/12/2026"
                            << "01/02/2027"
                            << "57,7";
    // The typed digits are read day first here. The American row writes the same day as 2/1/2027,
    // so the pair shows that the order comes from the locale and not from the digits.
    QTest::newRow("British, day first") << "en_GB"
                                        << "22/12/2026"
                                        << "01/02/2027"
                                        << "57.7";
    QTest::newRow("American") << "en_US"
                              << "12/22/2026"
                              << "2/1/2027"
                              << "57.7";
}
// Tries the conversions on their own first, with the locale passed in, and then the same texts
// through the dialog, which takes the locale from the process-wide default.
void InsightDialogsTest::datesAndScoresFollowTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, shown);
    QFETCH(QString, typed);
    QFETCH(QString, score);
    const QLocale chosen(locale);
    QCOMPARE(DateText::Format({2026, 12, 22}, chosen), shown);
    QCOMPARE(DateText::Parse(shown, chosen), std::optional(Cycles::CCalendarDate{2026, 12, 22}));
    QCOMPARE(DateText::Parse(typed, chosen), std::optional(Cycles::CCalendarDate{2027, 2, 1}));
    // ISO is accepted next to the locale's own form, whatever the row's locale is.
    QCOMPARE(DateText::Parse(QStringLiteral("2027-02-01"), chosen), std::optional(Cycles::CCalendarDate{2027, 2, 1}));
    QCOMPARE(DateText::Score(57.66, chosen), score);
    // A day only the chart's calendar has stays ISO; a two-digit year is no date.
    QCOMPARE(DateText::Format({2100, 2, 29}, chosen), QString("2100-02-29"));
    // The text is built from the locale's own short form. A four-digit year is cut to two digits;
    // a form that already writes two has no 2027 in it and stays as it is.
    QVERIFY(!DateText::Parse(chosen.toString(QDate(2027, 2, 1), QLocale::ShortFormat).replace("2027", "27"), chosen));

    // Has to be set before the dialog opens, since the first text checked is the one it opens
    // with. cleanup() goes back to C.
    QLocale::setDefault(chosen);
    ViewFixture f(0);
    FillTeam(f.doc, {{"Ann", 1980}, {"Bob", 1983, 1, 29}});
    RunCommand<CCompatibilityDlg>(f.view, ID_SETTING_COMPATIBILITY, [&](CCompatibilityDlg& dlg) {
        QCOMPARE(dlg.m_editDate.GetWindowText(), shown);
        QVERIFY(dlg.m_grid.GetCellText(0, 1).contains(chosen.decimalPoint()));
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(DlgWidget<QAbstractButton>(dlg, IDC_COMPAT_COPY), Qt::LeftButton);
        QVERIFY(QGuiApplication::clipboard()->text().section(u'\n', 0, 0).endsWith(shown));
        QVERIFY(QGuiApplication::clipboard()->text().section(u'\n', 2, 2).contains(chosen.decimalPoint()));
        TypeInto(dlg.m_editDate.GetWidget(), typed);
        // The field's text differs from row to row, but the date the dialog keeps is the same.
        QCOMPARE(dlg.m_date, (Cycles::CCalendarDate{2027, 2, 1}));
        QTest::keyClick(dlg.GetWidget(), Qt::Key_Escape);
    });
}

void InsightDialogsTest::compatibilitySaysWhatItCannotShow_data()
{
    QTest::addColumn<int>("members");
    QTest::addColumn<QString>("typed"); // empty: the date as it opens
    QTest::addColumn<QString>("problem");
    // Whether the Copy button is enabled. It goes off when nobody is shown; a wrong date leaves it
    // on, because the grid still holds the scores of the last good date.
    QTest::addColumn<bool>("copy");
    QTest::newRow("a team") << 2 << QString() << QString() << true;
    QTest::newRow("nobody shown") << 0 << QString() << "No members are shown." << false;
    // The message names the locale's form and then the ISO form. Under the C locale these are the
    // same, which is why 2026-12-22 appears twice.
    QTest::newRow("a date half typed")
        << 2 << "2027-1"
        << "2027-1 is not a date: write it as 2026-12-22 or 2026-12-22. The grid still shows 2026-12-22." << true;
    // Complete in shape, but February 2027 ends on the 28th.
    QTest::newRow("no such day") << 2 << "2027-02-30"
                                 << "2027-02-30 is not a date: write it as 2026-12-22 or 2026-12-22. The grid still "
                                    "shows 2026-12-22."
                                 << true;
}
void InsightDialogsTest::compatibilitySaysWhatItCannotShow()
{
    QFETCH(int, members);
    QFETCH(QString, typed);
    QFETCH(QString, problem);
    QFETCH(bool, copy);
    ViewFixture f(0);
    if (members)
        FillTeam(f.doc, {{"Ann", 1980}, {"Bob", 1983, 1, 29}});
    RunCommand<CCompatibilityDlg>(f.view, ID_SETTING_COMPATIBILITY, [&](CCompatibilityDlg& dlg) {
        // Without members the grid has no cell to read, so the score is taken and compared only
        // for a team.
        const QString before = members ? dlg.m_grid.GetCellText(0, 1) : QString();
        if (!typed.isEmpty())
            TypeInto(dlg.m_editDate.GetWidget(), typed);
        QCOMPARE(dlg.Problem(), problem);
        // The mark belongs to the date field. With nobody shown there is a problem to report, yet
        // the date is good and stays unmarked.
        QCOMPARE(dlg.m_editDate.GetWidget()->property("invalid").toBool(), !typed.isEmpty());
        QCOMPARE(DlgWidget<QAbstractButton>(dlg, IDC_COMPAT_COPY)->isEnabled(), copy);
        if (members)
            QCOMPARE(dlg.m_grid.GetCellText(0, 1), before);
        // Mended, the mark and the words go.
        if (!typed.isEmpty()) {
            TypeInto(dlg.m_editDate.GetWidget(), "2027-02-01");
            QCOMPARE(dlg.Problem(), QString());
            QVERIFY(!dlg.m_editDate.GetWidget()->property("invalid").toBool());
        }
        QTest::keyClick(dlg.GetWidget(), Qt::Key_Escape);
    });
}

// The cycle is chosen from the list, never typed: keys step through the entries and a click drops the list.
void InsightDialogsTest::compatibilityCycleIsAPlainChoice()
{
    ViewFixture f(0);
    FillTeam(f.doc, kTeam);
    RunCommand<CCompatibilityDlg>(f.view, ID_SETTING_COMPATIBILITY, [&](CCompatibilityDlg& dlg) {
        CDropDownComboWidget* combo = dlg.m_comboCycle.Combo();
        combo->Edit()->setFocus();
        QTest::keyClicks(combo->Edit(), "xyz");
        QCOMPARE(combo->Edit()->text(), QString("Overall"));
        QTest::keyClick(combo->Edit(), Qt::Key_Down);
        QCOMPARE(dlg.m_comboCycle.GetCurSel(), 1);
        QTest::mouseClick(combo->Edit(), Qt::LeftButton);
        QVERIFY(combo->IsPopupVisible());
        // The dropped list is closed first, so that Escape is left for the dialog.
        combo->HidePopup();
        QTest::keyClick(dlg.GetWidget(), Qt::Key_Escape);
    });
}

// An empty list says why, in the words the command line uses too.
void InsightDialogsTest::bestDaysSaysWhyItListsNothing_data()
{
    // Names the situation the test sets up. An empty name leaves the dialog as it opens and is the
    // one row that expects days in the list.
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("explanation");
    QTest::newRow("days listed") << "" << QString();
    QTest::newRow("range reversed") << "reversed"
                                    << "No days: the range ends before it starts.";
    QTest::newRow("no cycle") << "no cycle"
                              << "No days: no cycle is chosen.";
    QTest::newRow("nobody shown") << "nobody"
                                  << "No members are shown.";
    QTest::newRow("every day critical")
        << "critical"
        << "No day in the range is free of critical days in the chosen cycles. Choose fewer cycles, "
           "or a longer range.";
    // The list is empty here too, but without an explanation, because the date is still being
    // typed.
    QTest::newRow("a date half typed: nothing yet") << "half" << QString();
}
void InsightDialogsTest::bestDaysSaysWhyItListsNothing()
{
    QFETCH(QString, what);
    QFETCH(QString, explanation);
    ViewFixture f(0);
    // The team for "nobody" has a single hidden member, so the document is not empty while the
    // shown members are.
    FillTeam(f.doc, what == "nobody" ? std::vector<CMemberRow>{{"Cy", 1990, 0}} : kTeam);
    // A day on which Ann's physical cycle is critical, for a range of that one day.
    Cycles::CCalendarDate critical{2026, 12, 22};
    const auto members = Cycles::ShownMembers(f.doc);
    // Ann's physical cycle is 23 days long, so 30 days cover a whole turn of it. The test for an
    // empty team guards front(), which must not be called on an empty list.
    for (int k = 0; k < 30 && !members.empty(); ++k) {
        const Cycles::CCalendarDate day = *Cycles::AddDays({2026, 12, 22}, k);
        // critical holds one bit for each cycle, so the mask picks out the physical one.
        if (Cycles::ReadDay(*members.front(), Cycles::DayNumber(day), 0).critical & Cycles::Bit(Cycles::Physical)) {
            critical = day;
            break;
        }
    }
    RunCommand<CBestDaysDlg>(f.view, ID_SETTING_BEST_DAYS, [&](CBestDaysDlg& dlg) {
        if (what == "reversed")
            TypeInto(dlg.m_editFrom.GetWidget(), "2028-02-01");
        if (what == "no cycle") {
            QTest::mouseClick(DlgWidget<QAbstractButton>(dlg, IDC_BEST_PHYSICAL), Qt::LeftButton);
            QTest::mouseClick(DlgWidget<QAbstractButton>(dlg, IDC_BEST_EMOTIONAL), Qt::LeftButton);
        }
        // Start and end are the same day and both count, so the range is one day long. Ann being
        // critical on it is enough to rule it out, whatever the others' cycles do.
        if (what == "critical") {
            TypeInto(dlg.m_editFrom.GetWidget(), Cycles::FormatIsoDate(critical));
            TypeInto(dlg.m_editTo.GetWidget(), Cycles::FormatIsoDate(critical));
        }
        if (what == "half")
            TypeInto(dlg.m_editTo.GetWidget(), "2027-0");
        // Days are listed exactly when no situation was named.
        QCOMPARE(dlg.Listed().empty(), !what.isEmpty());
        QCOMPARE(dlg.Explanation(), explanation);
        QTest::keyClick(dlg.GetWidget(), Qt::Key_Escape);
    });
}

void InsightDialogsTest::bestDaysEnterAndShowOnChartMoveTheChart_data()
{
    QTest::addColumn<bool>("button");
    QTest::newRow("Enter on the day") << false;
    QTest::newRow("Show on Chart") << true;
}
// Either does what the double-click does, and the dialog stays open for the next day.
void InsightDialogsTest::bestDaysEnterAndShowOnChartMoveTheChart()
{
    QFETCH(bool, button);
    ViewFixture f(0);
    FillTeam(f.doc, kTeam);
    f.view.ShiftDate(0);
    RunCommand<CBestDaysDlg>(f.view, ID_SETTING_BEST_DAYS, [&](CBestDaysDlg& dlg) {
        QListWidget* list = dlg.m_listDays.List();
        list->setFocus();
        // The second line, which is index 1 in the ranking computed after the dialog has closed.
        list->setCurrentRow(1);
        const int invalidations = f.host.invalidations;
        if (button) {
            QPushButton* show = nullptr;
            // The button is found by its label. text() keeps the ampersand that marks the shortcut
            // key, so it has to be part of the comparison.
            for (QPushButton* push : dlg.GetWidget()->findChildren<QPushButton*>())
                if (push->text() == "&Show on Chart")
                    show = push;
            QVERIFY(show);
            QTest::mouseClick(show, Qt::LeftButton);
        } else {
            QTest::keyClick(list, Qt::Key_Return);
        }
        QVERIFY(f.host.invalidations > invalidations);
        QVERIFY(dlg.IsOpen());
        QTest::keyClick(dlg.GetWidget(), Qt::Key_Escape);
    });
    const Cycles::CCalendarDate second =
        BestDays::Rank(Cycles::ShownMembers(f.doc), {2026, 12, 22}, {2027, 3, 21}, BestDays::DefaultCycles(), 10)[1]
            .date;
    // The chart's window begins five days before the chosen day: for 3 January 2027 it would start
    // on 29 December 2026.
    const Cycles::CCalendarDate start = *Cycles::AddDays(second, -5);
    QCOMPARE(f.view.m_nStartDay, start.day);
    QCOMPARE(f.view.m_nStartMonth, start.month);
}

void InsightDialogsTest::dialogsFollowTheirWindowAndKeepItsSize_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("followingId"); // the control that takes the room given
    // The casts make the values match the int columns; QFETCH needs the same type that addColumn
    // declared.
    QTest::newRow("Team Compatibility") << int(ID_SETTING_COMPATIBILITY) << int(IDC_COMPAT_GRID);
    QTest::newRow("Best Days") << int(ID_SETTING_BEST_DAYS) << int(IDC_BEST_LIST);
}
// Made larger, the list or grid grows with the window and the buttons stay at its bottom right; the next
// time the dialog opens at the size it was left at.
void InsightDialogsTest::dialogsFollowTheirWindowAndKeepItsSize()
{
    QFETCH(int, command);
    QFETCH(int, followingId);
    ViewFixture f(0);
    FillTeam(f.doc, kTeam);
    QSize left;
    // Works on the base CDialog, unlike RunCommand, so that one script serves both dialogs in the
    // table.
    const auto run = [&](const std::function<void(CDialog&)>& script) {
        WhenModalOpens([&](CDialog& dialog) { script(dialog); });
        QVERIFY(RouteViewCommand(&f.view, UINT(command), nullptr));
    };
    run([&](CDialog& dlg) {
        QWidget* window = dlg.GetWidget();
        QWidget* following = dlg.GetDlgItem(followingId)->GetWidget();
        QWidget* close = dlg.GetDlgItem(IDOK)->GetWidget();
        // Equal minimum and maximum sizes would mean a window that cannot be resized.
        QVERIFY(window->minimumSize() != window->maximumSize());
        const QSize before = following->size();
        window->resize(window->size() + QSize(300, 200));
        QCoreApplication::processEvents();
        // Polls rather than compares at once, since the layout may settle some time after the
        // resize. The width must take the full 300, while the height may leave up to 50 of its 200
        // to other controls.
        QTRY_COMPARE(following->width(), before.width() + 300);
        QTRY_VERIFY(following->height() >= before.height() + 150);
        QVERIFY(window->rect().contains(close->geometry()));
        QVERIFY(close->geometry().right() > window->width() - 30);
        QVERIFY(close->geometry().bottom() > window->height() - 40);
        // Taken while the window is still open and after it has grown; the second run compares its
        // opening size with this.
        left = window->size();
        QTest::keyClick(window, Qt::Key_Escape);
    });
    run([&](CDialog& dlg) {
        QCOMPARE(dlg.GetWidget()->size(), left);
        QTest::keyClick(dlg.GetWidget(), Qt::Key_Escape);
    });
}

// The test class with Q_OBJECT stands in this source file and not in a header, so the code moc
// generates for it is included below.
QTEST_MAIN(InsightDialogsTest)
#include "tst_InsightDialogs.moc"
