// Member passwords: hashes with fresh salts, exact verification within cost bounds, damaged values, and plain
// passwords from an old file, checked as they are and hashed, all at once, when the team is saved.
#include "model/Password.h"
#include "model/TeamJson.h"
#include "tests/model/TeamFixtures.h"

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <sodium.h>
#include <vector>

namespace {

// A real hash of text with the costs given, as another program could have written it.
QString HashWithCost(const char* text, unsigned long long passes, std::size_t memoryBytes)
{
    char hash[crypto_pwhash_STRBYTES];
    EXPECT_EQ(sodium_init() >= 0, true);
    EXPECT_EQ(crypto_pwhash_str(hash, text, std::strlen(text), passes, memoryBytes), 0);
    return QString::fromLatin1(hash);
}

QString WithCost(QString hash, const char* costs)
{
    const qsizetype from = hash.indexOf(QStringLiteral("$m=")) + 1;
    const qsizetype to = hash.indexOf(QLatin1Char('$'), from);
    return hash.replace(from, to - from, QString::fromLatin1(costs));
}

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

TEST(Password, EmptyStoredValueMeansNoPasswordAndAPlainValueMatchesOnlyItself)
{
    EXPECT_TRUE(VerifyPassword(QString(), QString()));
    EXPECT_FALSE(VerifyPassword(QStringLiteral("x"), QString()));
    EXPECT_TRUE(VerifyPassword(QStringLiteral("demo"), QStringLiteral("demo")));
    for (const char* wrong : {"Demo", "demo ", "dem", ""})
        EXPECT_FALSE(VerifyPassword(QString::fromLatin1(wrong), QStringLiteral("demo"))) << wrong;
    EXPECT_FALSE(VerifyPassword(QStringLiteral("demo"), QStringLiteral("$argon2id$broken")));
    EXPECT_FALSE(IsPasswordHash(QStringLiteral("$ARGON2ID$v=19$m=65536,t=2,p=1$x$y")));
}

// The check obeys a stored hash's costs only within bounds; beyond them it answers at once that nothing
// matches, however long the hash would take (t = 2^32 - 1 would never end).
TEST(Password, HashWithACostBeyondTheBoundsMatchesNothing)
{
    constexpr std::size_t kMin = crypto_pwhash_MEMLIMIT_MIN;
    struct Case {
        const char* what;
        QString stored;
        bool matches;
    };
    const QString cheap = HashWithCost("demo", 1, kMin);
    for (const Case& c : {
             Case{"the cheapest", cheap, true},
             Case{"the most passes", HashWithCost("demo", kMaxCheckedPasses, kMin), true},
             Case{"the most memory", HashWithCost("demo", 1, kMaxCheckedMemoryKiB * 1024), true},
             Case{"one pass too many", HashWithCost("demo", kMaxCheckedPasses + 1, kMin), false},
             Case{"200 passes", WithCost(cheap, "m=8,t=200,p=1"), false},
             Case{"endless passes", WithCost(cheap, "m=8,t=4294967295,p=1"), false},
             Case{"1 GiB", WithCost(cheap, "m=1048576,t=1,p=1"), false},
             Case{"two lanes", WithCost(cheap, "m=8,t=1,p=2"), false},
             Case{"no passes", WithCost(cheap, "m=8,t=0,p=1"), false},
         }) {
        ASSERT_TRUE(IsPasswordHash(c.stored)) << c.what;
        EXPECT_EQ(VerifyPassword(QStringLiteral("demo"), c.stored), c.matches) << c.what;
    }
}

TEST(Password, ValueThatOnlyBeginsLikeAHashIsDamaged)
{
    const QString whole = HashPassword(QStringLiteral("demo"));
    for (const QString& value :
         {QStringLiteral("$argon2id$"), QStringLiteral("$argon2id$hello"),
          QStringLiteral("$argon2id$v=19$m=65536,t=2,p=1$x$y"), whole.left(whole.lastIndexOf(QLatin1Char('$')) + 1),
          whole + QLatin1Char('\n'), whole + QLatin1Char('$')}) {
        EXPECT_EQ(PasswordFormOf(value), PasswordForm::Damaged) << value.toStdString();
        EXPECT_FALSE(VerifyPassword(QStringLiteral("demo"), value));
    }
    EXPECT_EQ(PasswordFormOf(whole), PasswordForm::Hash);
    EXPECT_EQ(PasswordFormOf(QStringLiteral("$argon2i")), PasswordForm::Plain);
    EXPECT_EQ(PasswordFormOf(QString()), PasswordForm::None);
}

// A team file or JSON team that holds such a value is damaged as a whole, rather than keeping a password that
// no text could ever match.
TEST(Password, TeamWithADamagedHashIsRefused)
{
    ByteBuilder file = DefaultSettings(1);
    file.newClass("CBeing", 2);
    DefaultRecord(file, "Ann", "$argon2id$");
    CCycloraDoc doc;
    EXPECT_THROW(LoadTeam(doc, file), CArchiveException);

    QString error;
    EXPECT_FALSE(TeamFromJson(R"({"members": [{"password": "$argon2id$v=19$m=8"}]})", doc, error));
    EXPECT_TRUE(error.contains(QStringLiteral("members[0].password"))) << error.toStdString();
}

// Opening hashes nothing (the chart needs no hash, and an old file of a thousand plain passwords took over a
// minute to open); saving writes only hashes.
TEST(Password, PlainPasswordFromAFileIsCheckedAsItIsAndHashedWhenTheTeamIsSaved)
{
    const QString typed = QString::fromUtf8("d\u00e9mo");
    ByteBuilder file = DefaultSettings(3);
    file.newClass("CBeing", 2);
    DefaultRecord(file, "Plain", typed.toLatin1());
    DefaultRecord(file.u16(0x8001), "None", "");
    const QString kept = HashPassword(QStringLiteral("kept"));
    DefaultRecord(file.u16(0x8001), "Hashed", kept.toLatin1());

    CCycloraDoc doc;
    LoadTeam(doc, file);
    const CBeing* plain = doc.m_memberList.GetAt(0);
    EXPECT_EQ(doc.CountPlainPasswords(), 1);
    EXPECT_TRUE(VerifyPassword(typed, plain->m_strPassword));
    EXPECT_FALSE(VerifyPassword(QStringLiteral("demo"), plain->m_strPassword));

    const QByteArray saved = StoreTeam(doc);
    ASSERT_TRUE(IsPasswordHash(plain->m_strPassword));
    EXPECT_TRUE(VerifyPassword(typed, plain->m_strPassword));
    EXPECT_EQ(doc.CountPlainPasswords(), 0);
    EXPECT_TRUE(doc.m_memberList.GetAt(1)->m_strPassword.isEmpty());
    EXPECT_EQ(doc.m_memberList.GetAt(2)->m_strPassword, kept);
    EXPECT_TRUE(saved.contains(plain->m_strPassword.toLatin1()));
    EXPECT_FALSE(saved.contains(typed.toLatin1()));
}

// Many are hashed on several threads; stopped, or short of memory, none has changed.
TEST(Password, PlainPasswordsAreHashedAllOrNone)
{
    std::vector<QString> values;
    for (int i = 0; i < 12; ++i)
        values.push_back(QStringLiteral("pw%1").arg(i));
    std::vector<QString*> pointers;
    for (QString& value : values)
        pointers.push_back(&value);

    EXPECT_FALSE(HashPlainPasswords(pointers, [](qsizetype, qsizetype total) {
        EXPECT_EQ(total, 12);
        return false;
    }));
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(values[std::size_t(i)], QStringLiteral("pw%1").arg(i));

    std::vector<qsizetype> seen;
    EXPECT_TRUE(HashPlainPasswords(pointers, [&seen](qsizetype done, qsizetype) {
        seen.push_back(done);
        return true;
    }));
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    for (int i = 0; i < 12; ++i) {
        ASSERT_TRUE(IsPasswordHash(values[std::size_t(i)])) << i;
        EXPECT_TRUE(VerifyPassword(QStringLiteral("pw%1").arg(i), values[std::size_t(i)])) << i;
    }
}

} // namespace
