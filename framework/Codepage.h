// Windows-1252, the single-byte text of team files, to and from the program's QString text.
#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <cstring>

// Every byte has a character: the five bytes Windows-1252 leaves unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D)
// become the control characters of the same number, so that any byte string comes back unchanged.
QString AfxDecode1252(const char* bytes, qsizetype size);
// The same into size characters at out.
inline void AfxDecode1252(const char* bytes, qsizetype size, char16_t* out);

// Writes text.size() bytes to out and returns true when every character has a Windows-1252 byte;
// returns false as soon as one has none (out then holds a partial result).
inline bool AfxEncode1252(QStringView text, char* out);

// The characters beyond ASCII, for the inline paths below, which handle plain ASCII without them.
void AfxDecode1252Table(const char* bytes, qsizetype size, char16_t* out);
bool AfxEncode1252Beyond(QStringView text, char* out);

// Team files hold names by the thousand and nearly all of them are ASCII, so that case stays inline: eight
// characters at a time where they are plain ASCII.
inline void AfxDecode1252(const char* bytes, qsizetype size, char16_t* out)
{
    qsizetype i = 0;
    for (; i + 8 <= size; i += 8) {
        quint64 eight;
        std::memcpy(&eight, bytes + i, sizeof eight);
        if (eight & 0x8080808080808080ull)
            return AfxDecode1252Table(bytes + i, size - i, out + i);
        for (int k = 0; k < 8; ++k)
            out[i + k] = char16_t(static_cast<unsigned char>(bytes[i + k]));
    }
    for (; i < size; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte >= 0x80)
            return AfxDecode1252Table(bytes + i, size - i, out + i);
        out[i] = char16_t(byte);
    }
}

inline bool AfxEncode1252(QStringView text, char* out)
{
    const char16_t* p = text.utf16();
    const qsizetype size = text.size();
    quint64 seen = 0;
    qsizetype i = 0;
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    // Four characters at a time: their low bytes packed into four bytes, their high bits gathered for the test.
    for (; i + 4 <= size; i += 4) {
        quint64 four;
        std::memcpy(&four, p + i, sizeof four);
        seen |= four;
        const auto packed =
            quint32((four & 0xFF) | ((four >> 8) & 0xFF00) | ((four >> 16) & 0xFF0000) | ((four >> 24) & 0xFF000000));
        std::memcpy(out + i, &packed, sizeof packed);
    }
#endif
    for (; i < size; ++i) {
        seen |= p[i];
        out[i] = static_cast<char>(p[i]);
    }
    return (seen & 0xFF80FF80FF80FF80ull) == 0 || AfxEncode1252Beyond(text, out);
}
