// A team, its view and a recording context for the tests of the chart's drawing steps.
#pragma once

#include "chart/CycloraView.h"
#include "framework/RecordingDc.h"
#include "model/Being.h"
#include "model/CycloraDoc.h"
#include "tests/support/MemberBuilder.h"

#include <QString>
#include <ostream>

// Every test draws the window that starts on Friday 10 March 2000.
class CChartTeam {
public:
    CChartTeam()
    {
        m_view.SetDocument(&m_doc);
        m_view.m_nStartMonth = 3;
        m_view.m_nStartDay = 10;
        m_view.m_nStartYear = 2000;
        m_view.m_nStartWeekday = 6;
    }

    // Born 4 July 1970 with the standard cycles unless changed afterwards.
    CBeing* Add(const QString& name = QStringLiteral("Ann"), int month = 7, int day = 4, int year = 1970)
    {
        return MemberBuilder(name).Born(day, month, year).AddTo(m_doc);
    }

    // Adds that many members born 4 July 1970 with the standard cycles.
    void AddMembers(int count)
    {
        for (int i = 0; i < count; ++i)
            Add();
    }

    // Lays the page out as the view does, in size-to-fit (absolute false) or the absolute mode.
    void Layout(bool absolute = false)
    {
        if (absolute != (m_view.m_nUnitY < 0))
            m_view.m_nUnitY = -m_view.m_nUnitY;
        m_view.UpdateLayout();
    }

    // Makes the first member the one being drawn, keeping the axis the layout left.
    CBeing* DrawFirst()
    {
        m_view.m_pCurMember = m_doc.m_memberList.GetHead();
        return m_view.m_pCurMember;
    }

    // Makes the first member the one being drawn, on the axis its panel's pass would have set.
    CBeing* DrawFirst(int originY)
    {
        m_view.m_nOriginY = originY;
        return DrawFirst();
    }

    // Shows exactly the given curves, in the document's order Physical, Intellectual, Intuitive, Emotional,
    // Female, Composite.
    void Show(BOOL physical, BOOL intellectual, BOOL intuitive, BOOL emotional, BOOL female, BOOL composite)
    {
        m_doc.m_bShowPhysical = physical;
        m_doc.m_bShowIntellectual = intellectual;
        m_doc.m_bShowIntuitive = intuitive;
        m_doc.m_bShowEmotional = emotional;
        m_doc.m_bShowFemale = female;
        m_doc.m_bShowComposite = composite;
    }

    CCycloraDoc m_doc;
    CCycloraView m_view;
};

// Failures show texts, and the cases of a table by what they are about.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

template <class Case>
requires requires(const Case& c)
{
    c.what;
}
void PrintCase(const Case& c, std::ostream* os)
{
    *os << c.what;
}
