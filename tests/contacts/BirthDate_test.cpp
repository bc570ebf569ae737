// Birthday texts as cards and spreadsheet cells hold them: which become dates, and why the others do not.
#include "contacts/BirthDate.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

using Contacts::DateOrder;
using Contacts::Skip;

// One text and the reading expected of it. The last two fields go together: a row with a date
// expects Skip::None, a row with nullptr names the reason for the refusal.
struct CDateCase {
    const char* text;
    DateOrder order;  // cells only
    const char* date; // YYYY-MM-DD, or nullptr when refused
    Skip problem;
};

// GoogleTest finds this through the argument's namespace, so it has to stay beside CDateCase. A
// failing case is then reported by its text instead of its raw bytes.
void PrintTo(const CDateCase& c, std::ostream* os)
{
    *os << '"' << c.text << '"';
}

void ExpectReading(const Contacts::CDateReading& reading, const CDateCase& c)
{
    if (c.date) {
        // ASSERT returns from this function when there is no date, so the next line does not read
        // an empty optional.
        ASSERT_TRUE(reading.date);
        EXPECT_EQ(Cycles::FormatIsoDate(*reading.date).toStdString(), c.date);
    } else {
        EXPECT_FALSE(reading.date);
    }
    // Compared for good dates as well: a reading that succeeds must not report a problem.
    EXPECT_EQ(reading.problem, c.problem);
}

class CardBirthday : public testing::TestWithParam<CDateCase> {};

TEST_P(CardBirthday, ReadsAsAddressBooksWriteIt)
{
    ExpectReading(Contacts::ReadCardBirthday(QString::fromUtf8(GetParam().text)), GetParam());
}

// For cases where the order should not decide. It is still a real order to the cell reader:
// 12/25/1975 is refused under it, because 25 would have to be the month.
constexpr DateOrder kAny = DateOrder::DayMonthYear;

// Cards write the year first, with or without dashes; a time after the T and blanks around the
// text are dropped. A birthday without a year, such as --0102, is told apart from an unreadable
// one, and 0999 is read as a year but lies out of range.
INSTANTIATE_TEST_SUITE_P(Shapes, CardBirthday,
                         testing::Values(CDateCase{"1993-01-02", kAny, "1993-01-02", Skip::None},
                                         CDateCase{"19930102", kAny, "1993-01-02", Skip::None},
                                         CDateCase{"1993-01-02T00:00:00Z", kAny, "1993-01-02", Skip::None},
                                         CDateCase{"19930102T153000", kAny, "1993-01-02", Skip::None},
                                         CDateCase{" 1993-01-02 ", kAny, "1993-01-02", Skip::None},
                                         // The chart's calendar has a 29 February in every fourth year, 1900 too.
                                         CDateCase{"1900-02-29", kAny, "1900-02-29", Skip::None},
                                         CDateCase{"1901-02-29", kAny, nullptr, Skip::UnreadableDate},
                                         CDateCase{"--0102", kAny, nullptr, Skip::NoYear},
                                         CDateCase{"--01-02", kAny, nullptr, Skip::NoYear},
                                         CDateCase{"0999-12-31", kAny, nullptr, Skip::YearOutOfRange},
                                         CDateCase{"1993-13-01", kAny, nullptr, Skip::UnreadableDate},
                                         CDateCase{"1993-01", kAny, nullptr, Skip::UnreadableDate},
                                         CDateCase{"circa 1800", kAny, nullptr, Skip::UnreadableDate},
                                         CDateCase{"", kAny, nullptr, Skip::NoBirthDate}));

class CellBirthday : public testing::TestWithParam<CDateCase> {};

// A cell is read from the file's UTF-8 bytes or from a text already decoded, to the same reading.
TEST_P(CellBirthday, ReadsAsSpreadsheetsWriteIt)
{
    ExpectReading(Contacts::ReadCellBirthday(QString::fromUtf8(GetParam().text), GetParam().order), GetParam());
    // The bytes overload takes the same text undecoded and must agree with the line above, down to
    // the reason for a refusal.
    ExpectReading(Contacts::ReadCellBirthday(QByteArrayView(GetParam().text), GetParam().order), GetParam());
}

// Dots mean day first even under MonthDayYear, so 17.5.1990 is 17 May. Slashes follow the given
// order, and 5/17/1990 under DayMonthYear is refused rather than swapped. The length of the year
// matters: 85 is a two-digit year, 999 and 10000 are unreadable, and 0999 is well formed but out
// of range. Zeros throughout, as in 0/0/00, count as no birth date and not as a two-digit year.
INSTANTIATE_TEST_SUITE_P(Shapes, CellBirthday,
                         testing::Values(CDateCase{"1990-05-17", kAny, "1990-05-17", Skip::None},
                                         CDateCase{"19900517", kAny, "1990-05-17", Skip::None},
                                         CDateCase{"1990-05-17 00:00:00", kAny, "1990-05-17", Skip::None},
                                         CDateCase{"17.5.1990", DateOrder::MonthDayYear, "1990-05-17", Skip::None},
                                         CDateCase{"02.01.1993", kAny, "1993-01-02", Skip::None},
                                         CDateCase{"5/17/1990", DateOrder::MonthDayYear, "1990-05-17", Skip::None},
                                         CDateCase{"17/5/1990", DateOrder::DayMonthYear, "1990-05-17", Skip::None},
                                         CDateCase{"1990/5/17", DateOrder::YearMonthDay, "1990-05-17", Skip::None},
                                         // A four-digit first field is the year, whatever the order.
                                         CDateCase{"1990/05/17", DateOrder::MonthDayYear, "1990-05-17", Skip::None},
                                         CDateCase{"5/17/1990", DateOrder::DayMonthYear, nullptr, Skip::UnreadableDate},
                                         CDateCase{"29.2.1900", kAny, "1900-02-29", Skip::None},
                                         CDateCase{"31.4.1950", kAny, nullptr, Skip::UnreadableDate},
                                         CDateCase{"1/2/85", DateOrder::MonthDayYear, nullptr, Skip::TwoDigitYear},
                                         CDateCase{"1.2.85", kAny, nullptr, Skip::TwoDigitYear},
                                         CDateCase{"0/0/00", DateOrder::MonthDayYear, nullptr, Skip::NoBirthDate},
                                         CDateCase{"", kAny, nullptr, Skip::NoBirthDate},
                                         CDateCase{"  ", kAny, nullptr, Skip::NoBirthDate},
                                         CDateCase{"1.1.999", kAny, nullptr, Skip::UnreadableDate},
                                         CDateCase{"1.1.0999", kAny, nullptr, Skip::YearOutOfRange},
                                         CDateCase{"1.1.10000", kAny, nullptr, Skip::UnreadableDate},
                                         CDateCase{"May 17, 1990", kAny, nullptr, Skip::UnreadableDate}));

// Digits and separators that come close to the common shapes without being one of them.
INSTANTIATE_TEST_SUITE_P(NearShapes, CellBirthday,
                         testing::Values(CDateCase{"17-05-1990", kAny, "1990-05-17", Skip::None},
                                         CDateCase{"1990-5-17", DateOrder::MonthDayYear, "1990-05-17", Skip::None},
                                         // Dots put the day first, whatever the order says.
                                         CDateCase{"1990.05.17", DateOrder::YearMonthDay, nullptr,
                                                   Skip::UnreadableDate},
                                         CDateCase{"12/25/1975", kAny, nullptr, Skip::UnreadableDate},
                                         CDateCase{"17.5/1990", kAny, nullptr, Skip::UnreadableDate},
                                         CDateCase{"017.5.1990", kAny, nullptr, Skip::UnreadableDate},
                                         CDateCase{"199005170", kAny, nullptr, Skip::UnreadableDate},
                                         CDateCase{"00000000", kAny, nullptr, Skip::NoBirthDate},
                                         CDateCase{"17.5.1990\xC2\xA0", kAny, "1990-05-17", Skip::None}));

// The order can come from a locale, where English alone does not settle it: the United States puts
// the month first, the United Kingdom the day. It can also come from a three-letter name.
TEST(DateOrder, ComesFromTheLocaleOrItsName)
{
    EXPECT_EQ(Contacts::DefaultDateOrder(QLocale(QLocale::English, QLocale::UnitedStates)), DateOrder::MonthDayYear);
    EXPECT_EQ(Contacts::DefaultDateOrder(QLocale(QLocale::English, QLocale::UnitedKingdom)), DateOrder::DayMonthYear);
    EXPECT_EQ(Contacts::DefaultDateOrder(QLocale(QLocale::German, QLocale::Germany)), DateOrder::DayMonthYear);
    EXPECT_EQ(Contacts::ParseDateOrder(u"mdy"), DateOrder::MonthDayYear);
    EXPECT_EQ(Contacts::ParseDateOrder(u"ymd"), DateOrder::YearMonthDay);
    EXPECT_EQ(Contacts::ParseDateOrder(u"dmy"), DateOrder::DayMonthYear);
    // The names are taken in lower case; anything else here gives no order instead of falling back
    // to a default.
    EXPECT_FALSE(Contacts::ParseDateOrder(u"DMY"));
}

} // namespace
