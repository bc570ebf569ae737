// A team document with a chosen number of shown and hidden members, and a view host that records requests.
#pragma once

#include "chart/CycloraView.h"
#include "framework/View.h"
#include "model/CycloraDoc.h"
#include "tests/support/MemberBuilder.h"

#include <QString>

// Remembers what the view asked of its window; answers the print dialog as told.
class RecordingViewHost : public IViewHost {
public:
    void InvalidateView(bool erase) override
    {
        ++invalidations;
        lastErase = erase;
    }
    void MappingChanged() override { ++mappingChanges; }
    bool DoPreparePrinting(CPrintInfo*) override
    {
        ++printDialogs;
        return printDialogAnswer;
    }

    int invalidations = 0;
    bool lastErase = false;
    int mappingChanges = 0;
    int printDialogs = 0;
    bool printDialogAnswer = true;
};

// Appends shown members, then hidden ones.
inline void AddMembers(CCycloraDoc& doc, int shown, int hidden = 0)
{
    for (int i = 0; i < shown + hidden; ++i)
        MemberBuilder(QStringLiteral("Member %1").arg(i + 1)).Display(i < shown ? 1 : 0).AddTo(doc);
}

inline void ShowMembers(CCycloraDoc& doc, int shown)
{
    int i = 0;
    for (CBeing* member : doc.m_memberList)
        member->m_bDisplay = i++ < shown ? 1 : 0;
}

// A view on a document, in the state the framework leaves it after opening a team.
struct ViewFixture {
    explicit ViewFixture(int shown = 1, int hidden = 0)
    {
        AddMembers(doc, shown, hidden);
        view.SetDocument(&doc);
        view.SetHost(&host);
    }
    ~ViewFixture() { view.SetDocument(nullptr); }

    CCycloraDoc doc;
    CCycloraView view;
    RecordingViewHost host;
};
