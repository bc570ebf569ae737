// The writing of names into JSON, CSV, tab-separated lines and iCalendar text.
#include "cli/TextCells.h"

#include <cstring>

namespace Cli {

namespace {

bool IsControl(QChar c)
{
    const char16_t u = c.unicode();
    return u < 0x20 || (u >= 0x7F && u <= 0x9F);
}

} // namespace

QString WithoutControls(const QString& text, const char* keep)
{
    QString out = text;
    for (QChar& c : out) {
        const char16_t u = c.unicode();
        if (IsControl(c) && !(u < 0x80 && u != 0 && std::strchr(keep, char(u))))
            c = QChar(QChar::ReplacementCharacter);
    }
    return out;
}

QByteArray JsonString(const QString& text)
{
    QByteArray out = "\"";
    for (const char c : text.toUtf8()) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\r') {
            out += "\\r";
        } else if (u < 0x20 || u == 0x7F) {
            out += "\\u00";
            out += QByteArray::number(u, 16).rightJustified(2, '0');
        } else {
            out += c;
        }
    }
    return out + '"';
}

QByteArray CsvTextField(const QString& text)
{
    QByteArray field = WithoutControls(text, "\t\n\r").toUtf8();
    if (!field.isEmpty() && std::strchr("=+-@\t\r", field.front()))
        field.prepend('\'');
    if (!field.contains(',') && !field.contains('"') && !field.contains('\n') && !field.contains('\r'))
        return field;
    field.replace("\"", "\"\"");
    return '"' + field + '"';
}

QByteArray OneLine(const QString& text)
{
    QString line = text;
    for (QChar& c : line)
        if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            c = QLatin1Char(' ');
    return WithoutControls(line).toUtf8();
}

QByteArray IcsText(const QString& text)
{
    QString out;
    for (const QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char(';') || c == QLatin1Char(',')) {
            out += QLatin1Char('\\');
            out += c;
        } else if (c == QLatin1Char('\n')) {
            out += QLatin1String("\\n");
        } else if (!IsControl(c)) {
            out += c;
        }
    }
    return out.toUtf8();
}

bool CTextOut::Flush()
{
    if (!m_bFailed && !m_chunk.isEmpty() && m_device.write(m_chunk) != m_chunk.size())
        m_bFailed = true;
    m_chunk.clear();
    return !m_bFailed;
}

} // namespace Cli
