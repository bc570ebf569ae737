// Opening a team file or a JSON team for a mode.
#include "cli/Team.h"

#include "cli/Headless.h"
#include "cli/Messages.h"
#include "model/CycloraDoc.h"
#include "model/TeamJson.h"

namespace Cli {

bool OpenTeam(const QString& path, CCycloraDoc& doc, TeamFormat format)
{
    // A team file within the bound of the bytes a mode reads holds few members more than a mode takes; a JSON
    // team may hold millions in as many bytes, and is refused before any is made.
    CFileResult read = format == TeamFormat::Json ? OpenTeamJson(path, doc, kMaxModeMembers) : doc.OnOpenDocument(path);
    if (read && doc.m_memberList.GetCount() > kMaxModeMembers) {
        read = CFileResult::Failure(CFileResult::Kind::TooLarge, path, QString::number(doc.m_memberList.GetCount()));
        doc.DeleteContents();
    }
    if (read)
        return true;
    FailFile(read);
    return false;
}

} // namespace Cli
