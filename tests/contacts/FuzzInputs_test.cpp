// Replays the contacts fuzzers' seeds and every input a fuzzer ever found breaking a promise, through the
// same checks the fuzzers make.
#include "fuzz/ContactChecks.h"
#include "tests/support/SourceFiles.h"

#include <gtest/gtest.h>

namespace {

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
    const QStringList seeds = SourceFilesIn(QStringLiteral("fuzz/corpus/") + QLatin1String(GetParam().name));
    ASSERT_FALSE(seeds.isEmpty()) << "no seeds under CYCLORA_SOURCE_DIR";
    for (const QString& path :
         seeds + SourceFilesIn(QStringLiteral("tests/data/fuzz/") + QLatin1String(GetParam().name)))
        EXPECT_EQ(GetParam().check(SourceFileBytes(path)), "") << qPrintable(path);
}

INSTANTIATE_TEST_SUITE_P(Targets, ContactFuzzInputs,
                         testing::Values(Target{"vcard_reader_fuzz", &contactcheck::CheckVCardInput},
                                         Target{"csv_reader_fuzz", &contactcheck::CheckCsvInput}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
