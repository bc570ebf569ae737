// cyclora --export OUT FILE.zyk: the chart of a team drawn as printing draws it, into a PNG, PDF or SVG file.
#include "cli/Headless.h"

#include "chart/CycloraView.h"
#include "cli/DateOption.h"
#include "cli/Messages.h"
#include "cli/Modes.h"
#include "cli/Output.h"
#include "cli/PngWriter.h"
#include "cli/Team.h"
#include "framework/Clock.h"
#include "framework/QtDc.h"
#include "framework/View.h"
#include "model/CycloraDoc.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <QtMath>
#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

namespace {

// The names --curves takes: the document's six display settings in their order, then the secondary cycles.
constexpr std::array<const char*, 9> kCurveNames = {"physical",  "intellectual", "intuitive", "emotional", "female",
                                                    "composite", "aesthetic",    "awareness", "spiritual"};

} // namespace

// Goes by the text after the last dot, in any case: "team.PDF" is a PDF and "a.svg.png" a PNG. A
// path without a suffix gives Unknown, which RunExport refuses before it opens the team.
PictureFormat PictureFormatOf(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return PictureFormat::Png;
    if (suffix == QLatin1String("pdf"))
        return PictureFormat::Pdf;
    if (suffix == QLatin1String("svg"))
        return PictureFormat::Svg;
    return PictureFormat::Unknown;
}

// The result has one flag per entry of kCurveNames, at the same index, so the order of the names
// given does not matter and a repeated name changes nothing. One unknown name refuses the whole
// list, while an empty list turns every curve off.
std::optional<std::array<BOOL, 9>> ParseCurveList(const QStringList& names)
{
    std::array<BOOL, 9> shown{};
    for (const QString& name : names) {
        const auto it = std::find_if(kCurveNames.begin(), kCurveNames.end(), [&](const char* known) {
            // Blanks around a name and its case are ignored, so " Physical" sets flag 0.
            return name.trimmed().compare(QLatin1String(known), Qt::CaseInsensitive) == 0;
        });
        if (it == kCurveNames.end())
            return std::nullopt;
        shown[static_cast<size_t>(it - kCurveNames.begin())] = 1;
    }
    return shown;
}

namespace {

// Fixes today's date for the export and gives the clock back afterwards.
class CTodayOverride {
public:
    // The clock gives a Gregorian day its real weekday; the chart-only 29 February keeps the chart's.
    explicit CTodayOverride(const std::optional<Cycles::CCalendarDate>& today) : m_bSet(today.has_value())
    {
        // The clock's weekday is one lower than the number Cycles::Weekday gives.
        if (m_bSet)
            AfxSetToday(CLocalDate{today->year, today->month, today->day, Cycles::Weekday(*today) - 1});
    }
    ~CTodayOverride()
    {
        // Clears the override rather than putting an earlier one back, so these objects must not
        // be nested.
        if (m_bSet)
            AfxSetToday(std::nullopt);
    }
    // A copy's destructor would give the clock back while the original still relies on the fixed
    // date.
    CTodayOverride(const CTodayOverride&) = delete;
    CTodayOverride& operator=(const CTodayOverride&) = delete;

private:
    bool m_bSet;
};

// Draws the view's page between its printing hooks, as a print job does, through mapping. With a part (device
// pixels) only that part is drawn: the panels that cannot reach it are skipped.
void DrawPrintedPage(CCycloraView& view, QPainter& painter, const CQtMapping& mapping,
                     std::optional<QRect> part = std::nullopt)
{
    // Every call runs the full sequence of hooks, so each band of a PNG and each page of a PDF is
    // a print job of its own to the view.
    CPrintInfo info;
    info.m_bDirect = true;
    view.OnPreparePrinting(&info);
    CQtDC dc(painter, mapping, part);
    // The height is negative because y grows upwards in these units: the page's top is 0 and its
    // bottom lies below it. It is set before OnBeginPrinting so that the hooks and the drawing see
    // the same rectangle.
    info.m_rectDraw = {0, 0, view.m_sizePage.cx, -view.m_sizePage.cy};
    view.OnBeginPrinting(&dc, &info);
    view.OnDraw(&dc);
    view.OnEndPrinting(&dc, &info);
}

// Rows of a PNG drawn at a time: a band of at most 32 MB, however long the chart.
int BandRows(const CCycloraView& view, int dpi)
{
    return PngBandRows(CQtMapping::LoEnglishPageSize(view.m_sizePage, dpi, dpi).width());
}

// The height of one stacked panel, in logical units; 0 when the chart is a single grid.
int PanelHeight(const CCycloraView& view)
{
    // The page height is shared equally among the shown members: 555 units for 3 members give
    // panels of 185. Comparing puts the members in one grid, so there is nothing to cut between.
    return !view.m_bCompare && view.m_nShownMembers >= 2 ? view.m_sizePage.cy / view.m_nShownMembers : 0;
}

// The pages of a PDF, as [top, bottom) in logical units: as many whole panels as fit the viewers' page limit
// each, so that no panel is cut in two.
std::vector<std::pair<int, int>> PdfPages(const CCycloraView& view)
{
    const int height = view.m_sizePage.cy;
    const int panel = PanelHeight(view);
    // Rounds the limit down to whole panels. With panels of 185 and a limit of 1000, a page would
    // take 5 panels, or 925 units, and 12 panels would fall into [0, 925), [925, 1850) and [1850,
    // 2220). The max keeps a panel taller than the limit on a page of its own; without it the step
    // would be 0 and the loop would never end.
    const int step = panel > 0 ? std::max(1, kMaxExportPageUnits / panel) * panel : height;
    std::vector<std::pair<int, int>> pages;
    for (int top = 0; top < height; top += step)
        pages.emplace_back(top, std::min(height, top + step));
    // A chart of no height still gets one entry, since WritePdf reads pages.front().
    if (pages.empty())
        pages.emplace_back(0, height);
    return pages;
}

bool WritePdf(CCycloraView& view, QIODevice& file)
{
    constexpr int kDpi = 1200;
    const CSize page = view.m_sizePage;
    QPdfWriter writer(&file);
    writer.setCreator(QStringLiteral("Cyclora"));
    writer.setResolution(kDpi);
    // Logical units are hundredths of an inch, hence the division by 100. ExactMatch keeps the
    // size from being replaced by a similar standard paper size.
    const auto pageSize = [&](int units) {
        return QPageSize(QSizeF(page.cx / 100.0, units / 100.0), QPageSize::Inch, QString(), QPageSize::ExactMatch);
    };
    const std::vector<std::pair<int, int>> pages = PdfPages(view);
    // The first page takes its size when painting begins, so size and margins have to be set
    // before painter.begin.
    if (!writer.setPageSize(pageSize(pages.front().second - pages.front().first)) ||
        !writer.setPageMargins(QMarginsF(0, 0, 0, 0)))
        return false;
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    // The scale is taken from the writer itself, so the mapping agrees with the device the painter
    // draws on.
    const double dpiX = writer.logicalDpiX();
    const double dpiY = writer.logicalDpiY();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const auto [top, bottom] = pages[i];
        // A new size applies from the next page on, so it is set before newPage. The last page is
        // often shorter than the others.
        if (i > 0 && (!writer.setPageSize(pageSize(bottom - top)) || !writer.newPage()))
            return false;
        // Shifts the chart up so that this page's first panel starts at its top edge: 925 units at
        // 1200 dpi are 11100 pixels.
        const int topPixels = qRound(top * dpiY / 100);
        // The part is measured from the page's own corner, not the chart's. Rounding up keeps a
        // last, partly covered pixel row or column.
        const QRect part(0, 0, qCeil(page.cx * dpiX / 100), qCeil((bottom - top) * dpiY / 100));
        DrawPrintedPage(view, painter, CQtMapping::LoEnglish(dpiX, dpiY, QPoint(0, topPixels)), part);
    }
    return painter.end();
}

bool WriteSvg(CCycloraView& view, QIODevice& file)
{
    // At 100 pixels per inch one logical unit is one SVG unit.
    constexpr int kDpi = 100;
    const CSize page = view.m_sizePage;
    // QSvgGenerator does not accept a new size, view box or resolution while it is being painted
    // on, so all of them are set before painter.begin.
    QSvgGenerator generator;
    generator.setOutputDevice(&file);
    generator.setResolution(kDpi);
    generator.setSize(QSize(page.cx, page.cy));
    generator.setViewBox(QRect(0, 0, page.cx, page.cy));
    generator.setTitle(QCoreApplication::translate("ExportCommand", "Cyclora chart"));
    QPainter painter;
    if (!painter.begin(&generator))
        return false;
    DrawPrintedPage(view, painter, CQtMapping::LoEnglish(kDpi, kDpi));
    return painter.end();
}

// Why the chart is too large for the format, or empty when it is not.
QString TooLargeFor(PictureFormat format, const CCycloraView& view, int dpi)
{
    const CSize page = view.m_sizePage;
    const QString inches = QString::number(page.cy / 100.0, 'f', 2);
    // A chart exactly at the limit still passes. An SVG is a single page here, so unlike a PDF it
    // cannot be split to fit.
    if (format == PictureFormat::Svg && page.cy > kMaxExportPageUnits)
        return QCoreApplication::translate("ExportCommand",
                                           "the chart is %1 inches high, and an SVG may be at most %2 (%3 stacked "
                                           "members); export a PDF instead")
            .arg(inches)
            .arg(kMaxExportPageUnits / 100)
            .arg(kMaxExportPageUnits / 185);
    if (format == PictureFormat::Pdf) {
        // Counts the very pages WritePdf will write, so the check and the file cannot disagree.
        const std::size_t pages = PdfPages(view).size();
        if (pages > std::size_t(kMaxPdfPages))
            return QCoreApplication::translate("ExportCommand",
                                               "the chart would take %1 pages, and a PDF may have at most %2 (%3 "
                                               "stacked members); show fewer members, or draw the team's season "
                                               "with --planner instead")
                .arg(pages)
                .arg(kMaxPdfPages)
                .arg(kMaxPdfPages * (kMaxExportPageUnits / 185));
    }
    if (format == PictureFormat::Png) {
        // The same size calculation as in WriteChartPng; the two must stay alike for the check to
        // hold.
        const QSize pixels = CQtMapping::LoEnglishPageSize(page, dpi, dpi);
        if (ExceedsPngBounds(pixels))
            return QCoreApplication::translate("ExportCommand",
                                               "the chart would be %1 x %2 pixels, and a PNG may have at most %3 rows "
                                               "and %4 pixels; lower --dpi or export a PDF instead")
                .arg(pixels.width())
                .arg(pixels.height())
                .arg(kMaxPngRows)
                .arg(kMaxPngPixels);
    }
    return {};
}

} // namespace

// The chart is drawn once per band, each time moved up by the band's first row and limited to the
// part asked for. bandRows therefore trades memory against repeated drawing and should not alter
// the picture.
bool WriteChartPng(CCycloraView& view, QIODevice& file, int dpi, int bandRows)
{
    return WriteBandedPng(file, CQtMapping::LoEnglishPageSize(view.m_sizePage, dpi, dpi), dpi, bandRows,
                          [&](QPainter& painter, int top, const QRect& part) {
                              DrawPrintedPage(view, painter, CQtMapping::LoEnglish(dpi, dpi, QPoint(0, top)), part);
                          });
}

// Checks the options first, so a usage error is reported before the team is read. From opening the
// team on, failures return kRunFailure instead. The view is then set up, measured against the
// format's limits and drawn into the output.
int RunExport(const ExportOptions& options)
{
    using namespace Cli;
    const PictureFormat format = PictureFormatOf(options.output);
    if (format == PictureFormat::Unknown)
        return Fail(QCoreApplication::translate("ExportCommand", "%1: OUT must be a .png, .pdf or .svg file")
                        .arg(options.output),
                    kUsageError);
    std::optional<std::array<BOOL, 9>> curves;
    if (options.curves) {
        curves = ParseCurveList(*options.curves);
        if (!curves)
            return Fail(QCoreApplication::translate("Headless", kCurveListUsage), kUsageError);
    }
    // Checked here as well as in RunExportMode, because a caller may fill ExportOptions directly.
    if (options.dpi < 1 || options.dpi > 2400)
        return Fail(QCoreApplication::translate("Headless", "--dpi takes a whole number from 1 to 2400"), kUsageError);
    std::optional<Cycles::CCalendarDate> todayDate;
    if (!ReadDateOption(options.today, "today", todayDate))
        return kUsageError;

    CCycloraDoc doc;
    if (!OpenTeam(options.input, doc))
        return kRunFailure;
    if (curves) {
        const auto& c = *curves;
        // The first six flags belong to the document and are set before the view is attached.
        // Without --curves the settings of the opened team stay as they are.
        doc.SetGraphSettings(c[0], c[1], c[2], c[3], c[4], c[5]);
    }

    // Declared before the view, so the fixed date holds while the view is set up and drawn, and is
    // given back only after the view is destroyed.
    const CTodayOverride today(todayDate);
    CCycloraView view;
    view.SetDocument(&doc);
    view.m_bCompare = options.compare;
    view.m_bStretchComposite = !options.noStretch;
    view.m_bColorBlindPalette = options.colorBlind;
    view.m_bShowCritical = options.critical;
    view.OnInitialUpdate();
    if (options.thinPen)
        view.m_nPenWidth = view.m_nThinPen;
    if (curves) {
        // The three secondary cycles are flags of the view, not of the document, and follow the
        // six settings in kCurveNames.
        view.m_bShowAesthetic = (*curves)[6];
        view.m_bShowAwareness = (*curves)[7];
        view.m_bShowSpiritual = (*curves)[8];
    }

    // The page size is known only once the view is set up, so this check cannot join the earlier
    // ones. It still comes before WriteOutput, so a refused chart starts no file.
    if (const QString reason = TooLargeFor(format, view, options.dpi); !reason.isEmpty())
        return Fail(QStringLiteral("%1: %2").arg(options.output, reason), kRunFailure);

    // Written beside OUT and renamed over it only when every byte is on the disk, so a failure leaves nothing.
    return WriteOutput(options.output, [&](QIODevice& file) {
        switch (format) {
        case PictureFormat::Png:
            return WriteChartPng(view, file, options.dpi, BandRows(view, options.dpi));
        case PictureFormat::Pdf:
            return WritePdf(view, file);
        case PictureFormat::Svg:
            return WriteSvg(view, file);
        // Already refused at the top; the case lets the switch name each format, and would end in
        // a failed write.
        case PictureFormat::Unknown:
            break;
        }
        return false;
    });
}

// Turns the parsed call into ExportOptions and hands them to RunExport. The call must carry at
// least one word, the team's file, since front() is taken without a check.
int Cli::RunExportMode(const CCall& call)
{
    ExportOptions options;
    options.output = call.Value();
    options.input = call.Words().front();
    bool ok = false;
    // toInt clears ok for text that is no whole number, so "abc", "0" and "2401" all end in the
    // same message.
    options.dpi = call.Option("dpi").toInt(&ok);
    if (!ok || options.dpi <= 0 || options.dpi > 2400)
        return Fail(QCoreApplication::translate("Headless", "--dpi takes a whole number from 1 to 2400"), kUsageError);
    options.today = call.Given("today");
    options.compare = call.IsSet("compare");
    options.thinPen = call.IsSet("thin-pen");
    options.noStretch = call.IsSet("no-stretch");
    const QString palette = call.Option("palette");
    // Compared exactly, unlike the curve names: "Standard" is refused.
    if (palette != QLatin1String("standard") && palette != QLatin1String("colorblind"))
        return Fail(QCoreApplication::translate("Headless", "--palette takes standard or colorblind"), kUsageError);
    options.colorBlind = palette == QLatin1String("colorblind");
    options.critical = call.IsSet("critical");
    // ok is reused to tell a refused list from a missing one. List is handed the usage text, so no
    // message is added here.
    options.curves = call.List("curves", kCurveListUsage, ok);
    if (!ok)
        return kUsageError;
    return RunExport(options);
}
