// Replays the chart fuzzer's seeds and every input it ever found faulting: each must draw, in the sanitized
// build without a report.
#include "fuzz/ChartChecks.h"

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

TEST(ChartFuzzInputs, SeedsReadAndDraw)
{
    const QStringList seeds = FilesIn(QStringLiteral("fuzz/corpus/chart_draw_fuzz"));
    ASSERT_FALSE(seeds.isEmpty()) << "no seeds under CYCLORA_SOURCE_DIR "
                                  << qPrintable(qEnvironmentVariable("CYCLORA_SOURCE_DIR"));
    for (const QString& path : seeds)
        EXPECT_TRUE(chartcheck::DrawInput(Contents(path))) << qPrintable(path);
}

TEST(ChartFuzzInputs, FoundInputsDraw)
{
    for (const QString& path : FilesIn(QStringLiteral("tests/data/fuzz/chart_draw_fuzz")))
        chartcheck::DrawInput(Contents(path));
}

} // namespace
