// Names from a team file anyone may send, as each text output writes them: nothing that drives a terminal,
// cuts a reader's string short, splits a record or makes a spreadsheet run a formula.
#include "cli/TextCells.h"

#include <QBuffer>
#include <gtest/gtest.h>

#include <cmath>

namespace {

const QString kEscape = QStringLiteral("\x1b[2J\x1b]0;x\x07");

TEST(TextCells, EachOutputWritesAHostileNameSafely)
{
    const QByteArray fffd = "\xef\xbf\xbd";
    const struct {
        const char* what;
        QString name;
        QByteArray csv, line, ics, json;
    } cases[] = {
        {"plain", QStringLiteral("Anna"), "Anna", "Anna", "Anna", "\"Anna\""},
        {"terminal escapes", kEscape, fffd + "[2J" + fffd + "]0;x" + fffd, fffd + "[2J" + fffd + "]0;x" + fffd,
         "[2J]0\\;x", "\"\\u001b[2J\\u001b]0;x\\u0007\""},
        {"NUL and DEL", QString::fromUtf8("a\0b\x7f", 4), "a" + fffd + "b" + fffd, "a" + fffd + "b" + fffd, "ab",
         "\"a\\u0000b\\u007f\""},
        {"a C1 control", QStringLiteral("a\u009bb"), "a" + fffd + "b", "a" + fffd + "b", "ab",
         "\"a\xc2\x9b"
         "b\""},
        {"a formula", QStringLiteral("=HYPERLINK(1)"), "'=HYPERLINK(1)", "=HYPERLINK(1)", "=HYPERLINK(1)",
         "\"=HYPERLINK(1)\""},
        {"a sum", QStringLiteral("+1"), "'+1", "+1", "+1", "\"+1\""},
        {"a negative", QStringLiteral("-2+3"), "'-2+3", "-2+3", "-2+3", "\"-2+3\""},
        {"a function", QStringLiteral("@SUM(A1)"), "'@SUM(A1)", "@SUM(A1)", "@SUM(A1)", "\"@SUM(A1)\""},
        {"a leading tab", QStringLiteral("\tx"), "'\tx", " x", "x", "\"\\tx\""},
        {"a leading CR", QStringLiteral("\rx"), "\"'\rx\"", " x", "x", "\"\\rx\""},
        {"separators and quotes", QStringLiteral("Dee, \"3\"; a\\b"), "\"Dee, \"\"3\"\"; a\\b\"", "Dee, \"3\"; a\\b",
         "Dee\\, \"3\"\\; a\\\\b", "\"Dee, \\\"3\\\"; a\\\\b\""},
        {"a line break", QStringLiteral("a\nb"), "\"a\nb\"", "a b", "a\\nb", "\"a\\nb\""},
        {"not at the start", QStringLiteral("a=b"), "a=b", "a=b", "a=b", "\"a=b\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Cli::CsvTextField(c.name), c.csv) << c.what;
        EXPECT_EQ(Cli::OneLine(c.name), c.line) << c.what;
        EXPECT_EQ(Cli::IcsText(c.name), c.ics) << c.what;
        EXPECT_EQ(Cli::JsonString(c.name), c.json) << c.what;
    }
}

// Numbers are written straight into the output; they must read as Qt writes them, the rounding of ties
// (x.25, x.75 go away from zero) included.
TEST(TextCells, NumbersReadAsQtWritesThem)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const double decimals[] = {0,     100,   57.7,  57.25, 57.75, 0.25, 0.75,   99.95,  99.75,  0.05,
                               12.35, 12.45, 1e-9,  -0.25, -2.75, -0.0, 1e300,  33.333, 66.666, 50.5,
                               1.125, 87.5,  0.125, 42.65, 42.55, 7.05, 99.999, 0.0499, 1e20,   -1e-300};
    QByteArray expected;
    {
        Cli::CTextOut out(buffer);
        for (const double value : decimals) {
            out.AppendOneDecimal(value) += ' ';
            expected += QByteArray::number(value, 'f', 1) + ' ';
        }
        // Every score a pair can have at one decimal, and what lies a hair on either side of it.
        for (int tenths = 0; tenths <= 1000; ++tenths) {
            for (const double value : {tenths / 10.0, tenths / 10.0 + 0.05, std::nextafter(tenths / 10.0 + 0.05, 0.0),
                                       std::nextafter(tenths / 10.0 + 0.05, 200.0)}) {
                out.AppendOneDecimal(value) += ' ';
                expected += QByteArray::number(value, 'f', 1) + ' ';
            }
        }
        for (const long long value : {0LL, 7LL, -100LL, 2147483647LL, -9223372036854775807LL - 1}) {
            out.AppendNumber(value) += ' ';
            expected += QByteArray::number(value) + ' ';
        }
        ASSERT_TRUE(out.Flush());
    }
    EXPECT_EQ(buffer.data(), expected);
}

} // namespace
