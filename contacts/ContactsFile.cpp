// Telling a vCard from a CSV and from anything else, and reading either.
#include "contacts/ContactsFile.h"

#include "contacts/TextDecoding.h"

#include <QCoreApplication>

namespace Contacts {

// Strips the byte-order mark first, since the CSV probe and parser expect bytes without one, then
// tries vCard before CSV. The file is filled only once a parse has finished, so a stop or an
// unknown format leaves it as it was.
CReadResult ReadContacts(const QByteArray& raw, CContactsFile& file, const KeepGoing& keepGoing)
{
    const QByteArray bytes = WithoutByteOrderMark(raw);
    if (LooksLikeVCard(bytes)) {
        auto people = ReadVCards(bytes, keepGoing);
        if (!people)
            return {CReadResult::Stopped, {}};
        file.kind = CContactsFile::VCard;
        file.people = std::move(*people);
        return {};
    }
    if (LooksLikeCsv(bytes)) {
        auto table = ParseCsv(bytes, keepGoing);
        if (!table)
            return {CReadResult::Stopped, {}};
        file.kind = CContactsFile::Csv;
        // Must come before the table is moved from, as it reads the headings out of it.
        file.columns = GuessColumns(table->header);
        file.table = std::move(*table);
        return {};
    }
    return {CReadResult::Neither, {}};
}

QString CReadResult::Message() const
{
    if (fault == Neither)
        return QCoreApplication::translate("Contacts", "This is neither a vCard nor a CSV file.");
    // Stopped gives an empty text, just as success does.
    return fault == File ? file.Message() : QString();
}

CReadResult ReadContactsFile(const QString& path, CContactsFile& file, const KeepGoing& keepGoing)
{
    QByteArray bytes;
    if (const CFileResult read = AfxReadFile(path, bytes); !read)
        return {CReadResult::File, read};
    return ReadContacts(bytes, file, keepGoing);
}

std::optional<std::vector<CPerson>> People(const CContactsFile& file, const CCsvColumns& columns, DateOrder order,
                                           const KeepGoing& keepGoing)
{
    // Cards were read in full on opening, so columns, order and keepGoing play no part here.
    if (file.kind == CContactsFile::VCard)
        return file.people;
    // Progress carries on from ParseCsv's half: in 1,000,000 bytes, a record at 400,000 counts as
    // 200,000 there and 700,000 here.
    return CsvPeople(file.table, columns, order, keepGoing);
}

} // namespace Contacts
