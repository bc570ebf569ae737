// Opening a team file or a JSON team for a mode.
#include "cli/Team.h"

#include "cli/Messages.h"
#include "model/CycloraDoc.h"
#include "model/TeamJson.h"

namespace Cli {

bool OpenTeam(const QString& path, CCycloraDoc& doc, TeamFormat format)
{
    const CFileResult read = format == TeamFormat::Json ? OpenTeamJson(path, doc) : doc.OnOpenDocument(path);
    if (read)
        return true;
    FailFile(read);
    return false;
}

} // namespace Cli
