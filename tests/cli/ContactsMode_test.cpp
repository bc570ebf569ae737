// cyclora --contacts and --import: a team out to an address book and back, the lines a script reads, the
// team on standard output, and the failures with their exit status.
#include "cli/Headless.h"
#include "model/CycloraDoc.h"
#include "model/TeamJson.h"
#include "tests/support/Captured.h"
#include "tests/support/MemberBuilder.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs RunImport and RunContacts inside the test process and checks their exit status, both output
// streams and the files they leave behind. The fixture gives each test a temporary folder; the
// test saves a team or writes raw input there, then runs the command through Captured. Teams that
// come out are reopened with CCycloraDoc or parsed with TeamFromJson, and Members reduces them to
// tuples that can be compared. The export tests depend on that order: the team must be saved
// before RunContacts can read it.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray ReadFile(const QString& path)
{
    // The placeholder text keeps a file that cannot be opened apart from an empty one, so a
    // comparison with expected bytes fails visibly.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Keeps list order and puts the date as year, month, day, the reverse of what Born takes: Born(17,
// 5, 1990) comes out as 1990, 5, 17. Other fields of a member are not compared.
std::vector<std::tuple<QString, int, int, int>> Members(const CCycloraDoc& doc)
{
    std::vector<std::tuple<QString, int, int, int>> members;
    for (const CBeing* member : doc.m_memberList)
        members.emplace_back(member->m_strName, member->m_nBirthYear, member->m_nBirthMonth, member->m_nBirthDay);
    return members;
}

CCaptured Import(const QString& in, const QString& team, const QString& order = {})
{
    // The braces fill the import options by position: input, team, date order. An empty order
    // stands for a call without --date-order.
    return Captured([&] { return RunImport({in, team, order}); });
}

class ContactsCommand : public testing::TestWithParam<const char*> {
protected:
    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    QTemporaryDir dir;
};

TEST_P(ContactsCommand, RoundTripGivesTheSameNamesAndBirthDates)
{
    CCycloraDoc team;
    team.m_memberList.AddTail(MemberBuilder(QStringLiteral("Anna Berg")).Born(2, 1, 1993).Build());
    // The comma and the quotes in the name force escaping in both formats. 29 February 1900 is no
    // Gregorian date, as 1900 divides by 100 but not by 400, yet it has to come back unchanged; a
    // detour through QDate would lose it.
    team.m_memberList.AddTail(MemberBuilder(QString::fromUtf8("Jürgen \"Jo\" Müller, Jr.")).Born(29, 2, 1900).Build());
    team.m_memberList.AddTail(MemberBuilder(QString::fromUtf8("李小龍")).Born(27, 11, 1940).Build());
    ASSERT_TRUE(team.OnSaveDocument(Path("team.zyk")));
    const QString out = Path("team.") + QString::fromLatin1(GetParam());

    // RunContacts takes the output first and the team second, while the import takes its input
    // first.
    ASSERT_EQ(Captured([&] { return RunContacts(out, Path("team.zyk")); }).status, 0);
    const CCaptured imported = Import(out, Path("new.zyk"));
    ASSERT_EQ(imported.status, 0) << imported.err.constData();
    EXPECT_EQ(imported.out,
              QString::fromUtf8("added\tAnna Berg\nadded\tJürgen \"Jo\" Müller, Jr.\nadded\t李小龍\n").toUtf8());
    CCycloraDoc again;
    ASSERT_TRUE(again.OnOpenDocument(Path("new.zyk")));
    EXPECT_EQ(Members(again), Members(team));

    // Importing the same file again finds everyone there and leaves the file alone.
    const QByteArray before = ReadFile(Path("new.zyk"));
    // A person counts as present when name and birth date both match, so the second run reports
    // three times "exists" and adds no numbered namesakes.
    EXPECT_EQ(Import(out, Path("new.zyk")).out,
              QString::fromUtf8("exists\tAnna Berg\nexists\tJürgen \"Jo\" Müller, Jr.\nexists\t李小龍\n").toUtf8());
    EXPECT_EQ(ReadFile(Path("new.zyk")), before);
}

// The parameter becomes the extension of the exported file, which is what selects the format.
INSTANTIATE_TEST_SUITE_P(Formats, ContactsCommand, testing::Values("vcf", "csv"));

// A suite of its own, because googletest does not allow TEST_F and TEST_P under one suite name. No
// parameter is set here, so GetParam must not be called in these tests.
class ContactsCommandRun : public ContactsCommand {};

TEST_F(ContactsCommandRun, TellsScriptsWhatBecameOfEachPerson)
{
    CCycloraDoc team;
    team.m_memberList.AddTail(MemberBuilder(QStringLiteral("Anna")).Born(17, 5, 1990).Build());
    ASSERT_TRUE(team.OnSaveDocument(Path("team.zyk")));
    // With mdy, 3/4/1991 is 4 March, which differs from the saved Anna's date and so makes a new
    // member "Anna (2)". The dotted 17.5.1990 is still read as 17 May and matches her. Ben has no
    // date and Cleo's year is ambiguous, so both are skipped.
    WriteFile(Path("club.csv"), "Name;Geburtstag\nAnna;17.5.1990\nAnna;3/4/1991\nBen;\nCleo;1/2/85\n");

    const CCaptured run = Import(Path("club.csv"), Path("team.zyk"), QStringLiteral("mdy"));
    // Skipped rows do not make the run fail; a script learns of them from the lines alone.
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "exists\tAnna\nadded\tAnna (2)\nskipped\tBen\tno birth date\n"
                       "skipped\tCleo\tyear has two digits\n");
    CCycloraDoc after;
    ASSERT_TRUE(after.OnOpenDocument(Path("team.zyk")));
    EXPECT_EQ(Members(after), (std::vector<std::tuple<QString, int, int, int>>{
                                  {QStringLiteral("Anna"), 1990, 5, 17}, {QStringLiteral("Anna (2)"), 1991, 3, 4}}));
}

TEST_F(ContactsCommandRun, WritesTheTeamAsJsonToStandardOutput)
{
    WriteFile(Path("a.vcf"), "BEGIN:VCARD\r\nFN:Anna\r\nBDAY:19930102\r\nEND:VCARD\r\n");
    const CCaptured run = Import(Path("a.vcf"), QStringLiteral("-"));
    ASSERT_EQ(run.status, 0);
    // The outcome goes to standard error, so that standard output is the team alone.
    EXPECT_EQ(run.err, "added\tAnna\n");
    CCycloraDoc doc;
    QString error;
    ASSERT_TRUE(TeamFromJson(run.out, doc, error)) << error.toStdString();
    EXPECT_EQ(Members(doc), (std::vector<std::tuple<QString, int, int, int>>{{QStringLiteral("Anna"), 1993, 1, 2}}));
    // Only the input is left in the folder, so no team file was written beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("a.vcf")});
}

TEST_F(ContactsCommandRun, FailsWithTheReasonAndTheStatus)
{
    // The size is given because the data holds zero bytes; without it the array would end at the
    // first one, after 8 of the 16 bytes.
    WriteFile(Path("picture.vcf"), QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    WriteFile(Path("phones.csv"), "Phone,Email\n123,a@example.com\n");
    WriteFile(Path("a.vcf"), "BEGIN:VCARD\r\nFN:Anna\r\nBDAY:19930102\r\nEND:VCARD\r\n");
    WriteFile(Path("damaged.zyk"), "not a team");
    // One person more than a mode's team may hold.
    QByteArray crowd = "Name,Birthday\n";
    // The names P0 to P100000 all differ, so no row is taken for a person already there and the
    // count reaches 100001.
    for (int i = 0; i < 100001; ++i)
        crowd += "P" + QByteArray::number(i) + ",1993-01-02\n";
    WriteFile(Path("crowd.csv"), crowd);
    // Each command is kept as a callable so that it runs inside Captured in the loop below. The
    // expected text leaves out the "cyclora: " prefix, which the loop adds. Two cases hold two
    // faults and so fix which is reported first: a wrong OUT name before a damaged team, and a
    // missing team before a missing output folder.
    struct {
        std::function<int()> run;
        int status;
        std::string err;
    } const cases[] = {
        {[&] {
             return RunImport({Path("picture.vcf"), Path("t.zyk"), {}});
         },
         1, Path("picture.vcf").toStdString() + ": This is neither a vCard nor a CSV file.\n"},
        {[&] {
             return RunImport({Path("phones.csv"), Path("t.zyk"), {}});
         },
         1,
         Path("phones.csv").toStdString() +
             ": no column of names was found (Name, Full Name, First Name and Last Name, ...)\n"},
        {[&] {
             return RunImport({Path("missing.vcf"), Path("t.zyk"), {}});
         },
         1, Path("missing.vcf").toStdString() + " was not found.\n"},
        {[&] {
             return RunImport({Path("a.vcf"), Path("damaged.zyk"), {}});
         },
         1, Path("damaged.zyk").toStdString() + ": Unexpected file format.\n"},
        {[&] {
             // Status 2 is for a call that makes no sense, here a TEAM name of the wrong kind; the
             // cases with status 1 fail on the files' content or absence.
             return RunImport({Path("a.vcf"), Path("t.json"), {}});
         },
         2, Path("t.json").toStdString() + ": TEAM must be a .zyk file, or - for JSON on standard output\n"},
        {[&] {
             return RunImport({Path("crowd.csv"), Path("t.zyk"), {}});
         },
         1,
         Path("crowd.csv").toStdString() +
             ": the team would have 100001 members, and the command line takes at most 100000; import them in the "
             "window.\n"},
        {[&] {
             return RunImport({Path("a.vcf"), Path("t.zyk"), QStringLiteral("european")});
         },
         2, "--date-order takes dmy, mdy or ymd\n"},
        {[&] { return RunContacts(Path("out.txt"), Path("damaged.zyk")); }, 2,
         Path("out.txt").toStdString() + ": OUT must be a .vcf or .csv file, or - for vCard on standard output\n"},
        {[&] { return RunContacts(Path("no/such/dir/out.vcf"), Path("missing.zyk")); }, 1,
         Path("missing.zyk").toStdString() + " was not found.\n"},
    };
    for (const auto& c : cases) {
        const CCaptured run = Captured(c.run);
        EXPECT_EQ(run.status, c.status) << c.err;
        EXPECT_EQ(run.err.toStdString(), "cyclora: " + c.err);
        EXPECT_TRUE(run.out.isEmpty());
    }
    // Checked once after the loop, since the folder is shared by the cases: none of the imports
    // aimed at t.zyk may have created it.
    EXPECT_FALSE(QFileInfo::exists(Path("t.zyk")));
    EXPECT_EQ(ReadFile(Path("damaged.zyk")), "not a team");
}

} // namespace
