// Byte-order marks, the UTF-8 test and the Windows-1252 fallback.
#include "contacts/TextDecoding.h"

#include "framework/Codepage.h"

#include <QStringDecoder>

namespace Contacts {
namespace {

bool StartsWith(const QByteArray& bytes, const char* mark, qsizetype size)
{
    // The size is tested first, so that memcmp reads no further than the array when it is shorter
    // than the mark.
    return bytes.size() >= size && std::memcmp(bytes.constData(), mark, size_t(size)) == 0;
}

} // namespace

QByteArray WithoutByteOrderMark(const QByteArray& bytes)
{
    if (StartsWith(bytes, "\xEF\xBB\xBF", 3))
        return bytes.mid(3);
    // The mark decides the byte order and is cut off before decoding: FF FE 41 00 is little-endian
    // "A" and comes back as the single byte 41.
    for (const auto& [mark, encoding] :
         {std::pair{"\xFF\xFE", QStringConverter::Utf16LE}, std::pair{"\xFE\xFF", QStringConverter::Utf16BE}}) {
        if (StartsWith(bytes, mark, 2)) {
            QStringDecoder decode(encoding, QStringConverter::Flag::Stateless);
            const QString text = decode(QByteArrayView(bytes).sliced(2));
            return text.toUtf8();
        }
    }
    return bytes;
}

QString DecodeText(QByteArrayView bytes)
{
    QStringDecoder decode(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = decode(bytes);
    if (!decode.hasError())
        return text;
    return AfxDecode1252(bytes.constData(), bytes.size());
}

QString DecodeCharset(QByteArrayView bytes, QByteArrayView charset)
{
    // An empty name matches none of these and goes on to DecodeText. So does UTF-8, whose bytes
    // are tested like any others and read as Windows-1252 when they are not valid.
    for (const char* single : {"ISO-8859-1", "WINDOWS-1252", "CP1252", "LATIN1", "US-ASCII"}) {
        if (charset.compare(QByteArrayView(single), Qt::CaseInsensitive) == 0)
            return AfxDecode1252(bytes.constData(), bytes.size());
    }
    return DecodeText(bytes);
}

QString DecodeLines(QByteArrayView bytes)
{
    QStringDecoder whole(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = whole(bytes);
    if (!whole.hasError())
        return text;
    text.clear();
    text.reserve(bytes.size());
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        // The line keeps its LF, so the breaks reach the text as they stood; a last line without
        // one ends with the bytes. "a\nb" gives the pieces 0 to 2 and 2 to 3.
        end = end < 0 ? bytes.size() : end + 1;
        text += DecodeText(bytes.sliced(start, end - start));
        start = end;
    }
    return text;
}

bool IsAscii(QByteArrayView bytes)
{
    // Joined by OR, the bytes leave the top bit set when at least one of them has it. No bytes
    // leave 0, which counts as ASCII.
    unsigned char any = 0;
    for (const char c : bytes)
        any |= static_cast<unsigned char>(c);
    return any < 0x80;
}

QByteArray Utf8Lines(const QByteArray& bytes)
{
    if (!QByteArrayView(bytes).isValidUtf8())
        return DecodeLines(bytes).toUtf8();
    return StartsWith(bytes, "\xEF\xBB\xBF", 3) ? bytes.mid(3) : bytes;
}

void AppendUtf8(QString& out, QByteArrayView utf8)
{
    // Nearly every cell is ASCII, which needs no decoder.
    if (IsAscii(utf8)) {
        out.append(QLatin1StringView(utf8.constData(), utf8.size()));
        return;
    }
    QStringDecoder decode(QStringConverter::Utf8,
                          QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    out.append(QString(decode(utf8)));
}

} // namespace Contacts
