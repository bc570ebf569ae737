// CBeing's construction and its record in the team file.
#include "model/Being.h"

#include "framework/Archive.h"
#include "framework/RecordPool.h"
#include "model/Password.h"

#include <new>

// Under AddressSanitizer every record gets an allocation of its own, so that a use after delete is caught.
#if defined(__SANITIZE_ADDRESS__)
#define CYCLORA_POOLED_RECORDS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CYCLORA_POOLED_RECORDS 0
#endif
#endif
#ifndef CYCLORA_POOLED_RECORDS
#define CYCLORA_POOLED_RECORDS 1
#endif

IMPLEMENT_SERIAL(CBeing, CObject, 2)

CBeing::CBeing() = default;

namespace {

#if CYCLORA_POOLED_RECORDS
constinit CRecordPool<CBeing> g_records;
#endif

// The numbers before the two strings and after them.
constexpr qsizetype kLeadingBytes = 15 * 4;
constexpr qsizetype kTrailingBytes = 4 * 4;
constexpr qsizetype kNumberBytes = kLeadingBytes + kTrailingBytes;

} // namespace

void* CBeing::operator new(std::size_t size)
{
#if CYCLORA_POOLED_RECORDS
    if (size == sizeof(CBeing))
        return g_records.Allocate();
#endif
    return ::operator new(size);
}

void* CBeing::operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void CBeing::operator delete(void* p, [[maybe_unused]] std::size_t size) noexcept
{
    if (!p)
        return;
#if CYCLORA_POOLED_RECORDS
    if (size == sizeof(CBeing)) {
        g_records.Free(p);
        return;
    }
#endif
    ::operator delete(p);
}

CBeing::~CBeing()
{
    // A plain password from an old file lives here until the team is saved; it leaves no copy behind.
    if (IsPlainPassword(m_strPassword))
        WipeString(m_strPassword);
}

void CBeing::Serialize(CArchive& ar)
{
    // Room is made once for the whole record written, and the numbers of each run read are checked to be there
    // once.
    if (ar.IsStoring()) {
        CRecordWriter record(ar, kNumberBytes + 1 + m_strName.size() + 1 + m_strPassword.size());
        record.Put(m_nBirthYear, m_nBirthDay, m_nBirthMonth, m_nPhysicalPhase, m_nEmotionalPhase, m_nIntuitivePhase,
                   m_nIntellectualPhase, m_nPhysicalPeriod, m_nEmotionalPeriod, m_nIntuitivePeriod, m_nMenstrualCycle,
                   m_nIntellectualPeriod, m_nCycleStartYear, m_nCycleStartDay, m_nCycleStartMonth);
        record << m_strName << m_strPassword;
        record.Put(m_bDisplayFemale, m_bDisplay, m_nPeriodLength, m_nOvulationDay);
    } else {
        CFixedReader(ar.ReadBlock(kLeadingBytes))
            .Get(m_nBirthYear, m_nBirthDay, m_nBirthMonth, m_nPhysicalPhase, m_nEmotionalPhase, m_nIntuitivePhase,
                 m_nIntellectualPhase, m_nPhysicalPeriod, m_nEmotionalPeriod, m_nIntuitivePeriod, m_nMenstrualCycle,
                 m_nIntellectualPeriod, m_nCycleStartYear, m_nCycleStartDay, m_nCycleStartMonth);
        ar.ReadSharedString(m_strName);
        ar >> m_strPassword;
        CFixedReader(ar.ReadBlock(kTrailingBytes)).Get(m_bDisplayFemale, m_bDisplay, m_nPeriodLength, m_nOvulationDay);
        // A plain password from an old file is hashed when the team is saved, not here: the chart needs no
        // hash, and a file of many would take long to open. A value that claims to be a hash and is not one
        // has been damaged, and so has the file.
        if (!m_strPassword.isEmpty() && PasswordFormOf(m_strPassword) == PasswordForm::Damaged)
            throw CArchiveException(CArchiveException::generic);
    }
}
