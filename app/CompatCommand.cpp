// cyclora --compat OUT FILE.zyk: the compatibility of every pair of shown members, as JSON or CSV.
#include "app/Headless.h"

#include "cycles/Compatibility.h"
#include "cycles/DayReading.h"
#include "framework/Clock.h"
#include "model/CycloraDoc.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <cstdio>
#include <vector>

namespace {

// Returns the status it was given, so a caller can print and leave in one statement. Status 1
// stands for a file or stream that failed; RunCompat passes 2 for an output name it does not
// accept.
int Fail(const QString& text, int status = 1)
{
    std::fprintf(stderr, "%s\n", qPrintable(text));
    return status;
}

// The cycles in the order the file lists them, the mean of the four last.
std::vector<Compatibility::CChoice> FileOrder()
{
    // kChoices begins with the mean. Copying from the second entry on and appending the first
    // turns mean, A, B into A, B, mean. The list must not be empty, or begin() + 1 would pass its
    // end.
    std::vector<Compatibility::CChoice> order(Compatibility::kChoices.begin() + 1, Compatibility::kChoices.end());
    order.push_back(Compatibility::kChoices.front());
    return order;
}

QString Score(const std::optional<double>& score)
{
    return score ? QString::number(*score, 'f', 1) : QString();
}

// Lets Qt do the quoting and escaping by wrapping the text in an array of one, then cuts off the
// brackets: ["Ann"] is 7 bytes, and the 5 from the second on are "Ann" with its quotes.
QString JsonString(const QString& text)
{
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

// Quotes a field only if it holds a comma, a quote or a line break, and doubles the quotes inside:
// Ann "Bo" becomes "Ann ""Bo""". The replacement works on a copy because QString::replace changes
// its object in place.
QString CsvField(const QString& text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')) &&
        !text.contains(QLatin1Char('\r')))
        return text;
    return QLatin1Char('"') + QString(text).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

// The names and the matrices share one order: names[i] belongs to row i and column i of each
// matrix, because both are made from the same list of members. Reordering one alone would put
// scores under the wrong people.
struct CTable {
    Cycles::CCalendarDate date;
    QStringList names;
    std::vector<std::pair<Compatibility::CChoice, Compatibility::CMatrix>> matrices;
};

QString Json(const CTable& table)
{
    QStringList names;
    for (const QString& name : table.names)
        names << JsonString(name);
    // The text is put together by hand, which keeps the cycles in FileOrder; a QJsonObject would
    // sort its keys. Both values go into one arg call, so a member's name containing "%1" is not
    // taken for a placeholder.
    QString text = QStringLiteral("{\n  \"date\": \"%1\",\n  \"members\": [%2],\n  \"cycles\": {")
                       .arg(Cycles::FormatIsoDate(table.date), names.join(QLatin1String(", ")));
    bool firstCycle = true;
    for (const auto& [choice, matrix] : table.matrices) {
        QStringList rows;
        for (int row = 0; row < matrix.Size(); ++row) {
            QStringList cells;
            for (int column = 0; column < matrix.Size(); ++column) {
                const auto score = matrix.At(row, column);
                cells << (score ? Score(score) : QStringLiteral("null"));
            }
            rows << QLatin1Char('[') + cells.join(QLatin1String(", ")) + QLatin1Char(']');
        }
        // The comma goes before every cycle but the first, so none is left trailing after the
        // last, which JSON does not allow.
        text += QLatin1String(firstCycle ? "\n" : ",\n");
        text += QStringLiteral("    \"%1\": [").arg(QLatin1String(choice.Key()));
        // Without shown members there are no rows, and the cycle becomes an empty array, still
        // valid JSON.
        text += rows.join(QLatin1String(",\n      ")) + QLatin1Char(']');
        firstCycle = false;
    }
    return text + QStringLiteral("\n  }\n}\n");
}

// A block per cycle: a header row naming the cycle and the members, then a row per member; blocks are
// parted by an empty line, and lines end in CR LF.
QString Csv(const CTable& table)
{
    // Quoted once here and used twice, in the header and at the start of each row, so the two
    // spellings cannot differ.
    QStringList names;
    for (const QString& name : table.names)
        names << CsvField(name);
    QString text = QStringLiteral("date,%1\r\n").arg(Cycles::FormatIsoDate(table.date));
    for (const auto& [choice, matrix] : table.matrices) {
        text += QStringLiteral("\r\n");
        QStringList header{QLatin1String(choice.Key())};
        header << names;
        text += header.join(QLatin1Char(',')) + QStringLiteral("\r\n");
        for (int row = 0; row < matrix.Size(); ++row) {
            QStringList cells{names[row]};
            for (int column = 0; column < matrix.Size(); ++column)
                cells << Score(matrix.At(row, column));
            text += cells.join(QLatin1Char(',')) + QStringLiteral("\r\n");
        }
    }
    return text;
}

// Small output may sit in the C library's buffer after fwrite has succeeded; a full disk or a
// closed pipe may show only at the flush, so both results count.
bool WriteToStandardOutput(const QByteArray& bytes)
{
    return std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout) == std::size_t(bytes.size()) &&
           std::fflush(stdout) == 0;
}

} // namespace

int RunCompat(const CompatOptions& options)
{
    // Lower-cased so that "TEAM.CSV" is accepted as well. The name is judged before the team file
    // is opened, so a mistyped output costs no reading.
    const QString suffix = QFileInfo(options.output).suffix().toLower();
    const bool toStandardOutput = options.output == QLatin1String("-");
    const bool csv = suffix == QLatin1String("csv");
    if (!toStandardOutput && !csv && suffix != QLatin1String("json"))
        return Fail(QCoreApplication::translate(
                        "CompatCommand", "%1: OUT must be a .json or .csv file, or - for JSON on standard output")
                        .arg(options.output),
                    2);

    CCycloraDoc doc;
    if (const CFileResult read = doc.OnOpenDocument(options.input); !read)
        return Fail(ReadFailureText(options.input, read.message));

    CTable table;
    if (options.today) {
        table.date = *options.today;
    } else {
        const CLocalDate today = AfxGetToday();
        table.date = {today.year, today.month, today.day};
    }
    // These pointers refer to members of doc, so doc must stay alive and unchanged until the
    // matrices have been calculated.
    const std::vector<const CBeing*> members = Cycles::ShownMembers(doc);
    for (const CBeing* member : members)
        table.names << member->m_strName;
    // Worked out once, so that every matrix is about the same day as the date written at the top
    // of the output.
    const std::int64_t day = Cycles::DayNumber(table.date);
    for (const Compatibility::CChoice& choice : FileOrder())
        table.matrices.emplace_back(choice, Compatibility::Matrix(members, choice.cycle, day));

    // The name "-" has no csv suffix, so standard output gets JSON.
    const QByteArray bytes = (csv ? Csv(table) : Json(table)).toUtf8();
    if (toStandardOutput)
        return WriteToStandardOutput(bytes)
                   ? 0
                   : Fail(QCoreApplication::translate("CompatCommand", "standard output could not be written"));
    // QSaveFile writes beside the target and replaces it at commit. If opening, writing or
    // committing fails, an existing file keeps its old content, and the unfinished one is dropped
    // when the object goes.
    QSaveFile file(options.output);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return Fail(QStringLiteral("%1: %2").arg(options.output, file.errorString()));
    return 0;
}
