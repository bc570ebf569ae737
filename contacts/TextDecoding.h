// The text encodings contact files come in: UTF-8 with or without a byte-order mark, UTF-16 with one, and
// Windows-1252 for whatever is not UTF-8.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace Contacts {

// The file's bytes as UTF-8 or single-byte text without a byte-order mark: UTF-16 (which has one) is turned
// into UTF-8, a UTF-8 mark is dropped, everything else stays as it was.
QByteArray WithoutByteOrderMark(const QByteArray& bytes);

// UTF-8 when the bytes are valid UTF-8, otherwise Windows-1252, so that no byte is ever dropped.
QString DecodeText(QByteArrayView bytes);

// The named character set (UTF-8, ISO-8859-1, Windows-1252, US-ASCII; any case) or, for any other name,
// as DecodeText reads them. ISO-8859-1 is read as Windows-1252, which is what mail programs mean by it.
QString DecodeCharset(QByteArrayView bytes, QByteArrayView charset);

// Each line decoded on its own, so that one stray byte does not make the whole file Windows-1252.
QString DecodeLines(QByteArrayView bytes);

// The text DecodeLines reads from bytes, as UTF-8: the bytes themselves when they are UTF-8 (but for a second
// byte-order mark at the start, which the decoder drops too), so that a large file is not copied.
QByteArray Utf8Lines(const QByteArray& bytes);

// Whether every byte is ASCII, which reads the same in every encoding the program knows.
bool IsAscii(QByteArrayView bytes);

// A piece of such UTF-8 text, decoded onto the end of out. A byte-order mark stays a character: the piece is
// cut from the middle of a text, where it is not the text's mark.
void AppendUtf8(QString& out, QByteArrayView utf8);

} // namespace Contacts
