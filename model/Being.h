// CBeing: one team member, a plain record with public fields that the archive writes and creates by class name.
#pragma once

#include "framework/Object.h"
#include "framework/Types.h"

#include <QString>
#include <cstddef>
#include <cstdint>
#include <new>

class CBeing final : public CObject {
    DECLARE_SERIAL(CBeing) // "CBeing", schema 2

public:
    CBeing(); // every field takes its default
    ~CBeing() override;
    void Serialize(CArchive& ar) override;

    // Records come from a pool of their own, since a large team creates and deletes them by the thousand.
    static void* operator new(std::size_t size);
    static void* operator new(std::size_t size, const std::nothrow_t&) noexcept;
    static void operator delete(void* p, std::size_t size) noexcept;

    // Fields in declaration order. The cycles are not kept in one order (see the periods).
    QString m_strName; // shown in the Team members list and on the chart
    std::int32_t m_nBirthYear = 1900;
    std::int32_t m_nBirthDay = 1;
    std::int32_t m_nBirthMonth = 1;
    std::int32_t m_nPhysicalPhase = 0; // phase corrections, in days
    std::int32_t m_nEmotionalPhase = 0;
    std::int32_t m_nIntuitivePhase = 0;
    std::int32_t m_nIntellectualPhase = 0;
    std::int32_t m_nPhysicalPeriod = 23; // cycle lengths, in days
    std::int32_t m_nEmotionalPeriod = 28;
    std::int32_t m_nIntuitivePeriod = 38;
    std::int32_t m_nMenstrualCycle = 0; // 0: no female cycle
    std::int32_t m_nIntellectualPeriod = 33;
    std::int32_t m_nCycleStartYear = 1; // below 5: never set
    std::int32_t m_nCycleStartDay = 1;
    std::int32_t m_nCycleStartMonth = 1;
    std::int32_t m_nPeriodLength = 0;
    QString m_strPassword; // empty or the salted hash's text form; plain from an old file only until saved
    BOOL m_bDisplayFemale = 1;
    BOOL m_bDisplay = 1;
    std::int32_t m_nOvulationDay = 14;
};
