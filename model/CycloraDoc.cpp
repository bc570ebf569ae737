// CCycloraDoc: the team's settings and members, and the team file they make.
#include "model/CycloraDoc.h"

#include "framework/Archive.h"
#include "model/Password.h"

#include <new>
#include <vector>

namespace {

// The smallest member a file can hold: a two-byte class reference, 19 numbers and two empty strings. A count
// beyond what the remaining bytes can carry is refused before anything is read for it.
constexpr quint64 kSmallestMemberBytes = 2 + 19 * 4 + 2;
// A member with a name of a dozen characters and no password, for reserving the bytes of a whole team at once.
constexpr qsizetype kTypicalMemberBytes = kSmallestMemberBytes + 12;

} // namespace

CCycloraDoc::CCycloraDoc() = default;

CCycloraDoc::~CCycloraDoc()
{
    DeleteContents();
}

void CCycloraDoc::GetGraphSettings(BOOL& physical, BOOL& intellectual, BOOL& intuitive, BOOL& emotional, BOOL& female,
                                   BOOL& composite) const
{
    physical = m_bShowPhysical;
    intellectual = m_bShowIntellectual;
    intuitive = m_bShowIntuitive;
    emotional = m_bShowEmotional;
    female = m_bShowFemale;
    composite = m_bShowComposite;
}

void CCycloraDoc::SetGraphSettings(BOOL physical, BOOL intellectual, BOOL intuitive, BOOL emotional, BOOL female,
                                   BOOL composite)
{
    m_bShowPhysical = physical;
    m_bShowIntellectual = intellectual;
    m_bShowIntuitive = intuitive;
    m_bShowEmotional = emotional;
    m_bShowFemale = female;
    m_bShowComposite = composite;
    SetModifiedFlag(TRUE);
}

void CCycloraDoc::DeleteContents()
{
    m_memberList.RemoveAll();
}

bool CCycloraDoc::OnNewDocument()
{
    // The settings belong to the one document object, not to a team, so a new team keeps them.
    return CDocument::OnNewDocument();
}

qsizetype CCycloraDoc::CountPlainPasswords() const
{
    qsizetype count = 0;
    for (const CBeing* member : m_memberList)
        count += IsPlainPassword(member->m_strPassword) ? 1 : 0;
    return count;
}

bool CCycloraDoc::HashPlainPasswords(const std::function<bool(qsizetype done, qsizetype total)>& keepGoing)
{
    std::vector<QString*> plain;
    for (CBeing* member : m_memberList) {
        if (IsPlainPassword(member->m_strPassword))
            plain.push_back(&member->m_strPassword);
    }
    return ::HashPlainPasswords(plain, keepGoing);
}

void CCycloraDoc::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_bShowPhysical << m_bShowIntellectual << m_bShowIntuitive << m_bShowEmotional << m_bShowFemale
           << m_bShowComposite;
        ar.WriteCount(static_cast<DWORD>(m_memberList.GetCount()));
        ar.Reserve(m_memberList.GetCount() * kTypicalMemberBytes);
        // The file never holds a password itself. The first plain one met has every one after it hashed at
        // once, on all cores; looking for them as each member is written spares a large team a second walk
        // through its members.
        for (const CBeing* member : m_memberList) {
            if (IsPlainPassword(member->m_strPassword) && !HashPlainPasswords())
                throw std::bad_alloc();
            ar.WriteObject(member);
        }
        return;
    }
    ar >> m_bShowPhysical >> m_bShowIntellectual >> m_bShowIntuitive >> m_bShowEmotional >> m_bShowFemale >>
        m_bShowComposite;
    const DWORD count = ar.ReadCount();
    if (count * kSmallestMemberBytes > quint64(ar.BytesLeft()))
        throw CArchiveException(CArchiveException::endOfFile);
    m_memberList.Reserve(count);
    for (DWORD i = 0; i < count; ++i)
        m_memberList.AddTail(ar.ReadObject<CBeing>(RUNTIME_CLASS(CBeing)));
}
