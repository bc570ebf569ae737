// How a name taken from a team file is written into each text output: a team can come from anyone, and its
// names may hold control characters, quotes, separators or the start of a spreadsheet formula.
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

namespace Cli {

// The text with every control character (C0, DEL, C1) but those in keep replaced by U+FFFD, so that no
// name can drive a terminal (ESC sequences, BEL) or cut a reader's string short (NUL).
QString WithoutControls(const QString& text, const char* keep = "");
// A JSON string, quotes included: control characters escaped, the rest as UTF-8.
QByteArray JsonString(const QString& text);
// An RFC 4180 field: quoted when it holds a comma, a quote or a line break, its quotes doubled. A text
// that a spreadsheet would run as a formula (beginning with =, +, -, @, a tab or a carriage return) gets a
// leading ' so that it stays text.
QByteArray CsvTextField(const QString& text);
// A name on one line of a tab-separated record: tabs and line breaks become blanks.
QByteArray OneLine(const QString& text);
// RFC 5545 text: backslash, semicolon and comma escaped, line breaks written as \n, other controls dropped.
QByteArray IcsText(const QString& text);

// Text written to a device in chunks as it is made, so that a long output never waits whole in memory.
// After a failed write the rest is dropped; Flush tells whether everything was written.
class CTextOut {
public:
    explicit CTextOut(QIODevice& device) : m_device(device) {}
    ~CTextOut() { Flush(); }
    CTextOut(const CTextOut&) = delete;
    CTextOut& operator=(const CTextOut&) = delete;

    CTextOut& operator+=(const QByteArray& bytes)
    {
        m_chunk += bytes;
        return Grown();
    }
    CTextOut& operator+=(const char* text)
    {
        m_chunk += text;
        return Grown();
    }
    CTextOut& operator+=(char c)
    {
        m_chunk += c;
        return Grown();
    }
    // Numbers as the outputs write them, each without a string of its own: a large report or matrix holds
    // millions. A whole number; a score with one decimal, rounded as QByteArray::number(value, 'f', 1)
    // rounds it, a tie away from zero.
    CTextOut& AppendNumber(long long value);
    CTextOut& AppendOneDecimal(double value);
    bool Flush();

private:
    static constexpr qsizetype kChunkBytes = 64 * 1024;
    CTextOut& Grown()
    {
        if (m_chunk.size() >= kChunkBytes)
            Flush();
        return *this;
    }

    QIODevice& m_device;
    QByteArray m_chunk;
    bool m_bFailed = false;
};

} // namespace Cli
