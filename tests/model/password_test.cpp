// Member passwords: hashes with fresh salts, exact verification, and plain passwords from a file hashed on read.
#include "model/Password.h"
#include "tests/model/TeamFixtures.h"

#include <gtest/gtest.h>

namespace {

TEST(Password, HashesWithAFreshSaltAndVerifiesOnlyTheExactText)
{
    const QString first = HashPassword(QStringLiteral("demo"));
    const QString second = HashPassword(QStringLiteral("demo"));
    ASSERT_TRUE(IsPasswordHash(first));
    EXPECT_NE(first, second);
    EXPECT_FALSE(first.contains(QStringLiteral("demo")));
    EXPECT_TRUE(VerifyPassword(QStringLiteral("demo"), first));
    EXPECT_TRUE(VerifyPassword(QStringLiteral("demo"), second));
    for (const char* wrong : {"Demo", "DEMO", "demo ", "dem", ""})
        EXPECT_FALSE(VerifyPassword(QString::fromLatin1(wrong), first)) << wrong;
}

TEST(Password, EmptyStoredValueMeansNoPasswordAndAPlainValueMatchesNothing)
{
    EXPECT_TRUE(VerifyPassword(QString(), QString()));
    EXPECT_FALSE(VerifyPassword(QStringLiteral("x"), QString()));
    EXPECT_FALSE(VerifyPassword(QStringLiteral("demo"), QStringLiteral("demo")));
    EXPECT_FALSE(VerifyPassword(QStringLiteral("demo"), QStringLiteral("$argon2id$broken")));
    EXPECT_FALSE(IsPasswordHash(QStringLiteral("$ARGON2ID$v=19$m=65536,t=2,p=1$x$y")));
}

TEST(Password, PlainPasswordReadFromAFileIsHashedAndSavedAsTheHash)
{
    ByteBuilder file = DefaultSettings(3);
    file.newClass("CBeing", 2);
    DefaultRecord(file, "Plain", QString::fromUtf8("d\u00e9mo").toLatin1());
    DefaultRecord(file.u16(0x8001), "None", "");
    const QString kept = HashPassword(QStringLiteral("kept"));
    DefaultRecord(file.u16(0x8001), "Hashed", kept.toLatin1());

    CCycloraDoc doc;
    LoadTeam(doc, file);
    const CBeing* plain = doc.m_memberList.GetAt(0);
    ASSERT_TRUE(IsPasswordHash(plain->m_strPassword));
    EXPECT_TRUE(VerifyPassword(QString::fromUtf8("d\u00e9mo"), plain->m_strPassword));
    EXPECT_FALSE(VerifyPassword(QStringLiteral("demo"), plain->m_strPassword));
    EXPECT_TRUE(doc.m_memberList.GetAt(1)->m_strPassword.isEmpty());
    EXPECT_EQ(doc.m_memberList.GetAt(2)->m_strPassword, kept);

    const QByteArray saved = StoreTeam(doc);
    EXPECT_TRUE(saved.contains(plain->m_strPassword.toLatin1()));
    EXPECT_FALSE(saved.contains(QString::fromUtf8("d\u00e9mo").toLatin1()));
}

} // namespace
