// CCycloraDoc: the team, its member list and six display settings, and its team file.
#pragma once

#include "framework/Document.h"
#include "framework/PtrList.h"
#include "model/Being.h"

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

    CMemberList m_memberList; // owned; display and file order
    BOOL m_bShowPhysical = 1;
    BOOL m_bShowIntellectual = 1;
    BOOL m_bShowIntuitive = 1;
    BOOL m_bShowEmotional = 1;
    BOOL m_bShowFemale = 0;
    BOOL m_bShowComposite = 0;
};
