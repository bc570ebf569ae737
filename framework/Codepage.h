// Windows-1252, the single-byte text of team files, to and from the program's QString text.
#pragma once

#include <QString>
#include <QStringView>

// Every byte has a character: the five bytes Windows-1252 leaves unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D)
// become the control characters of the same number, so that any byte string comes back unchanged.
QString AfxDecode1252(const char* bytes, qsizetype size);

// Writes text.size() bytes to out and returns true when every character has a Windows-1252 byte;
// returns false as soon as one has none (out then holds a partial result).
bool AfxEncode1252(QStringView text, char* out);
