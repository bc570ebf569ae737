// Planning an import against the team's names and birth dates, and carrying it out.
#include "contacts/TeamImport.h"

#include "model/CycloraDoc.h"

#include <QCoreApplication>
#include <QHash>
#include <QMultiHash>
#include <algorithm>
#include <array>
#include <memory>
#include <vector>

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

// Names with a birth date each, kept as views of names that outlive the table. Each entry keeps its name's
// hash, and the slots a part of it, so that a look-up reads another name's characters only when the hashes
// agree: with a hundred thousand names, those characters are rarely in the cache.
class CNameTable {
public:
    explicit CNameTable(qsizetype expected) { Rehash(expected); }

    // The date kept for name, or nullptr.
    const qint64* Find(QStringView name) const
    {
        const std::size_t hash = Hash(name);
        for (std::size_t at = hash & m_mask;; at = (at + 1) & m_mask) {
            const CSlot slot = m_slots[at];
            if (slot.entry < 0)
                return nullptr;
            const CEntry& entry = m_entries[std::size_t(slot.entry)];
            if (slot.part == Part(hash) && entry.hash == hash && entry.name == name)
                return &entry.date;
        }
    }
    std::size_t Hash(QStringView name) const { return qHash(name, m_seed); }
    // Asks for the slot where the look-up of the name with the hash starts, to be there when it comes.
    void Prefetch(std::size_t hash) const
    {
#if defined(__GNUC__) || defined(__clang__)
        __builtin_prefetch(&m_slots[hash & m_mask]);
#else
        Q_UNUSED(hash);
#endif
    }
    // Keeps date for name unless the name is there already; whether it was not, and the date kept for it.
    std::pair<bool, qint64&> Insert(QStringView name, qint64 date)
    {
        return Insert(name, date, Hash(name));
    }
    std::pair<bool, qint64&> Insert(QStringView name, qint64 date, std::size_t hash)
    {
        if (2 * (m_entries.size() + 1) > m_slots.size())
            Rehash(qsizetype(2 * m_entries.size() + 1));
        for (std::size_t at = hash & m_mask;; at = (at + 1) & m_mask) {
            CSlot& slot = m_slots[at];
            if (slot.entry < 0) {
                slot = {Part(hash), qint32(m_entries.size())};
                return {true, m_entries.emplace_back(CEntry{hash, name, date}).date};
            }
            CEntry& entry = m_entries[std::size_t(slot.entry)];
            if (slot.part == Part(hash) && entry.hash == hash && entry.name == name)
                return {false, entry.date};
        }
    }

private:
    struct CSlot {
        quint32 part = 0;
        qint32 entry = -1; // none
    };
    struct CEntry {
        std::size_t hash;
        QStringView name;
        qint64 date;
    };
    static quint32 Part(std::size_t hash)
    {
        return quint32(quint64(hash) >> 32);
    }

    // Room for twice the names expected, so that a look-up seldom passes more than one slot.
    void Rehash(qsizetype expected)
    {
        std::size_t size = 16;
        while (size < 2 * std::size_t(expected))
            size *= 2;
        m_slots.assign(size, CSlot{});
        m_mask = size - 1;
        m_entries.reserve(std::size_t(expected));
        for (std::size_t i = 0; i < m_entries.size(); ++i) {
            std::size_t at = m_entries[i].hash & m_mask;
            while (m_slots[at].entry >= 0)
                at = (at + 1) & m_mask;
            m_slots[at] = {Part(m_entries[i].hash), qint32(i)};
        }
    }

    std::size_t m_seed = QHashSeed::globalSeed();
    std::vector<CSlot> m_slots;
    std::size_t m_mask = 0;
    std::vector<CEntry> m_entries;
};

class CNames {
public:
    CNames(const CCycloraDoc& doc, qsizetype more) : m_first(doc.m_memberList.GetCount() + more)
    {
        for (const CBeing* member : doc.m_memberList) {
            if (!m_first.Insert(member->m_strName, DateKey(*member)).first)
                m_more.insert(member->m_strName, DateKey(*member));
        }
    }
    bool Has(const QString& name) const { return m_first.Find(name) != nullptr; }
    // Whether anyone has the name, and whether one of them was born on date: one look-up for both.
    std::pair<bool, bool> Find(const QString& name, qint64 date) const
    {
        const qint64* first = m_first.Find(name);
        if (!first)
            return {false, false};
        return {true, *first == date || (!m_more.isEmpty() && m_more.contains(name, date))};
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
    // The hash a claim of name takes, its look-up asked for ahead of it.
    std::size_t Ahead(const QString& name) const
    {
        const std::size_t hash = m_first.Hash(name);
        m_first.Prefetch(hash);
        return hash;
    }
    // name is one that nobody has yet.
    void Take(const QString& name, qint64 date)
    {
        m_made.push_back(name);
        m_first.Insert(m_made.back(), date);
    }
    // Takes the name for someone born on date unless it is taken, in one look-up: whether it was free and,
    // when not, whether one of those who have it was born on date.
    std::pair<bool, bool> Claim(const QString& name, std::size_t hash, qint64 date)
    {
        const auto [inserted, first] = m_first.Insert(name, date, hash);
        if (inserted)
            return {true, false};
        return {false, first == date || (!m_more.isEmpty() && m_more.contains(name, date))};
    }

private:
    // Every name with its birth date; the names a damaged file holds more than once keep their other dates
    // beside. The names are the team's and the people's, which outlive the plan, and the new ones made here:
    // views of them spare every name a count of its users going up and down.
    CNameTable m_first;
    std::vector<QString> m_made;
    QMultiHash<QString, qint64> m_more;
    QHash<QString, int> m_nextNumber;
};

// A person to be added: under the name when it is free; not at all when someone has it with the same birth
// date and nobody chose (keepExisting); otherwise under the next free "Anna (2)".
CPlanned PlanChosen(CNames& names, const QString& name, std::size_t hash, qint64 date, bool keepExisting)
{
    const auto [free, exists] = names.Claim(name, hash, date);
    if (free)
        return {Outcome::New, name};
    if (exists && keepExisting)
        return {Outcome::Exists, name};
    CPlanned renamed{Outcome::Renamed, names.FreeName(name, true)};
    names.Take(renamed.name, date);
    return renamed;
}

// A person not to be added shows what it would be called, without taking that name from anyone after it.
CPlanned PlanUnchosen(CNames& names, const QString& name, qint64 date)
{
    const auto [taken, exists] = names.Find(name, date);
    if (exists)
        return {Outcome::Exists, name};
    return {taken ? Outcome::Renamed : Outcome::New, taken ? names.FreeName(name, false) : name};
}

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
    // A name's look-up rarely finds its slot in the cache, so it is asked for some people ahead, the hashes
    // waiting in a ring until their turn.
    constexpr std::size_t kAhead = 16;
    std::array<std::size_t, kAhead> hashes{};
    for (std::size_t i = 0; i < std::min(kAhead, people.size()); ++i)
        hashes[i] = names.Ahead(people[i].name);
    for (std::size_t i = 0; i < people.size(); ++i) {
        const CPerson& person = people[i];
        const std::size_t hash = hashes[i % kAhead];
        if (i + kAhead < people.size())
            hashes[i % kAhead] = names.Ahead(people[i + kAhead].name);
        if (person.skip != Skip::None || !person.birth) {
            plan.push_back({Outcome::Skipped, person.name});
            continue;
        }
        const qint64 date = DateKey(*person.birth);
        if (checked.empty() || (i < checked.size() && checked[i]))
            plan.push_back(PlanChosen(names, person.name, hash, date, checked.empty()));
        else
            plan.push_back(PlanUnchosen(names, person.name, date));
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
