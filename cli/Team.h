// The one way every mode opens its team, naming the file in every read error.
#pragma once

#include <QString>

class CCycloraDoc;

namespace Cli {

enum class TeamFormat { TeamFile, Json };

// Reads the team at path into doc. On failure says so on standard error, the file named ("team.zyk:
// Unexpected file format."), and returns false; the mode then ends with the run-time failure status.
bool OpenTeam(const QString& path, CCycloraDoc& doc, TeamFormat format = TeamFormat::TeamFile);

} // namespace Cli
