// CCycloraDoc: the team, its member list and six display settings, and its team file.
#pragma once

#include "framework/Document.h"
#include "framework/PtrList.h"
#include "model/Being.h"

#include <functional>

using CMemberList = CTypedPtrList<CBeing>;

class CCycloraDoc : public CDocument {
public:
    CCycloraDoc();
    ~CCycloraDoc() override;

    void Serialize(CArchive& ar) override;
    void DeleteContents() override;
    bool OnNewDocument() override;

    // Order: Physical, Intellectual, Intuitive, Emotional, Female, Composite.
    void GetGraphSettings(BOOL& physical, BOOL& intellectual, BOOL& intuitive, BOOL& emotional, BOOL& female,
                          BOOL& composite) const;
    // Same order; stores them and marks the document modified.
    void SetGraphSettings(BOOL physical, BOOL intellectual, BOOL intuitive, BOOL emotional, BOOL female,
                          BOOL composite);

    // Members whose password is still plain, as an old file may hold them: they are hashed when the team is
    // saved (Serialize does it on all cores), or before, with progress, by HashPlainPasswords. False when
    // keepGoing stopped it or memory ran out; then every password is as it was.
    qsizetype CountPlainPasswords() const;
    bool HashPlainPasswords(const std::function<bool(qsizetype done, qsizetype total)>& keepGoing = {});

    CMemberList m_memberList; // owned; display and file order
    BOOL m_bShowPhysical = 1;
    BOOL m_bShowIntellectual = 1;
    BOOL m_bShowIntuitive = 1;
    BOOL m_bShowEmotional = 1;
    BOOL m_bShowFemale = 0;
    BOOL m_bShowComposite = 0;
};
