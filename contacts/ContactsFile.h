// A contacts file opened: read within the bounds every file the program reads keeps to, told apart as
// vCard or CSV, and its people read.
#pragma once

#include "contacts/CsvReader.h"
#include "contacts/Person.h"
#include "contacts/VCardReader.h"
#include "framework/File.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace Contacts {

struct CContactsFile {
    enum Kind { VCard, Csv };
    Kind kind = VCard;
    std::vector<CPerson> people; // a vCard file's
    CCsvTable table;             // a CSV file's, whose people depend on the columns chosen
    CCsvColumns columns;         // found from the headings
};

// What went wrong in reading a contacts file.
struct CReadResult {
    enum Fault { None, File, Neither, Stopped };
    Fault fault = None;
    CFileResult file; // File: the reading's own failure
    explicit operator bool() const { return fault == None; }
    // The sentence of a message box: the file error, or "This is neither a vCard nor a CSV file.".
    QString Message() const;
};

// Reads bytes as vCard or CSV; Neither ("This is neither a vCard nor a CSV file.") for anything else (a
// picture, an archive, a file of nothing), Stopped when keepGoing stopped it.
CReadResult ReadContacts(const QByteArray& bytes, CContactsFile& file, const KeepGoing& keepGoing = {});
// The same for the file at path, read as a team file is: a regular file of at most 256 MB (File otherwise).
CReadResult ReadContactsFile(const QString& path, CContactsFile& file, const KeepGoing& keepGoing = {});

// The file's people: the cards, or the CSV's records read with columns and order.
std::optional<std::vector<CPerson>> People(const CContactsFile& file, const CCsvColumns& columns, DateOrder order,
                                           const KeepGoing& keepGoing = {});

} // namespace Contacts
