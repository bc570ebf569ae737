// The palette, the frame, the calendar rows and the month titles, read back from a recording context.
#include "chart/CycloraView.h"

#include "framework/RecordingDc.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using Kind = CRecordedCall::Kind;

TEST(CurveColor, NumbersTheChartsColours)
{
    const std::vector<std::pair<int, COLORREF>> expected = {
        {1, RGB(255, 0, 0)},   {2, RGB(0, 0, 255)}, {3, RGB(0, 250, 0)}, {4, RGB(255, 0, 255)}, {5, RGB(0, 255, 255)},
        {6, RGB(255, 255, 0)}, {0, RGB(0, 0, 0)},   {7, RGB(0, 0, 0)},   {-1, RGB(0, 0, 0)},    {1000, RGB(0, 0, 0)}};
    for (const auto& [number, color] : expected)
        EXPECT_EQ(CCycloraView::CurveColor(number), color) << number;
}

// Refuses creation of the nth object of a kind (counting from 1), or of every one when nth is 0.
class RefuseCreation {
public:
    RefuseCreation(CGdiObject::Kind kind, int nth = 0)
    {
        CGdiObject::SetCreationFilter(
            [kind, nth, count = 0](CGdiObject::Kind k) mutable { return k != kind || (nth != 0 && ++count != nth); });
    }
    ~RefuseCreation() { CGdiObject::SetCreationFilter(nullptr); }
};

// Every step leaves the context as it found it.
void ExpectSelectionsRestored(const CRecordingDC& dc)
{
    EXPECT_EQ(dc.GetCurrentPen(), CPen::StockDefaultPen());
    EXPECT_EQ(dc.GetCurrentBrush(), CBrush::StockWhiteBrush());
    EXPECT_EQ(dc.GetCurrentFont(), CFont::DeviceDefaultFont());
    EXPECT_EQ(dc.GetTextColor(), RGB(0, 0, 0));
}

struct FrameCase {
    const char* name;
    int unit;
    int origin;
    int axisY;
    int barbUpY;
    int barbDownY;
    int referenceTop;
    int referenceBottom;
    int dayTop;
    int dayBottom;
};

void PrintTo(const FrameCase& c, std::ostream* os)
{
    *os << c.name;
}

class FrameTest : public testing::TestWithParam<FrameCase> {};

TEST_P(FrameTest, DrawsReferenceLineAxisArrowAndDayLines)
{
    const FrameCase& c = GetParam();
    CCycloraView view;
    view.m_nUnitY = c.unit;
    view.m_nOriginY = c.origin;
    CRecordingDC dc;
    view.DrawFrame(&dc);

    const LOGPEN solid{PS_SOLID, 4, RGB(90, 90, 90)};
    const LOGPEN dotted{PS_DOT, 1, RGB(90, 90, 90)};
    std::vector<CRecordedSegment> expected = {
        {{85, c.referenceTop}, {85, c.referenceBottom}, solid},
        {{5, c.axisY}, {600, c.axisY}, solid},
        {{600, c.axisY}, {590, c.barbUpY}, solid},
        {{600, c.axisY}, {590, c.barbDownY}, solid},
    };
    for (int k = 0; k < 39; ++k)
        expected.push_back({{10 + 15 * k, c.dayTop}, {10 + 15 * k, c.dayBottom}, dotted});
    EXPECT_EQ(dc.Segments(), expected);
    EXPECT_EQ(dc.Segments().back().from.x, 580);
    EXPECT_EQ(view.m_nOriginY, c.origin);
    ExpectSelectionsRestored(dc);
}

INSTANTIATE_TEST_SUITE_P(Cases, FrameTest,
                         testing::Values(FrameCase{"SingleFit", 10, 0, 190, 180, 200, 20, 360, 30, 350},
                                         FrameCase{"SingleAbsolute", -10, 0, -190, -180, -200, -20, -360, -30, -350},
                                         FrameCase{"SecondPanelFit", 5, 185, 280, 275, 285, 195, 365, 200, 360},
                                         FrameCase{"SecondPanelAbsolute", -5, -185, -280, -275, -285, -195, -365, -200,
                                                   -360}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Frame, DrawsNothingWithoutItsPenAndNoDayLinesWithoutTheDottedOne)
{
    CCycloraView view;
    {
        RefuseCreation refuse(CGdiObject::Kind::Pen);
        CRecordingDC dc;
        view.DrawFrame(&dc);
        EXPECT_TRUE(dc.Calls().empty());
    }
    {
        RefuseCreation refuse(CGdiObject::Kind::Pen, 2);
        CRecordingDC dc;
        view.DrawFrame(&dc);
        const auto segments = dc.Segments();
        ASSERT_EQ(segments.size(), 4u);
        EXPECT_EQ(segments[1], (CRecordedSegment{{5, 190}, {600, 190}, {PS_SOLID, 4, RGB(90, 90, 90)}}));
        ExpectSelectionsRestored(dc);
    }
}

struct Title {
    CPoint at;
    QString text;
    bool operator==(const Title&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Title& t)
{
    return os << '(' << t.at.x << ", " << t.at.y << ") " << qPrintable(t.text);
}

struct Calendar {
    std::vector<CRecordedText> numbers;
    std::vector<CRecordedText> weekdays;
    std::vector<Title> titles;
    std::vector<CRecordedShape> markers;
};

// Texts by their font: the rows are 15 high, the titles 16.
Calendar Read(const CRecordingDC& dc)
{
    Calendar calendar;
    for (const CRecordedText& text : dc.Texts()) {
        if (text.font.height == 16)
            calendar.titles.push_back({text.at, text.text});
        else if (text.text[0].isDigit())
            calendar.numbers.push_back(text);
        else
            calendar.weekdays.push_back(text);
    }
    calendar.markers = dc.Shapes();
    return calendar;
}

struct PlacementCase {
    const char* name;
    int unit;
    int origin;
    int shown;
    bool compare;
    int numbersY;
    int weekdaysY;
    int titlesY;
    CPoint markerFrom;
    CPoint markerTo;
};

void PrintTo(const PlacementCase& c, std::ostream* os)
{
    *os << c.name;
}

class CalendarPlacementTest : public testing::TestWithParam<PlacementCase> {};

TEST_P(CalendarPlacementTest, PutsRowsTitlesAndMarkerInPlace)
{
    const PlacementCase& c = GetParam();
    CCycloraView view;
    view.m_nUnitY = c.unit;
    view.m_nOriginY = c.origin;
    view.m_nShownMembers = c.shown;
    view.m_bCompare = c.compare;
    view.m_nStartDay = 1;
    view.m_nStartMonth = 3;
    view.m_nStartYear = 1999;
    view.m_nStartWeekday = 2;
    CRecordingDC dc;
    view.DrawCalendar(&dc);
    const Calendar calendar = Read(dc);

    ASSERT_EQ(calendar.numbers.size(), 39u);
    ASSERT_EQ(calendar.weekdays.size(), 39u);
    for (int i = 0; i < 39; ++i) {
        EXPECT_EQ(calendar.numbers[i].at, (CPoint{5 + 15 * i, c.numbersY}));
        EXPECT_EQ(calendar.weekdays[i].at, (CPoint{5 + 15 * i, c.weekdaysY}));
    }
    const CRecordedText& number = calendar.numbers[0];
    EXPECT_EQ(number.font.faceName, "Arial");
    EXPECT_EQ((std::vector<int>{number.font.height, number.font.width, number.font.weight, number.font.pitchAndFamily,
                                number.font.charSet}),
              (std::vector<int>{15, 6, 200, 1, 0}));
    EXPECT_EQ(number.color, RGB(0, 0, 0));

    // 1 March: the title at day 6, and the 15th at i = 14, x = 215
    EXPECT_EQ(calendar.titles, (std::vector<Title>{{{95, c.titlesY}, "March 1999"}, {{215, c.titlesY}, "March 1999"}}));
    for (const CRecordedText& text : dc.Texts()) {
        if (text.font.height != 16)
            continue;
        EXPECT_EQ((std::vector<int>{text.font.width, text.font.weight, text.font.pitchAndFamily}),
                  (std::vector<int>{0, 700, 1}));
        EXPECT_EQ(text.font.faceName, "Arial");
        EXPECT_EQ(text.color, RGB(180, 0, 0));
    }

    ASSERT_EQ(calendar.markers.size(), 1u);
    const CRecordedShape& marker = calendar.markers[0];
    EXPECT_EQ(marker.kind, Kind::Ellipse);
    EXPECT_EQ(marker.points, (std::vector<CPoint>{c.markerFrom, c.markerTo}));
    EXPECT_EQ(marker.brushColor, RGB(255, 0, 0));
    EXPECT_EQ(marker.pen, (LOGPEN{PS_SOLID, 1, RGB(0, 0, 0)}));
    ExpectSelectionsRestored(dc);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CalendarPlacementTest,
    testing::Values(PlacementCase{"SingleFit", 10, 0, 1, false, 170, 200, 330, {79, 327}, {91, 339}},
                    PlacementCase{"SingleAbsolute", -10, 0, 0, false, -170, -200, -330, {91, -327}, {79, -339}},
                    // every panel's titles land in the first panel
                    PlacementCase{"SecondPanelFit", 5, 185, 2, false, 260, 285, 170, {79, 167}, {91, 179}},
                    PlacementCase{"ThirdPanelAbsolute", -5, -370, 3, false, -445, -470, -170, {91, -167}, {79, -179}},
                    PlacementCase{"CompareThreeFit", 10, 0, 3, true, 150, 200, 350, {79, 347}, {91, 359}},
                    PlacementCase{"CompareOneAbsolute", -10, 0, 1, true, -170, -200, -350, {91, -347}, {79, -359}}),
    [](const auto& info) { return std::string(info.param.name); });

struct ContentCase {
    const char* name;
    int day;
    int month;
    int year;
    int weekday;
    std::vector<Title> titles;
    std::vector<int> numbersFrom; // the day numbers from index `from` on
    int from;
    std::vector<QString> firstWeekdays;
};

void PrintTo(const ContentCase& c, std::ostream* os)
{
    *os << c.name;
}

class CalendarContentTest : public testing::TestWithParam<ContentCase> {};

TEST_P(CalendarContentTest, NamesTheDaysAndMonths)
{
    const ContentCase& c = GetParam();
    CCycloraView view;
    view.m_nStartDay = c.day;
    view.m_nStartMonth = c.month;
    view.m_nStartYear = c.year;
    view.m_nStartWeekday = c.weekday;
    CRecordingDC dc;
    view.DrawCalendar(&dc);
    const Calendar calendar = Read(dc);

    std::vector<Title> titles;
    for (const Title& t : calendar.titles)
        titles.push_back({{t.at.x, 0}, t.text});
    EXPECT_EQ(titles, c.titles);
    ASSERT_EQ(calendar.numbers.size(), 39u);
    std::vector<int> numbers;
    for (size_t i = size_t(c.from); i < size_t(c.from) + c.numbersFrom.size(); ++i)
        numbers.push_back(calendar.numbers[i].text.toInt());
    EXPECT_EQ(numbers, c.numbersFrom);
    std::vector<QString> weekdays;
    for (size_t i = 0; i < c.firstWeekdays.size(); ++i)
        weekdays.push_back(calendar.weekdays[i].text);
    EXPECT_EQ(weekdays, c.firstWeekdays);
    EXPECT_EQ(calendar.markers.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CalendarContentTest,
    testing::Values(ContentCase{"EndOfJanuary1999",
                                28,
                                1,
                                1999,
                                5,
                                {{{95, 0}, "February 1999"}, {{275, 0}, "February 1999"}},
                                {28, 29, 30, 31, 1, 2},
                                0,
                                {"Th", "Fr", "Sa", "Su"}},
                    ContentCase{"DecemberIntoTheNewYear",
                                20,
                                12,
                                2023,
                                4,
                                {{{95, 0}, "December 2023"}, {{395, 0}, "January 2024"}},
                                {30, 31, 1, 2},
                                10,
                                {"We", "Th"}},
                    // a 15th from x = 450 on is drawn 60 units to the left, clear of the right edge
                    ContentCase{"MiddleOfMonthNearTheRightEdge",
                                16,
                                1,
                                1999,
                                7,
                                {{{95, 0}, "January 1999"}, {{395, 0}, "February 1999"}},
                                {15},
                                30,
                                {"Sa", "Su", "Mo"}},
                    ContentCase{"LeapFebruary",
                                10,
                                2,
                                2024,
                                7,
                                {{{95, 0}, "February 2024"}, {{455, 0}, "March 2024"}},
                                {28, 29, 1, 2},
                                18,
                                {"Sa"}},
                    ContentCase{"February1900IsLeap",
                                10,
                                2,
                                1900,
                                7,
                                {{{95, 0}, "February 1900"}, {{455, 0}, "March 1900"}},
                                {28, 29, 1},
                                18,
                                {}},
                    ContentCase{"CommonFebruary",
                                10,
                                2,
                                1999,
                                4,
                                {{{95, 0}, "February 1999"}, {{440, 0}, "March 1999"}},
                                {27, 28, 1, 2},
                                17,
                                {}},
                    ContentCase{"FifteenthBeforeDay11HasNoTitle",
                                10,
                                3,
                                2023,
                                6,
                                {{{95, 0}, "March 2023"}, {{485, 0}, "April 2023"}},
                                {15},
                                5,
                                {"Fr"}},
                    ContentCase{"YearWithFiveDigits",
                                25,
                                12,
                                9999,
                                6,
                                {{{95, 0}, "December 9999"}, {{320, 0}, "January 10000"}},
                                {31, 1},
                                6,
                                {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Calendar, FallsBackToTheStockFontAndSkipsTheMarkerWithoutItsBrush)
{
    CCycloraView view;
    view.m_nStartDay = 1;
    view.m_nStartMonth = 3;
    view.m_nStartYear = 1999;
    view.m_nStartWeekday = 2;
    {
        RefuseCreation refuse(CGdiObject::Kind::Font);
        CRecordingDC dc;
        view.DrawCalendar(&dc);
        const auto texts = dc.Texts();
        ASSERT_EQ(texts.size(), 39u + 39u + 2u);
        for (const CRecordedText& text : texts)
            EXPECT_TRUE(text.font.stock) << qPrintable(text.text);
        EXPECT_EQ(dc.Shapes().size(), 1u);
        ExpectSelectionsRestored(dc);
    }
    {
        RefuseCreation refuse(CGdiObject::Kind::Brush);
        CRecordingDC dc;
        view.DrawCalendar(&dc);
        EXPECT_EQ(dc.Texts().size(), 39u + 39u + 2u);
        EXPECT_TRUE(dc.Shapes().empty());
        ExpectSelectionsRestored(dc);
    }
}

TEST(MonthTitle, KeepsTheCallersTextColourAndFont)
{
    CCycloraView view;
    CRecordingDC dc;
    CFont font;
    ASSERT_TRUE(font.CreateFont(11, 0, 0, 0, FW_BOLD, false, false, false, 0, 1, "Arial"));
    dc.SelectObject(&font);
    dc.SetTextColor(RGB(1, 2, 3));
    view.DrawMonthTitle(&dc, 215, 7, 1970);
    EXPECT_EQ(dc.GetCurrentFont(), &font);
    EXPECT_EQ(dc.GetTextColor(), RGB(1, 2, 3));
    ASSERT_EQ(dc.Texts().size(), 1u);
    EXPECT_EQ(dc.Texts()[0].text, "July 1970");
    EXPECT_EQ(dc.Texts()[0].at, (CPoint{215, 330}));
    EXPECT_TRUE(dc.Shapes().empty());
}

} // namespace
