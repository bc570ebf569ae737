// cyclora --planner OUT FILE.zyk: the planner of the shown members over a range of days, into a PNG drawn a
// band at a time, a PDF of landscape pages cut as printing cuts them, or an SVG of bounded height.
#include "cli/Headless.h"

#include "chart/Planner.h"
#include "chart/PlannerPicture.h"
#include "cli/DateOption.h"
#include "cli/Messages.h"
#include "cli/Modes.h"
#include "cli/Output.h"
#include "cli/PngWriter.h"
#include "cli/Team.h"
#include "cycles/CalendarDate.h"
#include "framework/QtDc.h"
#include "model/CycloraDoc.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <QtMath>

using namespace Cli;

namespace {

// Draws one planner into a PNG, PDF or SVG and returns the exit status. RunPlannerMode turns the
// command line into options; RunPlanner checks them, reads the team, measures the planner and only
// then opens the output, so a refused request leaves an existing file alone. The three writers
// share a CPicture and draw with the same Planner::DrawPage, differing in the device and in the
// mapping from paper units to its dots. Each returns false when it could not finish, and the
// output is then given up.
QString Tr(const char* text)
{
    return QCoreApplication::translate("PlannerCommand", text);
}

// Units of the planner are hundredths of an inch on paper: a device of dpi dots an inch, from a top row on.
CQtMapping PaperMapping(double dpiX, double dpiY, double topPixels = 0)
{
    // At 150 dpi a unit is 1.5 dots, at 1200 dpi it is 12. The negative offset moves the picture
    // up, so that with topPixels 500 its row 500 lands on row 0 of the band.
    CQtMapping mapping;
    mapping.scaleX = dpiX / 100;
    mapping.scaleY = dpiY / 100;
    mapping.offsetY = -topPixels;
    mapping.dpiY = dpiY;
    return mapping;
}

QSize PixelsOf(CSize units, int dpi)
{
    return {qCeil(units.cx * dpi / 100.0), qCeil(units.cy * dpi / 100.0)};
}

// Holds the planner by reference, so the planner must outlive it; RunPlanner declares the planner
// first for that reason.
struct CPicture {
    const Planner::CPlanner& planner;
    Planner::CLayout layout;
    Planner::CStyle style;
};

bool WritePng(const CPicture& picture, QIODevice& file, int dpi)
{
    const Planner::CPage page = Planner::WholePlanner(picture.planner);
    const QSize pixels = PixelsOf(Planner::PageSize(picture.layout, page), dpi);
    // The callback runs once for each band and draws the whole page again, shifted by top, so the
    // drawing code needs to know nothing of bands.
    return WriteBandedPng(file, pixels, dpi, PngBandRows(pixels.width()),
                          [&](QPainter& painter, int top, const QRect& part) {
                              CQtDC dc(painter, PaperMapping(dpi, dpi, top), part);
                              Planner::DrawPage(&dc, picture.planner, picture.layout, page, picture.style);
                          });
}

bool WritePdf(const CPicture& picture, QIODevice& file)
{
    QPdfWriter writer(&file);
    writer.setCreator(QStringLiteral("Cyclora"));
    writer.setResolution(1200);
    // The layout is set before painting begins, because the drawing area and the page cuts below
    // are taken from it.
    if (!writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                                          QPageLayout::Millimeter)))
        return false;
    const QRectF inches = writer.pageLayout().paintRect(QPageLayout::Inch);
    // A4 landscape less 10 mm on each side is about 10.9 by 7.5 inches, or roughly 1090 by 748
    // units. The fraction is dropped, so the area is never larger than what can be printed.
    const CSize area{int(inches.width() * 100), int(inches.height() * 100)};
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    const std::vector<Planner::CPage> pages = Planner::Pages(picture.planner, picture.layout, area);
    for (size_t i = 0; i < pages.size(); ++i) {
        // Beginning the painter has already opened the first page, so a new one is asked for only
        // from the second on; otherwise the PDF would start with a blank page.
        if (i > 0 && !writer.newPage())
            return false;
        CQtDC dc(painter, PaperMapping(writer.logicalDpiX(), writer.logicalDpiY()));
        Planner::DrawPage(&dc, picture.planner, picture.layout, pages[i], picture.style);
    }
    return painter.end();
}

bool WriteSvg(const CPicture& picture, QIODevice& file)
{
    const Planner::CPage page = Planner::WholePlanner(picture.planner);
    const CSize size = Planner::PageSize(picture.layout, page);
    QSvgGenerator generator;
    generator.setOutputDevice(&file);
    // At 100 dots an inch one planner unit is one SVG unit, so the size and the view box take the
    // page size unchanged.
    generator.setResolution(100);
    generator.setSize(QSize(size.cx, size.cy));
    generator.setViewBox(QRect(0, 0, size.cx, size.cy));
    generator.setTitle(Tr(QT_TRANSLATE_NOOP("PlannerCommand", "Cyclora planner")));
    QPainter painter;
    if (!painter.begin(&generator))
        return false;
    {
        // The inner scope destroys dc while the painter it draws on is still active, before
        // painter.end().
        CQtDC dc(painter, PaperMapping(100, 100));
        Planner::DrawPage(&dc, picture.planner, picture.layout, page, picture.style);
    }
    return painter.end();
}

// Why the planner is too large for the format, or empty; the same bounds as the chart's export.
QString TooLargeFor(PictureFormat format, CSize units, int dpi)
{
    // Only the height is bounded for an SVG, and dpi plays no part. Units are hundredths of an
    // inch, so 25000 is reported as 250.00 inches.
    if (format == PictureFormat::Svg && units.cy > kMaxExportPageUnits)
        return Tr(QT_TRANSLATE_NOOP(
                      "PlannerCommand",
                      "the planner is %1 inches high, and an SVG may be at most %2; export a PDF instead"))
            .arg(QString::number(units.cy / 100.0, 'f', 2))
            .arg(kMaxExportPageUnits / 100);
    // The PNG bounds are in pixels, so the same planner may fit at a lower dpi. A PDF is cut into
    // pages and meets neither test.
    if (format == PictureFormat::Png) {
        const QSize pixels = PixelsOf(units, dpi);
        if (ExceedsPngBounds(pixels))
            return Tr(QT_TRANSLATE_NOOP("PlannerCommand",
                                        "the planner would be %1 x %2 pixels, and a PNG may have at most %3 rows and "
                                        "%4 pixels; lower --dpi or export a PDF instead"))
                .arg(pixels.width())
                .arg(pixels.height())
                .arg(kMaxPngRows)
                .arg(kMaxPngPixels);
    }
    return {};
}

} // namespace

int RunPlanner(const PlannerOptions& options)
{
    const PictureFormat format = PictureFormatOf(options.output);
    if (format == PictureFormat::Unknown)
        return Fail(QCoreApplication::translate("ExportCommand", "%1: OUT must be a .png, .pdf or .svg file")
                        .arg(options.output),
                    kUsageError);
    // This applies to every format, even those that do not use dpi. It also catches the 0 that
    // RunPlannerMode passes for text that is not a number.
    if (options.dpi < 1 || options.dpi > 2400)
        return Fail(QCoreApplication::translate("Headless", "--dpi takes a whole number from 1 to 2400"), kUsageError);
    const std::optional<Cycles::CCalendarDate> today = TodayOption(options.today);
    if (!today)
        return kUsageError;
    const std::optional<DayReports::CRange> range =
        RangeOption(options.from, options.to, options.today, 0, Planner::kDefaultWeeks * 7);
    if (!range)
        return kUsageError;
    // Both ends count, so the 1st to the 7th of a month is 7 - 1 + 1 = 7 days. The count stays 64
    // bits wide until it has passed the kMaxDays test, after which the cast to int below cannot
    // lose anything.
    const std::int64_t days = Cycles::DayNumber(range->to) - Cycles::DayNumber(range->from) + 1;
    if (days > Planner::kMaxDays)
        return Fail(
            Tr(QT_TRANSLATE_NOOP("PlannerCommand", "the range from %1 to %2 has %3 days, and a planner at most %4"))
                .arg(Cycles::FormatIsoDate(range->from), Cycles::FormatIsoDate(range->to))
                .arg(days)
                .arg(Planner::kMaxDays),
            kUsageError);
    std::optional<std::array<BOOL, 9>> curves;
    if (options.curves) {
        // An empty result here means a list that could not be read; when no list was given, curves
        // stays empty and the team's own choice applies.
        curves = ParseCurveList(*options.curves);
        if (!curves)
            return Fail(QCoreApplication::translate("Headless", kCurveListUsage), kUsageError);
    }

    CCycloraDoc doc;
    if (!OpenTeam(options.input, doc))
        return kRunFailure;
    // The indexes are out of sequence because the list runs physical, intellectual, intuitive,
    // emotional, while ShownCycles takes emotional second.
    const Cycles::CCycleSet shown =
        curves ? Cycles::ShownCycles((*curves)[0], (*curves)[3], (*curves)[1], (*curves)[2]) : Cycles::ShownCycles(doc);
    const Planner::CPlanner planner(Cycles::ShownMembers(doc), range->from, int(days), shown);
    // Only a PNG has pixels of its own to fit, so it is laid out for the requested dpi; PDF and
    // SVG use 100.
    const CPicture picture{planner,
                           Planner::CLayout::ForDpi(format == PictureFormat::Png ? options.dpi : 100),
                           {options.colorBlind, planner.DayOf(*today)}};
    // The planner is measured as one whole page with the layout it will be drawn in, so the test
    // sees the size that WritePng and WriteSvg use.
    const CSize units = Planner::PageSize(picture.layout, Planner::WholePlanner(planner));
    if (const QString reason = TooLargeFor(format, units, options.dpi); !reason.isEmpty())
        return Fail(QStringLiteral("%1: %2").arg(options.output, reason), kRunFailure);

    // Written beside OUT and renamed over it only when every byte is on the disk, so a failure leaves nothing.
    COutput file(options.output);
    if (!file.Open())
        return file.Fail();
    bool drawn = false;
    switch (format) {
    case PictureFormat::Png:
        drawn = WritePng(picture, file.Device(), options.dpi);
        break;
    case PictureFormat::Pdf:
        drawn = WritePdf(picture, file.Device());
        break;
    case PictureFormat::Svg:
        drawn = WriteSvg(picture, file.Device());
        break;
    // Cannot be reached, since an unknown format was refused at the start; drawn would stay false.
    case PictureFormat::Unknown:
        break;
    }
    // A picture that was only partly drawn must not take the place of an existing OUT.
    if (!drawn)
        file.Cancel();
    if (!file.Finish())
        return file.Fail();
    return 0;
}

int Cli::RunPlannerMode(const CCall& call)
{
    PlannerOptions options;
    options.output = call.Value();
    options.input = call.Words().front();
    options.from = call.Given("from");
    options.to = call.Given("to");
    options.today = call.Given("today");
    // The planner's cells keep their 8 pixels at a lower resolution than the chart needs.
    if (call.IsSet("dpi")) {
        bool number = false;
        options.dpi = call.Option("dpi").toInt(&number);
        // Zero lies outside the accepted range, so RunPlanner reports text such as "abc" with the
        // same message as a number that is too large.
        if (!number)
            options.dpi = 0;
    }
    const QString palette = call.Option("palette");
    if (palette != QLatin1String("standard") && palette != QLatin1String("colorblind"))
        return Fail(QCoreApplication::translate("Headless", "--palette takes standard or colorblind"), kUsageError);
    options.colorBlind = palette == QLatin1String("colorblind");
    bool ok = false;
    options.curves = call.List("curves", kCurveListUsage, ok);
    // An absent list and a bad one can both leave curves empty; ok tells them apart.
    if (!ok)
        return kUsageError;
    return RunPlanner(options);
}
