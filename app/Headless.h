// The command-line modes that need no window: --convert, --export, --help and --version.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

// True when the arguments ask for one of the modes below; then no window is made.
bool IsHeadlessInvocation(int argc, char** argv);
// Parses the arguments and runs the mode; returns the exit status.
int RunHeadless(int argc, char** argv);

// A failure to read path as the command line reports it: the texts that do not name the file get its name in
// front ("team.zyk: Unexpected file format."), since a script may read several.
QString ReadFailureText(const QString& path, const QString& message);

// cyclora --convert IN OUT: team file or JSON to team file or JSON ("-" writes JSON to standard output).
int RunConvert(const QString& in, const QString& out);

struct ExportOptions {
    QString output;             // .png, .pdf or .svg by its ending
    QString input;              // the team file
    int dpi = 200;              // for PNG
    std::optional<QDate> today; // the window starts five days before it; default the real date
    bool compare = false;
    bool thinPen = false;
    bool noStretch = false;
    std::optional<QStringList> curves; // physical,intellectual,emotional,intuitive,composite,female
};
// Bounds of what --export writes: a PDF page and an SVG at most 200 inches high (14 400 points, where PDF
// viewers stop; a longer chart's PDF takes as many pages as it needs), a PNG at most a million rows (where
// PNG readers stop) and 2^30 pixels.
inline constexpr int kMaxExportPageUnits = 20000;
inline constexpr int kMaxPngRows = 1000000;
inline constexpr qint64 kMaxPngPixels = qint64(1) << 30;

class CCycloraView;
class QIODevice;
// The PNG of view's printed page at dpi, drawn and written bandRows pixel rows at a time, so that memory stays
// flat however long the chart is.
bool WriteChartPng(CCycloraView& view, QIODevice& file, int dpi, int bandRows);

// cyclora --export OUT FILE.zyk: draws what printing draws into a picture or PDF.
int RunExport(const ExportOptions& options);
