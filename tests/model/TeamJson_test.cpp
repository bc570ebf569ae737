// The team's JSON form: its layout, exact numbers both ways, defaults for missing keys, and errors that name
// the key at fault without touching the team.
#include "model/Password.h"
#include "model/TeamJson.h"
#include "tests/model/TeamFixtures.h"
#include "tests/support/MemberBuilder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <limits>

namespace {

std::unique_ptr<CBeing> Distinct()
{
    std::unique_ptr<CBeing> b = MemberBuilder(QString::fromUtf8("Zo\u00eb \"Z\" \u674e\n")).Build();
    std::int32_t v = 100;
    for (std::int32_t* field :
         {&b->m_nBirthYear, &b->m_nBirthDay, &b->m_nBirthMonth, &b->m_nPhysicalPhase, &b->m_nEmotionalPhase,
          &b->m_nIntuitivePhase, &b->m_nIntellectualPhase, &b->m_nPhysicalPeriod, &b->m_nEmotionalPeriod,
          &b->m_nIntuitivePeriod, &b->m_nMenstrualCycle, &b->m_nIntellectualPeriod, &b->m_nCycleStartYear,
          &b->m_nCycleStartDay, &b->m_nCycleStartMonth, &b->m_nPeriodLength, &b->m_bDisplayFemale, &b->m_bDisplay,
          &b->m_nOvulationDay})
        *field = v++;
    b->m_nPhysicalPhase = std::numeric_limits<std::int32_t>::min();
    b->m_nOvulationDay = std::numeric_limits<std::int32_t>::max();
    b->m_strPassword = QStringLiteral("$argon2id$v=19$m=65536,t=2,p=1$c2FsdHNhbHQ$aGFzaA");
    return b;
}

TEST(TeamJson, RoundTripKeepsEveryValueExactly)
{
    CCycloraDoc doc;
    doc.m_memberList.AddTail(Distinct());
    AddMembers(doc, 1);
    doc.m_bShowPhysical = 0;
    doc.m_bShowFemale = 7;

    CCycloraDoc back;
    QString error;
    ASSERT_TRUE(TeamFromJson(TeamToJson(doc), back, error)) << error.toStdString();
    EXPECT_EQ(StoreTeam(back).toHex(), StoreTeam(doc).toHex());
}

TEST(TeamJson, WritesSettingsThenMembersWithKeysInFieldOrder)
{
    CCycloraDoc doc;
    doc.m_memberList.AddTail(Distinct());
    const QByteArray json = TeamToJson(doc);
    ASSERT_FALSE(QJsonDocument::fromJson(json).isNull());

    QStringList keys;
    const QRegularExpression key(QStringLiteral("\"(\\w+)\":"));
    for (auto it = key.globalMatch(QString::fromUtf8(json)); it.hasNext();)
        keys << it.next().captured(1);
    EXPECT_EQ(keys.join(QLatin1Char(' ')),
              QStringLiteral("settings physical intellectual intuitive emotional female composite members name "
                             "birthYear birthDay birthMonth physicalPhase emotionalPhase intuitivePhase "
                             "intellectualPhase physicalPeriod emotionalPeriod intuitivePeriod menstrualCycle "
                             "intellectualPeriod cycleStartYear cycleStartDay cycleStartMonth periodLength password "
                             "displayFemale display ovulationDay"));
    EXPECT_TRUE(json.contains("\"physicalPhase\": -2147483648,"));

    CCycloraDoc empty;
    EXPECT_EQ(QJsonDocument::fromJson(TeamToJson(empty)).object().value(QStringLiteral("members")).toArray().size(), 0);
}

TEST(TeamJson, MissingKeysTakeTheirDefaultsAndAPlainPasswordIsHashedWhenSaved)
{
    CCycloraDoc doc;
    QString error;
    ASSERT_TRUE(TeamFromJson(R"({"settings": {"composite": 1},
                                 "members": [{"name": "A", "password": "demo"}, {}]})",
                             doc, error))
        << error.toStdString();
    ASSERT_EQ(doc.m_memberList.GetCount(), 2);
    const CBeing* a = doc.m_memberList.GetHead();
    EXPECT_EQ(a->m_strName, QStringLiteral("A"));
    EXPECT_TRUE(VerifyPassword(QStringLiteral("demo"), a->m_strPassword));
    ASSERT_TRUE(doc.HashPlainPasswords());
    ASSERT_TRUE(IsPasswordHash(a->m_strPassword));
    EXPECT_TRUE(VerifyPassword(QStringLiteral("demo"), a->m_strPassword));

    // Apart from name and password, both members carry the defaults of a new member.
    CCycloraDoc expected;
    AddMembers(expected, 2);
    expected.m_bShowComposite = 1;
    expected.m_memberList.GetHead()->m_strName = a->m_strName;
    expected.m_memberList.GetHead()->m_strPassword = a->m_strPassword;
    EXPECT_EQ(StoreTeam(doc).toHex(), StoreTeam(expected).toHex());
}

struct BadJson {
    const char* json;
    const char* named; // what the error must mention
};

class TeamJsonError : public testing::TestWithParam<BadJson> {};

TEST_P(TeamJsonError, NamesTheFaultAndLeavesTheTeamAsItWas)
{
    CCycloraDoc doc;
    AddMembers(doc, 1);
    const QByteArray before = StoreTeam(doc);
    QString error;
    EXPECT_FALSE(TeamFromJson(GetParam().json, doc, error));
    EXPECT_TRUE(error.contains(QString::fromLatin1(GetParam().named))) << error.toStdString();
    EXPECT_EQ(StoreTeam(doc), before);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, TeamJsonError,
    testing::Values(BadJson{R"({"members": [], "teams": 1})", "\"teams\""},
                    BadJson{R"({"members": [{}, {"nmae": "x"}]})", "members[1].nmae"},
                    BadJson{R"({"members": [{"name": 5}]})", "members[0].name"},
                    BadJson{R"({"members": [{"birthYear": "1990"}]})", "members[0].birthYear"},
                    BadJson{R"({"members": [{"birthDay": 1.5}]})", "members[0].birthDay"},
                    BadJson{R"({"members": [{"ovulationDay": 2147483648}]})", "members[0].ovulationDay"},
                    BadJson{R"({"members": [{"display": true}]})", "members[0].display"},
                    BadJson{R"({"members": [{"password": null}]})", "members[0].password"},
                    BadJson{R"({"members": [[]]})", "members[0]"}, BadJson{R"({"members": {}})", "members"},
                    BadJson{R"({"settings": {"female": false}})", "settings.female"},
                    BadJson{R"({"settings": {"curves": 1}})", "\"curves\""}, BadJson{R"({"settings": []})", "settings"},
                    BadJson{R"([])", "object"}, BadJson{R"({"members": [)", "offset"}));

} // namespace
