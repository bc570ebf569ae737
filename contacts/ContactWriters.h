// The shown members as an address book or a spreadsheet reads them: vCard 4.0 or CSV.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

class CCycloraDoc;

namespace Contacts {

enum class ContactFormat { VCard, Csv };

// .vcf or .csv by the path's ending (any case); none for any other.
std::optional<ContactFormat> ContactFormatOf(const QString& path);

// One card a shown member: FN, N (the last word as family name), BDAY as YYYYMMDD, a UID that stays the same
// for the same name from export to export (so that an address book updates a card rather than doubling it),
// and PRODID. Lines end in CRLF and are folded at 75 bytes.
QByteArray MembersToVCard(const CCycloraDoc& doc);
// "Name,Birthday" and one row a shown member, the birthday as YYYY-MM-DD, quoted where RFC 4180 wants it.
QByteArray MembersToCsv(const CCycloraDoc& doc);

QByteArray MembersAs(ContactFormat format, const CCycloraDoc& doc);

} // namespace Contacts
