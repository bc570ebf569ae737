// What importing people does to a team: who is new, who is there already, who needs another name, and the
// adding itself.
#pragma once

#include "contacts/Person.h"

#include <QString>
#include <vector>

class CCycloraDoc;

namespace Contacts {

enum class Outcome {
    New,     // added under its own name
    Exists,  // a member has this name and birth date already
    Renamed, // the name is taken by someone born on another day: added as "Anna (2)"
    Skipped, // the person's skip says why
};

struct CPlanned {
    Outcome outcome = Outcome::Skipped;
    QString name; // the name the member gets (New, Renamed) or has (Exists)
};

// What importing would do to doc for each person, in order. checked says which people are to be added (empty:
// all but those in the team already); people not checked take no name from those after them, and one checked
// although in the team already is added under a new name. The Team members dialog finds members by name, so
// no two ever share one.
std::vector<CPlanned> PlanImport(const CCycloraDoc& doc, const std::vector<CPerson>& people,
                                 const std::vector<bool>& checked = {});

// Whether the outcome adds the person when checked; these are checked before the user chooses.
bool Adds(Outcome outcome);

// Adds each checked person as a new shown member with the standard cycles, under the planned name, and
// marks doc modified when any was added. Returns how many were.
qsizetype ApplyImport(CCycloraDoc& doc, const std::vector<CPerson>& people, const std::vector<CPlanned>& plan,
                      const std::vector<bool>& checked);

// "new", "already in the team", "name taken: imported as 'Anna (2)'" or "skipped: no birth date".
QString OutcomeText(const CPerson& person, const CPlanned& planned);

} // namespace Contacts
