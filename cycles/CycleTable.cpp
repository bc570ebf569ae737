// The one table of the seven cycles and the look-ups every front makes in it.
#include "cycles/CycleTable.h"

#include "model/Being.h"
#include "model/CycloraDoc.h"

#include <QCoreApplication>

#include <bit>

namespace Cycles {

// The rows must stay in the order of the cycle numbers, since Row finds them by position: Physical
// is 3 and stands at index 2. The names are only marked for translation here and are translated at
// each look-up. A null pointer in a secondary row is what sends Length and Correction to their
// fallback.
const std::array<CCycleRow, 7> kCycleTable = {{
    {Emotional, "emotional", QT_TRANSLATE_NOOP("Cycles", "emotional"), QT_TRANSLATE_NOOP("Cycles", "Emotional"), 28,
     &CBeing::m_nEmotionalPeriod, &CBeing::m_nEmotionalPhase, 4, &CCycloraDoc::m_bShowEmotional},
    {Intellectual, "intellectual", QT_TRANSLATE_NOOP("Cycles", "intellectual"),
     QT_TRANSLATE_NOOP("Cycles", "Intellectual"), 33, &CBeing::m_nIntellectualPeriod, &CBeing::m_nIntellectualPhase, 2,
     &CCycloraDoc::m_bShowIntellectual},
    {Physical, "physical", QT_TRANSLATE_NOOP("Cycles", "physical"), QT_TRANSLATE_NOOP("Cycles", "Physical"), 23,
     &CBeing::m_nPhysicalPeriod, &CBeing::m_nPhysicalPhase, 5, &CCycloraDoc::m_bShowPhysical},
    {Intuitive, "intuitive", QT_TRANSLATE_NOOP("Cycles", "intuitive"), QT_TRANSLATE_NOOP("Cycles", "Intuitive"), 38,
     &CBeing::m_nIntuitivePeriod, &CBeing::m_nIntuitivePhase, 3, &CCycloraDoc::m_bShowIntuitive},
    {Aesthetic, "aesthetic", QT_TRANSLATE_NOOP("Cycles", "aesthetic"), QT_TRANSLATE_NOOP("Cycles", "Aesthetic"), 43,
     nullptr, nullptr, 7, nullptr},
    {Awareness, "awareness", QT_TRANSLATE_NOOP("Cycles", "awareness"), QT_TRANSLATE_NOOP("Cycles", "Awareness"), 48,
     nullptr, nullptr, 8, nullptr},
    {Spiritual, "spiritual", QT_TRANSLATE_NOOP("Cycles", "spiritual"), QT_TRANSLATE_NOOP("Cycles", "Spiritual"), 53,
     nullptr, nullptr, 9, nullptr},
}};

const CCycleRow& Row(int cycle)
{
    // The assertion is gone in release builds, so callers with an unchecked number test IsCycle
    // first, as the look-ups below do.
    Q_ASSERT(IsCycle(cycle));
    return kCycleTable[static_cast<size_t>(cycle - 1)];
}

// 0 can stand for no match because cycle numbers start at 1.
int CycleOfKey(QStringView text)
{
    const QStringView key = text.trimmed();
    for (const CCycleRow& row : kCycleTable)
        if (key.compare(QLatin1String(row.key), Qt::CaseInsensitive) == 0)
            return row.cycle;
    return 0;
}

const char* CycleKey(int cycle)
{
    return IsCycle(cycle) ? Row(cycle).key : "";
}

QString CycleName(int cycle)
{
    return IsCycle(cycle) ? QCoreApplication::translate("Cycles", Row(cycle).name) : QString();
}

QString CycleTitle(int cycle)
{
    return IsCycle(cycle) ? QCoreApplication::translate("Cycles", Row(cycle).title) : QString();
}

int Length(const CBeing& member, int cycle)
{
    if (!IsCycle(cycle))
        return 0;
    const CCycleRow& row = Row(cycle);
    // A member's stored length is returned as it is, even zero or negative, so a caller that
    // divides by it must check it first, as HalfPhase does. The aesthetic cycle gives 43 for every
    // member.
    return row.length ? member.*row.length : row.standardLength;
}

int Correction(const CBeing& member, int cycle)
{
    if (!IsCycle(cycle))
        return 0;
    const CCycleRow& row = Row(cycle);
    return row.correction ? member.*row.correction : 0;
}

int Count(CCycleSet cycles)
{
    // The mask drops bits that belong to no cycle: Physical and Emotional make 8 + 2 = 10, and a
    // stray bit 0 still leaves the count at 2.
    return std::popcount(cycles & kAllCycles);
}

// The four flags share one type, so the compiler does not notice two of them swapped.
CCycleSet ShownCycles(BOOL physical, BOOL emotional, BOOL intellectual, BOOL intuitive)
{
    return (physical ? Bit(Physical) : 0) | (emotional ? Bit(Emotional) : 0) | (intellectual ? Bit(Intellectual) : 0) |
           (intuitive ? Bit(Intuitive) : 0);
}

CCycleSet ShownCycles(const CCycloraDoc& doc)
{
    CCycleSet shown = 0;
    // Only the primary cycles are walked, because the secondary rows hold a null `shown`, which
    // must not be dereferenced.
    for (const int cycle : kPrimaryCycles)
        if (doc.*Row(cycle).shown)
            shown |= Bit(cycle);
    return shown;
}

} // namespace Cycles
