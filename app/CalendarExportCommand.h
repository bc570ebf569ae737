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

    bool OnCmdMsg(UINT id, CCmdUI* pCmdUI) override;
    void OnFileExportCalendar();

private:
    std::optional<CChoice> AskUser(const DayReports::CRange& proposed) const;

    const CCycloraDoc* m_pDoc;
    QWidget* m_pParent;
    Choose m_choose;
};
