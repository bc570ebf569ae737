// The archive's bytes: numbers, counts, the counted string forms, Windows-1252 text, class and object tags,
// and every malformed form it must refuse.
#include "framework/Archive.h"
#include "tests/support/ByteBuilder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// Two record types of the framework's own tests, so that class numbering across classes shows.
class CTestPoint : public CObject {
    DECLARE_SERIAL(CTestPoint)

public:
    CTestPoint() { ++s_live; }
    ~CTestPoint() override { --s_live; }
    void Serialize(CArchive& ar) override
    {
        // Both directions must keep the same order, since the bytes carry no field names. A point
        // takes eight bytes: x, then y.
        if (ar.IsStoring())
            ar << x << y;
        else
            ar >> x >> y;
    }
    std::int32_t x = 0;
    std::int32_t y = 0;
    // Number of points alive, used to show that a failed read leaves none behind. Only the default
    // constructor adds to it while the destructor always subtracts, so copying a point would upset
    // the count.
    static inline int s_live = 0;
};
// The last argument is the schema written with the class name. A file with schema 0 or 2 for this
// class is refused, as the malformed cases show.
IMPLEMENT_SERIAL(CTestPoint, CObject, 1)

class CTestLabel : public CObject {
    DECLARE_SERIAL(CTestLabel)

public:
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << text;
        else
            ar >> text;
    }
    QString text;
};
// A schema other than CTestPoint's, so that a mix-up between the two classes would show in the
// expected bytes.
IMPLEMENT_SERIAL(CTestLabel, CObject, 7)

QByteArray Hex(const char* hex)
{
    return QByteArray::fromHex(hex);
}

// The inner block ends the archive's life before the bytes are returned, so the result is complete
// whatever the archive still had to write out on destruction.
template <class Fn> QByteArray Stored(Fn write)
{
    QByteArray bytes;
    {
        CArchive ar(&bytes);
        write(ar);
    }
    return bytes;
}

// Every counted string can be read into a string of its own or into the archive's shared block; both give
// the same text and take the same bytes.
enum class Reader { own, shared };
// A single entry point for both ways of reading, so a test can loop over kReaders and hold both to
// the same expectations.
QString ReadString(CArchive& ar, Reader reader)
{
    QString text;
    if (reader == Reader::shared)
        ar.ReadSharedString(text);
    else
        ar >> text;
    return text;
}
constexpr Reader kReaders[] = {Reader::own, Reader::shared};

// Returns the cause of the archive's exception, or none if the read ran to its end. Other
// exception types are not caught and fail the test by themselves.
CArchiveException::Cause FailureOf(const QByteArray& bytes, const std::function<void(CArchive&)>& read)
{
    CArchive ar(bytes);
    try {
        read(ar);
    } catch (const CArchiveException& e) {
        return e.m_cause;
    }
    return CArchiveException::none;
}

TEST(ArchiveNumbers, AreLittleEndianAndReadBack)
{
    const QByteArray bytes =
        Stored([](CArchive& ar) { ar << BYTE(0xAB) << WORD(0x1234) << DWORD(0x89ABCDEF) << std::int32_t(-2); });
    // The lowest byte comes first: 0x1234 becomes 34 12, 0x89ABCDEF becomes ef cd ab 89, and -2
    // becomes fe ff ff ff. With the single byte ab that makes eleven bytes and no padding.
    EXPECT_EQ(bytes, Hex("ab3412efcdab89feffffff"));

    CArchive ar(bytes);
    BYTE b = 0;
    WORD w = 0;
    DWORD d = 0;
    std::int32_t i = 0;
    ar >> b >> w >> d >> i;
    EXPECT_EQ(b, 0xAB);
    EXPECT_EQ(w, 0x1234);
    EXPECT_EQ(d, 0x89ABCDEFu);
    EXPECT_EQ(i, -2);
    EXPECT_EQ(ar.BytesLeft(), 0);
    // The archive is used up, so even a single byte more must throw and not hand back a stale
    // value.
    EXPECT_THROW(ar >> b, CArchiveException);
}

TEST(ArchiveNumbers, WritingAppendsToWhatTheBufferHeld)
{
    QByteArray bytes = "head";
    {
        CArchive ar(&bytes);
        for (int i = 0; i < 1000; ++i)
            ar << std::int32_t(i);
    }
    ASSERT_EQ(bytes.size(), 4 + 4000);
    EXPECT_EQ(bytes.left(4), "head");
    // The last number starts at 4 + 3996 = 4000. 999 is 0x3E7, stored as e7 03 00 00.
    EXPECT_EQ(bytes.mid(4 + 999 * 4), Hex("e7030000"));
}

struct CountCase {
    DWORD count;
    const char* hex;
};

class ArchiveCount : public testing::TestWithParam<CountCase> {};

// A count below 65535 takes two bytes. 0xFFFF itself is the mark that a four-byte count follows,
// so 65535 cannot use the short form and becomes ffff ffff0000. 100000 is 0x186A0, giving ffff
// a0860100.
TEST_P(ArchiveCount, UsesTheShortFormBelow65535)
{
    const QByteArray bytes = Stored([](CArchive& ar) { ar.WriteCount(GetParam().count); });
    EXPECT_EQ(bytes.toHex(), QByteArray(GetParam().hex));
    CArchive ar(bytes);
    EXPECT_EQ(ar.ReadCount(), GetParam().count);
}

INSTANTIATE_TEST_SUITE_P(Forms, ArchiveCount,
                         testing::Values(CountCase{0, "0000"}, CountCase{65534, "feff"},
                                         CountCase{65535, "ffffffff0000"}, CountCase{100000, "ffffa0860100"}));

struct LengthCase {
    qsizetype length;
    const char* prefixHex;
};

class ArchiveStringLength : public testing::TestWithParam<LengthCase> {};

// Up to 254 the length is one byte. From 255 on, ff announces a two-byte length, and ff ffff a
// four-byte one. The two-byte form ends at 65533, because 0xFFFE in that place marks a wide
// string; 65534 therefore already takes the long form.
TEST_P(ArchiveStringLength, PicksThePrefixByLengthAndReadsItBack)
{
    const QString text(GetParam().length, QLatin1Char('x'));
    const QByteArray bytes = Stored([&](CArchive& ar) { ar << text; });
    const QByteArray prefix = Hex(GetParam().prefixHex);
    // One byte per character after the prefix: plain x's must not be stored wide.
    ASSERT_EQ(bytes.size(), prefix.size() + text.size());
    EXPECT_EQ(bytes.left(prefix.size()).toHex(), prefix.toHex());

    for (Reader reader : kReaders) {
        CArchive ar(bytes);
        EXPECT_EQ(ReadString(ar, reader), text);
        EXPECT_EQ(ar.BytesLeft(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, ArchiveStringLength,
                         testing::Values(LengthCase{0, "00"}, LengthCase{254, "fe"}, LengthCase{255, "ffff00"},
                                         LengthCase{65533, "fffdff"}, LengthCase{65534, "fffffffeff0000"},
                                         LengthCase{70000, "ffffff70110100"}));

TEST(ArchiveText, IsWindows1252BothWays)
{
    // Euro, S caron, Y diaeresis, unassigned 0x81 kept as it came, then Latin-1's e acute.
    const QByteArray file = Hex("05809a9f81e9");
    for (Reader reader : kReaders) {
        CArchive ar(file);
        const QString text = ReadString(ar, reader);
        EXPECT_EQ(text, QString::fromUtf8("\u20ac\u0161\u0178\u0081\u00e9"));
        // Writing the text again must give the same six bytes, so the unassigned 0x81 has to
        // survive decoding and encoding, and none of these characters may push the string into the
        // wide form.
        EXPECT_EQ(Stored([&](CArchive& out) { out << text; }), file);
    }
}

// Names are nearly always ASCII and take a quicker way through decoding and encoding, several characters at
// a time; one character beyond ASCII anywhere in a name must still come out right.
TEST(ArchiveText, FindsACharacterBeyondAsciiAtAnyPlace)
{
    // Each length from 1 to 20 is tried with each position, 210 pairs in all, so the odd character
    // lands in whole steps of the quick way as well as in what is left over after them.
    for (int length = 1; length <= 20; ++length) {
        for (int at = 0; at < length; ++at) {
            // The first byte is the length prefix; 20 at most, so the one-byte form is enough.
            QByteArray file(1, char(length));
            for (int i = 0; i < length; ++i)
                file += i == at ? '\x80' : char('a' + i);
            for (Reader reader : kReaders) {
                CArchive ar(file);
                const QString text = ReadString(ar, reader);
                ASSERT_EQ(text.size(), length);
                EXPECT_EQ(text[at], QChar(0x20AC)) << length << " characters, euro at " << at;
                EXPECT_EQ(Stored([&](CArchive& out) { out << text; }), file) << length << ", " << at;
            }
            // A character without a byte there turns the whole string wide.
            QString wide = QString(length, QLatin1Char('a'));
            wide[at] = QChar(0x674E);
            const QByteArray stored = Stored([&](CArchive& out) { out << wide; });
            // The wide form opens with ff and then the word 0xFFFE, which is stored low byte first
            // as fe ff.
            EXPECT_EQ(stored.left(3), Hex("fffeff")) << length << ", " << at;
            CArchive ar(stored);
            EXPECT_EQ(ReadString(ar, Reader::own), wide);
        }
    }
}

// Names read into shared blocks: many of them, over several blocks, with long ones that get blocks of their
// own, each its own string once read, still there when the archive is gone, and ended by a zero as every
// QString is.
TEST(ArchiveText, SharedStringsAreEachTheirOwn)
{
    std::vector<QString> names;
    for (int i = 0; i < 3000; ++i) {
        // The tail runs from 0 to 36 characters out of U+00E9 to U+00EB. They lie beyond ASCII but
        // still fit single bytes, so the names vary in length without turning wide.
        QString name = QStringLiteral("Member %1 ").arg(i) + QString(i % 37, QChar(0x00E9 + i % 3));
        // Six of the 3000 names become long ones: numbers 7, 507 and so on up to 2507.
        if (i % 500 == 7)
            name += QString(1500, QLatin1Char('L'));
        // Twelve names are empty, to see that a string without characters does not disturb its
        // neighbours.
        if (i % 250 == 3)
            name = QString();
        names.push_back(name);
    }
    const QByteArray bytes = Stored([&](CArchive& ar) {
        for (const QString& name : names)
            ar << name;
    });
    std::vector<QString> read;
    {
        CArchive ar(bytes);
        for (size_t i = 0; i < names.size(); ++i)
            read.push_back(ReadString(ar, Reader::shared));
        EXPECT_EQ(ar.BytesLeft(), 0);
    }
    ASSERT_EQ(read, names);
    for (const QString& name : read)
        EXPECT_EQ(name.utf16()[name.size()], 0);
    // Changing one, even growing it where the next one's characters lie, leaves the others as they were.
    read[10] += QStringLiteral("a longer tail");
    // "Person" is as long as "Member", so the rest of the name from position 6 on can be compared
    // with the original.
    read[11].replace(0, 6, QStringLiteral("Person"));
    EXPECT_EQ(read[9], names[9]);
    EXPECT_EQ(read[11].mid(6), names[11].mid(6));
    EXPECT_EQ(read[12], names[12]);
}

TEST(ArchiveText, KeepsWhatSingleBytesCannotHoldInTheWideForm)
{
    const QString text = QString::fromUtf8("Zo\u00eb \u674e \U0001F600"); // e diaeresis fits, the rest not
    const QByteArray bytes = Stored([&](CArchive& ar) { ar << text; });
    ByteBuilder expected;
    // The length counts UTF-16 units, not characters: the emoji takes two, so this text has 8 and
    // the whole takes 4 + 16 = 20 bytes. One character without a byte turns even the Z and the o
    // wide.
    expected.u8(0xFF).u16(0xFFFE).u8(unsigned(text.size()));
    for (QChar c : text)
        expected.u16(c.unicode());
    EXPECT_EQ(bytes.toHex(), expected.bytes().toHex());

    CArchive ar(bytes);
    QString back;
    ar >> back;
    EXPECT_EQ(back, text);
}

// After the wide marker the length starts over with the same three forms as a narrow string. The
// reader must accept a longer form than needed, as with 300 in four bytes, and wide text that
// would fit single bytes: U+2122 has a place in Windows-1252.
TEST(ArchiveText, ReadsWideStringsWithEachLengthPrefix)
{
    const QString longText(300, QChar(0x3042));
    ByteBuilder shortPrefix, wordPrefix, longPrefix;
    shortPrefix.u8(0xFF).u16(0xFFFE).u8(2).u16('O').u16(0x2122);
    wordPrefix.u8(0xFF).u16(0xFFFE).u8(0xFF).u16(300);
    longPrefix.u8(0xFF).u16(0xFFFE).u8(0xFF).u16(0xFFFF).u32(300);
    for (int i = 0; i < 300; ++i) {
        wordPrefix.u16(0x3042);
        longPrefix.u16(0x3042);
    }
    const std::pair<QByteArray, QString> cases[] = {
        {shortPrefix, QString::fromUtf8("O\u2122")}, {wordPrefix, longText}, {longPrefix, longText}};
    for (const auto& [bytes, expected] : cases) {
        for (Reader reader : kReaders) {
            CArchive ar(bytes);
            EXPECT_EQ(ReadString(ar, reader), expected);
            EXPECT_EQ(ar.BytesLeft(), 0);
        }
    }
}

struct MalformedString {
    const char* name;
    QByteArray bytes;
};

class ArchiveMalformedString : public testing::TestWithParam<MalformedString> {};

// The memory a claimed length may take is checked in a memory-limited child (model fault tests).
TEST_P(ArchiveMalformedString, FailsWithTheFormatError)
{
    // Accepts whichever cause the archive gives; only a read that ends without an exception counts
    // as a failure here.
    for (Reader reader : kReaders)
        EXPECT_NE(FailureOf(GetParam().bytes, [&](CArchive& ar) { ReadString(ar, reader); }), CArchiveException::none);
}

// Each case claims more than it holds or breaks the prefix. 0a promises ten bytes where three
// follow; seven bytes of ff announce 4294967295 characters; the wide 03 needs six bytes and finds
// two. The last case puts a second wide marker where a length has to stand.
INSTANTIATE_TEST_SUITE_P(Forms, ArchiveMalformedString,
                         testing::Values(MalformedString{"RunsPastTheEnd", Hex("0a616263")},
                                         MalformedString{"NoLengthAfterMarker", Hex("ff")},
                                         MalformedString{"FourGigabytes", Hex("ffffffffffffff616263")},
                                         MalformedString{"FourGigabytesWide", Hex("fffeffffffffffffffff41004200")},
                                         MalformedString{"WideRunsPastTheEnd", Hex("fffeff034100")},
                                         MalformedString{"TwoWideMarkers", Hex("fffefffffeff00")}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ArchiveObjects, NumberClassesAndObjectsTogetherFromOne)
{
    CTestPoint p1, p2, p3;
    p1.x = 1;
    p2.y = -1;
    CTestLabel label;
    label.text = QStringLiteral("hi");
    // Classes and objects share the numbering: CTestPoint 1, p1 2, CTestLabel 3, label 4, p2 5, p3 6.
    const QByteArray bytes = Stored([&](CArchive& ar) {
        ar.WriteObject(&p1);
        ar.WriteObject(&label);
        ar.WriteObject(&p2);
        // The label is written a second time on purpose. The archive stores it again in full,
        // after a reference to its class, and not as a reference to the earlier object.
        ar.WriteObject(&label);
        ar.WriteObject(&p3);
    });
    // The first object of a class brings the class's name and schema; later ones bring a class
    // reference, 0x8000 plus the class's number. 0x8001 is therefore CTestPoint and 0x8003 is
    // CTestLabel, whose number follows those of CTestPoint and p1.
    const QByteArray expected = ByteBuilder()
                                    .newClass("CTestPoint", 1)
                                    .i32(1)
                                    .i32(0)
                                    .newClass("CTestLabel", 7)
                                    .str("hi")
                                    .u16(0x8001)
                                    .i32(0)
                                    .i32(-1)
                                    .u16(0x8003)
                                    .str("hi")
                                    .u16(0x8001)
                                    .i32(0)
                                    .i32(0);
    EXPECT_EQ(bytes.toHex(), expected.toHex());

    CArchive ar(bytes);
    std::vector<std::unique_ptr<CObject>> read;
    // Asking for the base class lets both record types through. The objects must be read in the
    // order they were written, because a class reference makes sense only after the class itself
    // has been read.
    for (int i = 0; i < 5; ++i)
        read.emplace_back(ar.ReadObject(RUNTIME_CLASS(CObject)));
    ASSERT_TRUE(read[2]->IsKindOf(RUNTIME_CLASS(CTestPoint)));
    EXPECT_EQ(static_cast<CTestPoint*>(read[2].get())->y, -1);
    ASSERT_TRUE(read[3]->IsKindOf(RUNTIME_CLASS(CTestLabel)));
    EXPECT_EQ(static_cast<CTestLabel*>(read[3].get())->text, QStringLiteral("hi"));
}

// 0x7FFF says that the real tag follows in four bytes. There the top bit marks a class, so
// 0x80000001 means class 1, just as the short 0x8001 does. The first point has to be read first,
// since that gives the class its number.
TEST(ArchiveObjects, ReadTheLongTagAsTheSameClassReference)
{
    const QByteArray bytes =
        ByteBuilder().newClass("CTestPoint", 1).i32(1).i32(2).u16(0x7FFF).u32(0x80000001).i32(3).i32(4);
    CArchive ar(bytes);
    std::unique_ptr<CObject> first(ar.ReadObject(RUNTIME_CLASS(CTestPoint)));
    std::unique_ptr<CObject> second(ar.ReadObject(RUNTIME_CLASS(CTestPoint)));
    EXPECT_EQ(static_cast<CTestPoint*>(second.get())->x, 3);
    EXPECT_EQ(static_cast<CTestPoint*>(second.get())->y, 4);
}

struct MalformedObject {
    const char* name;
    QByteArray bytes;
    CArchiveException::Cause cause;
};

class ArchiveMalformedObject : public testing::TestWithParam<MalformedObject> {};

// The loop has no end of its own: it reads on past the good objects until the malformed entry
// throws. The live count is compared with its value before the read, which covers both the good
// point at the front and one whose contents break off halfway.
TEST_P(ArchiveMalformedObject, FailsAndLeavesNoObjectBehind)
{
    const int liveBefore = CTestPoint::s_live;
    const auto cause = FailureOf(GetParam().bytes, [](CArchive& ar) {
        for (;;)
            ar.ReadObject(RUNTIME_CLASS(CTestPoint));
    });
    EXPECT_EQ(cause, GetParam().cause);
    EXPECT_EQ(CTestPoint::s_live, liveBefore);
}

// A sound beginning for the cases below. Once it is read, number 1 is the class and number 2 the
// point, so 0x8002 names an object as if it were a class and 0x8005 names a number not given out
// yet.
const QByteArray kPoint = ByteBuilder().newClass("CTestPoint", 1).i32(1).i32(2);

// The cause matters here, unlike for strings. A wrong schema, an unusable or unexpected class and
// a bad number each have their own, and a null entry is generic. NameRunsPastTheEnd promises ten
// bytes of name and brings five. EndsInsideTheObject gives x as 9 and stops, so it is the read of
// y that meets the end. The last argument turns each name into the test's name, for which
// googletest allows only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Forms, ArchiveMalformedObject,
    testing::Values(
        MalformedObject{"OlderSchema", ByteBuilder().newClass("CTestPoint", 0).i32(1).i32(2),
                        CArchiveException::badSchema},
        MalformedObject{"NewerSchema", ByteBuilder().newClass("CTestPoint", 2).i32(1).i32(2),
                        CArchiveException::badSchema},
        MalformedObject{"UnknownClass", ByteBuilder().newClass("CTestPlace", 1).i32(1).i32(2),
                        CArchiveException::badClass},
        MalformedObject{"NameOf64Bytes", ByteBuilder().newClass(QByteArray(64, 'C'), 1), CArchiveException::badClass},
        MalformedObject{"NameRunsPastTheEnd", ByteBuilder().u16(0xFFFF).u16(1).u16(10).raw("CTest"),
                        CArchiveException::endOfFile},
        MalformedObject{"OtherRequestedClass", ByteBuilder().newClass("CTestLabel", 7).str("x"),
                        CArchiveException::badClass},
        MalformedObject{"NullEntry", ByteBuilder().raw(kPoint).u16(0x0000), CArchiveException::generic},
        MalformedObject{"ObjectReference", ByteBuilder().raw(kPoint).u16(0x0002), CArchiveException::badIndex},
        MalformedObject{"ClassIndexOfAnObject", ByteBuilder().raw(kPoint).u16(0x8002), CArchiveException::badIndex},
        MalformedObject{"ClassIndexNotYetRead", ByteBuilder().raw(kPoint).u16(0x8005), CArchiveException::badIndex},
        MalformedObject{"ClassIndexZero", ByteBuilder().raw(kPoint).u16(0x8000), CArchiveException::badIndex},
        MalformedObject{"LongObjectReference", ByteBuilder().raw(kPoint).u16(0x7FFF).u32(2),
                        CArchiveException::badIndex},
        MalformedObject{"EndsInsideTheObject", ByteBuilder().raw(kPoint).u16(0x8001).i32(9),
                        CArchiveException::endOfFile}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
