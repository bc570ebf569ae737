// Files in the shapes address books and spreadsheets export, each with the people it must give and the
// reasons for those it must skip; and the files that are neither.
#include "contacts/ContactsFile.h"

#include <QStringDecoder>
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace {

using Contacts::DateOrder;

// One expected person: the name, and either the birth date as YYYY-MM-DD or the reason it is skipped.
struct CExpected {
    std::string name;
    // One field serves both outcomes because a person has either a date or a reason; Read fills it
    // by the same choice.
    std::string dateOrReason;
    // EXPECT_EQ on two vectors of people needs this comparison.
    bool operator==(const CExpected&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CExpected. Without it a failed case would show raw bytes in place of the name and the date.
void PrintTo(const CExpected& e, std::ostream* os)
{
    *os << "{" << e.name << " | " << e.dateOrReason << "}";
}

// The line end follows the last line too, so a case about a file that stops without one has to
// spell out its bytes. Each line is read as a C string and ends at its first NUL.
QByteArray Lines(std::initializer_list<const char*> lines, const char* end = "\r\n")
{
    QByteArray bytes;
    for (const char* line : lines)
        bytes += QByteArray(line) + end;
    return bytes;
}

// Characters up to U+00FF keep their number as their byte, and the euro sign is the one exception
// handled, as 0x80. Text for this helper must stay within those characters, since a higher code
// would be cut down to its low byte.
QByteArray Windows1252(const QByteArray& utf8)
{
    QByteArray bytes;
    for (const QChar c : QString::fromUtf8(utf8))
        bytes += char(c.unicode() == 0x20AC ? 0x80 : c.unicode());
    return bytes;
}

// QStringEncoder writes no byte-order mark unless asked, so the little-endian mark FF FE is put in
// front by hand.
QByteArray Utf16WithMark(const QByteArray& utf8)
{
    QStringEncoder encode(QStringConverter::Utf16LE);
    return QByteArray("\xFF\xFE", 2) + QByteArray(encode(QString::fromUtf8(utf8)));
}

// Takes bytes through both steps, opening and then extracting people, with the columns the reader
// itself chose. Skipped people stay in the result at their place, with the reason as their second
// text, so the cases check the order as well.
std::vector<CExpected> Read(const QByteArray& bytes, DateOrder order)
{
    Contacts::CContactsFile file;
    const Contacts::CReadResult opened = Contacts::ReadContacts(bytes, file);
    // ASSERT_TRUE cannot be used in a function that returns a value, so a failure is recorded here
    // with the reader's message and the function goes on.
    EXPECT_TRUE(opened) << opened.Message().toStdString();
    const auto read = Contacts::People(file, file.columns, order);
    std::vector<CExpected> people;
    for (const Contacts::CPerson& person : *read) {
        const QString second = person.birth ? Cycles::FormatIsoDate(*person.birth) : Contacts::SkipText(person);
        people.push_back({person.name.toStdString(), second.toStdString()});
    }
    return people;
}

struct CFileCase {
    const char* shape;
    QByteArray bytes;
    // Matters for numeric dates that do not start with the year. 2.1.1993 under DayMonthYear is
    // 1993-01-02 and 5/17/1990 under MonthDayYear is 1990-05-17, while 1999/12/31 reads the same
    // under either order.
    DateOrder order;
    std::vector<CExpected> people;
};

// Prints the shape alone, so that a failing case is named by its description and not by a dump of
// its bytes.
void PrintTo(const CFileCase& c, std::ostream* os)
{
    *os << c.shape;
}

class ContactFiles : public testing::TestWithParam<CFileCase> {};

TEST_P(ContactFiles, GiveThePeopleAndReasons)
{
    EXPECT_EQ(Read(GetParam().bytes, GetParam().order), GetParam().people);
}

// clang-format off
const CFileCase kFiles[] = {
    {"a phone's vCard 2.1 with quoted-printable names",
     Lines({"BEGIN:VCARD", "VERSION:2.1",
            "N;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:M=C3=BCller;J=C3=BCrgen;;;",
            "FN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:J=C3=BCrgen M=C3=BCller",
            "TEL;CELL:+49301234567", "BDAY:19930102", "END:VCARD",
            // No FN: the name from N, in ISO-8859-1 and with the bare 2.1 encoding parameter.
            "BEGIN:VCARD", "VERSION:2.1", "N;CHARSET=ISO-8859-1;QUOTED-PRINTABLE:Dupr=E9;Ren=E9e;;;",
            "BDAY:1985-07-14", "END:VCARD",
            // A soft line break in the middle of a character.
            "BEGIN:VCARD", "VERSION:2.1", "FN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:Zo=C3=",
            "=ABe Long=20Name", "BDAY:--0119", "END:VCARD",
            "BEGIN:VCARD", "VERSION:2.1", "FN;ENCODING=QUOTED-PRINTABLE;CHARSET=WINDOWS-1252:=80uro Kid",
            "N:Kid;Euro", "BDAY:2001-02-03", "END:VCARD"}),
     DateOrder::DayMonthYear,
     {{"Jürgen Müller", "1993-01-02"}, {"Renée Dupré", "1985-07-14"},
      {"Zoëe Long Name", "birth date without a year"}, {"€uro Kid", "2001-02-03"}}},
    {"a vCard 3.0 export",
     Lines({"BEGIN:VCARD", "VERSION:3.0", "PRODID:-//Apple Inc.//iPhone OS 17.0//EN", "N:Berg;Anna;;;", "FN:Anna Berg",
            "item1.BDAY;VALUE=date:1990-05-17", "item1.X-ABLabel:_$!<Other>!$_", "END:VCARD",
            "BEGIN:VCARD", "VERSION:3.0", "FN:Smith\\, John \\; Jr.", "BDAY:1993-01-02T00:00:00Z", "END:VCARD",
            "begin:vcard", "version:3.0", "fn:Lo", " ng Name", "bday:0999-01-01", "end:vcard",
            "BEGIN:VCARD", "VERSION:3.0", "N:;;;;", "BDAY:2000-01-01", "END:VCARD",
            "BEGIN:VCARD", "VERSION:3.0", "FN:Ewa", "BDAY:1901-02-29", "END:VCARD",
            "BEGIN:VCARD", "VERSION:3.0", "FN:Never Closed", "BDAY:1970-01-01",
            "BEGIN:VCARD", "VERSION:3.0", "FN:Leap Day", "BDAY:1900-02-29", "END:VCARD",
            "BEGIN:VCARD", "VERSION:3.0", "FN:No Birthday", "TEL:123", "END:VCARD"}),
     DateOrder::DayMonthYear,
     {{"Anna Berg", "1990-05-17"}, {"Smith, John ; Jr.", "1993-01-02"},
      {"Long Name", "birth year outside 1000–10000"}, {"", "no name"},
      {"Ewa", "unreadable birth date '1901-02-29'"}, {"Never Closed", "card not closed (line 30)"},
      {"Leap Day", "1900-02-29"}, {"No Birthday", "no birth date"}}},
    {"a vCard 4.0 export with a byte-order mark, LF line ends and a tab fold",
     "\xEF\xBB\xBF" + Lines({"BEGIN:VCARD", "VERSION:4.0", "FN:Zoë", "\tTab", "BDAY:19900517T120000", "END:VCARD",
                             "BEGIN:VCARD", "VERSION:4.0", "FN:Circa", "BDAY;VALUE=text:circa 1800", "END:VCARD",
                             "BEGIN:VCARD", "VERSION:4.0", "FN:Yearless", "BDAY:--01-02", "END:VCARD",
                             "BEGIN:VCARD", "VERSION:4.0", "FN:Two\\nLines", "BDAY:2001-03-04", "END:VCARD",
                             "BEGIN:VCARD", "VERSION:4.0", "FN:Cut Off", "BDAY:2001-03-04"}, "\n"),
     DateOrder::DayMonthYear,
     {{"ZoëTab", "1990-05-17"}, {"Circa", "unreadable birth date 'circa 1800'"},
      {"Yearless", "birth date without a year"}, {"Two Lines", "2001-03-04"},
      {"Cut Off", "card not closed (line 22)"}}},
    {"a vCard with byte-order marks inside its values",
     Lines({"BEGIN:VCARD", "VERSION:4.0", "FN:\xEF\xBB\xBFKim Lee\xEF\xBB\xBF", "BDAY:1970-01-01", "END:VCARD"}),
     DateOrder::DayMonthYear, {{"Kim Lee", "1970-01-01"}}},
    {"a vCard whose bytes are not UTF-8",
     Lines({"BEGIN:VCARD", "VERSION:3.0", "FN:Andr\xE9 Gro\xDF", "BDAY:1970-01-01", "END:VCARD"}),
     DateOrder::DayMonthYear, {{"André Groß", "1970-01-01"}}},
    {"a CSV with Given Name, Family Name and ISO birthdays",
     Lines({"Given Name,Additional Name,Family Name,Birthday,Notes",
            "Anna,,Berg,1990-05-17,",
            "Ben,,Ott,,\"likes \"\"quotes\"\", commas", "and lines\"",
            "\"Carl \"\"C\"\"\",,Öberg,19870203,", "", "Dora,,,1988-02-30,"}),
     DateOrder::DayMonthYear,
     {{"Anna Berg", "1990-05-17"}, {"Ben Ott", "no birth date"}, {"Carl \"C\" Öberg", "1987-02-03"},
      {"Dora", "unreadable birth date '1988-02-30'"}}},
    {"an Outlook CSV with First Name, Last Name and m/d/yyyy",
     Lines({"\"First Name\",\"Middle Name\",\"Last Name\",\"Birthday\",\"E-mail Address\"",
            "\"John\",\"\",\"Smith\",\"5/17/1990\",\"john@example.com\"",
            "\"Mary\",\"\",\"Jones\",\"0/0/00\",\"\"",
            "\"Old\",\"\",\"Timer\",\"1/2/85\",\"\"",
            "\"\",\"\",\"\",\"12/25/1975\",\"nobody@example.com\""}),
     DateOrder::MonthDayYear,
     {{"John Smith", "1990-05-17"}, {"Mary Jones", "no birth date"}, {"Old Timer", "year has two digits"},
      {"", "no name"}}},
    {"a German semicolon CSV in Windows-1252",
     Windows1252(Lines({"Vorname;Nachname;Geburtstag", "Jürgen;Müller;2.1.1993", "Bärbel;Groß;29.02.1900",
                        "Heinz;Weiß;31.4.1950", "Eva;Kühn;17/05/1990"})),
     DateOrder::DayMonthYear,
     {{"Jürgen Müller", "1993-01-02"}, {"Bärbel Groß", "1900-02-29"},
      {"Heinz Weiß", "unreadable birth date '31.4.1950'"}, {"Eva Kühn", "1990-05-17"}}},
    {"a French CSV",
     Lines({"Prénom,Nom,Date de naissance", "Léa,Dubois,14/07/1989"}),
     DateOrder::DayMonthYear, {{"Léa Dubois", "1989-07-14"}}},
    {"a UTF-16 tab-separated export with a byte-order mark",
     Utf16WithMark(Lines({"Display Name\tDate of Birth", "Zoë Ng\t1999/12/31", "Ümit\t"})),
     DateOrder::MonthDayYear, {{"Zoë Ng", "1999-12-31"}, {"Ümit", "no birth date"}}},
    // The last record without a line end, a lone carriage return between records, and a quoted name that
    // spans lines and holds the delimiter.
    {"a CSV cut off after its last cell",
     "Name;Birthday\r\n\"Berg; Anna\";1990-05-17\r\"Ott\r\nBen\";17.5.1990\n;1.1.2000\nLee;2000-01-02",
     DateOrder::DayMonthYear,
     {{"Berg; Anna", "1990-05-17"}, {"Ott Ben", "1990-05-17"}, {"", "no name"}, {"Lee", "2000-01-02"}}},
    {"a CSV of UTF-8 with one line of Windows-1252",
     Lines({"Name,DOB", "Zoë,2000-01-01", "Andr\xE9,2000-01-02", "\"Ren\xE9" "e", "M\xC3\xBCller\",2000-01-03"}),
     DateOrder::DayMonthYear, {{"Zoë", "2000-01-01"}, {"André", "2000-01-02"}, {"Renée Müller", "2000-01-03"}}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Exports, ContactFiles, testing::ValuesIn(kFiles));

// A plain TEST lands in the suite ContactFiles, apart from Exports/ContactFiles of the
// parameterized cases. A TEST_F on the fixture would put a second fixture class under this same
// suite name, which GoogleTest reports as a failure.
TEST(ContactFiles, ThatAreNeitherAreRefused)
{
    // The lengths are given because two of the inputs hold NUL bytes; without them the PNG header
    // would end after 8 of its 16 bytes and the PK one after 5 of its 8.
    for (const QByteArray& bytes : {QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), QByteArray(),
                                    QByteArray("\n\n  \n"), QByteArray("PK\x03\x04\x14\0\x08\0", 8)}) {
        Contacts::CContactsFile file;
        const Contacts::CReadResult read = Contacts::ReadContacts(bytes, file);
        EXPECT_EQ(read.fault, Contacts::CReadResult::Neither);
        EXPECT_EQ(read.Message().toStdString(), "This is neither a vCard nor a CSV file.");
    }
}

TEST(ContactFiles, FindTheColumnsUnderTheirHeadings)
{
    using Contacts::CCsvColumns;
    // Turns the headings into the QStringList that GuessColumns takes, decoding them as UTF-8.
    const auto guess = [](std::initializer_list<const char*> headings) {
        QStringList header;
        for (const char* heading : headings)
            header += QString::fromUtf8(heading);
        return Contacts::GuessColumns(header);
    };
    // The three numbers are the column of the name or given name, that of the family name and that
    // of the birth date, counted from 0. A full name column wins over the split ones, so here the
    // family name is -1, meaning none is used.
    EXPECT_EQ(guess({"Name", "Given Name", "Family Name", "Birthday"}), (CCsvColumns{0, -1, 3}));
    // The columns are found in any order and in any letter case, and E-mail is not taken for a
    // name.
    EXPECT_EQ(guess({"E-mail", "Last Name", "First Name", "BIRTH DATE"}), (CCsvColumns{2, 1, 3}));
    EXPECT_EQ(guess({"vorname", "nachname", "Geburtsdatum"}), (CCsvColumns{0, 1, 2}));
    EXPECT_EQ(guess({"Prenom", "Nom", "Anniversaire"}), (CCsvColumns{0, 1, 2}));
    // An underscore in a heading counts like a space.
    EXPECT_EQ(guess({"Full_Name", "dob"}), (CCsvColumns{0, -1, 1}));
    // With no heading recognized the result equals a default-made CCsvColumns.
    EXPECT_EQ(guess({"Phone", "Email"}), (CCsvColumns{}));
}

TEST(ContactFiles, StopWhenAskedTo)
{
    // About one megabyte of small cards, enough that the reader reports progress before it is
    // through.
    QByteArray many;
    for (int i = 0; i < 20000; ++i)
        many += "BEGIN:VCARD\r\nFN:P" + QByteArray::number(i) + "\r\nBDAY:2000-01-01\r\nEND:VCARD\r\n";
    Contacts::CContactsFile file;
    // Stays 0 if the callback is never called, which the last check would then show.
    qsizetype seen = 0;
    const Contacts::CReadResult read = Contacts::ReadContacts(many, file, [&](qsizetype done, qsizetype total) {
        EXPECT_LE(done, total);
        seen = done;
        // Returning false asks the reader to stop, and it must answer with Stopped rather than
        // with a finished read.
        return false;
    });
    EXPECT_EQ(read.fault, Contacts::CReadResult::Stopped);
    EXPECT_GT(seen, 0);
}

} // namespace
