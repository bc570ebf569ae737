// cyclora --export OUT FILE.zyk: the chart of a team drawn as printing draws it, into a PNG, PDF or SVG file.
#include "app/Headless.h"

#include "chart/CycloraView.h"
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
#include <QSaveFile>
#include <QSvgGenerator>
#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>

namespace {

enum class PictureFormat { Unknown, Png, Pdf, Svg };

PictureFormat FormatOf(const QString& path)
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

int Fail(const QString& text, int status = 1)
{
    std::fprintf(stderr, "%s\n", qPrintable(text));
    return status;
}

// The names --curves takes: the document's six display settings in their order, then the secondary cycles.
constexpr std::array<const char*, 9> kCurveNames = {"physical",  "intellectual", "intuitive", "emotional", "female",
                                                    "composite", "aesthetic",    "awareness", "spiritual"};

} // namespace

std::optional<std::array<BOOL, 9>> ParseCurveList(const QStringList& names)
{
    std::array<BOOL, 9> shown{};
    for (const QString& name : names) {
        const auto it = std::find_if(kCurveNames.begin(), kCurveNames.end(), [&](const char* known) {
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
    explicit CTodayOverride(const std::optional<QDate>& today) : m_bSet(today.has_value())
    {
        if (m_bSet)
            AfxSetToday(CLocalDate{today->year(), today->month(), today->day(), 0});
    }
    ~CTodayOverride()
    {
        if (m_bSet)
            AfxSetToday(std::nullopt);
    }
    CTodayOverride(const CTodayOverride&) = delete;
    CTodayOverride& operator=(const CTodayOverride&) = delete;

private:
    bool m_bSet;
};

// Draws the view's one page between its printing hooks, as a print job does, on a page as large as the chart.
void DrawPrintedPage(CCycloraView& view, QPainter& painter, double dpiX, double dpiY)
{
    CPrintInfo info;
    info.m_bDirect = true;
    view.OnPreparePrinting(&info);
    CQtDC dc(painter, CQtMapping::LoEnglish(dpiX, dpiY));
    info.m_rectDraw = {0, 0, view.m_sizePage.cx, -view.m_sizePage.cy};
    view.OnBeginPrinting(&dc, &info);
    view.OnDraw(&dc);
    view.OnEndPrinting(&dc, &info);
}

bool WritePng(CCycloraView& view, QSaveFile& file, int dpi)
{
    const QSize pixels = CQtMapping::LoEnglishPageSize(view.m_sizePage, dpi, dpi);
    QImage image(pixels, QImage::Format_RGB32);
    if (image.isNull())
        return false;
    image.fill(Qt::white);
    const int dotsPerMeter = qRound(dpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    {
        QPainter painter(&image);
        DrawPrintedPage(view, painter, dpi, dpi);
    }
    return image.save(&file, "PNG");
}

bool WritePdf(CCycloraView& view, QSaveFile& file)
{
    const CSize page = view.m_sizePage;
    QPdfWriter writer(&file);
    writer.setCreator(QStringLiteral("Cyclora"));
    writer.setResolution(1200);
    const QPageSize size(QSizeF(page.cx / 100.0, page.cy / 100.0), QPageSize::Inch, QString(), QPageSize::ExactMatch);
    if (!writer.setPageSize(size) || !writer.setPageMargins(QMarginsF(0, 0, 0, 0)))
        return false;
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    DrawPrintedPage(view, painter, writer.logicalDpiX(), writer.logicalDpiY());
    return painter.end();
}

bool WriteSvg(CCycloraView& view, QSaveFile& file)
{
    // At 100 pixels per inch one logical unit is one SVG unit.
    constexpr int kDpi = 100;
    const CSize page = view.m_sizePage;
    QSvgGenerator generator;
    generator.setOutputDevice(&file);
    generator.setResolution(kDpi);
    generator.setSize(QSize(page.cx, page.cy));
    generator.setViewBox(QRect(0, 0, page.cx, page.cy));
    generator.setTitle(QCoreApplication::translate("ExportCommand", "Cyclora chart"));
    QPainter painter;
    if (!painter.begin(&generator))
        return false;
    DrawPrintedPage(view, painter, kDpi, kDpi);
    return painter.end();
}

} // namespace

int RunExport(const ExportOptions& options)
{
    const PictureFormat format = FormatOf(options.output);
    if (format == PictureFormat::Unknown)
        return Fail(QCoreApplication::translate("ExportCommand", "%1: OUT must be a .png, .pdf or .svg file")
                        .arg(options.output));
    std::optional<std::array<BOOL, 9>> curves;
    if (options.curves) {
        curves = ParseCurveList(*options.curves);
        if (!curves)
            return Fail(QCoreApplication::translate("Headless", kCurveListUsage), 2);
    }

    CCycloraDoc doc;
    if (const CFileResult read = doc.OnOpenDocument(options.input); !read)
        return Fail(ReadFailureText(options.input, read.message));
    if (curves) {
        const auto& c = *curves;
        doc.SetGraphSettings(c[0], c[1], c[2], c[3], c[4], c[5]);
    }

    const CTodayOverride today(options.today);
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
        view.m_bShowAesthetic = (*curves)[6];
        view.m_bShowAwareness = (*curves)[7];
        view.m_bShowSpiritual = (*curves)[8];
    }

    // Written beside OUT and renamed over it only when complete, so a failure leaves nothing behind.
    QSaveFile file(options.output);
    if (!file.open(QIODevice::WriteOnly))
        return Fail(QStringLiteral("%1: %2").arg(options.output, file.errorString()));
    bool drawn = false;
    switch (format) {
    case PictureFormat::Png:
        drawn = WritePng(view, file, options.dpi);
        break;
    case PictureFormat::Pdf:
        drawn = WritePdf(view, file);
        break;
    case PictureFormat::Svg:
        drawn = WriteSvg(view, file);
        break;
    case PictureFormat::Unknown:
        break;
    }
    if (!drawn || !file.commit()) {
        file.cancelWriting();
        return Fail(QCoreApplication::translate("ExportCommand", "%1: the picture could not be written (%2)")
                        .arg(options.output, file.errorString()));
    }
    return 0;
}
