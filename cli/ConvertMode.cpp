// cyclora --convert IN OUT: a team file or its JSON form into either, or JSON onto standard output.
#include "cli/Headless.h"

#include "cli/Messages.h"
#include "cli/Modes.h"
#include "cli/Output.h"
#include "cli/Team.h"
#include "model/CycloraDoc.h"
#include "model/TeamJson.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

enum class ConvertFormat { Unknown, TeamFile, Json, StandardOutput };

ConvertFormat FormatOf(const QString& path, bool output)
{
    if (output && path == QLatin1String("-"))
        return ConvertFormat::StandardOutput;
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("zyk"))
        return ConvertFormat::TeamFile;
    if (suffix == QLatin1String("json"))
        return ConvertFormat::Json;
    return ConvertFormat::Unknown;
}

} // namespace

int RunConvert(const QString& in, const QString& out)
{
    using namespace Cli;
    const ConvertFormat from = FormatOf(in, false);
    const ConvertFormat to = FormatOf(out, true);
    if (from == ConvertFormat::Unknown)
        return Fail(QCoreApplication::translate("ConvertCommand", "%1: IN must be a .zyk or .json file").arg(in),
                    kUsageError);
    if (to == ConvertFormat::Unknown)
        return Fail(QCoreApplication::translate("ConvertCommand",
                                                "%1: OUT must be a .zyk or .json file, or - for standard output")
                        .arg(out),
                    kUsageError);

    CCycloraDoc doc;
    if (!OpenTeam(in, doc, from == ConvertFormat::Json ? Cli::TeamFormat::Json : Cli::TeamFormat::TeamFile))
        return kRunFailure;
    // On all cores at once: an old team may hold many plain passwords, and none may be written as it is.
    if (!doc.HashPlainPasswords())
        return Fail(QCoreApplication::translate("ConvertCommand", "There is not enough memory to hash the passwords."),
                    kRunFailure);

    // The team file goes through the document's own save, which is the checked safe file too.
    if (to == ConvertFormat::TeamFile) {
        const CFileResult written = doc.OnSaveDocument(out);
        return written ? 0 : FailFile(written);
    }
    return WriteOutput(out, [&](QIODevice& output) {
        const QByteArray json = TeamToJson(doc);
        return output.write(json) == json.size();
    });
}

int Cli::RunConvertMode(const CCall& call)
{
    return RunConvert(call.Value(), call.Words().front());
}
