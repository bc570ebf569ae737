// What any input, however damaged, must keep: reading fails cleanly or gives a team that saves and reads back
// as the same team. Shared by the fuzzers and by the tests that replay what they found.
#pragma once

#include "framework/Archive.h"
#include "model/CycloraDoc.h"
#include "model/TeamJson.h"
#include "tests/support/MemberBuilder.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <new>
#include <string>

namespace teamcheck {

inline std::string Quoted(const QString& text)
{
    return '"' + text.toStdString() + '"';
}

// Empty when both teams hold the same six settings and the same members field by field, else the first
// difference found, worded for a person reading a fuzzer's report.
inline std::string FirstDifference(const CCycloraDoc& a, const CCycloraDoc& b)
{
    BOOL sa[6], sb[6];
    a.GetGraphSettings(sa[0], sa[1], sa[2], sa[3], sa[4], sa[5]);
    b.GetGraphSettings(sb[0], sb[1], sb[2], sb[3], sb[4], sb[5]);
    for (int i = 0; i < 6; ++i) {
        if (sa[i] != sb[i])
            return "setting " + std::to_string(i) + ": " + std::to_string(sa[i]) + " became " + std::to_string(sb[i]);
    }
    if (a.m_memberList.GetCount() != b.m_memberList.GetCount())
        return "member count " + std::to_string(a.m_memberList.GetCount()) + " became " +
               std::to_string(b.m_memberList.GetCount());

    auto ia = a.m_memberList.begin();
    auto ib = b.m_memberList.begin();
    for (int n = 0; ia != a.m_memberList.end(); ++ia, ++ib, ++n) {
        const CBeing& x = **ia;
        const CBeing& y = **ib;
        const std::string at = "member " + std::to_string(n) + " ";
        if (x.m_strName != y.m_strName)
            return at + "name " + Quoted(x.m_strName) + " became " + Quoted(y.m_strName);
        if (x.m_strPassword != y.m_strPassword)
            return at + "password " + Quoted(x.m_strPassword) + " became " + Quoted(y.m_strPassword);
        const struct {
            const char* name;
            std::int32_t CBeing::*field;
        } numbers[] = {
            {"birth year", &CBeing::m_nBirthYear},
            {"birth day", &CBeing::m_nBirthDay},
            {"birth month", &CBeing::m_nBirthMonth},
            {"physical phase", &CBeing::m_nPhysicalPhase},
            {"emotional phase", &CBeing::m_nEmotionalPhase},
            {"intuitive phase", &CBeing::m_nIntuitivePhase},
            {"intellectual phase", &CBeing::m_nIntellectualPhase},
            {"physical period", &CBeing::m_nPhysicalPeriod},
            {"emotional period", &CBeing::m_nEmotionalPeriod},
            {"intuitive period", &CBeing::m_nIntuitivePeriod},
            {"menstrual cycle", &CBeing::m_nMenstrualCycle},
            {"intellectual period", &CBeing::m_nIntellectualPeriod},
            {"cycle start year", &CBeing::m_nCycleStartYear},
            {"cycle start day", &CBeing::m_nCycleStartDay},
            {"cycle start month", &CBeing::m_nCycleStartMonth},
            {"period length", &CBeing::m_nPeriodLength},
            {"display female", &CBeing::m_bDisplayFemale},
            {"display", &CBeing::m_bDisplay},
            {"ovulation day", &CBeing::m_nOvulationDay},
        };
        for (const auto& number : numbers) {
            if (x.*number.field != y.*number.field)
                return at + number.name + " " + std::to_string(x.*number.field) + " became " +
                       std::to_string(y.*number.field);
        }
    }
    return {};
}

inline QByteArray StoreTeamFile(CCycloraDoc& doc)
{
    QByteArray bytes;
    CArchive ar(&bytes);
    doc.Serialize(ar);
    ar.Flush();
    return bytes;
}

// Reads bytes the way opening a file does: a failure leaves a new, empty team. Returns whether it read.
inline bool LoadTeamFile(QByteArrayView bytes, CCycloraDoc& doc)
{
    doc.DeleteContents();
    try {
        CArchive ar(bytes);
        doc.Serialize(ar);
        return true;
    } catch (const CArchiveException&) {
    } catch (const std::bad_alloc&) {
    }
    doc.OnNewDocument();
    return false;
}

// A team that read must save, read back as the same team, and save again to the same bytes.
inline std::string CheckSavesAndReadsBack(CCycloraDoc& team)
{
    const QByteArray saved = StoreTeamFile(team);
    CCycloraDoc again;
    if (!LoadTeamFile(saved, again))
        return "the saved team file does not read back";
    if (std::string difference = FirstDifference(team, again); !difference.empty())
        return "team file round trip: " + difference;
    if (StoreTeamFile(again) != saved)
        return "saving the team read back gives other bytes";
    return {};
}

// Empty when bytes, read as a team file, either fail cleanly or keep every promise above.
inline std::string CheckTeamFileInput(QByteArrayView bytes)
{
    CCycloraDoc team;
    if (!LoadTeamFile(bytes, team)) {
        if (!team.m_memberList.IsEmpty())
            return "a failed read left members behind";
        return {};
    }
    return CheckSavesAndReadsBack(team);
}

// A team that stands for the one open before a read: a failed JSON read must leave it exactly as it was.
inline void FillOpenTeam(CCycloraDoc& doc)
{
    doc.DeleteContents();
    MemberBuilder(QStringLiteral("Kept")).AddTo(doc)->m_nBirthYear = 1970;
    doc.m_bShowPhysical = 0;
    doc.m_bShowComposite = 1;
}

// Empty when json either fails with an error and leaves the open team alone, or reads as a team that writes
// JSON reading back as the same team and the same text, and saves as a team file just as well.
inline std::string CheckTeamJsonInput(const QByteArray& json)
{
    CCycloraDoc team, before;
    FillOpenTeam(team);
    FillOpenTeam(before);
    QString error;
    if (!TeamFromJson(json, team, error)) {
        if (error.isEmpty())
            return "a failed JSON read gave no error";
        if (std::string difference = FirstDifference(before, team); !difference.empty())
            return "a failed JSON read changed the open team: " + difference;
        return {};
    }
    // Writers hash an old file's plain passwords first, as saving does.
    if (!team.HashPlainPasswords())
        return {};
    const QByteArray written = TeamToJson(team);
    CCycloraDoc again;
    if (!TeamFromJson(written, again, error))
        return "the written JSON does not read back: " + error.toStdString();
    if (std::string difference = FirstDifference(team, again); !difference.empty())
        return "JSON round trip: " + difference;
    if (TeamToJson(again) != written)
        return "writing the team read back gives other JSON";
    return CheckSavesAndReadsBack(team);
}

} // namespace teamcheck
