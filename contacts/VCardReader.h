// The people of a vCard file (versions 2.1, 3.0 and 4.0), one for every card.
#pragma once

#include "contacts/Person.h"

#include <QByteArray>
#include <functional>
#include <vector>

namespace Contacts {

// Called now and then with the bytes read so far; reading stops when it returns false.
using KeepGoing = std::function<bool(qsizetype done, qsizetype total)>;

// Every card of bytes (without a byte-order mark, see WithoutByteOrderMark), in file order: a name from FN,
// else from N's given and family names, and the birth date from BDAY. A card that breaks (one never closed,
// one with no name or no readable birthday) is a skipped person; the cards around it are read as usual.
// Returns none when keepGoing stopped it.
std::optional<std::vector<CPerson>> ReadVCards(const QByteArray& bytes, const KeepGoing& keepGoing = {});

// Whether the text's first line that is not blank opens a card.
bool LooksLikeVCard(const QByteArray& bytes);

} // namespace Contacts
