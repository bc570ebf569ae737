// CBeing's construction and its record in the team file.
#include "model/Being.h"

#include "framework/Archive.h"
#include "model/Password.h"

#include <new>

IMPLEMENT_SERIAL(CBeing, CObject, 2)

CBeing::CBeing() = default;

namespace {

// A team file may carry a plain password; the record keeps only its hash from the moment it is read. A value
// that claims to be a hash and is not one has been damaged, and so has the file.
void HashPlainPassword(QString& password)
{
    const PasswordForm form = PasswordFormOf(password);
    if (form == PasswordForm::Damaged)
        throw CArchiveException(CArchiveException::generic);
    if (form != PasswordForm::Plain)
        return;
    QString hash = HashPassword(password);
    WipeString(password);
    if (hash.isEmpty())
        throw std::bad_alloc();
    password = std::move(hash);
}

} // namespace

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
        HashPlainPassword(m_strPassword);
    }
}
