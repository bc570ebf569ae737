// What any contacts file, however damaged, must keep: every person taken has a name and a date the chart's
// calendar holds within the years a birth may have, the import leaves no two members with one name, and the
// members written out read back the same. Shared by the fuzzers and by the tests that replay their inputs.
#pragma once

#include "contacts/ContactWriters.h"
#include "contacts/CsvReader.h"
#include "contacts/TeamImport.h"
#include "contacts/VCardReader.h"
#include "model/CycloraDoc.h"

#include <QSet>
#include <string>
#include <vector>

namespace contactcheck {

inline std::string CheckPeople(const std::vector<Contacts::CPerson>& people)
{
    for (const Contacts::CPerson& person : people) {
        if (person.skip != Contacts::Skip::None) {
            if (person.birth)
                return "a skipped person kept a birth date";
            continue;
        }
        if (!person.birth)
            return "a person taken without a birth date";
        if (!Cycles::IsValid(*person.birth) || person.birth->year < Contacts::kFirstBirthYear ||
            person.birth->year > Contacts::kLastBirthYear)
            return "a birth date the calendar does not hold: " + Cycles::FormatIsoDate(*person.birth).toStdString();
        if (person.name.isEmpty() || person.name != Contacts::CleanName(person.name))
            return "a name that is empty or not cleaned: \"" + person.name.toStdString() + '"';
    }
    return {};
}

// The people imported into an empty team, then the team through both writers and readers again.
inline std::string CheckImport(const std::vector<Contacts::CPerson>& people)
{
    CCycloraDoc doc;
    const std::vector<Contacts::CPlanned> plan = Contacts::PlanImport(doc, people);
    Contacts::ApplyImport(doc, people, plan, {});
    QSet<QString> names;
    for (const CBeing* member : doc.m_memberList)
        names.insert(member->m_strName);
    if (names.size() != doc.m_memberList.GetCount())
        return "two members share a name";
    for (const Contacts::ContactFormat format : {Contacts::ContactFormat::VCard, Contacts::ContactFormat::Csv}) {
        const QByteArray written = Contacts::MembersAs(format, doc);
        std::optional<std::vector<Contacts::CPerson>> again;
        if (format == Contacts::ContactFormat::VCard) {
            again = Contacts::ReadVCards(written);
        } else {
            const auto table = Contacts::ParseCsv(written);
            again =
                Contacts::CsvPeople(*table, Contacts::GuessColumns(table->header), Contacts::DateOrder::YearMonthDay);
        }
        if (!again || qsizetype(again->size()) != doc.m_memberList.GetCount())
            return "the written members do not read back as many";
        for (std::size_t i = 0; i < again->size(); ++i) {
            const CBeing& member = *doc.m_memberList.GetAt(std::ptrdiff_t(i));
            const Contacts::CPerson& person = (*again)[i];
            if (person.name != member.m_strName || !person.birth || person.birth->year != member.m_nBirthYear ||
                person.birth->month != member.m_nBirthMonth || person.birth->day != member.m_nBirthDay)
                return "\"" + member.m_strName.toStdString() + "\" did not read back the same";
        }
    }
    return {};
}

inline std::string CheckVCardInput(const QByteArray& bytes)
{
    const auto people = Contacts::ReadVCards(bytes);
    if (!people)
        return "reading stopped without being asked to";
    if (std::string broken = CheckPeople(*people); !broken.empty())
        return broken;
    return CheckImport(*people);
}

inline std::string CheckCsvInput(const QByteArray& bytes)
{
    const auto table = Contacts::ParseCsv(bytes);
    if (!table)
        return "reading stopped without being asked to";
    const Contacts::CCsvColumns columns = Contacts::GuessColumns(table->header);
    for (const auto order :
         {Contacts::DateOrder::DayMonthYear, Contacts::DateOrder::MonthDayYear, Contacts::DateOrder::YearMonthDay}) {
        const auto people = Contacts::CsvPeople(*table, columns, order);
        if (!people || people->size() != table->rows.size())
            return "not one person a record";
        if (std::string broken = CheckPeople(*people); !broken.empty())
            return broken;
        if (order == Contacts::DateOrder::DayMonthYear)
            if (std::string broken = CheckImport(*people); !broken.empty())
                return broken;
    }
    return {};
}

} // namespace contactcheck
