// Planning an import against a team: new people, people there already, names taken by others, the
// user's choices, and what the adding leaves in the team.
#include "contacts/TeamImport.h"

#include "model/CycloraDoc.h"
#include "tests/support/MemberBuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Contacts::Outcome;

// Takes year, month, day, the reverse of MemberBuilder::Born, which takes day, month, year. The
// members in SetUp and the people below are therefore written in opposite orders: Born(2, 1, 1993)
// there and 1993, 1, 2 here are the same day.
Contacts::CPerson Born(const char* name, int year, int month, int day)
{
    Contacts::CPerson person;
    person.name = QString::fromUtf8(name);
    person.birth = Cycles::CCalendarDate{year, month, day};
    return person;
}

// Leaves the birth date unset and gives the reason, as a person read from a file without a
// birthday would have it.
Contacts::CPerson Skipped(const char* name)
{
    Contacts::CPerson person;
    person.name = QString::fromUtf8(name);
    person.skip = Contacts::Skip::NoBirthDate;
    return person;
}

// The plan runs parallel to the people: plan[i] tells what becomes of people[i], skipped ones
// included. Standard strings let GoogleTest print a mismatch readably.
std::vector<std::string> Texts(const std::vector<Contacts::CPerson>& people,
                               const std::vector<Contacts::CPlanned>& plan)
{
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < plan.size(); ++i)
        texts.push_back(Contacts::OutcomeText(people[i], plan[i]).toStdString());
    return texts;
}

class TeamImport : public testing::Test {
protected:
    void SetUp() override
    {
        doc.m_memberList.AddTail(MemberBuilder(QStringLiteral("Anna")).Born(2, 1, 1993).Build());
        doc.m_memberList.AddTail(MemberBuilder(QStringLiteral("Anna (2)")).Born(3, 3, 1980).Build());
        // Clears the flag after the setup, so that IsModified in the tests below tells of the
        // import alone.
        doc.SetModifiedFlag(FALSE);
    }
    CCycloraDoc doc;
    // The tests refer to these by position, in their check lists and in the expected texts, so a
    // new person belongs at the end and needs an entry in each list.
    const std::vector<Contacts::CPerson> people = {
        Born("Anna", 1993, 1, 2),  // the member herself
        Born("Anna", 1990, 5, 17), // another Anna: "Anna (2)" is taken too
        Born("Ben", 1985, 7, 14),  // new
        Born("Ben", 1985, 7, 14),  // the same Ben twice in the file
        Born("Ben", 1970, 1, 1),   // another Ben
        Skipped("Cleo"),
    };
};

TEST_F(TeamImport, PlansWhatEachPersonBecomes)
{
    // Names given out earlier in the plan count as taken. The first Ben is new, the second has his
    // name and birth date and so counts as present, and the third differs in the date and gets the
    // next free number, 2.
    EXPECT_EQ(Texts(people, Contacts::PlanImport(doc, people)),
              (std::vector<std::string>{"already in the team", "name taken: imported as 'Anna (3)'", "new",
                                        "already in the team", "name taken: imported as 'Ben (2)'",
                                        "skipped: no birth date"}));
}

TEST_F(TeamImport, FollowsTheChecks)
{
    // The member herself checked anyway comes in under a new name; an unchecked Ben leaves his name to the
    // next one, and the unchecked Anna shows the name she would get without taking it.
    const std::vector<bool> checked = {true, false, false, true, true, false};
    // The checked first Anna takes "Anna (3)", so the second one is shown "Anna (4)".
    EXPECT_EQ(Texts(people, Contacts::PlanImport(doc, people, checked)),
              (std::vector<std::string>{"name taken: imported as 'Anna (3)'", "name taken: imported as 'Anna (4)'",
                                        "new", "new", "name taken: imported as 'Ben (2)'", "skipped: no birth date"}));
}

TEST_F(TeamImport, AddsTheCheckedAsNewShownMembersWithStandardCycles)
{
    // Cleo is checked as well, but a person with a skip reason is not added, so the count below is
    // 2 and not 3.
    const std::vector<bool> checked = {false, true, true, false, false, true};
    // Planning and applying get the same checks, since the planned names depend on who is checked.
    const auto plan = Contacts::PlanImport(doc, people, checked);
    EXPECT_EQ(Contacts::ApplyImport(doc, people, plan, checked), 2);
    EXPECT_TRUE(doc.IsModified());
    ASSERT_EQ(doc.m_memberList.GetCount(), 4);
    const CBeing& anna = *doc.m_memberList.GetAt(2);
    EXPECT_EQ(anna.m_strName, QStringLiteral("Anna (3)"));
    EXPECT_EQ(std::tuple(anna.m_nBirthYear, anna.m_nBirthMonth, anna.m_nBirthDay), std::tuple(1990, 5, 17));
    const CBeing& ben = *doc.m_memberList.GetAt(3);
    const CBeing standard;
    EXPECT_EQ(ben.m_strName, QStringLiteral("Ben"));
    EXPECT_EQ(std::tuple(ben.m_nPhysicalPeriod, ben.m_nEmotionalPeriod, ben.m_nIntellectualPeriod,
                         ben.m_nIntuitivePeriod, ben.m_nMenstrualCycle, ben.m_bDisplay),
              std::tuple(standard.m_nPhysicalPeriod, standard.m_nEmotionalPeriod, standard.m_nIntellectualPeriod,
                         standard.m_nIntuitivePeriod, 0, 1));
}

TEST_F(TeamImport, WithNothingCheckedChangesNothing)
{
    // One false for each person. An empty list means the opposite, as the next test shows: it
    // passes {} and all its people are added.
    const std::vector<bool> none(people.size(), false);
    EXPECT_EQ(Contacts::ApplyImport(doc, people, Contacts::PlanImport(doc, people, none), none), 0);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.m_memberList.GetCount(), 2);
}

TEST(TeamImportNames, StayUniqueForManyOfOneName)
{
    CCycloraDoc doc;
    std::vector<Contacts::CPerson> people;
    // The years 1000 to 2999 differ for each Kim, so none counts as already present and each needs
    // a name of its own: Kim, then Kim (2) up to Kim (2000).
    for (int i = 0; i < 2000; ++i)
        people.push_back(Born("Kim", 1000 + i, 1, 1));
    const auto plan = Contacts::PlanImport(doc, people);
    Contacts::ApplyImport(doc, people, plan, {});
    // A repeated name would collapse in the set and leave it smaller than 2000.
    QSet<QString> names;
    for (const CBeing* member : doc.m_memberList)
        names.insert(member->m_strName);
    EXPECT_EQ(names.size(), 2000);
    EXPECT_TRUE(names.contains(QStringLiteral("Kim (2000)")));
}

} // namespace
