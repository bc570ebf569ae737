// cyclora --export: the picture formats and their sizes, the options as the picture shows them, and the
// failures that leave no picture behind.
#include "cli/Headless.h"
#include "model/CycloraDoc.h"
#include "tests/support/FileFaults.h"
#include "tests/support/GuiApp.h"
#include "tests/support/MemberBuilder.h"

#include "chart/CycloraView.h"
#include "framework/Clock.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <unistd.h>
#include <vector>

namespace {

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs body with standard error going into a file, and returns what it received.
QByteArray StandardError(const std::function<void()>& body)
{
    QTemporaryFile into;
    EXPECT_TRUE(into.open());
    std::fflush(nullptr);
    const int saved = dup(STDERR_FILENO);
    dup2(into.handle(), STDERR_FILENO);
    body();
    std::fflush(nullptr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    into.seek(0);
    return into.readAll();
}

// count members named M0, M1, ...: a long team whose names take no room of their own.
QStringList NumberedNames(int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << QStringLiteral("M%1").arg(i);
    return names;
}

// Fixes today's date while it lives.
class CTodayOverrideForTest {
public:
    explicit CTodayOverrideForTest(QDate d) { AfxSetToday(CLocalDate{d.year(), d.month(), d.day(), 0}); }
    ~CTodayOverrideForTest() { AfxSetToday(std::nullopt); }
};

class Export : public testing::Test {
protected:
    void SetUp() override { EnsureGuiApplication(); }

    QString Path(const QString& name) const { return m_dir.filePath(name); }

    // A team of the given names, born 4 July 1970 unless a name ends in "!" (then born 2010); every curve on.
    QString Team(const QStringList& names, const QString& file = QStringLiteral("team.zyk"))
    {
        CCycloraDoc doc;
        for (const QString& name : names) {
            MemberBuilder(name).Born(4, 7, name.endsWith('!') ? 2010 : 1970).AddTo(doc);
        }
        doc.SetGraphSettings(1, 1, 1, 1, 1, 1);
        EXPECT_TRUE(doc.OnSaveDocument(Path(file)));
        return Path(file);
    }

    int Run(ExportOptions options)
    {
        if (!options.today)
            options.today = QStringLiteral("2000-03-15");
        return RunExport(options);
    }

    QTemporaryDir m_dir;
};

TEST_F(Export, PngIsThePrintedPageAtTheResolutionAsked)
{
    struct Case {
        QStringList team;
        int dpi;
        QSize pixels;
    };
    for (const Case& c : {Case{{"Ann"}, 200, {1220, 740}}, Case{{"Ann", "Bob", "Cy"}, 200, {1220, 1110}},
                          Case{{"Ann"}, 100, {610, 370}}, Case{{}, 300, {1830, 1110}}}) {
        ExportOptions options;
        options.output = Path("chart.png");
        options.input = Team(c.team);
        options.dpi = c.dpi;

        ASSERT_EQ(Run(options), 0);

        const QImage image(options.output);
        EXPECT_EQ(image.size(), c.pixels) << c.team.join(',').toStdString() << " at " << c.dpi;
        EXPECT_EQ(image.dotsPerMeterX(), qRound(c.dpi / 0.0254));
        // The axis of the first chart, 19 units down, at a third of the width.
        const int axisY = c.team.size() >= 2 ? 95 : 190;
        EXPECT_EQ(image.pixelColor(200 * c.dpi / 100, axisY * c.dpi / 100), QColor(90, 90, 90));
    }
}

// Drawn in bands of a few rows, the picture is the one drawn whole: the bands meet without a seam, but for
// a dotted line's dot that may fall out in a band's first row.
TEST_F(Export, PngDrawnInBandsIsThePictureDrawnWhole)
{
    CCycloraDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(Team({"Ann", "Bob", "Cy!"})));
    const CTodayOverrideForTest today(QDate(2000, 3, 15));
    CCycloraView view;
    view.SetDocument(&doc);
    view.OnInitialUpdate();
    const auto picture = [&view](int bandRows) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        EXPECT_TRUE(WriteChartPng(view, buffer, 200, bandRows));
        return QImage::fromData(buffer.data(), "PNG").convertToFormat(QImage::Format_RGB32);
    };
    const QImage whole = picture(100000);
    ASSERT_EQ(whole.size(), QSize(1220, 1110));
    for (int band : {7, 64, 370}) {
        const QImage banded = picture(band);
        ASSERT_EQ(banded.size(), whole.size());
        int outsideFirstRows = 0;
        int inFirstRows = 0;
        for (int y = 0; y < whole.height(); ++y) {
            for (int x = 0; x < whole.width(); ++x) {
                if (banded.pixel(x, y) != whole.pixel(x, y))
                    ++(y % band == 0 && banded.pixel(x, y) == qRgb(255, 255, 255) ? inFirstRows : outsideFirstRows);
            }
        }
        EXPECT_EQ(outsideFirstRows, 0) << "bands of " << band;
        EXPECT_LT(inFirstRows, whole.width() * whole.height() / 1000) << "bands of " << band;
    }
}

// A long team takes as many pages as it needs, each within what PDF viewers open (14 400 points) and each
// holding whole panels (133.2 points, 1.85 inches, apiece).
TEST_F(Export, LongTeamPdfTakesPagesOfWholePanels)
{
    ExportOptions options;
    options.output = Path("chart.pdf");
    options.input = Team(NumberedNames(250));

    ASSERT_EQ(Run(options), 0);

    const QString pdf = QString::fromLatin1(ReadFile(options.output));
    const QRegularExpression mediaBox(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"));
    QList<double> heights;
    for (auto it = mediaBox.globalMatch(pdf); it.hasNext();)
        heights << it.next().captured(2).toDouble();
    ASSERT_EQ(heights.size(), 3);
    double panels = 0;
    for (double height : heights) {
        EXPECT_LE(height, 14400);
        const double pagePanels = height / 133.2;
        EXPECT_NEAR(pagePanels, qRound(pagePanels), 0.01) << height;
        panels += pagePanels;
    }
    EXPECT_NEAR(panels, 250, 0.01);
}

struct TooLarge {
    const char* output;
    int members;
    int dpi;
    const char* named; // in the message
};

// Beyond what its readers open, a format is refused before anything is drawn, with the size and a way out.
TEST_F(Export, TooLargeForTheFormatIsRefusedWithTheSize)
{
    for (const TooLarge& c :
         {TooLarge{"chart.svg", 109, 200, "201.65 inches"}, TooLarge{"chart.png", 2703, 200, "1000110"},
          TooLarge{"chart.png", 17, 2400, "14640 x 75480"}, TooLarge{"chart.pdf", 10801, 200, "101 pages"}}) {
        ExportOptions options;
        options.output = Path(c.output);
        options.input = Team(NumberedNames(c.members));
        options.dpi = c.dpi;
        int status = 0;
        const QByteArray message = StandardError([&] { status = Run(options); });
        EXPECT_EQ(status, 1) << c.output;
        EXPECT_TRUE(message.contains(c.named)) << message.toStdString();
        EXPECT_TRUE(message.contains("PDF")) << message.toStdString();
        EXPECT_FALSE(QFile::exists(options.output));
    }
    // Just within the bounds, both are written.
    ExportOptions options;
    options.output = Path("chart.svg");
    options.input = Team(NumberedNames(108));
    EXPECT_EQ(Run(options), 0);
}

TEST_F(Export, PdfIsOnePageTheSizeOfTheChart)
{
    for (const auto& [names, points] : {std::pair{QStringList{"Ann"}, QString("439 266")},
                                        std::pair{QStringList{"Ann", "Bob", "Cy", "Dee"}, QString("439 533")}}) {
        ExportOptions options;
        options.output = Path("chart.pdf");
        options.input = Team(names);

        ASSERT_EQ(Run(options), 0);

        const QString pdf = QString::fromLatin1(ReadFile(options.output));
        // 6.10 inches wide, 3.70 inches per single chart or 1.85 per panel, in whole points.
        const QRegularExpression mediaBox(QStringLiteral("/MediaBox \\[0 0 (\\d+)\\.\\d+ (\\d+)\\.\\d+\\]"));
        const auto boxes = mediaBox.globalMatch(pdf);
        QStringList sizes;
        for (auto it = boxes; it.hasNext();) {
            const auto match = it.next();
            sizes << match.captured(1) + ' ' + match.captured(2);
        }
        EXPECT_EQ(sizes, QStringList{points});
        EXPECT_EQ(pdf.count(QStringLiteral("/Type /Page\n")) + pdf.count(QStringLiteral("/Type /Page ")) +
                      pdf.count(QStringLiteral("/Type /Page>")),
                  1);
    }
}

// The SVG keeps its texts, which shows what the options did.
class ExportSvg : public Export {
protected:
    QString Svg(ExportOptions options)
    {
        options.output = Path("chart.svg");
        EXPECT_EQ(Run(options), 0);
        return QString::fromUtf8(ReadFile(options.output));
    }
    static QStringList Texts(const QString& svg)
    {
        QStringList texts;
        const QRegularExpression text(QStringLiteral("<text[^>]*>([^<]*)</text>"));
        for (auto it = text.globalMatch(svg); it.hasNext();)
            texts << it.next().captured(1);
        return texts;
    }
    // Polylines drawn in a colour, and their stroke widths.
    static QStringList Strokes(const QString& svg, const QString& color)
    {
        QStringList widths;
        const QRegularExpression group(QStringLiteral("<g [^>]*stroke=\"%1\"[^>]*stroke-width=\"([0-9.]+)\"[^>]*>\\s*"
                                                      "<polyline")
                                           .arg(color));
        for (auto it = group.globalMatch(svg); it.hasNext();)
            widths << it.next().captured(1);
        return widths;
    }
};

TEST_F(ExportSvg, KeepsTheTextsAsText)
{
    ExportOptions options;
    options.input = Team({"Ann"});

    const QStringList texts = Texts(Svg(options));

    EXPECT_TRUE(texts.contains("Legend: "));
    EXPECT_TRUE(texts.contains("Ann : 7/4/1970"));
    // Five days before the 15th: the window starts on Friday 10 March 2000.
    EXPECT_EQ(texts.mid(texts.indexOf("10"), 3), (QStringList{"10", "11", "12"}));
    EXPECT_TRUE(texts.contains("March 2000"));
    EXPECT_TRUE(texts.contains("Fr"));
}

TEST_F(ExportSvg, OptionsShowInThePicture)
{
    ExportOptions options;
    options.input = Team({"Ann", "Bob", "Cy!"});
    const QString plain = Svg(options);
    // Stacked: cycles with the wide pen of the layout (2 units), composites in red, no compare labels.
    EXPECT_EQ(Strokes(plain, "#00ffff"), (QStringList{"2", "2"}));
    EXPECT_EQ(Strokes(plain, "#ff0000").size(), 2);
    EXPECT_TRUE(Texts(plain).contains("Legend: "));

    options.thinPen = true;
    EXPECT_EQ(Strokes(Svg(options), "#00ffff"), (QStringList{"1", "1"}));

    options.thinPen = false;
    options.curves = QStringList{"physical", "female"};
    const QString physical = Svg(options);
    EXPECT_EQ(Strokes(physical, "#00ffff").size(), 2);
    EXPECT_TRUE(Strokes(physical, "#ff0000").isEmpty());
    EXPECT_TRUE(Strokes(physical, "#0000ff").isEmpty());

    options.curves.reset();
    options.compare = true;
    const QString compare = Svg(options);
    // One grid: the composites of the two members born before the window, in red and blue, and no legend.
    EXPECT_EQ(Strokes(compare, "#ff0000"), QStringList{"5"});
    EXPECT_EQ(Strokes(compare, "#0000ff"), QStringList{"5"});
    EXPECT_FALSE(Texts(compare).contains("Legend: "));
    EXPECT_TRUE(Texts(compare).contains("Cy! : 7/4/2010"));

    // The printing hooks lay the page out again; the thin pen chosen for compare mode must survive that.
    options.thinPen = true;
    const QString thinCompare = Svg(options);
    EXPECT_EQ(Strokes(thinCompare, "#ff0000"), QStringList{"2"});
    EXPECT_EQ(Strokes(thinCompare, "#0000ff"), QStringList{"2"});

    // The colour-blind palette: physical in sky blue, the composites in vermillion, each on two members' panels
    // and under its name in the legend; none of the classic colours.
    options = ExportOptions{};
    options.input = Team({"Ann", "Bob", "Cy!"});
    options.colorBlind = true;
    const QString colorBlind = Svg(options);
    EXPECT_EQ(Strokes(colorBlind, "#56b4e9").size(), 3);
    EXPECT_EQ(Strokes(colorBlind, "#d55e00").size(), 3);
    EXPECT_TRUE(Strokes(colorBlind, "#00ffff").isEmpty());
    EXPECT_TRUE(Strokes(colorBlind, "#ff0000").isEmpty());
}

// Every marker circle is outlined in the context's default pen, black and one pixel, whatever colour the texts
// before it were drawn in.
TEST_F(Export, MarkersAreOutlinedInBlack)
{
    struct Marker {
        double x, y, radius; // centre and radius on the page, in logical units downward
        QColor fill;
    };
    struct Case {
        const char* what;
        QStringList team;
        bool compare;
        std::vector<Marker> markers;
    };
    const std::vector<Case> cases = {
        {"month title", {"Ann"}, false, {{85, 333, 6, QColor(255, 0, 0)}}},
        {"compare labels",
         {"Ann", "Bob"},
         true,
         {{16.5, 8.5, 7.5, QColor(255, 0, 0)}, {216.5, 8.5, 7.5, QColor(0, 0, 255)}, {85, 353, 6, QColor(255, 0, 0)}}},
    };
    constexpr int kDpi = 400;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExportOptions options;
        options.input = Team(c.team);
        options.compare = c.compare;
        options.curves = QStringList{}; // no curve crosses the circles
        options.dpi = kDpi;
        options.output = Path("chart.png");
        ASSERT_EQ(Run(options), 0);
        const QImage image(options.output);
        for (const Marker& m : c.markers) {
            const int y = qRound(m.y * kDpi / 100);
            const int centre = qRound(m.x * kDpi / 100);
            int x = qRound((m.x - m.radius - 3) * kDpi / 100);
            while (x < centre && image.pixelColor(x, y) == QColor(Qt::white))
                ++x;
            const QColor outline = image.pixelColor(x, y);
            EXPECT_LT(std::max({outline.red(), outline.green(), outline.blue()}), 60)
                << "outline at " << m.x << ", " << m.y << " is " << outline.name().toStdString();
            EXPECT_EQ(image.pixelColor(centre, y), m.fill);
        }

        options.output = Path("chart.svg");
        ASSERT_EQ(Run(options), 0);
        const QRegularExpression circle(QStringLiteral("<g [^>]*stroke=\"([^\"]*)\"[^>]*>\\s*<circle"));
        QStringList strokes;
        for (auto it = circle.globalMatch(QString::fromUtf8(ReadFile(options.output))); it.hasNext();)
            strokes << it.next().captured(1);
        EXPECT_EQ(strokes.join(' ').toStdString(),
                  QStringList(qsizetype(c.markers.size()), QStringLiteral("#000000")).join(' ').toStdString());
    }
}

// The columns of a band of rows that hold black text, as runs of consecutive columns (one per word or digit
// group that stands apart from its neighbours).
std::vector<std::pair<int, int>> TextRuns(const QImage& image, int top, int bottom)
{
    std::vector<std::pair<int, int>> runs;
    for (int x = 0; x < image.width(); ++x) {
        bool ink = false;
        for (int y = top; y < bottom && !ink; ++y) {
            const QColor c = image.pixelColor(x, y);
            ink = std::max({c.red(), c.green(), c.blue()}) < 60;
        }
        if (!ink)
            continue;
        if (!runs.empty() && runs.back().second == x)
            runs.back().second = x + 1;
        else
            runs.emplace_back(x, x + 1);
    }
    return runs;
}

int InkColumns(const std::vector<std::pair<int, int>>& runs)
{
    int columns = 0;
    for (const auto& [from, to] : runs)
        columns += to - from;
    return columns;
}

TEST_F(ExportSvg, CalendarRowsAreAsNarrowAsInThePng)
{
    ExportOptions options;
    options.input = Team({"Ann"});
    options.curves = QStringList{}; // nothing black crosses the rows but the texts
    options.dpi = 200;
    options.output = Path("chart.png");
    ASSERT_EQ(Run(options), 0);
    const QImage png(options.output);
    QSvgRenderer renderer(Svg(options).toUtf8());
    ASSERT_TRUE(renderer.isValid());
    QImage svg(png.size(), QImage::Format_RGB32);
    svg.fill(Qt::white);
    {
        QPainter painter(&svg);
        renderer.render(&painter, QRectF(QPointF(0, 0), png.size()));
    }

    // Day numbers at 170 units, weekday names at 200 units down the page, each 15 units high.
    for (const int row : {170, 200}) {
        SCOPED_TRACE(row);
        const auto fromPng = TextRuns(png, row * 2, (row + 15) * 2);
        const auto fromSvg = TextRuns(svg, row * 2, (row + 15) * 2);
        // Every one of the 39 days stands apart from the next.
        EXPECT_GE(fromPng.size(), 39u);
        EXPECT_EQ(fromSvg.size(), fromPng.size());
        ASSERT_FALSE(fromSvg.empty());
        EXPECT_NEAR(fromSvg.back().second, fromPng.back().second, 3);
        // Text at its natural width would blacken a third more columns.
        EXPECT_NEAR(InkColumns(fromSvg), InkColumns(fromPng), InkColumns(fromPng) / 20);
    }
}

TEST_F(ExportSvg, FixedScaleDrawsADifferentComposite)
{
    ExportOptions options;
    options.input = Team({"Ann"});
    const QRegularExpression composite(QStringLiteral("stroke=\"#ff0000\"[^>]*>\\s*<polyline[^>]*points=\"([^\"]*)\""));
    const QString stretched = composite.match(Svg(options)).captured(1);
    options.noStretch = true;
    const QString fixed = composite.match(Svg(options)).captured(1);
    ASSERT_FALSE(stretched.isEmpty());
    ASSERT_FALSE(fixed.isEmpty());
    EXPECT_NE(stretched, fixed);
}

struct FailureCase {
    const char* what;
    QByteArray bytes; // the team file's content; null for no file at all
    const char* output;
};
void PrintTo(const FailureCase& c, std::ostream* os)
{
    *os << c.what;
}

class ExportFailure : public Export, public testing::WithParamInterface<FailureCase> {};

TEST_P(ExportFailure, ReportsAsConvertDoesAndLeavesNoPicture)
{
    const FailureCase& c = GetParam();
    const QString input = Path("team.zyk");
    if (!c.bytes.isNull()) {
        QFile file(input);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
    }
    ExportOptions options;
    options.output = Path(c.output);
    options.input = input;
    int status = 0;
    int convertStatus = 0;

    const QByteArray message = StandardError([&] { status = Run(options); });
    const QByteArray convertMessage = StandardError([&] { convertStatus = RunConvert(input, Path("team.json")); });

    EXPECT_EQ(status, 1);
    EXPECT_EQ(convertStatus, 1);
    EXPECT_EQ(message, convertMessage);
    EXPECT_FALSE(message.isEmpty());
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden),
              c.bytes.isNull() ? QStringList{} : QStringList{"team.zyk"});
}

INSTANTIATE_TEST_SUITE_P(
    App, ExportFailure,
    testing::Values(FailureCase{"missing file", QByteArray(), "chart.png"},
                    FailureCase{"damaged file", QByteArray("\x01\x00\x00\x00\x01", 5), "chart.pdf"},
                    FailureCase{"not a team file", QByteArray("hello, this is text"), "chart.svg"}));

// However far the picture got, a disk that fills up fails the export with the system's reason, and leaves
// neither a picture nor its temporary.
TEST_F(Export, FullDiskFailsWithTheReasonAndLeavesNothing)
{
    QStringList names;
    for (int i = 0; i < 40; ++i)
        names << QStringLiteral("Member %1").arg(i);
    const QString team = Team(names);
    for (const char* name : {"chart.svg", "chart.pdf", "chart.png"}) {
        const FullDisk disk(Path(QStringLiteral("disk-") + QLatin1String(name)), 16 * 1024);
        ExportOptions options;
        options.input = team;
        options.output = disk.Folder() + QLatin1Char('/') + QLatin1String(name);
        int status = 0;

        const QByteArray message = StandardError([&] { status = Run(options); });

        EXPECT_EQ(status, 1) << name;
        EXPECT_TRUE(message.contains(disk.Reason().toUtf8())) << name << ": " << message.toStdString();
        EXPECT_EQ(QDir(disk.Folder()).entryList(QDir::Files | QDir::Hidden), QStringList{}) << name;
    }
}

TEST_F(Export, KeepsAnExistingPictureWhenTheTeamCannotBeRead)
{
    QFile existing(Path("chart.png"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("old");
    existing.close();
    ExportOptions options;
    options.output = Path("chart.png");
    options.input = Path("missing.zyk");

    StandardError([&] { EXPECT_EQ(Run(options), 1); });

    EXPECT_EQ(ReadFile(Path("chart.png")), "old");
}

TEST_F(Export, RefusesUnknownFormatsAndCurves)
{
    ExportOptions options;
    options.input = Team({"Ann"});
    options.output = Path("chart.gif");
    StandardError([&] { EXPECT_EQ(Run(options), 2); });
    options.output = Path("chart.png");
    options.curves = QStringList{"physical", "astral"};
    StandardError([&] { EXPECT_EQ(Run(options), 2); });
    EXPECT_FALSE(QFile::exists(Path("chart.png")));
    EXPECT_FALSE(QFile::exists(Path("chart.gif")));
}

// The whole command, as a user types it.
TEST_F(Export, CommandLineWritesThePicture)
{
    const QString cyclora = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../cyclora"));
    if (!QFile::exists(cyclora))
        GTEST_SKIP() << "no executable at " << cyclora.toStdString();
    QProcess process;
    process.start(cyclora, {"--export", Path("chart.png"), Team({"Ann"}), "--today", "2000-03-15", "--dpi", "100",
                            "--curves", "physical,composite"});
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    EXPECT_EQ(QImage(Path("chart.png")).size(), QSize(610, 370));
}

} // namespace
