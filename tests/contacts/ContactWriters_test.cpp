// The members written as vCard 4.0 and CSV: what other programs need of the text, and that the readers give
// back the same names and birth dates.
#include "contacts/ContactWriters.h"
#include "contacts/ContactsFile.h"

#include "model/CycloraDoc.h"
#include "tests/support/MemberBuilder.h"

#include <gtest/gtest.h>

namespace {

using Contacts::ContactFormat;

// Fills a document with seven members, six of them shown, among them names and dates that are
// awkward to write. Only the TEST_P reads a format through GetParam; the TEST_F tests reuse the
// same members without a parameter, so neither they nor SetUp may call it.
class ContactWriters : public testing::TestWithParam<ContactFormat> {
protected:
    void SetUp() override
    {
        Add(MemberBuilder(QStringLiteral("Anna Berg")).Born(2, 1, 1993));
        Add(MemberBuilder(QStringLiteral("Smith, John; \"Jr.\" \\ the 2nd")).Born(29, 2, 1900));
        // In UTF-8 this name takes 90 bytes: 5 for "Zoë ", 80 for the forty é and 5 for " Long".
        // Its vCard line therefore has to be folded, and the run of two-byte characters makes it
        // easy to fold in the middle of one.
        Add(MemberBuilder(QString::fromUtf8("Zoë ") + QString(40, QChar(0x00E9)) + QStringLiteral(" Long"))
                .Born(31, 12, 9999));
        Add(MemberBuilder(QStringLiteral("Hidden")).Born(1, 1, 2000).Display(0));
        Add(MemberBuilder(QStringLiteral("Damaged")).Born(31, 2, 1990));
        Add(MemberBuilder(QStringLiteral("=HYPERLINK(\"http://x\")")).Born(1, 1, 1980));
        // Already marked as text by hand: the mark stays part of the name.
        Add(MemberBuilder(QStringLiteral("'=1+1")).Born(2, 1, 1980));
    }
    void Add(MemberBuilder& builder) { doc.m_memberList.AddTail(builder.Build()); }
    // A named rvalue reference is itself an lvalue, so this calls the overload above and does not
    // recurse.
    void Add(MemberBuilder&& builder) { Add(builder); }
    CCycloraDoc doc;
};

TEST_P(ContactWriters, AreReadBackAsTheShownMembers)
{
    Contacts::CContactsFile file;
    ASSERT_TRUE(Contacts::ReadContacts(Contacts::MembersAs(GetParam(), doc), file));
    const auto people = Contacts::People(file, file.columns, Contacts::DateOrder::MonthDayYear);
    ASSERT_TRUE(people);
    ASSERT_EQ(people->size(), 6u);
    // The first three names are taken from the list by index, which works because Hidden sits at
    // index 3. From there on a person's index is one less than the member's.
    const std::vector<std::pair<QString, QString>> expected = {
        {doc.m_memberList.GetAt(0)->m_strName, QStringLiteral("1993-01-02")},
        {doc.m_memberList.GetAt(1)->m_strName, QStringLiteral("1900-02-29")},
        {doc.m_memberList.GetAt(2)->m_strName, QStringLiteral("9999-12-31")},
        // A birth date no calendar holds is left out rather than written wrong.
        {QStringLiteral("Damaged"), QStringLiteral("no birth date")},
        {QStringLiteral("=HYPERLINK(\"http://x\")"), QStringLiteral("1980-01-01")},
        {QStringLiteral("'=1+1"), QStringLiteral("1980-01-02")},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Contacts::CPerson& person = (*people)[i];
        EXPECT_EQ(person.name, expected[i].first);
        EXPECT_EQ(person.birth ? Cycles::FormatIsoDate(*person.birth) : Contacts::SkipText(person), expected[i].second);
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, ContactWriters, testing::Values(ContactFormat::VCard, ContactFormat::Csv));

TEST_F(ContactWriters, VCardKeepsToItsLineRules)
{
    const QByteArray card = Contacts::MembersToVCard(doc);
    EXPECT_TRUE(card.startsWith("BEGIN:VCARD\r\nVERSION:4.0\r\nPRODID:"));
    EXPECT_TRUE(card.contains("\r\nFN:Anna Berg\r\nN:Berg;Anna;;;\r\nBDAY:19930102\r\n"));
    EXPECT_TRUE(card.contains("FN:Smith\\, John\\; \"Jr.\" \\\\ the 2nd\r\n"));
    for (const QByteArray& line : card.split('\n')) {
        EXPECT_LE(line.size(), 76) << line.constData(); // 75 bytes and the CR
        // A character cut in two decodes to U+FFFD on both sides of the fold, which encodes to
        // other bytes, so the round trip no longer matches.
        EXPECT_TRUE(QString::fromUtf8(line).toUtf8() == line) << "a character cut at a fold";
    }
    EXPECT_FALSE(card.contains("Hidden"));
    EXPECT_EQ(card.count("BEGIN:VCARD"), 6);
}

TEST_F(ContactWriters, VCardUidsStayWithTheName)
{
    const auto uids = [](const QByteArray& card) {
        QList<QByteArray> found;
        for (const QByteArray& line : card.split('\n'))
            if (line.startsWith("UID:urn:uuid:"))
                found += line;
        return found;
    };
    const QList<QByteArray> first = uids(Contacts::MembersToVCard(doc));
    ASSERT_EQ(first.size(), 6);
    EXPECT_EQ(QSet<QByteArray>(first.begin(), first.end()).size(), 6);
    // Only the birth year changes, so a UID that depended on the date would differ in the second
    // list.
    doc.m_memberList.GetAt(0)->m_nBirthYear = 1994;
    EXPECT_EQ(uids(Contacts::MembersToVCard(doc)), first);
}

TEST_F(ContactWriters, KeepControlCharactersOut)
{
    CCycloraDoc team;
    // ESC, BEL and tab each become U+FFFD, the bytes EF BF BD. The line feed stays: as the two
    // characters \n in the vCard, and as a real line break inside a quoted cell in the CSV.
    team.m_memberList.AddTail(MemberBuilder(QStringLiteral("Eve\x1b[2J\x07\tTab\nLine")).Born(1, 1, 1990).Build());
    EXPECT_TRUE(
        Contacts::MembersToVCard(team).contains("\r\nFN:Eve\xEF\xBF\xBD[2J\xEF\xBF\xBD\xEF\xBF\xBDTab\\nLine\r\n"));
    EXPECT_TRUE(Contacts::MembersToCsv(team).contains(
        "\r\n\"Eve\xEF\xBF\xBD[2J\xEF\xBF\xBD\xEF\xBF\xBDTab\nLine\",1990-01-01\r\n"));
}

TEST_F(ContactWriters, CsvHasItsHeaderAndQuotes)
{
    // One apostrophe goes in front of a name that starts with = and also of one that starts with
    // '=, so '=1+1 is written ''=1+1. The reader takes one off again, which is how both names
    // survive the round trip above.
    const QByteArray csv = Contacts::MembersToCsv(doc);
    EXPECT_TRUE(csv.startsWith("Name,Birthday\r\nAnna Berg,1993-01-02\r\n"
                               "\"Smith, John; \"\"Jr.\"\" \\ the 2nd\",1900-02-29\r\n"));
    // A spreadsheet keeps a name that looks like a formula as text.
    EXPECT_TRUE(csv.endsWith("\r\nDamaged,\r\n\"'=HYPERLINK(\"\"http://x\"\")\",1980-01-01\r\n''=1+1,1980-01-02\r\n"));
}

TEST(ContactFormat, ComesFromTheEnding)
{
    EXPECT_EQ(Contacts::ContactFormatOf(QStringLiteral("team.VCF")), ContactFormat::VCard);
    EXPECT_EQ(Contacts::ContactFormatOf(QStringLiteral("dir.csv/team.csv")), ContactFormat::Csv);
    EXPECT_FALSE(Contacts::ContactFormatOf(QStringLiteral("team.txt")));
    // Without a dot this is a whole file name and not an ending.
    EXPECT_FALSE(Contacts::ContactFormatOf(QStringLiteral("vcf")));
}

} // namespace
