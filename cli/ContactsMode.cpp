// cyclora --import IN TEAM.zyk and --contacts OUT TEAM.zyk: people from an address book or a spreadsheet into
// a team file, and a team's shown members out into one.
#include "cli/Headless.h"

#include "cli/Messages.h"
#include "cli/Modes.h"
#include "cli/Output.h"
#include "cli/Team.h"
#include "contacts/ContactWriters.h"
#include "contacts/ContactsFile.h"
#include "contacts/TeamImport.h"
#include "model/CycloraDoc.h"
#include "model/TeamJson.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>

namespace {

// The text comes in as a variable, so each caller marks its literal with QT_TRANSLATE_NOOP under
// this same context; without the mark lupdate would not collect it.
QString Tr(const char* text)
{
    return QCoreApplication::translate("ContactsCommand", text);
}

// "added<TAB>NAME", "exists<TAB>NAME" or "skipped<TAB>NAME<TAB>REASON": words for scripts, never translated.
QByteArray OutcomeLines(const std::vector<Contacts::CPerson>& people, const std::vector<Contacts::CPlanned>& plan)
{
    // The two lists run in parallel: plan[i] is the outcome for people[i], so plan needs at least
    // as many entries as people.
    QByteArray lines;
    for (std::size_t i = 0; i < people.size(); ++i) {
        switch (plan[i].outcome) {
        case Contacts::Outcome::New:
        case Contacts::Outcome::Renamed:
            // The name is the plan's, not the person's own, so a renamed person is listed under
            // the name the plan gives. A script sees no difference between new and renamed.
            lines += "added\t" + plan[i].name.toUtf8();
            break;
        case Contacts::Outcome::Exists:
            lines += "exists\t" + plan[i].name.toUtf8();
            break;
        case Contacts::Outcome::Skipped:
            lines += "skipped\t" + people[i].name.toUtf8() + '\t' + Contacts::SkipText(people[i]).toUtf8();
            break;
        }
        lines += '\n';
    }
    return lines;
}

// Counts from the plan alone, before anything is applied, so that the limit can be checked while
// the document is still unchanged.
qsizetype NewMembers(const std::vector<Contacts::CPlanned>& plan)
{
    return std::count_if(plan.begin(), plan.end(),
                         [](const Contacts::CPlanned& planned) { return Contacts::Adds(planned.outcome); });
}

// A fault of the file itself is reported through FailFile, which takes the file result; any other
// fault gets the path put before its message and ends in kRunFailure.
int FailRead(const QString& path, const Contacts::CReadResult& read)
{
    if (read.fault == Contacts::CReadResult::File)
        return Cli::FailFile(read.file);
    return Cli::Fail(QDir::toNativeSeparators(path) + QStringLiteral(": ") + read.Message(), Cli::kRunFailure);
}

} // namespace

// Options are checked first, then the contacts and the team are read, and the team is written
// last. Every return before the save leaves the team file on disk as it was.
int RunImport(const ImportOptions& options)
{
    using namespace Cli;
    const bool toStandardOutput = options.team == QLatin1String("-");
    if (!toStandardOutput && QFileInfo(options.team).suffix().toLower() != QLatin1String("zyk"))
        return Fail(
            Tr(QT_TRANSLATE_NOOP("ContactsCommand", "%1: TEAM must be a .zyk file, or - for JSON on standard output"))
                .arg(options.team),
            kUsageError);
    // The system locale settles the order of day and month unless --date-order names one; an
    // unknown order ends the run before any file is read.
    Contacts::DateOrder order = Contacts::DefaultDateOrder(QLocale::system());
    if (!options.dateOrder.isEmpty()) {
        const auto chosen = Contacts::ParseDateOrder(options.dateOrder);
        if (!chosen)
            return Fail(Tr(QT_TRANSLATE_NOOP("ContactsCommand", "--date-order takes dmy, mdy or ymd")), kUsageError);
        order = *chosen;
    }

    Contacts::CContactsFile file;
    if (const Contacts::CReadResult read = Contacts::ReadContactsFile(options.input, file); !read)
        return FailRead(options.input, read);
    // A negative column index means the column was not found. Only a CSV is tested for its
    // columns.
    if (file.kind == Contacts::CContactsFile::Csv && file.columns.name < 0)
        return Fail(Tr(QT_TRANSLATE_NOOP("ContactsCommand", "%1: no column of names was found (Name, Full Name, "
                                                            "First Name and Last Name, ...)"))
                        .arg(options.input),
                    kRunFailure);
    if (file.kind == Contacts::CContactsFile::Csv && file.columns.birthday < 0)
        return Fail(Tr(QT_TRANSLATE_NOOP("ContactsCommand",
                                         "%1: no column of birthdays was found (Birthday, Birth Date, DOB, ...)"))
                        .arg(options.input),
                    kRunFailure);
    // The result is dereferenced with no test of its own, so the column checks above have to come
    // first.
    const std::vector<Contacts::CPerson> people = *Contacts::People(file, file.columns, order);

    CCycloraDoc doc;
    // With "-" this is false even if a file of that name exists, so the document starts empty and
    // the output holds the imported people alone.
    const bool exists = !toStandardOutput && QFileInfo::exists(options.team);
    if (exists && !OpenTeam(options.team, doc))
        return kRunFailure;
    const std::vector<Contacts::CPlanned> plan = Contacts::PlanImport(doc, people);
    // The limit is on the team after the import, not on the people read: 10 members and 5 people
    // of whom 2 would be added make 12. A total equal to kMaxModeMembers still passes.
    if (const qsizetype total = doc.m_memberList.GetCount() + NewMembers(plan); total > kMaxModeMembers)
        return Fail(Tr(QT_TRANSLATE_NOOP("ContactsCommand", "%1: the team would have %2 members, and the command line "
                                                            "takes at most %3; import them in the window."))
                        .arg(QDir::toNativeSeparators(options.input))
                        .arg(total)
                        .arg(kMaxModeMembers),
                    kRunFailure);
    const qsizetype added = Contacts::ApplyImport(doc, people, plan, {});
    // On all cores at once: an old team may hold many plain passwords, and none may be written as it is.
    if ((added || !exists) && !doc.HashPlainPasswords())
        return Fail(Tr(QT_TRANSLATE_NOOP("ContactsCommand", "There is not enough memory to hash the passwords.")),
                    kRunFailure);

    const QByteArray lines = OutcomeLines(people, plan);
    if (toStandardOutput) {
        // Standard output holds the team alone, for the next program in the pipe; the outcome goes beside it.
        const int status = WriteOutput(QStringLiteral("-"), [&](QIODevice& out) {
            const QByteArray json = TeamToJson(doc);
            // A short write and the -1 of a failed one both differ from the size, so either counts
            // as failure.
            return out.write(json) == json.size();
        });
        // The outcome lines follow only a team that was written, so nobody is reported as added
        // when the output failed.
        if (status != 0)
            return status;
        std::fwrite(lines.constData(), 1, std::size_t(lines.size()), stderr);
        return 0;
    }
    // The team file goes through the document's own save, the checked safe file; one that gained nobody is
    // left as it was.
    if (added || !exists) {
        if (const CFileResult saved = doc.OnSaveDocument(options.team); !saved)
            return FailFile(saved);
    }
    // Comes after the save, so a failed save prints no "added" lines.
    return WriteOutput(QStringLiteral("-"), [&](QIODevice& out) { return out.write(lines) == lines.size(); });
}

int RunContacts(const QString& output, const QString& team)
{
    using namespace Cli;
    const bool toStandardOutput = output == QLatin1String("-");
    // "-" is settled before the name is looked at, and is wrapped in an optional so that both
    // branches have one type.
    const auto format =
        toStandardOutput ? std::optional(Contacts::ContactFormat::VCard) : Contacts::ContactFormatOf(output);
    if (!format)
        return Fail(Tr(QT_TRANSLATE_NOOP("ContactsCommand",
                                         "%1: OUT must be a .vcf or .csv file, or - for vCard on standard output"))
                        .arg(output),
                    kUsageError);
    CCycloraDoc doc;
    if (!OpenTeam(team, doc))
        return kRunFailure;
    return WriteOutput(output, [&](QIODevice& out) {
        // The whole export is built in memory first, which gives the size to compare the write
        // with.
        const QByteArray bytes = Contacts::MembersAs(*format, doc);
        return out.write(bytes) == bytes.size();
    });
}

int Cli::RunImportMode(const CCall& call)
{
    // An empty date-order leaves the locale's order in force.
    return RunImport({call.Value(), call.Words().front(), call.Option("date-order")});
}

int Cli::RunContactsMode(const CCall& call)
{
    return RunContacts(call.Value(), call.Words().front());
}
