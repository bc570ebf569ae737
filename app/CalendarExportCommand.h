// CCalendarExportCommand: File > Export Calendar..., the shown members' critical days over a chosen range
// written into an iCalendar file, as cyclora --ics writes it.
#pragma once

#include "cli/DayReports.h"
#include "framework/CmdTarget.h"

#include <QString>
#include <functional>
#include <optional>

class CCycloraDoc;
class QWidget;

class CCalendarExportCommand : public CCmdTarget {
public:
    struct CChoice {
        DayReports::CRange range;
        QString path;
    };
    // Asks for the range, proposing one, and the file; none when the user cancels.
    using Choose = std::function<std::optional<CChoice>(const DayReports::CRange& proposed)>;

    // doc (not owned) must outlive this target; the dialogs open over parent.
    CCalendarExportCommand(const CCycloraDoc& doc, QWidget* parent);
    // Tests answer in place of the dialogs.
    void SetChooser(Choose choose) { m_choose = std::move(choose); }
    // Where the command tells what it wrote ("12 events written to team.ics"), the main window's status bar.
    void SetReporter(std::function<void(const QString&)> report) { m_report = std::move(report); }

    bool OnCmdMsg(UINT id, CCmdUI* pCmdUI) override;
    void OnFileExportCalendar();
    // A team showing nobody has no calendar to export: the command is not offered then.
    void OnUpdateFileExportCalendar(CCmdUI* pCmdUI);

private:
    std::optional<CChoice> AskUser(const DayReports::CRange& proposed) const;

    const CCycloraDoc* m_pDoc;
    QWidget* m_pParent;
    Choose m_choose;
    std::function<void(const QString&)> m_report;
};
