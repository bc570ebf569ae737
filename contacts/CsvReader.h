// The people of a CSV file from a spreadsheet or a mail program: RFC 4180 quoting, a header row, the
// delimiter found among comma, semicolon and tab.
#pragma once

#include "contacts/BirthDate.h"
#include "contacts/Person.h"
#include "contacts/VCardReader.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace Contacts {

// The file read once: its text and where each record starts, so that other columns or another date order
// are read again without keeping every cell. The text stays UTF-8 and only the cells read are decoded.
struct CCsvTable {
    QByteArray text; // the file's own bytes where they are UTF-8, otherwise each line decoded on its own
    char delimiter = ',';
    QStringList header;
    std::vector<qsizetype> rows; // offset of each record after the header
};

// Which columns hold the name and the birthday (-1: none). A name in two columns (given and family name)
// has the second in family, joined with a blank.
struct CCsvColumns {
    int name = -1;
    int family = -1;
    int birthday = -1;
    bool operator==(const CCsvColumns&) const = default;
};

// Whether bytes (without a byte-order mark) are text with a delimited header row: no control characters
// but line ends and tabs, and a delimiter or a heading the reader knows in the first line.
bool LooksLikeCsv(const QByteArray& bytes);

// Decodes and splits the file (without a byte-order mark): UTF-8 where valid, Windows-1252 otherwise, line
// by line. None when keepGoing stopped it.
std::optional<CCsvTable> ParseCsv(const QByteArray& bytes, const KeepGoing& keepGoing = {});

// The columns under the headings address books write: Name, Full Name or Display Name, else First Name and
// Last Name, Given Name and Family Name, Vorname and Nachname, Prénom and Nom; Birthday, Birth Date, Date of
// Birth, DOB, Geburtstag, Geburtsdatum, Anniversaire or Date de naissance. Case and accents are ignored.
CCsvColumns GuessColumns(const QStringList& header);

// One person a record, in file order. None when keepGoing stopped it.
std::optional<std::vector<CPerson>> CsvPeople(const CCsvTable& table, const CCsvColumns& columns, DateOrder order,
                                              const KeepGoing& keepGoing = {});

// Whether a spreadsheet would run the text as a formula (=, +, -, @, a tab or a carriage return first), after
// any quote marks. The writer puts one more quote mark before such a name, and the reader takes one off.
bool StartsLikeFormula(QStringView text);

// The cells of the record starting at offset (a row's or 0 for the header).
QStringList CsvRecord(const CCsvTable& table, qsizetype offset);

} // namespace Contacts
