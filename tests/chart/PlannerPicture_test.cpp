// The planner's picture on the recording context: every cell's fill and mark against the day reading, the team
// rows, the headings, today's outline, banded drawing, the pages a print job takes and the cell under a point.
#include "chart/Planner.h"
#include "chart/PlannerPicture.h"
#include "framework/QtDc.h"
#include "framework/RecordingDc.h"
#include "model/CycloraDoc.h"
#include "tests/support/GuiApp.h"
#include "tests/support/MemberBuilder.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

using namespace Planner;

namespace {

// 60 days from Friday 10 March 2000.
constexpr Cycles::CCalendarDate kFirst{2000, 3, 10};
constexpr int kDays = 60;

// A member for each thing a cell can show: the standard cycles; one born on the range's 20th day, whose
// earlier cells stay empty; a damaged physical length (0), which leaves physical out of composite and marks;
// equal lengths and phases, whose every critical day is critical for all four; two cycles in step, whose
// critical days come in twos.
class CPlannerTeam {
public:
    CPlannerTeam()
    {
        MemberBuilder(QStringLiteral("Ann")).Born(4, 7, 1970).AddTo(m_doc);
        MemberBuilder(QStringLiteral("Late")).Born(29, 3, 2000).AddTo(m_doc);
        MemberBuilder(QStringLiteral("Broken")).Born(1, 1, 1980).Periods(0, 28, 33, 38).AddTo(m_doc);
        MemberBuilder(QStringLiteral("Even")).Born(2, 2, 1990).Periods(28, 28, 28, 28).AddTo(m_doc);
        MemberBuilder(QStringLiteral("Pair")).Born(3, 3, 1985).Periods(23, 23, 33, 38).AddTo(m_doc);
    }
    CPlanner Make(int days = kDays, Cycles::CCycleSet shown = Cycles::kPrimaryCycleSet) const
    {
        return CPlanner(Cycles::ShownMembers(m_doc), kFirst, days, shown);
    }
    const CBeing& Member(int row) const { return *Cycles::ShownMembers(m_doc)[static_cast<size_t>(row)]; }
    CCycloraDoc m_doc;
};

struct CDrawn {
    std::vector<CRecordedFill> colored;            // the fills in colour, in drawing order
    std::map<std::pair<int, int>, COLORREF> fills; // (left, top) of a fill that is no mark's
    std::map<std::pair<int, int>, int> marks;      // cell (left, top): 1 small square, 2 large, 3 large and framed
    std::set<std::pair<int, int>> rims;            // cells whose mark stands on a white rim
    std::vector<CRecordedText> texts;
};

// A canvas that fills straight into pixels, where the cells are drawn one by one instead of in runs.
class CCheapFillsDC : public CRecordingDC {
public:
    explicit CCheapFillsDC(bool cheap) : m_bCheap(cheap) {}
    bool FillsAreCheap() const override { return m_bCheap; }

private:
    bool m_bCheap;
};

CDrawn Record(const CPlanner& planner, const CLayout& layout, const CPage& page, const CStyle& style,
              std::optional<CRect> paint = std::nullopt, bool cheapFills = false)
{
    CCheapFillsDC dc(cheapFills);
    dc.SetPaintRect(paint);
    DrawPage(&dc, planner, layout, page, style);
    CDrawn drawn;
    for (const CRecordedFill& fill : dc.Fills()) {
        const bool black = fill.color == RGB(0, 0, 0);
        const std::optional<CHit> hit = HitTest(layout, page, {fill.rect.left, fill.rect.top});
        const bool inCell = hit && hit->row >= 0;
        if (!black && inCell && fill.color == RGB(255, 255, 255) && fill.rect.Height() < layout.rowHeight) {
            const CRect cell = CellRect(layout, page, hit->row, hit->day);
            drawn.rims.insert({cell.left, cell.top});
            continue;
        }
        if (!black || !inCell) {
            if (fill.color != RGB(255, 255, 255)) {
                drawn.fills[{fill.rect.left, fill.rect.top}] = fill.color;
                drawn.colored.push_back(fill);
            }
            continue;
        }
        const CRect cell = CellRect(layout, page, hit->row, hit->day);
        int& mark = drawn.marks[{cell.left, cell.top}];
        if (fill.rect.Width() == layout.cellWidth - 1 && fill.rect.Height() == 1)
            mark = 3; // the frame's edge
        else if (mark < 3)
            mark = fill.rect.Width() * 2 >= layout.cellWidth ? 2 : 1;
    }
    drawn.texts = dc.Texts();
    return drawn;
}

// The colour a cell is filled with: the last coloured fill over its top-left corner.
std::optional<COLORREF> FillOf(const CDrawn& drawn, const CRect& cell)
{
    for (auto it = drawn.colored.rbegin(); it != drawn.colored.rend(); ++it)
        if (it->rect.left <= cell.left && cell.left < it->rect.right && it->rect.top <= cell.top &&
            cell.top < it->rect.bottom)
            return it->color;
    return std::nullopt;
}

} // namespace

// The heart of the picture: each member's cell holds the reading of that day, in fill and mark, for every
// member and day of the table; with no cycle shown the cells stay empty and the critical days keep their marks.
TEST(PlannerPicture, EveryCellShowsTheDayReadingOfItsMemberAndDay)
{
    const CPlannerTeam team;
    struct CCase {
        bool colorBlind;
        Cycles::CCycleSet shown;
        bool cheapFills;
    };
    for (const auto& [colorBlind, shown, cheapFills] :
         {CCase{false, Cycles::kPrimaryCycleSet, false}, CCase{true, Cycles::kPrimaryCycleSet, false},
          CCase{false, 0, false}, CCase{false, Cycles::kPrimaryCycleSet, true},
          CCase{true, Cycles::kPrimaryCycleSet, true}, CCase{false, 0, true}}) {
        SCOPED_TRACE(testing::Message() << "colour-blind " << colorBlind << ", cycles shown " << int(shown)
                                        << (cheapFills ? ", cell by cell" : ", in runs"));
        const CPlanner planner = team.Make(kDays, shown);
        const CLayout layout;
        const CPage page = WholePlanner(planner);
        const CDrawn drawn = Record(planner, layout, page, {colorBlind, std::nullopt}, std::nullopt, cheapFills);
        std::set<int> marksSeen;
        for (int row = 0; row < planner.Rows(); ++row)
            for (int day = 0; day < kDays; ++day) {
                SCOPED_TRACE(testing::Message() << team.Member(row).m_strName.toStdString() << " day " << day);
                const Cycles::CDayReading reading =
                    Cycles::ReadDay(team.Member(row), Cycles::DayNumber(kFirst) + day, shown);
                const CRect cell = CellRect(layout, page, row, day);
                const std::optional<COLORREF> fill = FillOf(drawn, cell);
                if (!reading.composite) {
                    EXPECT_EQ(fill, std::nullopt) << "a cell before the birth day or without a composite stays empty";
                } else {
                    EXPECT_EQ(fill, ScaleColor(*reading.composite, colorBlind));
                }
                const int count = Cycles::Count(reading.critical);
                const auto mark = drawn.marks.find({cell.left, cell.top});
                const int expected = count == 0 ? 0 : std::min(count, 3);
                EXPECT_EQ(mark == drawn.marks.end() ? 0 : mark->second, expected) << count << " critical";
                // On a dark fill the black mark stands on a white rim, so that it reads there too.
                const bool dark = reading.composite && std::abs(ScaleStep(*reading.composite)) >= 5;
                EXPECT_EQ(drawn.rims.count({cell.left, cell.top}) == 1, expected > 0 && dark) << count << " critical";
                marksSeen.insert(expected);
            }
        EXPECT_EQ(marksSeen, (std::set<int>{0, 1, 2, 3})) << "the team shows every kind of mark";
    }
}

TEST(PlannerPicture, ADamagedLengthLeavesItsCycleOutOfCompositeAndMarks)
{
    const CPlannerTeam team;
    const CPlanner planner = team.Make();
    const CBeing& broken = team.Member(2);
    const std::int64_t age0 = Cycles::DayNumber(kFirst) - Cycles::DayNumber({1980, 1, 1});
    for (int day = 0; day < kDays; ++day) {
        const std::int64_t age = age0 + day;
        const double mean = (*Cycles::Value(age, 28, 0) + *Cycles::Value(age, 33, 0) + *Cycles::Value(age, 38, 0)) / 3;
        EXPECT_NEAR(*planner.Cell(2, day).composite, mean, 1e-4) << day;
        EXPECT_FALSE(planner.Cell(2, day).critical & Cycles::Bit(Cycles::Physical)) << day;
    }
    EXPECT_EQ(broken.m_nPhysicalPeriod, 0);
}

// The team rows: the mean of the members born by then, and how many of them are critical in any cycle.
TEST(PlannerPicture, TheTeamRowsHoldTheMeanAndTheCriticalCount)
{
    const CPlannerTeam team;
    const CPlanner planner = team.Make();
    const CLayout layout;
    const CPage page = WholePlanner(planner);
    const CDrawn drawn = Record(planner, layout, page, {});
    for (int day = 0; day < kDays; ++day) {
        double sum = 0;
        int born = 0;
        int critical = 0;
        for (int row = 0; row < planner.Rows(); ++row) {
            const CCell cell = planner.Cell(row, day);
            if (cell.composite) {
                sum += *cell.composite;
                ++born;
            }
            critical += cell.critical ? 1 : 0;
        }
        ASSERT_GT(born, 0);
        const CRect mean = CellRect(layout, page, kTeamMeanRow, day);
        EXPECT_EQ(FillOf(drawn, mean), ScaleColor(sum / born, false)) << day;
        EXPECT_EQ(planner.Team(day).critical, critical) << day;
        const CRect count = CellRect(layout, page, kTeamCriticalRow, day);
        const auto text = std::find_if(drawn.texts.begin(), drawn.texts.end(), [&](const CRecordedText& t) {
            return t.at.x == count.left + 1 && t.at.y == count.top + 1;
        });
        if (critical == 0)
            EXPECT_EQ(text, drawn.texts.end()) << day;
        else {
            ASSERT_NE(text, drawn.texts.end()) << day;
            EXPECT_EQ(text->text, QString::number(critical));
        }
    }
}

// The scale's ends and middle, and values past the ends: the fill of the lowest and highest possible days.
TEST(PlannerPicture, TheScaleRunsFromLowThroughNearWhiteToHigh)
{
    struct CCase {
        double value;
        bool colorBlind;
        COLORREF color;
    };
    const CCase cases[] = {
        {-100, false, RGB(215, 48, 39)}, {0, false, RGB(247, 247, 247)},  {100, false, RGB(26, 150, 65)},
        {-100, true, RGB(230, 97, 1)},   {0, true, RGB(247, 247, 247)},   {100, true, RGB(33, 102, 172)},
        {-250, true, RGB(230, 97, 1)},   {4.9, true, RGB(247, 247, 247)}, {250, false, RGB(26, 150, 65)},
    };
    for (const CCase& c : cases)
        EXPECT_EQ(ScaleColor(c.value, c.colorBlind), c.color) << c.value << (c.colorBlind ? " colour-blind" : "");
    // Halfway lies halfway between near white and the end.
    EXPECT_EQ(ScaleColor(-50, false), RGB(231, 148, 143));
}

TEST(PlannerPicture, HeadingsNameTheMonthsDaysAndShadeTheWeekends)
{
    const CPlannerTeam team;
    const CPlanner planner = team.Make(30);
    const CLayout layout;
    const CPage page = WholePlanner(planner);
    CRecordingDC dc;
    DrawPage(&dc, planner, layout, page, {});
    std::vector<QString> months;
    std::vector<QString> days;
    for (const CRecordedText& text : dc.Texts()) {
        if (text.at.y == 0)
            months.push_back(text.text);
        else if (text.at.y == CLayout::kMonthRow)
            days.push_back(text.text);
    }
    // The first day's month and the next month on its first.
    ASSERT_EQ(months.size(), 2u);
    EXPECT_TRUE(months[0].endsWith(QStringLiteral("2000")));
    ASSERT_EQ(days.size(), 30u);
    EXPECT_EQ(days[0], QStringLiteral("10"));
    EXPECT_EQ(days[22], QStringLiteral("1")); // 1 April
    // Friday 10 March: the weekend bars stand under days 1, 2, 8, 9, ...
    std::set<int> shaded;
    for (const CRecordedFill& fill : dc.Fills())
        if (fill.rect.bottom == layout.HeaderHeight())
            shaded.insert((fill.rect.left + 1 - layout.nameWidth) / layout.cellWidth);
    EXPECT_EQ(shaded, (std::set<int>{1, 2, 8, 9, 15, 16, 22, 23, 29}));
}

TEST(PlannerPicture, TodayIsOutlinedOnlyWhileItIsOnThePage)
{
    const CPlannerTeam team;
    const CPlanner planner = team.Make();
    const CLayout layout;
    for (const auto& [today, outlined] : {std::pair{std::optional<int>{}, false}, std::pair{std::optional(5), true},
                                          std::pair{std::optional(kDays + 3), false}}) {
        CRecordingDC dc;
        DrawPage(&dc, planner, layout, WholePlanner(planner), {false, today});
        const auto strokes = dc.Strokes();
        const bool found = std::any_of(strokes.begin(), strokes.end(), [&](const CRecordedStroke& s) {
            return s.points.size() == 5 && s.points[0].x == layout.nameWidth + 5 * layout.cellWidth - 1;
        });
        EXPECT_EQ(found, outlined) << today.value_or(-1);
    }
}

// A tall picture is drawn a band at a time: a band draws only its own rows, and the bands together draw what
// the whole drawing does.
TEST(PlannerPicture, BandsDrawTheirRowsAndTogetherTheWhole)
{
    const CPlannerTeam team;
    const CPlanner planner = team.Make();
    const CLayout layout;
    const CPage page = WholePlanner(planner);
    const CSize size = PageSize(layout, page);
    const int gridTop = CellRect(layout, page, 0, 0).top;
    const int gridBottom = CellRect(layout, page, page.rows, 0).top;
    for (const bool cheapFills : {false, true}) {
        const CDrawn whole = Record(planner, layout, page, {}, std::nullopt, cheapFills);
        std::map<std::pair<int, int>, COLORREF> banded;
        constexpr int kBand = 20;
        for (int top = 0; top < size.cy; top += kBand) {
            const CDrawn band = Record(planner, layout, page, {}, CRect{0, top, size.cx, top + kBand}, cheapFills);
            for (const auto& [at, color] : band.fills) {
                if (at.second >= gridTop && at.second < gridBottom) {
                    EXPECT_LT(at.second, top + kBand);
                    EXPECT_GT(at.second, top - layout.rowHeight);
                }
                banded[at] = color;
            }
        }
        EXPECT_EQ(banded, whole.fills) << (cheapFills ? "cell by cell" : "in runs");
    }
}

// An image of 32-bit pixels takes the cells one by one, an image of 24-bit ones in runs with white lines drawn
// over them: the two pictures are the same, pixel for pixel.
TEST(PlannerPicture, CellByCellOrInRunsThePixelsAreTheSame)
{
    EnsureGuiApplication();
    const CPlannerTeam team;
    const CPlanner planner = team.Make();
    const CLayout layout;
    const CPage page = WholePlanner(planner);
    const CSize size = PageSize(layout, page);
    std::vector<QImage> pictures;
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_RGB888}) {
        QImage image(size.cx, size.cy, format);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            CQtDC dc(painter, CQtMapping{});
            EXPECT_EQ(dc.FillsAreCheap(), format == QImage::Format_RGB32);
            DrawPage(&dc, planner, layout, page, {false, 5});
        }
        pictures.push_back(image.convertToFormat(QImage::Format_RGB32));
    }
    EXPECT_TRUE(pictures[0] == pictures[1]);
}

TEST(PlannerPicture, PagesCoverEveryCellOnceWithRoomForHeadingsAndLegend)
{
    CCycloraDoc doc;
    for (int i = 0; i < 200; ++i)
        MemberBuilder(QStringLiteral("M%1").arg(i)).Born(1 + i % 28, 1 + i % 12, 1960 + i % 40).AddTo(doc);
    const CPlanner planner(Cycles::ShownMembers(doc), kFirst, 91, Cycles::kPrimaryCycleSet);
    const CLayout layout;
    const CSize sheet{1000, 750}; // a landscape sheet inside its margins, in hundredths of an inch
    const std::vector<CPage> pages = Pages(planner, layout, sheet);
    std::map<std::pair<int, int>, int> covered;
    for (const CPage& page : pages) {
        const CSize size = PageSize(layout, page);
        EXPECT_LE(size.cx, sheet.cx);
        EXPECT_LE(size.cy, sheet.cy);
        for (int row = page.firstRow; row < page.firstRow + page.rows; ++row)
            for (int day = page.firstDay; day < page.firstDay + page.days; ++day)
                ++covered[{row, day}];
    }
    EXPECT_EQ(covered.size(), size_t(200 * 91));
    EXPECT_TRUE(std::all_of(covered.begin(), covered.end(), [](const auto& c) { return c.second == 1; }));
    EXPECT_GT(pages.size(), 8u);
    // The names and the day headings stand on every page.
    CRecordingDC dc;
    DrawPage(&dc, planner, layout, pages.back(), {});
    const auto texts = dc.Texts();
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const CRecordedText& t) {
        return t.text == planner.Member(pages.back().firstRow).m_strName;
    }));
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const CRecordedText& t) { return t.at.y == 0; }));
}

TEST(PlannerPicture, TheCellUnderAPointAndBack)
{
    const CPlannerTeam team;
    const CPlanner planner = team.Make();
    const CLayout layout;
    const CPage page{1, 3, 10, 20};
    for (const CHit hit : {CHit{1, 10}, CHit{3, 29}, CHit{2, 15}, CHit{kTeamMeanRow, 12}, CHit{kTeamCriticalRow, 29}}) {
        const CRect cell = CellRect(layout, page, hit.row, hit.day);
        EXPECT_EQ(HitTest(layout, page, {cell.left, cell.top}), hit);
        EXPECT_EQ(HitTest(layout, page, {cell.right - 1, cell.bottom - 1}), hit);
    }
    const CRect last = CellRect(layout, page, 3, 29);
    EXPECT_EQ(HitTest(layout, page, {last.right, last.top}), std::nullopt) << "past the page's last day";
    EXPECT_EQ(HitTest(layout, page, {layout.nameWidth - 1, last.top}), std::nullopt) << "on the names";
    EXPECT_EQ(HitTest(layout, page, {layout.nameWidth, 2}), std::nullopt) << "on the headings";
}

// At any resolution a cell keeps at least 8 pixels.
TEST(PlannerPicture, CellsKeepEightPixelsAtEveryResolution)
{
    for (const int dpi : {1, 20, 50, 57, 100, 300, 2400}) {
        const CLayout layout = CLayout::ForDpi(dpi);
        EXPECT_GE(layout.cellWidth * dpi, kMinCellPixels * 100) << dpi;
        EXPECT_GE(layout.rowHeight * dpi, kMinCellPixels * 100) << dpi;
        EXPECT_GE(layout.cellWidth, kDefaultCellWidth);
    }
}

// A name far wider than its column, as a damaged or hostile file may hold, is drawn only as far as the column
// could show it (a glyph is at least a unit wide), never cut inside a character: shaping millions of
// characters would take gigabytes for text nobody sees.
TEST(PlannerPicture, ANameIsDrawnNoFurtherThanItsColumn)
{
    const CLayout layout;
    const QString astral = QString::fromUcs4(U"\U0001D400");
    for (const QString& name :
         {QString(2'000'000, QLatin1Char('W')), QStringLiteral("W").repeated(layout.nameWidth - 1) + astral}) {
        CCycloraDoc doc;
        MemberBuilder(name).Born(1, 1, 1990).AddTo(doc);
        const CPlanner planner(Cycles::ShownMembers(doc), kFirst, 7, Cycles::kPrimaryCycleSet);
        CRecordingDC dc;
        DrawPage(&dc, planner, layout, Pages(planner, layout, {1000, 750}).front(), {});
        const auto texts = dc.Texts();
        // The longest text the name begins with is the name's (the weekday letters are W too).
        const auto drawn = std::max_element(texts.begin(), texts.end(), [&](const auto& a, const auto& b) {
            return (name.startsWith(a.text) ? a.text.size() : 0) < (name.startsWith(b.text) ? b.text.size() : 0);
        });
        ASSERT_NE(drawn, texts.end());
        EXPECT_LE(drawn->text.size(), layout.nameWidth);
        EXPECT_GE(drawn->text.size(), layout.nameWidth - 1);
        EXPECT_FALSE(drawn->text.back().isHighSurrogate());
    }
}
