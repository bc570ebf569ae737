// The legend, the member labels and the empty-team text.
#include "tests/chart/ChartPass.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct TextExpectation {
    CPoint at;
    QString text;
    COLORREF color;
};

void ExpectFont(const LOGFONT& font, int height)
{
    EXPECT_EQ(font.height, height);
    EXPECT_EQ(font.width, 0);
    EXPECT_EQ(font.weight, FW_BOLD);
    EXPECT_EQ(font.faceName, QStringLiteral("Arial"));
    EXPECT_EQ(font.pitchAndFamily, 1);
    EXPECT_FALSE(font.italic || font.underline || font.strikeOut);
    EXPECT_EQ(font.charSet, 0);
}

struct ModeCase {
    int members;
    bool absolute;
    int legendY;
};

class Legend : public testing::TestWithParam<ModeCase> {};

TEST_P(Legend, NamesEveryCurveOnOneLine)
{
    const ModeCase& c = GetParam();
    CChartTeam team;
    team.AddMembers(c.members);
    team.Show(0, 0, 0, 0, 0, 0); // the legend lists all six whatever is shown
    team.Layout(c.absolute);
    CRecordingDC dc;
    dc.SetTextColor(RGB(9, 9, 9));

    team.m_view.DrawLegend(&dc);

    const std::vector<TextExpectation> expected = {
        {{170, c.legendY}, "Legend: ", RGB(0, 0, 0)},      {{220, c.legendY}, "composite", RGB(250, 0, 0)},
        {{285, c.legendY}, "emotional", RGB(250, 0, 250)}, {{350, c.legendY}, "intellectual", RGB(0, 0, 250)},
        {{421, c.legendY}, "physical", RGB(0, 250, 250)},  {{479, c.legendY}, "intuitive", RGB(0, 250, 0)},
        {{530, c.legendY}, "female", RGB(255, 255, 0)}};
    const auto texts = dc.Texts();
    ASSERT_EQ(texts.size(), expected.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(texts[i].at, expected[i].at) << i;
        EXPECT_EQ(texts[i].text, expected[i].text) << i;
        EXPECT_EQ(texts[i].color, expected[i].color) << i;
        ExpectFont(texts[i].font, 15);
    }
    // The legend leaves black behind, not the colour it found.
    EXPECT_EQ(dc.GetTextColor(), RGB(0, 0, 0));
    EXPECT_EQ(dc.GetCurrentFont(), CFont::DeviceDefaultFont());
}

INSTANTIATE_TEST_SUITE_P(Chart, Legend,
                         testing::Values(ModeCase{1, false, 1}, ModeCase{1, true, -1}, ModeCase{3, false, 0},
                                         ModeCase{3, true, 0}));

struct LabelCase {
    const char* what;
    int members;
    bool absolute;
    int origin;
    int colorNumber;
    CPoint asked;
    CPoint at;
    COLORREF color;
};
void PrintTo(const LabelCase& c, std::ostream* os)
{
    PrintCase(c, os);
}

class MemberLabel : public testing::TestWithParam<LabelCase> {};

TEST_P(MemberLabel, NamesTheMemberWithTheBirthDate)
{
    const LabelCase& c = GetParam();
    CChartTeam team;
    team.AddMembers(c.members);
    team.Layout(c.absolute);
    team.DrawFirst(c.origin);
    CRecordingDC dc;
    dc.SetTextColor(RGB(9, 9, 9));

    team.m_view.DrawMemberLabel(&dc, c.colorNumber, c.asked.x, c.asked.y);

    const auto texts = dc.Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, QStringLiteral("Ann : 7/4/1970"));
    EXPECT_EQ(texts[0].at, c.at) << c.what;
    EXPECT_EQ(texts[0].color, c.color) << c.what;
    ExpectFont(texts[0].font, 17);
    EXPECT_EQ(dc.GetTextColor(), RGB(9, 9, 9));
    EXPECT_EQ(dc.GetCurrentFont(), CFont::DeviceDefaultFont());
}

INSTANTIATE_TEST_SUITE_P(
    Chart, MemberLabel,
    testing::Values(LabelCase{"single", 1, false, 0, 0, {0, 0}, {10, 1}, RGB(0, 0, 0)},
                    LabelCase{"absolute", 1, true, 0, 0, {0, 0}, {10, -1}, RGB(0, 0, 0)},
                    LabelCase{"third stacked panel", 3, false, 370, 0, {0, 0}, {10, 370}, RGB(0, 0, 0)},
                    LabelCase{"third stacked panel, absolute", 3, true, -370, 0, {0, 0}, {10, -370}, RGB(0, 0, 0)},
                    LabelCase{"compare, given place", 1, false, 190, 2, {230, 1}, {230, 1}, RGB(0, 0, 255)},
                    LabelCase{"compare, second row", 1, false, 190, 4, {30, 331}, {30, 331}, RGB(255, 0, 255)}));

TEST(MemberLabel, TakesNameAndDateAsTheyAre)
{
    CChartTeam team;
    CBeing* member = team.Add(QStringLiteral("%1 100% Müller-Lüdenscheidt, the long-named"), 1, 1, 10000);
    team.Layout();
    team.m_view.m_pCurMember = member;
    CRecordingDC dc;

    team.m_view.DrawMemberLabel(&dc, 0, 0, 0);

    ASSERT_EQ(dc.Texts().size(), 1u);
    EXPECT_EQ(dc.Texts()[0].text, QStringLiteral("%1 100% Müller-Lüdenscheidt, the long-named : 1/1/10000"));
}

// A name far wider than the page is drawn only as far as the page could show it, never cut inside a
// character; the date then follows what is drawn.
TEST(MemberLabel, NameWiderThanThePageIsCutAtThePagesWidth)
{
    const QString astral = QString::fromUcs4(U"\U0001D400");
    for (const QString& name : {QString(2'000'000, QLatin1Char('W')), QStringLiteral("W").repeated(609) + astral,
                                QStringLiteral("W").repeated(610)}) {
        CChartTeam team;
        CBeing* member = team.Add(name, 1, 1, 2000);
        team.Layout();
        team.m_view.m_pCurMember = member;
        CRecordingDC dc;

        team.m_view.DrawMemberLabel(&dc, 0, 0, 0);

        ASSERT_EQ(dc.Texts().size(), 1u);
        const QString drawn = dc.Texts()[0].text;
        ASSERT_TRUE(drawn.endsWith(QStringLiteral(" : 1/1/2000")));
        const QString shown = drawn.chopped(11);
        EXPECT_LE(shown.size(), 610);
        EXPECT_GE(shown.size(), 609);
        EXPECT_TRUE(name.startsWith(shown));
        EXPECT_FALSE(shown.back().isHighSurrogate());
    }
}

TEST(NoMembersText, TellsWhereToAddMembers)
{
    for (bool absolute : {false, true}) {
        CChartTeam team;
        team.Layout(absolute);
        const int sign = absolute ? -1 : 1;
        CRecordingDC dc;

        team.m_view.DrawNoMembersText(&dc);

        const std::vector<TextExpectation> expected = {
            {{100, 80 * sign}, "There are no team members in currently open file!", RGB(0, 220, 100)},
            {{100, 100 * sign}, "Please, go to menu, select \"Setting\", \"Team Members\"", RGB(0, 220, 100)},
            {{100, 120 * sign}, "to  add  an entry  in  current  file ...", RGB(0, 220, 100)}};
        const auto texts = dc.Texts();
        ASSERT_EQ(texts.size(), expected.size());
        for (size_t i = 0; i < texts.size(); ++i) {
            EXPECT_EQ(texts[i].at, expected[i].at) << i;
            EXPECT_EQ(texts[i].text, expected[i].text) << i;
            EXPECT_EQ(texts[i].color, expected[i].color) << i;
            ExpectFont(texts[i].font, 20);
        }
        EXPECT_EQ(dc.GetTextColor(), RGB(0, 0, 0));
    }
}

} // namespace
