// cyclora --convert IN OUT: a team file or its JSON form into either, or JSON onto standard output.
#include "app/Headless.h"

#include "model/CycloraDoc.h"
#include "model/TeamJson.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

namespace {

// Converts a team between its file forms in one pass: both names are classified by suffix, the
// input is read into a fresh document, plain passwords are hashed, and the document is written in
// the form the output asks for. A step that fails ends the run through Fail, so nothing is written
// unless reading and hashing succeeded. The exit status is 0 on success and 1 on failure, with the
// reason on standard error.
enum class TeamFormat { Unknown, TeamFile, Json, StandardOutput };

// Only an output may be "-"; as an input it has no suffix and comes out Unknown. The suffix is
// lowered first, so TEAM.ZYK counts as a team file.
TeamFormat FormatOf(const QString& path, bool output)
{
    if (output && path == QLatin1String("-"))
        return TeamFormat::StandardOutput;
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("zyk"))
        return TeamFormat::TeamFile;
    if (suffix == QLatin1String("json"))
        return TeamFormat::Json;
    return TeamFormat::Unknown;
}

int Fail(const QString& text)
{
    std::fprintf(stderr, "%s\n", qPrintable(text));
    return 1;
}

bool WriteToStandardOutput(const QByteArray& bytes)
{
    // The flush belongs to the test: fwrite may only fill the buffer, and a full disk can show up
    // first when the buffer is emptied.
    return std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout) == std::size_t(bytes.size()) &&
           std::fflush(stdout) == 0;
}

} // namespace

int RunConvert(const QString& in, const QString& out)
{
    const TeamFormat from = FormatOf(in, false);
    const TeamFormat to = FormatOf(out, true);
    if (from == TeamFormat::Unknown)
        return Fail(QCoreApplication::translate("ConvertCommand", "%1: IN must be a .zyk or .json file").arg(in));
    if (to == TeamFormat::Unknown)
        return Fail(QCoreApplication::translate("ConvertCommand",
                                                "%1: OUT must be a .zyk or .json file, or - for standard output")
                        .arg(out));

    CCycloraDoc doc;
    const CFileResult read = from == TeamFormat::TeamFile ? doc.OnOpenDocument(in) : OpenTeamJson(in, doc);
    if (!read)
        return Fail(ReadFailureText(in, read.message));
    // On all cores at once: an old team may hold many plain passwords, and none may be written as it is.
    if (!doc.HashPlainPasswords())
        return Fail(QCoreApplication::translate("ConvertCommand", "There is not enough memory to hash the passwords."));

    CFileResult written;
    switch (to) {
    case TeamFormat::TeamFile:
        written = doc.OnSaveDocument(out);
        break;
    case TeamFormat::Json:
        written = SaveTeamJson(out, doc);
        break;
    // Unknown was turned away above, so only StandardOutput gets here.
    default:
        if (!WriteToStandardOutput(TeamToJson(doc)))
            written = CFileResult::Failure(
                QCoreApplication::translate("ConvertCommand", "Failed to write to standard output."));
        break;
    }
    return written ? 0 : Fail(written.message);
}
