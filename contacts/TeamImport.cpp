// Planning an import against the team's names and birth dates, and carrying it out.
#include "contacts/TeamImport.h"

#include "model/CycloraDoc.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <memory>

namespace Contacts {
namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("Contacts", text);
}

// A name and a birth date in one key, as the team holds them.
QString Key(const QString& name, int year, int month, int day)
{
    return name + QLatin1Char('\n') + QString::number(year) + QLatin1Char('-') + QString::number(month) +
           QLatin1Char('-') + QString::number(day);
}

QString Key(const QString& name, const Cycles::CCalendarDate& date)
{
    return Key(name, date.year, date.month, date.day);
}

class CNames {
public:
    explicit CNames(const CCycloraDoc& doc)
    {
        for (const CBeing* member : doc.m_memberList) {
            m_names.insert(member->m_strName);
            m_people.insert(Key(member->m_strName, member->m_nBirthYear, member->m_nBirthMonth, member->m_nBirthDay));
        }
    }
    bool Has(const QString& name) const { return m_names.contains(name); }
    bool HasPerson(const QString& key) const { return m_people.contains(key); }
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
    void Take(const QString& name, const QString& key)
    {
        m_names.insert(name);
        m_people.insert(key);
    }

private:
    QSet<QString> m_names;
    QSet<QString> m_people;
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
    CNames names(doc);
    std::vector<CPlanned> plan;
    plan.reserve(people.size());
    for (std::size_t i = 0; i < people.size(); ++i) {
        const CPerson& person = people[i];
        if (person.skip != Skip::None || !person.birth) {
            plan.push_back({Outcome::Skipped, person.name});
            continue;
        }
        const QString key = Key(person.name, *person.birth);
        const bool chosen = checked.empty() || (i < checked.size() && checked[i]);
        const bool exists = names.HasPerson(key);
        if (exists && (checked.empty() || !chosen)) {
            plan.push_back({Outcome::Exists, person.name});
            continue;
        }
        if (!names.Has(person.name)) {
            plan.push_back({Outcome::New, person.name});
        } else {
            // Unchecked, it shows what it would be called, without taking that name from anyone after it.
            plan.push_back({Outcome::Renamed, names.FreeName(person.name, chosen)});
        }
        if (chosen)
            names.Take(plan.back().name, Key(plan.back().name, *person.birth));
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
