// Setting > Reminders...: the dialog, then the reminder switched as it says, and the user told how it runs.
#include "app/RemindersCommand.h"

#include "framework/MessageService.h"
#include "framework/widgets/Dialog.h"
#include "model/CycloraDoc.h"
#include "resources/Resource.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <array>

namespace {

using Entry = CMessageMapEntry<CRemindersCommand>;

const std::array kRemindersMap{
    Entry{ID_SETTING_REMINDERS, &CRemindersCommand::OnSettingReminders, nullptr},
};

QString Tr(const char* text)
{
    return QCoreApplication::translate("CRemindersCommand", text);
}

} // namespace

CRemindersDlg::CRemindersDlg(const QString& team, const CReminderChoice& proposed, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(Tr(QT_TRANSLATE_NOOP("CRemindersCommand", "Reminders")));
    auto* layout = new QVBoxLayout(this);
    m_pOn = new QCheckBox(
        Tr(QT_TRANSLATE_NOOP("CRemindersCommand", "&Remind me every day of the critical days in %1")).arg(team), this);
    m_pOn->setChecked(proposed.on);
    layout->addWidget(m_pOn);
    auto* form = new QFormLayout;
    m_pAt = new QTimeEdit(proposed.at, this);
    m_pAt->setDisplayFormat(QStringLiteral("HH:mm"));
    m_pDays = new QSpinBox(this);
    m_pDays->setRange(Reminders::kMinDaysAhead, Reminders::kMaxDaysAhead);
    m_pDays->setValue(proposed.daysAhead);
    form->addRow(Tr(QT_TRANSLATE_NOOP("CRemindersCommand", "&Time of day:")), m_pAt);
    form->addRow(Tr(QT_TRANSLATE_NOOP("CRemindersCommand", "&Days ahead:")), m_pDays);
    layout->addLayout(form);
    auto* note = new QLabel(
        Tr(QT_TRANSLATE_NOOP("CRemindersCommand", "A systemd timer shows the reminder at this time of day. Where "
                                                  "there is no systemd user instance, an autostart entry shows it "
                                                  "each time you log in instead.")),
        this);
    note->setWordWrap(true);
    layout->addWidget(note);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    const auto enable = [this](bool on) {
        m_pAt->setEnabled(on);
        m_pDays->setEnabled(on);
    };
    connect(m_pOn, &QCheckBox::toggled, this, enable);
    enable(proposed.on);
    setSizeGripEnabled(true);
    setMinimumWidth(CaptionWidth(*this));
}

CReminderChoice CRemindersDlg::Choice() const
{
    return {m_pOn->isChecked(), m_pAt->time(), m_pDays->value()};
}

CRemindersCommand::CRemindersCommand(const CCycloraDoc& doc, QWidget* parent)
    : m_pDoc(&doc), m_pParent(parent), m_pSystemctl(std::make_unique<Reminders::CProcessSystemctl>()),
      m_pOwnInstaller(std::make_unique<Reminders::CReminderInstaller>(Reminders::CReminderInstaller::UserConfigHome(),
                                                                      *m_pSystemctl)),
      m_pInstaller(m_pOwnInstaller.get()), m_strProgram(QCoreApplication::applicationFilePath())
{
}

CRemindersCommand::~CRemindersCommand() = default;

void CRemindersCommand::SetInstaller(Reminders::CReminderInstaller* installer, QString program)
{
    m_pInstaller = installer;
    m_strProgram = std::move(program);
}

bool CRemindersCommand::OnCmdMsg(UINT id, CCmdUI* pCmdUI)
{
    return DispatchCommand<CRemindersCommand>(this, kRemindersMap, id, pCmdUI);
}

void CRemindersCommand::OnSettingReminders()
{
    if (m_pDoc->GetPathName().isEmpty()) {
        AfxMessageBox(
            Tr(QT_TRANSLATE_NOOP("CRemindersCommand", "Save the team first: the reminder reads its file every day.")),
            MB_ICONINFORMATION);
        return;
    }
    const QString team = QFileInfo(m_pDoc->GetPathName()).absoluteFilePath();
    const std::optional<Reminders::CCurrentReminder> current = m_pInstaller->Current(team);
    CReminderChoice proposed;
    if (current)
        proposed = {true, current->setup.at, current->setup.daysAhead};
    std::optional<CReminderChoice> choice;
    if (m_choose) {
        choice = m_choose(proposed);
    } else {
        CRemindersDlg dialog(Reminders::TeamName(team), proposed, m_pParent);
        if (const QSize saved = SavedDialogSize(QStringLiteral("Reminders")); saved.isValid())
            dialog.resize(saved);
        const int answer = dialog.exec();
        KeepDialogSize(dialog, QStringLiteral("Reminders"));
        if (answer == QDialog::Accepted)
            choice = dialog.Choice();
    }
    if (!choice || (!choice->on && !current))
        return;
    if (!choice->on) {
        bool removed = false;
        if (const auto error = m_pInstaller->TurnOff(team, &removed))
            AfxMessageBox(Reminders::ErrorText(*error), MB_ICONEXCLAMATION);
        else
            AfxMessageBox(Reminders::RemovedText(team, removed), MB_ICONINFORMATION);
        return;
    }
    const Reminders::CReminderSetup setup{m_strProgram, team, choice->at, choice->daysAhead};
    const Reminders::CInstallResult result = m_pInstaller->TurnOn(setup);
    if (result.error)
        AfxMessageBox(Reminders::ErrorText(*result.error), MB_ICONEXCLAMATION);
    else
        AfxMessageBox(Reminders::ScheduledText(result.kind, setup), MB_ICONINFORMATION);
}
