// The team file byte for byte: settings, member count forms, the record's value order, class tags, and every
// damaged form the reader refuses.
#include "tests/model/TeamFixtures.h"
#include "tests/support/MemberBuilder.h"

#include <gtest/gtest.h>

namespace {

QByteArray Hex(const char* hex)
{
    return QByteArray::fromHex(hex);
}

TEST(TeamFile, EmptyTeamIs26Bytes)
{
    CCycloraDoc doc;
    EXPECT_EQ(StoreTeam(doc).toHex(), QByteArray("010000000100000001000000010000000000000000000000"
                                                 "0000"));
}

TEST(TeamFile, FirstMemberCarriesTheClassRecordAndLaterOnesAReference)
{
    CCycloraDoc doc;
    AddMembers(doc, 3);
    const QByteArray bytes = StoreTeam(doc);
    ASSERT_EQ(bytes.size(), 116 + 2 * 80);

    ByteBuilder expected = DefaultSettings(3);
    expected.newClass("CBeing", 2);
    DefaultRecord(expected);
    for (int i = 0; i < 2; ++i)
        DefaultRecord(expected.u16(0x8001));
    EXPECT_EQ(bytes.toHex(), expected.bytes().toHex());
    EXPECT_EQ(bytes.mid(116, 2), Hex("0180"));
}

TEST(TeamFile, RecordWritesItsTwentyOneValuesInFileOrder)
{
    CCycloraDoc doc;
    CBeing* b = MemberBuilder(QStringLiteral("Ann")).Born(2, 3, 1971).AddTo(doc);
    b->m_nPhysicalPhase = -4;
    b->m_nEmotionalPhase = 5;
    b->m_nIntuitivePhase = -6;
    b->m_nIntellectualPhase = 7;
    b->m_nPhysicalPeriod = 8;
    b->m_nEmotionalPeriod = 9;
    b->m_nIntuitivePeriod = 10;
    b->m_nMenstrualCycle = 11;
    b->m_nIntellectualPeriod = 12;
    b->m_nCycleStartYear = 13;
    b->m_nCycleStartDay = 14;
    b->m_nCycleStartMonth = 15;
    b->m_nPeriodLength = 16;
    b->m_bDisplayFemale = 0;
    b->m_bDisplay = 2; // a flag the file brought with a value other than 0 or 1
    b->m_nOvulationDay = 17;
    doc.m_bShowPhysical = 0;
    doc.m_bShowComposite = 1;

    const QByteArray bytes = StoreTeam(doc);
    ByteBuilder expected;
    expected.i32(0).i32(1).i32(1).i32(1).i32(0).i32(1).u16(1).newClass("CBeing", 2);
    for (int v : {1971, 2, 3, -4, 5, -6, 7, 8, 9, 10, 11, 12, 13, 14, 15})
        expected.i32(v);
    expected.str("Ann").str("");
    for (int v : {0, 2, 16, 17})
        expected.i32(v);
    EXPECT_EQ(bytes.toHex(), expected.bytes().toHex());

    CCycloraDoc back;
    LoadTeam(back, bytes);
    ASSERT_EQ(back.m_memberList.GetCount(), 1);
    const CBeing* r = back.m_memberList.GetHead();
    EXPECT_EQ(r->m_strName, QStringLiteral("Ann"));
    EXPECT_EQ(r->m_nPhysicalPhase, -4);
    EXPECT_EQ(r->m_nIntuitivePhase, -6);
    EXPECT_EQ(r->m_nMenstrualCycle, 11);
    EXPECT_EQ(r->m_nIntellectualPeriod, 12);
    EXPECT_EQ(r->m_nCycleStartMonth, 15);
    EXPECT_EQ(r->m_nPeriodLength, 16);
    EXPECT_EQ(r->m_bDisplayFemale, 0);
    EXPECT_EQ(r->m_bDisplay, 2);
    EXPECT_EQ(r->m_nOvulationDay, 17);
    EXPECT_EQ(back.m_bShowPhysical, 0);
    EXPECT_EQ(back.m_bShowComposite, 1);
    EXPECT_EQ(StoreTeam(back), bytes);
}

TEST(TeamFile, NameLengthPicksTheStringPrefix)
{
    for (const auto& [length, prefix] : {std::pair{254, Hex("fe")}, std::pair{255, Hex("ffff00")}}) {
        CCycloraDoc doc;
        AddMembers(doc, 1);
        doc.m_memberList.GetHead()->m_strName = QString(length, QLatin1Char('n'));
        const QByteArray bytes = StoreTeam(doc);
        EXPECT_EQ(bytes.size(), 116 + length + prefix.size() - 1);
        EXPECT_EQ(bytes.mid(38 + 60, prefix.size()), prefix) << length;
    }
}

class TeamCount : public testing::TestWithParam<int> {};

TEST_P(TeamCount, UsesTheLongFormFrom65535Members)
{
    const int count = GetParam();
    CCycloraDoc doc;
    AddMembers(doc, count);
    const QByteArray bytes = StoreTeam(doc);
    const bool longForm = count >= 65535;
    EXPECT_EQ(bytes.size(), 24 + (longForm ? 6 : 2) + 12 + 78 + qsizetype(count - 1) * 80);
    ByteBuilder countBytes;
    if (longForm)
        countBytes.u16(0xFFFF).u32(DWORD(count));
    else
        countBytes.u16(unsigned(count));
    EXPECT_EQ(bytes.mid(24, countBytes.bytes().size()).toHex(), countBytes.bytes().toHex());

    CCycloraDoc back;
    LoadTeam(back, bytes);
    EXPECT_EQ(back.m_memberList.GetCount(), count);
}

INSTANTIATE_TEST_SUITE_P(Boundary, TeamCount, testing::Values(65534, 65535));

TEST(TeamFile, StringsThatSingleBytesCannotHoldSurviveWhileOthersKeepTheirBytes)
{
    CCycloraDoc doc;
    AddMembers(doc, 2);
    doc.m_memberList.GetAt(0)->m_strName = QString::fromUtf8("Ren\u00e9e \u20ac");
    doc.m_memberList.GetAt(1)->m_strName = QString::fromUtf8("\u0141ukasz \u674e");
    const QByteArray bytes = StoreTeam(doc);
    EXPECT_TRUE(bytes.contains(Hex("0752656ee9652080"))); // seven single bytes, e acute E9, euro 80

    CCycloraDoc back;
    LoadTeam(back, bytes);
    EXPECT_EQ(back.m_memberList.GetAt(0)->m_strName, doc.m_memberList.GetAt(0)->m_strName);
    EXPECT_EQ(back.m_memberList.GetAt(1)->m_strName, doc.m_memberList.GetAt(1)->m_strName);
}

// A record holds its name and password exactly as the archive writes a string on its own, in every form a
// string takes, and the numbers after them where they belong: whatever room the bytes have, from none, so
// that they grow in the middle of the record, to more than it needs, by way of every size that makes a string
// end just before the end of the room.
TEST(TeamFile, RecordHoldsEachStringFormBetweenItsNumbers)
{
    const QString forms[] = {QString(),
                             QStringLiteral("Ann"),
                             QString::fromUtf8("\u0141ukasz \u674e"),
                             QString(254, QLatin1Char('n')),
                             QString(255, QLatin1Char('n')),
                             QString(300, QChar(0x674E))};
    for (const QString& name : forms) {
        for (const QString& password : forms) {
            CBeing member;
            member.m_strName = name;
            member.m_strPassword = password;
            member.m_nBirthYear = 1971;
            member.m_nCycleStartMonth = 15;
            member.m_nOvulationDay = 17;
            QByteArray expected;
            {
                CArchive ar(&expected);
                for (std::int32_t v : {1971, 1, 1, 0, 0, 0, 0, 23, 28, 38, 0, 33, 1, 1, 15})
                    ar << v;
                ar << name << password;
                for (std::int32_t v : {1, 1, 0, 17})
                    ar << v;
            }
            const auto where = testing::Message() << "name " << name.size() << ", password " << password.size();
            for (qsizetype room = 0; room <= expected.size() + 16; ++room) {
                QByteArray bytes;
                bytes.reserve(room);
                {
                    CArchive ar(&bytes);
                    member.Serialize(ar);
                }
                if (bytes != expected) {
                    ASSERT_EQ(bytes.toHex(), expected.toHex()) << where << ", room " << room;
                }
            }

            CBeing back;
            CArchive ar(expected);
            back.Serialize(ar);
            EXPECT_EQ(ar.BytesLeft(), 0) << where;
            EXPECT_EQ(back.m_strName, name) << where;
            EXPECT_EQ(back.m_strPassword, password) << where;
            EXPECT_EQ(back.m_nCycleStartMonth, 15) << where;
            EXPECT_EQ(back.m_nOvulationDay, 17) << where;
        }
    }
}

// A team of two with its settings 0, 1, 0, 1, 0, 1, the second member cut or changed as each case says.
ByteBuilder TwoMemberStart()
{
    ByteBuilder b;
    b.i32(0).i32(1).i32(0).i32(1).i32(0).i32(1).u16(2).newClass("CBeing", 2);
    DefaultRecord(b, "Ann");
    return b;
}

struct DamagedFile {
    const char* name;
    QByteArray bytes;
};

class TeamFileDamaged : public testing::TestWithParam<DamagedFile> {};

// How much memory a huge claimed count may take is checked in a memory-limited child (fault tests).
TEST_P(TeamFileDamaged, FailsAndKeepsTheSettingsReadSoFar)
{
    CCycloraDoc doc;
    EXPECT_THROW(LoadTeam(doc, GetParam().bytes), CArchiveException);
    BOOL s[6];
    doc.GetGraphSettings(s[0], s[1], s[2], s[3], s[4], s[5]);
    EXPECT_EQ(std::vector<BOOL>(s, s + 6), (std::vector<BOOL>{0, 1, 0, 1, 0, 1}));
}

ByteBuilder WithSecond(ByteBuilder b, unsigned tag)
{
    b.u16(tag);
    return DefaultRecord(b, "Bo");
}

QByteArray CutInsideSecondName()
{
    ByteBuilder b = TwoMemberStart();
    b.u16(0x8001).i32(1900);
    for (int i = 0; i < 14; ++i)
        b.i32(0);
    return b.u8(20).raw("Bo"); // the name claims 20 bytes, 2 are there
}

INSTANTIATE_TEST_SUITE_P(
    Forms, TeamFileDamaged,
    testing::Values(
        DamagedFile{"SchemaOne", ByteBuilder().raw(TwoMemberStart().bytes().left(26)).newClass("CBeing", 1)},
        DamagedFile{"SchemaThree", ByteBuilder().raw(TwoMemberStart().bytes().left(26)).newClass("CBeing", 3)},
        DamagedFile{"OtherClassName", ByteBuilder().raw(TwoMemberStart().bytes().left(26)).newClass("CPerson", 2)},
        DamagedFile{"ClassNameOf64Bytes",
                    ByteBuilder().raw(TwoMemberStart().bytes().left(26)).newClass(QByteArray(64, 'B'), 2)},
        DamagedFile{"ClassIndexOfTheFirstMember", WithSecond(TwoMemberStart(), 0x8002)},
        DamagedFile{"ClassIndexNeverRead", WithSecond(TwoMemberStart(), 0x8009)},
        DamagedFile{"NullEntry", TwoMemberStart().u16(0x0000)},
        DamagedFile{"ReferenceToTheFirstMember", TwoMemberStart().u16(0x0002)},
        DamagedFile{"EndsAfterTheFirstMember", TwoMemberStart()},
        DamagedFile{"NameRunsPastTheEnd", CutInsideSecondName()},
        DamagedFile{"FourBillionMembers", ByteBuilder()
                                              .raw(TwoMemberStart().bytes().left(24))
                                              .u16(0xFFFF)
                                              .u32(0xFFFFFFFF)
                                              .raw(TwoMemberStart().bytes().mid(26))},
        DamagedFile{"MillionsClaimedThreeHeld",
                    ByteBuilder()
                        .raw(WithSecond(WithSecond(TwoMemberStart(), 0x8001), 0x8001).bytes().left(24))
                        .u16(0xFFFF)
                        .u32(5000000)
                        .raw(WithSecond(WithSecond(TwoMemberStart(), 0x8001), 0x8001).bytes().mid(26))}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TeamFile, ReadingStoppedInsideTheSettingsKeepsTheOnesAlreadyRead)
{
    CCycloraDoc doc;
    EXPECT_THROW(LoadTeam(doc, ByteBuilder().i32(0).i32(0).u16(0)), CArchiveException);
    BOOL s[6];
    doc.GetGraphSettings(s[0], s[1], s[2], s[3], s[4], s[5]);
    EXPECT_EQ(std::vector<BOOL>(s, s + 6), (std::vector<BOOL>{0, 0, 1, 1, 0, 0}));
}

} // namespace
