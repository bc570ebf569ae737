// File names as text and back: every name the system can hold comes back as the same bytes, and a name that is
// UTF-8 reads as its text.
#include "framework/File.h"

#include <gtest/gtest.h>

namespace {

TEST(FileName, EveryNameComesBackAsItsBytes)
{
    const struct {
        const char* what;
        QByteArray bytes;
        QString text; // what a UTF-8 name reads as; empty when the name is not UTF-8
    } cases[] = {
        {"plain", "team.zyk", QStringLiteral("team.zyk")},
        {"UTF-8", "Zo\xc3\xab \xe4\xb8\xad.zyk", QStringLiteral("Zo\u00eb \u4e2d.zyk")},
        {"four-byte UTF-8", "\xf0\x9f\x98\x80.zyk", QString::fromUtf8("\xf0\x9f\x98\x80.zyk")},
        {"Latin-1 bytes", "bad\xff\xfe.zyk", {}},
        {"a lone continuation byte", "a\x80z", {}},
        {"a cut sequence at the end", "name\xe4\xb8", {}},
        {"an overlong slash", "a\xc0\xafz", {}},
        {"an encoded surrogate", "a\xed\xb2\x80z", {}},
        {"past U+10FFFF", "a\xf4\x90\x80\x80z", {}},
    };
    for (const auto& c : cases) {
        const QString name = AfxDecodeFileName(c.bytes);
        EXPECT_EQ(AfxEncodeFileName(name), c.bytes) << c.what;
        if (!c.text.isEmpty()) {
            EXPECT_EQ(name, c.text) << c.what;
        } else {
            EXPECT_FALSE(name.contains(QChar::ReplacementCharacter)) << c.what;
        }
    }
}

} // namespace
