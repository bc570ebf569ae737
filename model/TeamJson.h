// The team as JSON: the six settings and every member's fields under their own names, both ways.
#pragma once

#include "framework/File.h"

#include <QByteArray>
#include <QString>
#include <limits>

class CCycloraDoc;

// {"settings": {"physical", ...}, "members": [{"name", "birthYear", ...}]}, every number as stored.
QByteArray TeamToJson(const CCycloraDoc& doc);

// Replaces doc's settings and members by those of json, and only when all of it is valid. A missing key takes
// its default; an unknown key, a wrong type or a number outside 32 bits fails with an error naming it
// ("members[2].birthYear: ..."). A plain password stays plain until the team is saved, as from a team file.
bool TeamFromJson(const QByteArray& json, CCycloraDoc& doc, QString& error);

// The most members a reader makes when not told fewer.
inline constexpr qsizetype kAnyMemberCount = std::numeric_limits<qsizetype>::max();

// The same for files; the failure is the file error, the path followed by the error in the JSON, or TooLarge
// with the number of members as its detail where they are more than maxMembers (and none was made).
CFileResult OpenTeamJson(const QString& path, CCycloraDoc& doc, qsizetype maxMembers = kAnyMemberCount);
CFileResult SaveTeamJson(const QString& path, const CCycloraDoc& doc);
