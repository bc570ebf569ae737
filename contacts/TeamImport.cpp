// Planning an import against the team's names and birth dates, and carrying it out.
#include "contacts/TeamImport.h"

#include "model/CycloraDoc.h"

#include <QCoreApplication>
#include <QHash>
#include <QMultiHash>
#include <memory>

namespace Contacts {
namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("Contacts", text);
}

// A birth date as one number; a damaged file may hold any 32-bit fields, which this keeps apart too.
qint64 DateKey(qint64 year, qint64 month, qint64 day)
{
    return (year * 64 + month) * 64 + day;
}

qint64 DateKey(const Cycles::CCalendarDate& date)
{
    return DateKey(date.year, date.month, date.day);
}

class CNames {
public:
    CNames(const CCycloraDoc& doc, qsizetype more)
    {
        m_people.reserve(doc.m_memberList.GetCount() + more);
        for (const CBeing* member : doc.m_memberList)
            m_people.insert(member->m_strName,
                            DateKey(member->m_nBirthYear, member->m_nBirthMonth, member->m_nBirthDay));
    }
    bool Has(const QString& name) const { return m_people.contains(name); }
    // Whether anyone has the name, and whether one of them was born on date: one look-up for both.
    std::pair<bool, bool> Find(const QString& name, qint64 date) const
    {
        auto it = m_people.constFind(name);
        const bool taken = it != m_people.cend();
        for (; it != m_people.cend() && it.key() == name; ++it)
            if (it.value() == date)
                return {true, true};
        return {taken, false};
    }
    // The first of "Anna (2)", "Anna (3)", ... that nobody has. Names are only ever added, so the search
    // goes on from where the last one stopped, and a thousand Annas take linear time; a name only peeked at
    // is taken from nobody.
    QString FreeName(const QString& name, bool take)
    {
        int& next = m_nextNumber[name];
        next = std::max(next, 2);
        QString candidate;
        while (Has(candidate = QStringLiteral("%1 (%2)").arg(name).arg(next)))
            ++next;
        if (take)
            ++next;
        return candidate;
    }
    void Take(const QString& name, qint64 date) { m_people.insert(name, date); }

private:
    // Every name with the birth dates of those who have it: one, unless a damaged file doubled a name.
    QMultiHash<QString, qint64> m_people;
    QHash<QString, int> m_nextNumber;
};

} // namespace

bool Adds(Outcome outcome)
{
    return outcome == Outcome::New || outcome == Outcome::Renamed;
}

std::vector<CPlanned> PlanImport(const CCycloraDoc& doc, const std::vector<CPerson>& people,
                                 const std::vector<bool>& checked)
{
    CNames names(doc, qsizetype(people.size()));
    std::vector<CPlanned> plan;
    plan.reserve(people.size());
    for (std::size_t i = 0; i < people.size(); ++i) {
        const CPerson& person = people[i];
        if (person.skip != Skip::None || !person.birth) {
            plan.push_back({Outcome::Skipped, person.name});
            continue;
        }
        const qint64 date = DateKey(*person.birth);
        const bool chosen = checked.empty() || (i < checked.size() && checked[i]);
        const auto [taken, exists] = names.Find(person.name, date);
        if (exists && (checked.empty() || !chosen)) {
            plan.push_back({Outcome::Exists, person.name});
            continue;
        }
        if (!taken) {
            plan.push_back({Outcome::New, person.name});
        } else {
            // Unchecked, it shows what it would be called, without taking that name from anyone after it.
            plan.push_back({Outcome::Renamed, names.FreeName(person.name, chosen)});
        }
        if (chosen)
            names.Take(plan.back().name, date);
    }
    return plan;
}

qsizetype ApplyImport(CCycloraDoc& doc, const std::vector<CPerson>& people, const std::vector<CPlanned>& plan,
                      const std::vector<bool>& checked)
{
    qsizetype added = 0;
    doc.m_memberList.Reserve(std::ptrdiff_t(people.size()));
    for (std::size_t i = 0; i < people.size() && i < plan.size(); ++i) {
        if (!Adds(plan[i].outcome) || (i < checked.size() && !checked[i]) || !people[i].birth)
            continue;
        auto member = std::make_unique<CBeing>();
        member->m_strName = plan[i].name;
        member->m_nBirthYear = people[i].birth->year;
        member->m_nBirthMonth = people[i].birth->month;
        member->m_nBirthDay = people[i].birth->day;
        doc.m_memberList.AddTail(std::move(member));
        ++added;
    }
    if (added)
        doc.SetModifiedFlag(TRUE);
    return added;
}

QString OutcomeText(const CPerson& person, const CPlanned& planned)
{
    switch (planned.outcome) {
    case Outcome::New:
        return Tr(QT_TRANSLATE_NOOP("Contacts", "new"));
    case Outcome::Exists:
        return Tr(QT_TRANSLATE_NOOP("Contacts", "already in the team"));
    case Outcome::Renamed:
        return Tr(QT_TRANSLATE_NOOP("Contacts", "name taken: imported as '%1'")).arg(planned.name);
    case Outcome::Skipped:
        return Tr(QT_TRANSLATE_NOOP("Contacts", "skipped: %1")).arg(SkipText(person));
    }
    return {};
}

} // namespace Contacts
