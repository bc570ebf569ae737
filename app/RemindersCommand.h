// CRemindersCommand: Setting > Reminders..., the daily desktop reminder of the open team's critical days
// switched on or off, as cyclora --remind and --remind-off do.
#pragma once

#include "framework/CmdTarget.h"
#include "reminders/ReminderInstaller.h"

#include <QDialog>
#include <QTime>
#include <functional>
#include <memory>
#include <optional>

class CCycloraDoc;
class QCheckBox;
class QSpinBox;
class QTimeEdit;

// What the user chose in the dialog.
struct CReminderChoice {
    bool on = false;
    QTime at{8, 0};
    int daysAhead = Reminders::kDefaultDaysAhead;
    bool operator==(const CReminderChoice&) const = default;
};

// The dialog: on or off, the time of day and the days ahead; laid out to grow with its texts.
class CRemindersDlg : public QDialog {
public:
    CRemindersDlg(const QString& team, const CReminderChoice& proposed, QWidget* parent);
    CReminderChoice Choice() const;

    QCheckBox* m_pOn;
    QTimeEdit* m_pAt;
    QSpinBox* m_pDays;
};

class CRemindersCommand : public CCmdTarget {
public:
    // Asks for the choice, proposing one; none when the user cancels.
    using Choose = std::function<std::optional<CReminderChoice>(const CReminderChoice& proposed)>;

    // doc (not owned) must outlive this target; the dialog opens over parent. Reminders go into the user's
    // own configuration folder and systemd unless SetInstaller gives another.
    CRemindersCommand(const CCycloraDoc& doc, QWidget* parent);
    ~CRemindersCommand() override;
    // Tests answer in place of the dialog, and install into a home of their own.
    void SetChooser(Choose choose) { m_choose = std::move(choose); }
    void SetInstaller(Reminders::CReminderInstaller* installer, QString program);

    bool OnCmdMsg(UINT id, CCmdUI* pCmdUI) override;
    void OnSettingReminders();

private:
    const CCycloraDoc* m_pDoc;
    QWidget* m_pParent;
    Choose m_choose;
    std::unique_ptr<Reminders::CProcessSystemctl> m_pSystemctl;
    std::unique_ptr<Reminders::CReminderInstaller> m_pOwnInstaller;
    Reminders::CReminderInstaller* m_pInstaller;
    QString m_strProgram;
};
