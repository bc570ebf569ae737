// Replays the fuzzers' seeds and every input a fuzzer ever found breaking a promise, through the same checks.
#include "fuzz/TeamChecks.h"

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

bool ReadsAsTeamFile(const QByteArray& bytes)
{
    CCycloraDoc doc;
    return teamcheck::LoadTeamFile(bytes, doc);
}

bool ReadsAsJson(const QByteArray& bytes)
{
    CCycloraDoc doc;
    QString error;
    return TeamFromJson(bytes, doc, error);
}

struct Target {
    const char* name;
    std::string (*check)(const QByteArray&);
    bool (*reads)(const QByteArray&);
};
void PrintTo(const Target& target, std::ostream* out)
{
    *out << target.name;
}

class FuzzInputs : public testing::TestWithParam<Target> {};

// The seeds are whole teams, so that every fuzzing run starts from teams that read, not only from damage.
TEST_P(FuzzInputs, SeedsReadAndKeepEveryPromise)
{
    const QStringList seeds = FilesIn(QStringLiteral("fuzz/corpus/") + QLatin1String(GetParam().name));
    ASSERT_FALSE(seeds.isEmpty()) << "no seeds under CYCLORA_SOURCE_DIR "
                                  << qPrintable(qEnvironmentVariable("CYCLORA_SOURCE_DIR"));
    for (const QString& path : seeds) {
        const QByteArray bytes = Contents(path);
        EXPECT_TRUE(GetParam().reads(bytes)) << qPrintable(path);
        EXPECT_EQ(GetParam().check(bytes), "") << qPrintable(path);
    }
}

// Inputs a fuzzer found breaking a promise (a crash, a leak, a team that did not read back), kept by target.
TEST_P(FuzzInputs, FoundInputsKeepEveryPromise)
{
    for (const QString& path : FilesIn(QStringLiteral("tests/data/fuzz/") + QLatin1String(GetParam().name)))
        EXPECT_EQ(GetParam().check(Contents(path)), "") << qPrintable(path);
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzInputs,
                         testing::Values(Target{"team_file_fuzz",
                                                [](const QByteArray& bytes) {
                                                    return teamcheck::CheckTeamFileInput(bytes);
                                                },
                                                &ReadsAsTeamFile},
                                         Target{"team_json_fuzz", &teamcheck::CheckTeamJsonInput, &ReadsAsJson}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
