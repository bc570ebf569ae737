// The view's page layout, pen rule, display-mode switch, initial update and printing hooks.
#include "ViewFixture.h"

#include "framework/Clock.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

struct LayoutCase {
    const char* name;
    int shown;
    int hidden;
    bool compare;
    bool absolute;
    CSize page;
    int unit;
    int widePen;
    int thinPen;
};

void PrintTo(const LayoutCase& c, std::ostream* os)
{
    *os << c.name;
}

class LayoutTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutTest, PicksPageUnitPensAndMapping)
{
    const LayoutCase& c = GetParam();
    ViewFixture f(c.shown, c.hidden);
    f.view.m_bCompare = c.compare;
    if (c.absolute)
        f.view.m_nUnitY = -10;
    f.view.OnInitialUpdate();

    EXPECT_EQ(f.view.m_nShownMembers, c.shown);
    EXPECT_EQ(f.view.m_sizePage, c.page);
    EXPECT_EQ(f.view.m_nUnitY, c.unit);
    EXPECT_EQ(f.view.m_nWidePen, c.widePen);
    EXPECT_EQ(f.view.m_nThinPen, c.thinPen);
    EXPECT_EQ(f.view.m_nPenWidth, c.widePen);
    EXPECT_EQ(f.view.IsScaleToFit(), !c.absolute);
    EXPECT_EQ(f.view.GetMapMode(), c.absolute ? MM_LOENGLISH : MM_TEXT);
    EXPECT_EQ(f.view.GetTotalSize(), c.page);
}

INSTANTIATE_TEST_SUITE_P(Cases, LayoutTest,
                         testing::Values(LayoutCase{"OneShown", 1, 0, false, false, {610, 370}, 10, 5, 2},
                                         LayoutCase{"TwoShown", 2, 0, false, false, {610, 370}, 5, 2, 1},
                                         LayoutCase{"FiveShownAbsolute", 5, 0, false, true, {610, 925}, -5, 2, 1},
                                         LayoutCase{"HiddenDoNotCount", 3, 4, false, false, {610, 555}, 5, 2, 1},
                                         LayoutCase{"CompareFive", 5, 0, true, false, {610, 370}, 10, 5, 2},
                                         LayoutCase{"CompareFiveAbsolute", 5, 0, true, true, {610, 370}, -10, 5, 2},
                                         LayoutCase{"AllHidden", 0, 3, false, false, {610, 370}, 10, 5, 2},
                                         LayoutCase{"EmptyTeam", 0, 0, false, true, {610, 370}, -10, 5, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// The thin pen survives a change of layout, compare mode included: it is recognised by the previous layout.
struct PenCase {
    const char* name;
    int firstShown;
    bool thin;               // the Pen Width command chose the thin pen in the first layout
    bool compare;            // compare mode during the changes
    std::vector<int> shown;  // shown members at each later layout
    std::vector<int> widths; // the pen width after each
};

void PrintTo(const PenCase& c, std::ostream* os)
{
    *os << c.name;
}

class PenRuleTest : public testing::TestWithParam<PenCase> {};

TEST_P(PenRuleTest, KeepsTheChosenPenAcrossLayouts)
{
    const PenCase& c = GetParam();
    ViewFixture f(c.firstShown, 8);
    f.view.OnInitialUpdate();
    if (c.thin)
        f.view.m_nPenWidth = f.view.m_nThinPen;
    f.view.m_bCompare = c.compare;
    for (size_t i = 0; i < c.shown.size(); ++i) {
        ShowMembers(f.doc, c.shown[i]);
        f.view.UpdateLayout();
        EXPECT_EQ(f.view.m_nPenWidth, c.widths[i]) << "layout " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PenRuleTest,
                         testing::Values(PenCase{"ThinSingleToStackedAndBack", 1, true, false, {2, 1}, {1, 2}},
                                         PenCase{"WideSingleToStacked", 1, false, false, {2, 5, 0}, {2, 2, 5}},
                                         PenCase{"ThinStackedStaysThin", 3, true, false, {5, 2}, {1, 1}},
                                         // compare mode keeps the single layout's thin pen however many are shown,
                                         // and leaving it takes the stacked one
                                         PenCase{"ThinStackedIntoCompare", 3, true, true, {3, 3}, {2, 2}},
                                         PenCase{"ThinSingleIntoCompare", 1, true, true, {1, 4}, {2, 2}},
                                         PenCase{"WideStackedIntoCompare", 3, false, true, {3, 4}, {5, 5}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Layout, CopiesTheDocumentSettingsOverTheViewsOwn)
{
    ViewFixture f(1);
    f.doc.SetGraphSettings(0, 1, 0, 1, 1, 0);
    f.doc.SetModifiedFlag(false);
    f.view.m_bShowPhysical = 1;
    f.view.m_bShowIntellectual = 0;
    f.view.m_bShowComposite = 1;
    f.view.UpdateLayout();
    EXPECT_EQ(f.view.m_bShowPhysical, 0);
    EXPECT_EQ(f.view.m_bShowIntellectual, 1);
    EXPECT_EQ(f.view.m_bShowIntuitive, 0);
    EXPECT_EQ(f.view.m_bShowEmotional, 1);
    EXPECT_EQ(f.view.m_bShowFemale, 1);
    EXPECT_EQ(f.view.m_bShowComposite, 0);
}

TEST(Layout, NormalViewSwitchesModeBothWaysAndInvalidates)
{
    ViewFixture f(3);
    f.view.OnInitialUpdate();
    ASSERT_EQ(f.view.m_nUnitY, 5);
    f.host.invalidations = 0;

    f.view.OnNormalView();
    EXPECT_EQ(f.view.m_nUnitY, -5);
    EXPECT_EQ(f.view.GetMapMode(), MM_LOENGLISH);
    EXPECT_EQ(f.view.GetTotalSize(), (CSize{610, 555}));
    EXPECT_GE(f.host.invalidations, 1);

    f.host.invalidations = 0;
    f.view.OnNormalView();
    EXPECT_EQ(f.view.m_nUnitY, 5);
    EXPECT_TRUE(f.view.IsScaleToFit());
    EXPECT_GE(f.host.invalidations, 1);
}

TEST(Layout, InitialUpdateResetsDateAndPenButKeepsModes)
{
    AfxSetToday(CLocalDate{2024, 3, 1});
    ViewFixture f(2);
    f.view.OnInitialUpdate();
    f.view.m_nPenWidth = f.view.m_nThinPen;
    f.view.ShiftDate(2);
    f.view.OnNormalView();
    f.view.m_bCompare = 1;
    f.view.m_bStretchComposite = 0;

    f.view.OnInitialUpdate();
    AfxSetToday(std::nullopt);
    EXPECT_EQ(f.view.m_bInitialized, 1);
    EXPECT_EQ(f.view.m_nStartDay, 25);
    EXPECT_EQ(f.view.m_nStartMonth, 2);
    EXPECT_EQ(f.view.m_nStartYear, 2024);
    EXPECT_EQ(f.view.m_nPenWidth, 5); // compare mode: the single layout's wide pen
    EXPECT_EQ(f.view.m_nUnitY, -10);
    EXPECT_EQ(f.view.m_bCompare, 1);
    EXPECT_EQ(f.view.m_bStretchComposite, 0);
}

// How a print job ends: the dialog cancelled, a later dialog (print to file) cancelled, or printed.
enum class PrintEnd { DialogCancelled, Abandoned, Printed };

struct PrintCase {
    const char* name;
    bool absolute;
    bool preview;
    PrintEnd end;
    int dialogs;      // print dialogs shown
    int unitPrinting; // m_nUnitY after OnPreparePrinting
    int unitAfter;
};

void PrintTo(const PrintCase& c, std::ostream* os)
{
    *os << c.name;
}

class PrintTest : public testing::TestWithParam<PrintCase> {};

TEST_P(PrintTest, DrawsPagesInTheAbsoluteModeAndSwitchesBack)
{
    const PrintCase& c = GetParam();
    ViewFixture f(1);
    if (c.absolute)
        f.view.m_nUnitY = -10;
    f.view.OnInitialUpdate();
    f.host.printDialogAnswer = c.end != PrintEnd::DialogCancelled;

    CPrintInfo info;
    info.m_bPreview = c.preview;
    const bool prepared = f.view.OnPreparePrinting(&info);
    EXPECT_EQ(prepared, c.end != PrintEnd::DialogCancelled);
    EXPECT_EQ(f.host.printDialogs, c.dialogs);
    if (prepared) {
        EXPECT_EQ(f.view.m_nUnitY, c.unitPrinting);
        EXPECT_EQ(f.view.GetMapMode(), MM_LOENGLISH);
    }
    if (c.end == PrintEnd::Printed) {
        f.view.OnBeginPrinting(nullptr, &info);
        EXPECT_EQ(f.view.m_nUnitY, c.unitPrinting);
        f.view.OnEndPrinting(nullptr, &info);
    } else if (c.end == PrintEnd::Abandoned) {
        f.view.OnPrintingAbandoned();
    }
    EXPECT_EQ(f.view.m_nUnitY, c.unitAfter);
    EXPECT_EQ(f.view.IsScaleToFit(), c.unitAfter > 0);
    EXPECT_EQ(f.view.m_bPrintSwitched, 0);

    // a stray end of printing changes nothing
    f.view.OnEndPrinting(nullptr, &info);
    EXPECT_EQ(f.view.m_nUnitY, c.unitAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrintTest,
    testing::Values(PrintCase{"FromFitPrinted", false, false, PrintEnd::Printed, 1, -10, 10},
                    PrintCase{"FromFitDialogCancelled", false, false, PrintEnd::DialogCancelled, 1, -10, 10},
                    PrintCase{"FromFitPrintToFileCancelled", false, false, PrintEnd::Abandoned, 1, -10, 10},
                    PrintCase{"FromFitPreview", false, true, PrintEnd::Printed, 0, -10, 10},
                    PrintCase{"FromAbsolutePrinted", true, false, PrintEnd::Printed, 1, -10, -10},
                    PrintCase{"FromAbsoluteCancelled", true, false, PrintEnd::DialogCancelled, 1, -10, -10}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
