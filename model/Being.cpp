// CBeing's construction and its record in the team file.
#include "model/Being.h"

#include "framework/Archive.h"
#include "model/Password.h"

IMPLEMENT_SERIAL(CBeing, CObject, 2)

CBeing::CBeing() = default;

CBeing::~CBeing()
{
    // A plain password from an old file lives here until the team is saved; it leaves no copy behind.
    if (IsPlainPassword(m_strPassword))
        WipeString(m_strPassword);
}

void CBeing::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_nBirthYear << m_nBirthDay << m_nBirthMonth;
        ar << m_nPhysicalPhase << m_nEmotionalPhase << m_nIntuitivePhase << m_nIntellectualPhase;
        ar << m_nPhysicalPeriod << m_nEmotionalPeriod << m_nIntuitivePeriod << m_nMenstrualCycle
           << m_nIntellectualPeriod;
        ar << m_nCycleStartYear << m_nCycleStartDay << m_nCycleStartMonth;
        ar << m_strName << m_strPassword;
        ar << m_bDisplayFemale << m_bDisplay << m_nPeriodLength << m_nOvulationDay;
    } else {
        ar >> m_nBirthYear >> m_nBirthDay >> m_nBirthMonth;
        ar >> m_nPhysicalPhase >> m_nEmotionalPhase >> m_nIntuitivePhase >> m_nIntellectualPhase;
        ar >> m_nPhysicalPeriod >> m_nEmotionalPeriod >> m_nIntuitivePeriod >> m_nMenstrualCycle >>
            m_nIntellectualPeriod;
        ar >> m_nCycleStartYear >> m_nCycleStartDay >> m_nCycleStartMonth;
        ar >> m_strName >> m_strPassword;
        ar >> m_bDisplayFemale >> m_bDisplay >> m_nPeriodLength >> m_nOvulationDay;
        // A plain password from an old file is hashed when the team is saved, not here: the chart needs no
        // hash, and a file of many would take long to open. A value that claims to be a hash and is not one
        // has been damaged, and so has the file.
        if (PasswordFormOf(m_strPassword) == PasswordForm::Damaged)
            throw CArchiveException(CArchiveException::generic);
    }
}
