// Shared strings: each keeps its own characters when its neighbours in the block are changed, appended to or
// gone, and outlives the maker.
#include "framework/TextBlocks.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

QString Make(CTextBlocks& blocks, const QString& text, qsizetype more)
{
    if (!blocks.HasRoom(text.size()))
        blocks.NewBlock(text.size(), more);
    std::copy(text.utf16(), text.utf16() + text.size(), blocks.Next());
    return blocks.Take(text.size());
}

TEST(TextBlocks, KeepEveryStringItsOwn)
{
    QStringList expected;
    QStringList made;
    {
        CTextBlocks blocks;
        // Enough names for several blocks, and a long one that needs a block of its own.
        for (int i = 0; i < 5000; ++i)
            expected << QStringLiteral("Member %1").arg(i);
        expected << QString(20000, QLatin1Char('x'));
        for (const QString& text : expected)
            made << Make(blocks, text, 1000);
    }
    EXPECT_EQ(made, expected);
    // A string's zero stands behind its characters, as Qt's callers of utf16() expect.
    EXPECT_EQ(made[7].utf16()[made[7].size()], u'\0');
    made[0] += QStringLiteral(" and more");
    made[2].replace(0, 6, QStringLiteral("Player"));
    made.removeAt(3);
    EXPECT_EQ(made[0], QStringLiteral("Member 0 and more"));
    EXPECT_EQ(made[1], QStringLiteral("Member 1"));
    EXPECT_EQ(made[2], QStringLiteral("Player 2"));
    EXPECT_EQ(made[3], QStringLiteral("Member 4"));
}

} // namespace
