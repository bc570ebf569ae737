// MemberBuilder: one team member for a test, a benchmark or a fuzzer, with only the fields the case is about
// set; the rest keep a new member's defaults.
#pragma once

#include "model/CycloraDoc.h"

#include <QString>
#include <memory>

class MemberBuilder {
public:
    explicit MemberBuilder(const QString& name = QString()) : m_member(std::make_unique<CBeing>())
    {
        m_member->m_strName = name;
    }

    MemberBuilder& Born(int day, int month, int year)
    {
        m_member->m_nBirthDay = day;
        m_member->m_nBirthMonth = month;
        m_member->m_nBirthYear = year;
        return *this;
    }
    // Cycle lengths and phase corrections in days, each in the order physical, emotional, intellectual,
    // intuitive.
    MemberBuilder& Periods(int physical, int emotional, int intellectual, int intuitive)
    {
        m_member->m_nPhysicalPeriod = physical;
        m_member->m_nEmotionalPeriod = emotional;
        m_member->m_nIntellectualPeriod = intellectual;
        m_member->m_nIntuitivePeriod = intuitive;
        return *this;
    }
    MemberBuilder& Phases(int physical, int emotional, int intellectual, int intuitive)
    {
        m_member->m_nPhysicalPhase = physical;
        m_member->m_nEmotionalPhase = emotional;
        m_member->m_nIntellectualPhase = intellectual;
        m_member->m_nIntuitivePhase = intuitive;
        return *this;
    }
    // A menstrual cycle of cycle days (0: none) with a period of period days.
    MemberBuilder& Female(int cycle, int period = 0)
    {
        m_member->m_nMenstrualCycle = cycle;
        m_member->m_nPeriodLength = period;
        return *this;
    }
    // The display flag as a file may hold it: 1 shown, 0 hidden, anything else as it came.
    MemberBuilder& Display(BOOL flag)
    {
        m_member->m_bDisplay = flag;
        return *this;
    }

    // The member, once.
    std::unique_ptr<CBeing> Build() { return std::move(m_member); }
    // Appends the member to doc's list; the pointer stays valid while the member is listed.
    CBeing* AddTo(CCycloraDoc& doc)
    {
        CBeing* member = m_member.get();
        doc.m_memberList.AddTail(Build());
        return member;
    }

private:
    std::unique_ptr<CBeing> m_member;
};
