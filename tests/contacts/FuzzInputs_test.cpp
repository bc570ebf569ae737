// Replays the contacts fuzzers' seeds and every input a fuzzer ever found breaking a promise, through the
// same checks the fuzzers make.
#include "fuzz/ContactChecks.h"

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

struct Target {
    const char* name;
    std::string (*check)(const QByteArray&);
};

void PrintTo(const Target& target, std::ostream* out)
{
    *out << target.name;
}

class ContactFuzzInputs : public testing::TestWithParam<Target> {};

TEST_P(ContactFuzzInputs, KeepEveryPromise)
{
    const QStringList seeds = FilesIn(QStringLiteral("fuzz/corpus/") + QLatin1String(GetParam().name));
    ASSERT_FALSE(seeds.isEmpty()) << "no seeds under CYCLORA_SOURCE_DIR";
    for (const QString& path : seeds + FilesIn(QStringLiteral("tests/data/fuzz/") + QLatin1String(GetParam().name)))
        EXPECT_EQ(GetParam().check(Contents(path)), "") << qPrintable(path);
}

INSTANTIATE_TEST_SUITE_P(Targets, ContactFuzzInputs,
                         testing::Values(Target{"vcard_reader_fuzz", &contactcheck::CheckVCardInput},
                                         Target{"csv_reader_fuzz", &contactcheck::CheckCsvInput}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
