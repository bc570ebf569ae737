// Fuzzes the export as the command line runs it: a small team from any bytes, drawn by QPainter into the
// banded PNG, by the PDF writer over its pages and by the SVG generator, each through the checked file. Every
// team that reads must export to a whole picture; one that does not read must fail without leaving one.
// The first byte chooses the format, the resolution and the view's switches; the rest is the team file.
#include "cli/Headless.h"
#include "fuzz/TeamChecks.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

// Small teams only: the point is the writers, not the length of a chart.
constexpr int kMaxMembers = 12;

QGuiApplication& App()
{
    static int argc = 1;
    static char name[] = "export_file_fuzz";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
    return app;
}

const QTemporaryDir& Folder()
{
    static const QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/export-fuzz-XXXXXX"));
    return dir;
}

void Broken(const char* what)
{
    std::fprintf(stderr, "export broke its promise: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    App();
    if (size < 1)
        return 0;
    const QByteArrayView team(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    CCycloraDoc doc;
    // An empty file is an empty team, as opening it gives.
    const bool reads = team.isEmpty() || teamcheck::LoadTeamFile(team, doc);
    if (reads && doc.m_memberList.GetCount() > kMaxMembers)
        return 0;

    const std::uint8_t switches = data[0];
    static const char* const kOutputs[] = {"chart.png", "chart.pdf", "chart.svg", "chart.png"};
    ExportOptions options;
    options.input = Folder().filePath(QStringLiteral("team.zyk"));
    options.output = Folder().filePath(QString::fromLatin1(kOutputs[switches & 3]));
    options.dpi = 10 + 10 * ((switches >> 2) & 3); // small pictures: 10 to 40 dots per inch
    options.today = QStringLiteral("2000-03-15");
    options.compare = (switches >> 4) & 1;
    options.thinPen = (switches >> 5) & 1;
    options.noStretch = (switches >> 6) & 1;
    QFile::remove(options.output);
    {
        QFile file(options.input);
        if (!file.open(QIODevice::WriteOnly) || file.write(team.data(), team.size()) != team.size())
            return 0;
    }

    // The messages of a team that does not read are no news here.
    const int saved = dup(STDERR_FILENO);
    std::freopen("/dev/null", "w", stderr);
    const int status = RunExport(options);
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);

    if (!reads) {
        if (status == 0 || QFile::exists(options.output))
            Broken("a team that does not read was exported");
        return 0;
    }
    if (status != 0)
        Broken("a small team that reads was not exported");
    QFile out(options.output);
    if (!out.open(QIODevice::ReadOnly))
        Broken("the picture is missing");
    const QByteArray bytes = out.readAll();
    if (options.output.endsWith(QLatin1String(".png")) && QImage::fromData(bytes, "PNG").isNull())
        Broken("the PNG does not read back");
    if (options.output.endsWith(QLatin1String(".pdf")) && !bytes.trimmed().endsWith("%%EOF"))
        Broken("the PDF has no end");
    if (options.output.endsWith(QLatin1String(".svg")) && !bytes.trimmed().endsWith("</svg>"))
        Broken("the SVG has no end");
    return 0;
}
