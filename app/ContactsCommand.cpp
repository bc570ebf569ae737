// cyclora --import IN TEAM.zyk and --contacts OUT TEAM.zyk: people from an address book or a spreadsheet into
// a team file, and a team's shown members out into one.
#include "app/Headless.h"

#include "contacts/ContactWriters.h"
#include "contacts/ContactsFile.h"
#include "contacts/TeamImport.h"
#include "model/CycloraDoc.h"
#include "model/TeamJson.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

namespace {

// Same division of work as elsewhere: QT_TRANSLATE_NOOP marks the text and this call looks it up,
// so both must use the context "ContactsCommand".
QString Tr(const char* text)
{
    return QCoreApplication::translate("ContactsCommand", text);
}

// Prints to standard error, so standard output stays free for the team, the contacts or the
// outcome lines. Both commands use 2 for a wrong argument and 1 for work that failed.
int Fail(const QString& text, int status = 1)
{
    std::fprintf(stderr, "%s\n", qPrintable(text));
    return status;
}

// True only when all bytes were taken and the flush succeeded too, since buffered output may fail
// as late as the flush.
bool Write(std::FILE* stream, const QByteArray& bytes)
{
    return std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream) == std::size_t(bytes.size()) &&
           std::fflush(stream) == 0;
}

// "added<TAB>NAME", "exists<TAB>NAME" or "skipped<TAB>NAME<TAB>REASON": words for scripts, never translated.
QByteArray OutcomeLines(const std::vector<Contacts::CPerson>& people, const std::vector<Contacts::CPlanned>& plan)
{
    // The two lists run in parallel: plan[i] is the decision on people[i], so plan needs at least
    // as many entries as people.
    QByteArray lines;
    for (std::size_t i = 0; i < people.size(); ++i) {
        switch (plan[i].outcome) {
        case Contacts::Outcome::New:
        case Contacts::Outcome::Renamed:
            // The planned name is printed, not the one read from the contacts. For a renamed
            // person the two can differ, and a script needs the name used in the team.
            lines += "added\t" + plan[i].name.toUtf8();
            break;
        case Contacts::Outcome::Exists:
            lines += "exists\t" + plan[i].name.toUtf8();
            break;
        case Contacts::Outcome::Skipped:
            // A skipped person is reported under the name found in the input, followed by the
            // reason.
            lines += "skipped\t" + people[i].name.toUtf8() + '\t' + Contacts::SkipText(people[i]).toUtf8();
            break;
        }
        lines += '\n';
    }
    return lines;
}

} // namespace

int RunImport(const ImportOptions& options)
{
    const bool toStandardOutput = options.team == QLatin1String("-");
    // Checked before anything is read. An output that is not a team file ends with status 2, and
    // "-" is exempt because it has no suffix.
    if (!toStandardOutput && QFileInfo(options.team).suffix().toLower() != QLatin1String("zyk"))
        return Fail(Tr(QT_TRANSLATE_NOOP("ContactsCommand", "%1: TEAM must be a .zyk file, or - for JSON on "
                                                            "standard output"))
                        .arg(options.team),
                    2);
    // The order decides dates that can be read in more than one way: 03/04/1990 is 3 April under
    // dmy and 4 March under mdy. The system's locale supplies it unless --date-order does.
    Contacts::DateOrder order = Contacts::DefaultDateOrder(QLocale::system());
    if (!options.dateOrder.isEmpty()) {
        const auto chosen = Contacts::ParseDateOrder(options.dateOrder);
        if (!chosen)
            return Fail(Tr(QT_TRANSLATE_NOOP("ContactsCommand", "--date-order takes dmy, mdy or ymd")), 2);
        order = *chosen;
    }

    Contacts::CContactsFile file;
    if (const Contacts::CReadResult read = Contacts::ReadContactsFile(options.input, file); !read)
        return Fail(read.fault == Contacts::CReadResult::Neither ? options.input + QStringLiteral(": ") + read.message
                                                                 : ReadFailureText(options.input, read.message));
    // A negative index means that no such column was recognised. The test applies to CSV alone, as
    // a vCard has no columns to find, and it must precede People, which is given these indexes.
    if (file.kind == Contacts::CContactsFile::Csv && file.columns.name < 0)
        return Fail(Tr(QT_TRANSLATE_NOOP("ContactsCommand", "%1: no column of names was found (Name, Full Name, "
                                                            "First Name and Last Name, ...)"))
                        .arg(options.input));
    if (file.kind == Contacts::CContactsFile::Csv && file.columns.birthday < 0)
        return Fail(Tr(QT_TRANSLATE_NOOP("ContactsCommand",
                                         "%1: no column of birthdays was found (Birthday, Birth Date, DOB, ...)"))
                        .arg(options.input));
    const std::vector<Contacts::CPerson> people = *Contacts::People(file, file.columns, order);

    CCycloraDoc doc;
    // With "-" no team is read, and the import starts from a new document. A TEAM path that does
    // not exist yet starts the same way and is created by the save below.
    const bool exists = !toStandardOutput && QFileInfo::exists(options.team);
    if (exists) {
        if (const CFileResult read = doc.OnOpenDocument(options.team); !read)
            return Fail(ReadFailureText(options.team, read.message));
    }
    // The plan is made before the document changes, and the same plan then drives both ApplyImport
    // and the printed outcome, so the report matches what was done.
    const std::vector<Contacts::CPlanned> plan = Contacts::PlanImport(doc, people);
    const qsizetype added = Contacts::ApplyImport(doc, people, plan, {});
    // On all cores at once: an old team may hold many plain passwords, and none may be written as it is.
    if ((added || !exists) && !doc.HashPlainPasswords())
        return Fail(Tr(QT_TRANSLATE_NOOP("ContactsCommand", "There is not enough memory to hash the passwords.")));

    const QByteArray lines = OutcomeLines(people, plan);
    if (toStandardOutput) {
        // Standard output holds the team alone, for the next program in the pipe; the outcome goes beside it.
        if (!Write(stdout, TeamToJson(doc)))
            return Fail(Tr(QT_TRANSLATE_NOOP("ContactsCommand", "Failed to write to standard output.")));
        Write(stderr, lines);
        return 0;
    }
    // With nobody added, an existing team file is not rewritten: if a repeated import finds
    // everyone present, the file stays untouched. A new team is saved even when nobody could be
    // added to it.
    if (added || !exists) {
        if (const CFileResult saved = doc.OnSaveDocument(options.team); !saved)
            return Fail(saved.message);
    }
    // Printed after the save has succeeded, so a script that reads "added" can count on the member
    // being in the file.
    if (!Write(stdout, lines))
        return Fail(Tr(QT_TRANSLATE_NOOP("ContactsCommand", "Failed to write to standard output.")));
    return 0;
}

int RunContacts(const QString& output, const QString& team)
{
    const bool toStandardOutput = output == QLatin1String("-");
    // "-" has no suffix to tell the format by, so vCard is fixed for it. Otherwise the name
    // decides, and an unknown suffix leaves the optional empty and ends with status 2.
    const auto format =
        toStandardOutput ? std::optional(Contacts::ContactFormat::VCard) : Contacts::ContactFormatOf(output);
    if (!format)
        return Fail(Tr(QT_TRANSLATE_NOOP("ContactsCommand",
                                         "%1: OUT must be a .vcf or .csv file, or - for vCard on standard output"))
                        .arg(output),
                    2);
    CCycloraDoc doc;
    if (const CFileResult read = doc.OnOpenDocument(team); !read)
        return Fail(ReadFailureText(team, read.message));
    // The contacts are complete in memory before the output is touched, so a team that cannot be
    // read leaves an earlier export as it was.
    const QByteArray bytes = Contacts::MembersAs(*format, doc);
    if (toStandardOutput)
        return Write(stdout, bytes)
                   ? 0
                   : Fail(Tr(QT_TRANSLATE_NOOP("ContactsCommand", "Failed to write to standard output.")));
    if (const CFileResult written = AfxSaveFile(output, bytes); !written)
        return Fail(written.message);
    return 0;
}
