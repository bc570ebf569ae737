// The teams the benchmarks measure, in one place, so that a figure and the reference it is held against
// work on the same team, the same bytes and the same chart.
#pragma once

#include "chart/CycloraView.h"
#include "framework/Archive.h"
#include "model/CycloraDoc.h"
#include "tests/support/MemberBuilder.h"

#include <cstdint>

// A team without passwords whose names and numbers vary like a real one's; every other member has a female
// cycle.
inline void FillBenchTeam(CCycloraDoc& doc, std::int64_t members)
{
    for (std::int64_t i = 0; i < members; ++i) {
        MemberBuilder member(QStringLiteral("Member %1").arg(i));
        member.Born(1 + std::int32_t(i % 28), 1 + std::int32_t(i % 12), 1940 + std::int32_t(i % 70));
        if (i % 2)
            member.Female(28, 5);
        member.AddTo(doc)->m_nPhysicalPhase = std::int32_t(i % 33) - 16;
    }
}

// The team the start-up benchmarks open: four members born nine years apart.
inline void FillFourMemberTeam(CCycloraDoc& doc)
{
    int year = 1961;
    for (const char* name : {"Ann", "Bob", "Cy", "Di"}) {
        MemberBuilder(QString::fromLatin1(name)).Born(1, 1, year).AddTo(doc);
        year += 9;
    }
}

// The team file bytes of a team, as saving it writes them.
inline QByteArray StoreBenchTeam(CCycloraDoc& doc)
{
    QByteArray bytes;
    CArchive ar(&bytes);
    doc.Serialize(ar);
    ar.Flush();
    return bytes;
}

// A chart of a team whose members differ as a real one's do, every curve and band switched on, the window
// starting on 10 March 2000; every other member has a female band.
struct CBenchChart {
    explicit CBenchChart(int members, bool absolute)
    {
        view.SetDocument(&doc);
        view.m_nStartDay = 10;
        view.m_nStartMonth = 3;
        view.m_nStartYear = 2000;
        view.m_nStartWeekday = 6;
        for (int i = 0; i < members; ++i) {
            CBeing* member = MemberBuilder(QStringLiteral("Member %1").arg(i))
                                 .Born(1 + i % 28, 1 + i % 12, 1940 + i % 60)
                                 .AddTo(doc);
            if (i % 2 == 0) {
                member->m_nMenstrualCycle = 28;
                member->m_nPeriodLength = 5;
                member->m_nCycleStartYear = 1999;
            }
        }
        doc.SetGraphSettings(1, 1, 1, 1, 1, 1);
        if (absolute)
            view.m_nUnitY = -view.m_nUnitY;
        view.UpdateLayout();
    }
    CCycloraDoc doc;
    CCycloraView view;
};
