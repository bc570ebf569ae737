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

// A day of the calendar as one number; a stored date that is none (only a damaged file holds one) matches no
// person read.
qint64 DateKey(const Cycles::CCalendarDate& date)
{
    return (qint64(date.year) * 16 + date.month) * 32 + date.day;
}

qint64 DateKey(const CBeing& member)
{
    const Cycles::CCalendarDate date{member.m_nBirthYear, member.m_nBirthMonth, member.m_nBirthDay};
    return Cycles::IsValid(date) ? DateKey(date) : -1;
}

class CNames {
public:
    CNames(const CCycloraDoc& doc, qsizetype more)
    {
        m_first.reserve(doc.m_memberList.GetCount() + more);
        for (const CBeing* member : doc.m_memberList) {
            if (m_first.contains(member->m_strName))
                m_more.insert(member->m_strName, DateKey(*member));
            else
                m_first.insert(member->m_strName, DateKey(*member));
        }
    }
    bool Has(const QString& name) const { return m_first.contains(name); }
    // Whether anyone has the name, and whether one of them was born on date: one look-up for both.
    std::pair<bool, bool> Find(const QString& name, qint64 date) const
    {
        const auto it = m_first.constFind(name);
        if (it == m_first.cend())
            return {false, false};
        return {true, it.value() == date || (!m_more.isEmpty() && m_more.contains(name, date))};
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
    // name is one that nobody has yet.
    void Take(const QString& name, qint64 date) { m_first.insert(name, date); }

private:
    // Every name with its birth date; the names a damaged file holds more than once keep their other dates
    // beside.
    QHash<QString, qint64> m_first;
    QMultiHash<QString, qint64> m_more;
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
