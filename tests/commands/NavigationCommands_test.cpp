// The five date commands: each moves the window by its step and repaints, a refused move included.
#include "chart/CycloraView.h"
#include "commands/ViewCommands.h"
#include "framework/Clock.h"
#include "framework/View.h"
#include "tests/support/FakeMessageService.h"

#include <gtest/gtest.h>

namespace {

// Runs the date commands of CViewCommands on a view without a window and compares the start date,
// the beeps and the repaints. The host is this stub, which notes the erase flag of each
// InvalidateView call. One test body serves all the cases: it sets the start date, calls the
// handler through a member pointer and reads the view's fields.
class CountingHost : public IViewHost {
public:
    void InvalidateView(bool erase) override { erased.push_back(erase); }
    void MappingChanged() override {}
    bool DoPreparePrinting(CPrintInfo*) override { return true; }
    std::vector<bool> erased;
};

struct CommandCase {
    const char* name;
    void (CViewCommands::*handler)();
    int year; // the start year before the command; 0 and 9999 make some moves refused
    int month;
    int day;
    int wantDay;
    int wantMonth;
    int wantYear;
    // 1 where the move is refused, as the date then stays put and a beep tells the user.
    int beeps;
};

// gtest finds this by its name and prints the case's name instead of its bytes.
void PrintTo(const CommandCase& c, std::ostream* os)
{
    *os << c.name;
}

class NavigationCommandTest : public testing::TestWithParam<CommandCase> {};

TEST_P(NavigationCommandTest, MovesTheWindowAndRepaintsWithErase)
{
    const CommandCase& c = GetParam();
    // Fixes the day for the Today case, whose window starts five days earlier, on 25 February.
    AfxSetToday(CLocalDate{2024, 3, 1});
    FakeMessageService messages;
    CountingHost host;
    CCycloraView view;
    view.SetHost(&host);
    view.m_nStartDay = c.day;
    view.m_nStartMonth = c.month;
    view.m_nStartYear = c.year;
    view.m_nStartWeekday = 1;

    CViewCommands commands(view);
    (commands.*c.handler)();
    // Undone before the checks, since the setting outlives this test.
    AfxSetToday(std::nullopt);

    EXPECT_EQ(view.m_nStartDay, c.wantDay);
    EXPECT_EQ(view.m_nStartMonth, c.wantMonth);
    EXPECT_EQ(view.m_nStartYear, c.wantYear);
    EXPECT_EQ(int(messages.beeps.size()), c.beeps);
    // Exactly one repaint, with erase.
    EXPECT_EQ(host.erased, std::vector<bool>{true});
}

// A day the target month lacks becomes its last: 31 May goes back to 30 April, 29 February 2024 to
// 28 February 2023.
INSTANTIATE_TEST_SUITE_P(
    Cases, NavigationCommandTest,
    testing::Values(CommandCase{"MonthBack", &CViewCommands::OnMonthBack, 2023, 5, 31, 30, 4, 2023, 0},
                    CommandCase{"MonthForward", &CViewCommands::OnMonthForward, 2023, 12, 20, 20, 1, 2024, 0},
                    CommandCase{"YearBack", &CViewCommands::OnYearBack, 2024, 2, 29, 28, 2, 2023, 0},
                    CommandCase{"YearForward", &CViewCommands::OnYearForward, 2023, 3, 10, 10, 3, 2024, 0},
                    CommandCase{"Today", &CViewCommands::OnToday, 1999, 7, 4, 25, 2, 2024, 0},
                    CommandCase{"RefusedYearBack", &CViewCommands::OnYearBack, 0, 6, 1, 1, 6, 0, 1},
                    CommandCase{"RefusedMonthForward", &CViewCommands::OnMonthForward, 9999, 12, 1, 1, 12, 9999, 1}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
