// cyclora --planner OUT FILE.zyk: the planner of the shown members over a range of days, into a PNG drawn a
// band at a time, a PDF of landscape pages cut as printing cuts them, or an SVG of bounded height.
#include "app/DayReports.h"
#include "app/Headless.h"
#include "app/PngWriter.h"

#include "chart/Planner.h"
#include "chart/PlannerPicture.h"
#include "framework/Clock.h"
#include "framework/QtDc.h"
#include "framework/SafeFile.h"
#include "model/CycloraDoc.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <QtMath>
#include <cstdio>

namespace {

// Does its checks and layout before OUT is opened, so a refused run leaves OUT alone. RunPlanner
// ends at a failed check through Fail, with status 2 for arguments it cannot use and 1 for an
// input, size or output problem; a written picture gives 0. The three writers draw the same
// CPicture in hundredths of an inch and differ in the device, its scale and whether the planner is
// cut into pages. Their result decides whether the file is cancelled before Commit.
int Fail(const QString& text, int status)
{
    std::fprintf(stderr, "%s\n", qPrintable(text));
    return status;
}

// QT_TRANSLATE_NOOP at the call sites marks the literals for the translation tools; its context
// there must stay the one used here, or the lookup finds nothing.
QString Tr(const char* text)
{
    return QCoreApplication::translate("PlannerCommand", text);
}

// Units of the planner are hundredths of an inch on paper: a device of dpi dots an inch, from a top row on.
CQtMapping PaperMapping(double dpiX, double dpiY, double topPixels = 0)
{
    // At 1200 dpi a unit becomes 12 dots. For a band that starts at pixel row 256 offsetY is -256,
    // which puts that row of the picture at row 0 of the band.
    CQtMapping mapping;
    mapping.scaleX = dpiX / 100;
    mapping.scaleY = dpiY / 100;
    mapping.offsetY = -topPixels;
    mapping.dpiY = dpiY;
    return mapping;
}

QSize PixelsOf(CSize units, int dpi)
{
    // Rounded up, so that part of a pixel at the right or lower edge still gets its pixel: 1051
    // units at 96 dpi are 1008.96 and give 1009.
    return {qCeil(units.cx * dpi / 100.0), qCeil(units.cy * dpi / 100.0)};
}

// The planner is held by reference, so a CPicture must not outlive the planner it was made from in
// RunPlanner.
struct CPicture {
    const Planner::CPlanner& planner;
    Planner::CLayout layout;
    Planner::CStyle style;
};

bool WritePng(const CPicture& picture, QIODevice& file, int dpi)
{
    const Planner::CPage page = Planner::WholePlanner(picture.planner);
    // TooLargeFor measures with the same PixelsOf and the same whole page, so the size it let
    // through is the size written here.
    const QSize pixels = PixelsOf(Planner::PageSize(picture.layout, page), dpi);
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
    if (!writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                                          QPageLayout::Millimeter)))
        return false;
    const QRectF inches = writer.pageLayout().paintRect(QPageLayout::Inch);
    // A4 on its side less 10 mm at the edges leaves about 10.9 by 7.5 inches, so about 1090 by 750
    // units. The casts drop the fraction, which keeps the area within the printable one.
    const CSize area{int(inches.width() * 100), int(inches.height() * 100)};
    // Declared after the writer, so that on an early return the painter is destroyed, and thereby
    // ended, before its device.
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    const std::vector<Planner::CPage> pages = Planner::Pages(picture.planner, picture.layout, area);
    for (size_t i = 0; i < pages.size(); ++i) {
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
    // At 100 dots an inch a planner unit is one SVG unit, so size, view box and mapping share
    // their numbers. The generator has to be set up before the painter begins.
    generator.setResolution(100);
    generator.setSize(QSize(size.cx, size.cy));
    generator.setViewBox(QRect(0, 0, size.cx, size.cy));
    generator.setTitle(Tr(QT_TRANSLATE_NOOP("PlannerCommand", "Cyclora planner")));
    QPainter painter;
    if (!painter.begin(&generator))
        return false;
    {
        CQtDC dc(painter, PaperMapping(100, 100));
        Planner::DrawPage(&dc, picture.planner, picture.layout, page, picture.style);
    }
    return painter.end();
}

// Why the planner is too large for the format, or empty; the same bounds as the chart's export.
QString TooLargeFor(PictureFormat format, CSize units, int dpi)
{
    if (format == PictureFormat::Svg && units.cy > kMaxExportPageUnits)
        return Tr(QT_TRANSLATE_NOOP(
                      "PlannerCommand",
                      "the planner is %1 inches high, and an SVG may be at most %2; export a PDF instead"))
            .arg(QString::number(units.cy / 100.0, 'f', 2))
            .arg(kMaxExportPageUnits / 100);
    if (format == PictureFormat::Png) {
        const QSize pixels = PixelsOf(units, dpi);
        // Widened to 64 bits before multiplying: 50000 x 50000 pixels are 2500000000, more than a
        // 32-bit int holds. The row limit counts on its own, so a narrow but very long planner is
        // refused too.
        if (pixels.height() > kMaxPngRows || qint64(pixels.width()) * pixels.height() > kMaxPngPixels)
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

// An absent option and an unreadable one both come back empty; bad tells them apart. It is set
// here and not cleared, so the three dates share one flag and their errors are all reported before
// the run stops.
std::optional<Cycles::CDate> ReadDate(const std::optional<QString>& text, const char* option, bool& bad)
{
    if (!text)
        return std::nullopt;
    const std::optional<Cycles::CDate> date = DayReports::ParseDate(*text);
    if (!date) {
        Fail(Tr(QT_TRANSLATE_NOOP("PlannerCommand", "--%1 takes a date as YYYY-MM-DD: %2"))
                 .arg(QLatin1String(option), *text),
             2);
        bad = true;
    }
    return date;
}

} // namespace

int RunPlanner(const PlannerOptions& options)
{
    const PictureFormat format = PictureFormatOf(options.output);
    if (format == PictureFormat::Unknown)
        return Fail(
            Tr(QT_TRANSLATE_NOOP("PlannerCommand", "%1: OUT must be a .png, .pdf or .svg file")).arg(options.output),
            2);
    bool bad = false;
    const std::optional<Cycles::CDate> today = ReadDate(options.today, "today", bad);
    const std::optional<Cycles::CDate> from = ReadDate(options.from, "from", bad);
    const std::optional<Cycles::CDate> to = ReadDate(options.to, "to", bad);
    if (bad)
        return 2;
    const CLocalDate now = AfxGetToday();
    const Cycles::CDate day = today.value_or(Cycles::CDate{now.month, now.day, now.year});
    DayReports::CRange range;
    range.from = from.value_or(day);
    // Both ends belong to the range, hence the 1 taken off here and added in the day count below:
    // two weeks from the 1st end on the 14th, 13 days later, and count as 14 days.
    range.to = to.value_or(CriticalDays::AddDays(range.from, Planner::kDefaultWeeks * 7 - 1));
    if (const QString problem = DayReports::RangeProblem(range); !problem.isEmpty())
        return Fail(problem, 2);
    const std::int64_t days = CriticalDays::DayNumberOf(range.to) - CriticalDays::DayNumberOf(range.from) + 1;
    if (days > Planner::kMaxDays)
        return Fail(
            Tr(QT_TRANSLATE_NOOP("PlannerCommand", "the range from %1 to %2 has %3 days, and a planner at most %4"))
                .arg(DayReports::FormatDate(range.from), DayReports::FormatDate(range.to))
                .arg(days)
                .arg(Planner::kMaxDays),
            2);
    std::optional<std::array<BOOL, 9>> curves;
    if (options.curves) {
        curves = ParseCurveList(*options.curves);
        if (!curves)
            return Fail(QCoreApplication::translate("Headless", kCurveListUsage), 2);
    }

    CCycloraDoc doc;
    if (const CFileResult read = doc.OnOpenDocument(options.input); !read)
        return Fail(ReadFailureText(options.input, read.message), 1);
    const CriticalDays::CCycleSet shown =
        curves ? CriticalDays::ShownCycles((*curves)[0], (*curves)[3], (*curves)[1], (*curves)[2])
               : CriticalDays::ShownCycles(doc);
    const Planner::CPlanner planner(CriticalDays::ShownMembers(doc), range.from, Planner::WeekdayOfDate(range.from),
                                    int(days), shown);
    // A PNG is laid out for the dots it will have; PDF and SVG are laid out for 100 an inch,
    // whatever the dpi option says.
    const CPicture picture{planner,
                           Planner::CLayout::ForDpi(format == PictureFormat::Png ? options.dpi : 100),
                           {options.colorBlind, planner.DayOf(day)}};
    const CSize units = Planner::PageSize(picture.layout, Planner::WholePlanner(planner));
    if (const QString reason = TooLargeFor(format, units, options.dpi); !reason.isEmpty())
        return Fail(QStringLiteral("%1: %2").arg(options.output, reason), 1);

    CSafeFile file(options.output);
    if (!file.Open())
        return Fail(QStringLiteral("%1: %2").arg(options.output, file.ErrorText()), 1);
    bool drawn = false;
    switch (format) {
    case PictureFormat::Png:
        drawn = WritePng(picture, file, options.dpi);
        break;
    case PictureFormat::Pdf:
        drawn = WritePdf(picture, file);
        break;
    case PictureFormat::Svg:
        drawn = WriteSvg(picture, file);
        break;
    case PictureFormat::Unknown:
        break;
    }
    // A failed drawing has no message of its own: after Cancel the run still goes on to Commit,
    // whose failure gives the error text and status 1.
    if (!drawn)
        file.Cancel();
    if (!file.Commit())
        return Fail(QCoreApplication::translate("ExportCommand", "%1: the picture could not be written (%2)")
                        .arg(options.output, file.ErrorText()),
                    1);
    return 0;
}
