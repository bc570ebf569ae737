// cyclora --planner: the three formats and their sizes, the pages of a big team's PDF, SVG's bound, and the
// calls refused before anything is written.
#include "chart/Planner.h"
#include "chart/PlannerPicture.h"
#include "cli/Headless.h"
#include "model/CycloraDoc.h"
#include "tests/support/GuiApp.h"
#include "tests/support/MemberBuilder.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs the planner export through RunPlanner as a caller would and judges it by its exit status
// and by the file it leaves. Options writes a team with Team, then fills in a first day and a
// fixed today; a test changes what it needs and reads the output back as an image, an SVG or raw
// PDF bytes. Expected sizes come from Planner::PageSize, so the tests follow the layout instead of
// repeating its numbers. All files live in a temporary directory that goes with the fixture.
class PlannerMode : public testing::Test {
protected:
    void SetUp() override { EnsureGuiApplication(); }

    QString Path(const QString& name) const { return m_dir.filePath(name); }

    // The remainders keep every birth date valid whatever the count: day 1 to 28, month 1 to 12,
    // year 1950 to 2009. M29, for instance, is born on 2 June 1979. A second call in the same test
    // overwrites team.zyk.
    QString Team(int members)
    {
        CCycloraDoc doc;
        for (int i = 0; i < members; ++i)
            MemberBuilder(QStringLiteral("M%1").arg(i)).Born(1 + i % 28, 1 + i % 12, 1950 + i % 60).AddTo(doc);
        // EXPECT, since gtest's ASSERT macros need a function that returns void.
        EXPECT_TRUE(doc.OnSaveDocument(Path(QStringLiteral("team.zyk"))));
        return Path(QStringLiteral("team.zyk"));
    }

    PlannerOptions Options(const QString& out, int members = 4)
    {
        PlannerOptions options;
        options.output = Path(out);
        options.input = Team(members);
        options.from = QStringLiteral("2027-01-01");
        options.today = QStringLiteral("2027-01-10");
        return options;
    }

    // Counts the page objects in the raw bytes. The [^s] leaves out the /Pages tree node, and
    // Latin-1 gives one character per byte, so binary streams do no harm. An unreadable file gives
    // -1, which no expected count can match.
    static int PdfPages(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return -1;
        return int(QString::fromLatin1(file.readAll()).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
    }

    QTemporaryDir m_dir;
};

} // namespace

// The default range is the 13 weeks from the first day; a PNG's cells grow to keep 8 pixels at a low --dpi.
TEST_F(PlannerMode, APngHoldsEveryMemberAndDayAtItsResolution)
{
    struct CCase {
        int dpi;
        std::optional<QString> to;
        int days;
    };
    // Without an end the range is 13 * 7 = 91 days; the others are a full 2027 and a single day,
    // where first and last day are the same.
    for (const CCase& c : {CCase{100, std::nullopt, 91}, CCase{50, QStringLiteral("2027-12-31"), 365},
                           CCase{300, QStringLiteral("2027-01-01"), 1}}) {
        PlannerOptions options = Options(QStringLiteral("planner.png"));
        options.dpi = c.dpi;
        options.to = c.to;
        ASSERT_EQ(RunPlanner(options), 0) << c.dpi;
        const QImage image(options.output);
        ASSERT_FALSE(image.isNull());
        const Planner::CLayout layout = Planner::CLayout::ForDpi(c.dpi);
        const CSize units = Planner::PageSize(layout, {0, 4, 0, c.days});
        // Page units are hundredths of an inch, and a part of a pixel rounds up: 1001 units at 50
        // dpi are 500.5 pixels, and (50050 + 99) / 100 gives 501.
        EXPECT_EQ(image.width(), (units.cx * c.dpi + 99) / 100) << c.dpi;
        EXPECT_EQ(image.height(), (units.cy * c.dpi + 99) / 100) << c.dpi;
        EXPECT_GE(layout.cellWidth * c.dpi / 100, Planner::kMinCellPixels);
    }
}

// A PDF takes the pages printing would: names and headings on each, 200 members over several.
TEST_F(PlannerMode, APdfOfABigTeamTakesSeveralPages)
{
    PlannerOptions small = Options(QStringLiteral("small.pdf"), 4);
    small.to = QStringLiteral("2027-01-28");
    ASSERT_EQ(RunPlanner(small), 0);
    EXPECT_EQ(PdfPages(small.output), 1);
    PlannerOptions big = Options(QStringLiteral("big.pdf"), 200);
    ASSERT_EQ(RunPlanner(big), 0);
    // A lower bound, not an exact count, so small layout changes don't break the test.
    EXPECT_GE(PdfPages(big.output), 8);
}

// An SVG draws the whole planner, up to the same height the chart's export allows, and refuses beyond it with
// the advice to take a PDF.
TEST_F(PlannerMode, AnSvgIsWholeUpToItsBound)
{
    PlannerOptions options = Options(QStringLiteral("planner.svg"), 30);
    ASSERT_EQ(RunPlanner(options), 0);
    QSvgRenderer svg(options.output);
    ASSERT_TRUE(svg.isValid());
    const CSize units = Planner::PageSize(Planner::CLayout{}, {0, 30, 0, 91});
    EXPECT_EQ(svg.viewBox(), QRect(0, 0, units.cx, units.cy));
    QFile file(options.output);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // M29 is the last of the 30 members, so finding it also shows that the drawing reaches the
    // final row.
    EXPECT_TRUE(file.readAll().contains(">M29<")) << "names stay text";

    PlannerOptions tall = Options(QStringLiteral("tall.svg"), 1500);
    EXPECT_EQ(RunPlanner(tall), 1);
    EXPECT_FALSE(QFile::exists(tall.output));
}

TEST_F(PlannerMode, CallsThatCannotBeMadeWriteNothing)
{
    struct CCase {
        // The status tells the two kinds of refusal apart: 2 for a value that is wrong in itself,
        // 1 for a team file that isn't there.
        const char* name;
        std::function<void(PlannerOptions&)> change;
        int status;
    };
    // Both ends of a range count: 2027-01-01 to 2028-01-02 is 365 + 2 = 367 days, one too many.
    // 2027 is no leap year, so it has no 29 February.
    const CCase cases[] = {
        {"a bad OUT ending",
         [](PlannerOptions& o) { o.output.replace(QStringLiteral(".png"), QStringLiteral(".gif")); }, 2},
        {"a range over 366 days", [](PlannerOptions& o) { o.to = QStringLiteral("2028-01-02"); }, 2},
        {"a range ending before it starts", [](PlannerOptions& o) { o.to = QStringLiteral("2026-12-31"); }, 2},
        {"a date of no day", [](PlannerOptions& o) { o.from = QStringLiteral("2027-02-29"); }, 2},
        {"an unknown cycle", [](PlannerOptions& o) { o.curves = QStringList{QStringLiteral("lunar")}; }, 2},
        {"a resolution of 0", [](PlannerOptions& o) { o.dpi = 0; }, 2},
        {"a missing team", [](PlannerOptions& o) { o.input += QStringLiteral(".gone"); }, 1},
    };
    for (const CCase& c : cases) {
        PlannerOptions options = Options(QStringLiteral("planner.png"));
        // Starts from options that would succeed, so the one change is the reason for the refusal.
        c.change(options);
        EXPECT_EQ(RunPlanner(options), c.status) << c.name;
        EXPECT_FALSE(QFile::exists(options.output)) << c.name;
    }
    // 366 days is still a planner.
    PlannerOptions leap = Options(QStringLiteral("leap.png"));
    leap.to = QStringLiteral("2028-01-01");
    EXPECT_EQ(RunPlanner(leap), 0);
}
