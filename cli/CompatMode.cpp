// cyclora --compat OUT FILE.zyk: the compatibility of every pair of shown members, as JSON or CSV.
#include "cli/Headless.h"

#include "cli/DateOption.h"
#include "cli/Messages.h"
#include "cli/Modes.h"
#include "cli/Output.h"
#include "cli/Team.h"
#include "cli/TextCells.h"
#include "cycles/Compatibility.h"
#include "cycles/DayReading.h"
#include "model/CycloraDoc.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <vector>

namespace {

using Cli::CTextOut;

// The cycles in the order the file lists them, the mean of the four last.
std::vector<Compatibility::CChoice> FileOrder()
{
    std::vector<Compatibility::CChoice> order(Compatibility::kChoices.begin() + 1, Compatibility::kChoices.end());
    order.push_back(Compatibility::kChoices.front());
    return order;
}

void AppendScore(CTextOut& out, const std::optional<double>& score, const char* none)
{
    if (score)
        out.AppendOneDecimal(*score);
    else
        out += none;
}

// What both formats are made of: the date, the members, and a pair's score, which is computed as a row is
// written from the members' phases taken once, so that no n x n matrix is ever held.
struct CTable {
    QByteArray date;
    std::vector<const CBeing*> members;
    std::optional<Compatibility::CDayPhases> phases;

    std::optional<double> At(int choice, size_t row, size_t column) const { return phases->Of(row, column, choice); }
};

bool Json(CTextOut& out, const CTable& table)
{
    out += "{\n  \"date\": \"" + table.date + "\",\n  \"members\": [";
    for (size_t m = 0; m < table.members.size(); ++m) {
        if (m > 0)
            out += ", ";
        out += Cli::JsonString(table.members[m]->m_strName);
    }
    out += "],\n  \"cycles\": {";
    bool firstCycle = true;
    for (const Compatibility::CChoice& choice : FileOrder()) {
        out += firstCycle ? "\n" : ",\n";
        firstCycle = false;
        out += "    \"";
        out += choice.Key();
        out += "\": [";
        for (size_t row = 0; row < table.members.size(); ++row) {
            if (row > 0)
                out += ",\n      ";
            out += '[';
            for (size_t column = 0; column < table.members.size(); ++column) {
                if (column > 0)
                    out += ", ";
                AppendScore(out, table.At(choice.cycle, row, column), "null");
            }
            out += ']';
            if (!out.Flush())
                return false;
        }
        out += ']';
    }
    out += "\n  }\n}\n";
    return out.Flush();
}

// A block per cycle: a header row naming the cycle and the members, then a row per member; blocks are
// parted by an empty line, and lines end in CR LF.
bool Csv(CTextOut& out, const CTable& table)
{
    std::vector<QByteArray> names;
    for (const CBeing* member : table.members)
        names.push_back(Cli::CsvTextField(member->m_strName));
    out += "date," + table.date + "\r\n";
    for (const Compatibility::CChoice& choice : FileOrder()) {
        out += "\r\n";
        out += choice.Key();
        for (const QByteArray& name : names) {
            out += ',';
            out += name;
        }
        out += "\r\n";
        for (size_t row = 0; row < names.size(); ++row) {
            out += names[row];
            for (size_t column = 0; column < names.size(); ++column) {
                out += ',';
                AppendScore(out, table.At(choice.cycle, row, column), "");
            }
            out += "\r\n";
            if (!out.Flush())
                return false;
        }
    }
    return out.Flush();
}

} // namespace

int RunCompat(const CompatOptions& options)
{
    using namespace Cli;
    const QString suffix = QFileInfo(options.output).suffix().toLower();
    const bool toStandardOutput = options.output == QLatin1String("-");
    const bool csv = suffix == QLatin1String("csv");
    if (!toStandardOutput && !csv && suffix != QLatin1String("json"))
        return Fail(QCoreApplication::translate(
                        "CompatCommand", "%1: OUT must be a .json or .csv file, or - for JSON on standard output")
                        .arg(options.output),
                    kUsageError);
    const std::optional<Cycles::CCalendarDate> date = TodayOption(options.today);
    if (!date)
        return kUsageError;

    CCycloraDoc doc;
    if (!OpenTeam(options.input, doc))
        return kRunFailure;

    CTable table;
    table.date = Cycles::FormatIsoDate(*date).toLatin1();
    table.members = Cycles::ShownMembers(doc);
    table.phases.emplace(table.members, Cycles::DayNumber(*date));

    return WriteOutput(options.output, [&](QIODevice& out) {
        CTextOut text(out);
        return csv ? Csv(text, table) : Json(text, table);
    });
}

int Cli::RunCompatMode(const CCall& call)
{
    return RunCompat(CompatOptions{call.Value(), call.Words().front(), call.Given("today")});
}
