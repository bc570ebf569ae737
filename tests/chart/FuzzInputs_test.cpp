// Replays the chart's and the planner's fuzzers' seeds and every input they ever found faulting: each must
// draw, in the sanitized build without a report.
#include "fuzz/ChartChecks.h"
#include "fuzz/PlannerChecks.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

QStringList FilesIn(const QString& folder)
{
    const QDir dir(qEnvironmentVariable("CYCLORA_SOURCE_DIR") + QLatin1Char('/') + folder);
    QStringList files;
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name))
        files << dir.filePath(name);
    return files;
}

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct CTarget {
    const char* name;
    bool (*draw)(QByteArrayView input);
};
constexpr CTarget kTargets[] = {{"chart_draw_fuzz", chartcheck::DrawInput},
                                {"chart_planner_fuzz", plannercheck::DrawInput}};

TEST(ChartFuzzInputs, SeedsReadAndDraw)
{
    for (const CTarget& target : kTargets) {
        const QStringList seeds = FilesIn(QStringLiteral("fuzz/corpus/") + QLatin1String(target.name));
        ASSERT_FALSE(seeds.isEmpty()) << target.name << ": no seeds under CYCLORA_SOURCE_DIR "
                                      << qPrintable(qEnvironmentVariable("CYCLORA_SOURCE_DIR"));
        for (const QString& path : seeds)
            EXPECT_TRUE(target.draw(Contents(path))) << qPrintable(path);
    }
}

TEST(ChartFuzzInputs, FoundInputsDraw)
{
    for (const CTarget& target : kTargets)
        for (const QString& path : FilesIn(QStringLiteral("tests/data/fuzz/") + QLatin1String(target.name)))
            target.draw(Contents(path));
}

} // namespace
