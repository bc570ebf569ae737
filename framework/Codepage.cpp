// Windows-1252 decoding and encoding; only 0x80..0x9F differ from Latin-1, so only they need a table.
#include "framework/Codepage.h"

#include <array>

namespace {

// The characters of bytes 0x80..0x9F; unassigned bytes keep their own number.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98..9F
};

constexpr bool InHighRange(unsigned value)
{
    return value >= 0x80 && value <= 0x9F;
}

// Every byte's character, so that decoding is one look-up per byte without a branch.
constexpr std::array<char16_t, 256> kDecode = [] {
    std::array<char16_t, 256> table{};
    for (unsigned byte = 0; byte < table.size(); ++byte)
        table[byte] = InHighRange(byte) ? kHigh[byte - 0x80] : char16_t(byte);
    return table;
}();

bool EncodeOutsideLatin1(char16_t c, char& out)
{
    for (unsigned i = 0; i < kHigh.size(); ++i) {
        if (kHigh[i] == c) {
            out = static_cast<char>(0x80 + i);
            return true;
        }
    }
    return false;
}

} // namespace

void AfxDecode1252Table(const char* bytes, qsizetype size, char16_t* out)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes);
    for (qsizetype i = 0; i < size; ++i)
        out[i] = kDecode[p[i]];
}

QString AfxDecode1252(const char* bytes, qsizetype size)
{
    QString text(size, Qt::Uninitialized);
    if (size > 0)
        AfxDecode1252(bytes, size, reinterpret_cast<char16_t*>(text.data()));
    return text;
}

bool AfxEncode1252Beyond(QStringView text, char* out)
{
    const char16_t* p = text.utf16();
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = p[i];
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            out[i] = static_cast<char>(c);
        } else if (!EncodeOutsideLatin1(c, out[i])) {
            return false;
        }
    }
    return true;
}
