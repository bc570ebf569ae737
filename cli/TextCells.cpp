// The writing of names into JSON, CSV, tab-separated lines and iCalendar text.
#include "cli/TextCells.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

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

CTextOut& CTextOut::AppendNumber(long long value)
{
    char digits[24];
    const auto written = std::to_chars(digits, digits + sizeof digits, value);
    m_chunk.append(digits, written.ptr - digits);
    return Grown();
}

CTextOut& CTextOut::AppendOneDecimal(double value)
{
    // Exact rounding takes a tie to the even digit; at one decimal a tie is a value whose
    // quarters are odd (x.25, x.75), and is nudged to the next double away from zero first.
    // Qt writes a negative zero without its sign.
    if (value == 0)
        value = 0;
    const double quarters = value * 4;
    if (std::isfinite(quarters) && quarters == std::trunc(quarters) && std::fmod(quarters, 2) != 0)
        value = std::nextafter(value, std::copysign(std::numeric_limits<double>::infinity(), value));
    char digits[400];
    const auto written = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 1);
    if (written.ec != std::errc())
        m_chunk += QByteArray::number(value, 'f', 1);
    else
        m_chunk.append(digits, written.ptr - digits);
    return Grown();
}

bool CTextOut::Flush()
{
    if (!m_bFailed && !m_chunk.isEmpty() && m_device.write(m_chunk) != m_chunk.size())
        m_bFailed = true;
    // The chunk keeps its room for the next one.
    m_chunk.resize(0);
    return !m_bFailed;
}

} // namespace Cli
