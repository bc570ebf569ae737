// A strict reader of iCalendar files (RFC 5545) for the tests: it refuses what a lenient calendar would let
// pass (bare line feeds, lines over 75 octets, folds inside a character, unescaped commas in a text,
// missing or repeated properties) and gives the all-day events it found.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QMap>
#include <QRegularExpression>
#include <QString>
#include <QStringDecoder>
#include <QStringList>
#include <optional>
#include <vector>

namespace IcsReader {

struct CEvent {
    QString uid;
    QDate start;
    QDate end;
    QString summary;
    QString transparency;
    QString stamp;
};

struct CCalendar {
    QMap<QString, QString> properties; // of the calendar itself
    std::vector<CEvent> events;
};

struct CResult {
    std::optional<CCalendar> calendar;
    QString error; // why the file was refused
};

namespace Detail {

struct CLine {
    QString name;
    QMap<QString, QString> parameters;
    QString value;
};

inline std::optional<QStringList> Unfold(const QByteArray& bytes, QString& error)
{
    if (!bytes.endsWith("\r\n")) {
        error = QStringLiteral("the file does not end with CRLF");
        return std::nullopt;
    }
    QList<QByteArray> physical = bytes.chopped(2).split('\n');
    QList<QByteArray> logical;
    for (int i = 0; i < physical.size(); ++i) {
        QByteArray line = physical[i];
        if (i + 1 < physical.size()) {
            if (!line.endsWith('\r')) {
                error = QStringLiteral("line %1 ends in a bare line feed").arg(i + 1);
                return std::nullopt;
            }
            line.chop(1);
        }
        if (line.contains('\r')) {
            error = QStringLiteral("line %1 holds a bare carriage return").arg(i + 1);
            return std::nullopt;
        }
        if (line.size() > 75) {
            error = QStringLiteral("line %1 is %2 octets long").arg(i + 1).arg(line.size());
            return std::nullopt;
        }
        if (line.startsWith(' ') || line.startsWith('\t')) {
            if (logical.isEmpty()) {
                error = QStringLiteral("the file begins with a continuation");
                return std::nullopt;
            }
            if (line.size() > 1 && (static_cast<unsigned char>(line[1]) & 0xC0) == 0x80) {
                error = QStringLiteral("line %1 splits a character").arg(i + 1);
                return std::nullopt;
            }
            logical.back() += line.mid(1);
        } else {
            logical.push_back(line);
        }
    }
    QStringList lines;
    for (const QByteArray& line : logical) {
        QStringDecoder decoder(QStringDecoder::Utf8);
        const QString text = decoder(line);
        if (decoder.hasError()) {
            error = QStringLiteral("a line is not UTF-8");
            return std::nullopt;
        }
        lines.push_back(text);
    }
    return lines;
}

inline std::optional<CLine> Parse(const QString& text, QString& error)
{
    static const QRegularExpression pattern(QStringLiteral("^([A-Z0-9-]+)((?:;[A-Z0-9-]+=[^;:,\"]*)*):(.*)$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch()) {
        error = QStringLiteral("not a content line: ") + text;
        return std::nullopt;
    }
    CLine line{match.captured(1), {}, match.captured(3)};
    for (const QString& parameter : match.captured(2).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const qsizetype equals = parameter.indexOf(QLatin1Char('='));
        line.parameters.insert(parameter.left(equals), parameter.mid(equals + 1));
    }
    return line;
}

// A single TEXT value: only \\ \; \, \n and \N may be escaped, and ; and , must be.
inline std::optional<QString> Text(const QString& value, QString& error)
{
    QString text;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c == QLatin1Char(';') || c == QLatin1Char(',')) {
            error = QStringLiteral("unescaped separator in a text: ") + value;
            return std::nullopt;
        }
        if (c != QLatin1Char('\\')) {
            text += c;
            continue;
        }
        const QChar next = i + 1 < value.size() ? value[++i] : QChar();
        if (next == QLatin1Char('n') || next == QLatin1Char('N'))
            text += QLatin1Char('\n');
        else if (next == QLatin1Char('\\') || next == QLatin1Char(';') || next == QLatin1Char(','))
            text += next;
        else {
            error = QStringLiteral("bad escape in a text: ") + value;
            return std::nullopt;
        }
    }
    return text;
}

inline std::optional<QDate> Date(const CLine& line, QString& error)
{
    const QDate date = QDate::fromString(line.value, QStringLiteral("yyyyMMdd"));
    if (line.parameters.value(QStringLiteral("VALUE")) != QLatin1String("DATE") || line.value.size() != 8 ||
        !date.isValid()) {
        error = QStringLiteral("not an all-day date: ") + line.name + QLatin1Char(':') + line.value;
        return std::nullopt;
    }
    return date;
}

inline std::optional<CEvent> Event(const QMap<QString, CLine>& p, QString& error)
{
    for (const char* required : {"UID", "DTSTAMP", "DTSTART"}) {
        if (!p.contains(QLatin1String(required))) {
            error = QStringLiteral("an event without ") + QLatin1String(required);
            return std::nullopt;
        }
    }
    CEvent event;
    event.uid = p[QStringLiteral("UID")].value;
    event.stamp = p[QStringLiteral("DTSTAMP")].value;
    static const QRegularExpression utc(QStringLiteral("^\\d{8}T\\d{6}Z$"));
    if (!utc.match(event.stamp).hasMatch()) {
        error = QStringLiteral("DTSTAMP is not a UTC date-time: ") + event.stamp;
        return std::nullopt;
    }
    const auto start = Date(p[QStringLiteral("DTSTART")], error);
    if (!start)
        return std::nullopt;
    event.start = *start;
    if (p.contains(QStringLiteral("DTEND"))) {
        const auto end = Date(p[QStringLiteral("DTEND")], error);
        if (!end)
            return std::nullopt;
        if (*end <= *start) {
            error = QStringLiteral("an event ends before it starts");
            return std::nullopt;
        }
        event.end = *end;
    }
    if (p.contains(QStringLiteral("SUMMARY"))) {
        const auto summary = Text(p[QStringLiteral("SUMMARY")].value, error);
        if (!summary)
            return std::nullopt;
        event.summary = *summary;
    }
    event.transparency = p.value(QStringLiteral("TRANSP")).value;
    return event;
}

} // namespace Detail

inline CResult Read(const QByteArray& bytes)
{
    CResult result;
    const auto lines = Detail::Unfold(bytes, result.error);
    if (!lines)
        return result;
    if (lines->isEmpty() || lines->front() != QLatin1String("BEGIN:VCALENDAR") ||
        lines->back() != QLatin1String("END:VCALENDAR")) {
        result.error = QStringLiteral("not one VCALENDAR");
        return result;
    }
    CCalendar calendar;
    std::optional<QMap<QString, Detail::CLine>> event; // the properties of the event being read
    for (qsizetype i = 1; i + 1 < lines->size(); ++i) {
        const auto line = Detail::Parse((*lines)[i], result.error);
        if (!line)
            return result;
        if (line->name == QLatin1String("BEGIN") || line->name == QLatin1String("END")) {
            const bool begin = line->name == QLatin1String("BEGIN");
            if (line->value != QLatin1String("VEVENT") || begin == event.has_value()) {
                result.error = QStringLiteral("unexpected ") + (*lines)[i];
                return result;
            }
            if (begin) {
                event.emplace();
                continue;
            }
            const auto read = Detail::Event(*event, result.error);
            if (!read)
                return result;
            calendar.events.push_back(*read);
            event.reset();
            continue;
        }
        if (event ? event->contains(line->name) : calendar.properties.contains(line->name)) {
            result.error = QStringLiteral("repeated ") + line->name;
            return result;
        }
        if (event)
            event->insert(line->name, *line);
        else
            calendar.properties.insert(line->name, line->value);
    }
    if (event) {
        result.error = QStringLiteral("an event is not ended");
        return result;
    }
    if (calendar.properties.value(QStringLiteral("VERSION")) != QLatin1String("2.0") ||
        calendar.properties.value(QStringLiteral("PRODID")).isEmpty()) {
        result.error = QStringLiteral("VERSION 2.0 and PRODID are required");
        return result;
    }
    result.calendar = calendar;
    return result;
}

} // namespace IcsReader
