// File > Export Calendar...: a range dialog, the file dialog, then the calendar file written whole or not at all.
#include "app/CalendarExportCommand.h"

#include "cli/Output.h"

#include "framework/Clock.h"
#include "framework/MessageService.h"
#include "resources/Resource.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <array>

namespace {

using Entry = CMessageMapEntry<CCalendarExportCommand>;

const std::array kCalendarMap{
    Entry{ID_FILE_EXPORT_CALENDAR, &CCalendarExportCommand::OnFileExportCalendar, nullptr},
};

// Today and the 365 days after it, as cyclora --ics proposes.
constexpr int kProposedDays = 366;

QString Tr(const char* text)
{
    return QCoreApplication::translate("CCalendarExportCommand", text);
}

QDateEdit* DateEdit(const Cycles::CCalendarDate& date, QWidget* parent)
{
    // The field is Gregorian: a chart-only 29 February is offered as the 28th, the last day both calendars have.
    auto* edit = new QDateEdit(Cycles::ToQDate(date).value_or(QDate(date.year, date.month, 28)), parent);
    edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    edit->setCalendarPopup(true);
    return edit;
}

} // namespace

CCalendarExportCommand::CCalendarExportCommand(const CCycloraDoc& doc, QWidget* parent)
    : m_pDoc(&doc), m_pParent(parent)
{
}

bool CCalendarExportCommand::OnCmdMsg(UINT id, CCmdUI* pCmdUI)
{
    return DispatchCommand<CCalendarExportCommand>(this, kCalendarMap, id, pCmdUI);
}

void CCalendarExportCommand::OnFileExportCalendar()
{
    const CLocalDate today = AfxGetToday();
    const Cycles::CCalendarDate first{today.year, today.month, today.day};
    const DayReports::CRange proposed{
        first, Cycles::RangeEnd(first, kProposedDays).value_or(Cycles::CCalendarDate{Cycles::kLastYear, 12, 31})};
    const std::optional<CChoice> choice = m_choose ? m_choose(proposed) : AskUser(proposed);
    if (!choice)
        return;
    if (const auto fault = Cycles::CheckRange(choice->range.from, choice->range.to)) {
        AfxMessageBox(Tr(QT_TRANSLATE_NOOP("CCalendarExportCommand", "The calendar cannot be written: %1."))
                          .arg(Cycles::RangeFaultText(*fault, choice->range.from, choice->range.to)),
                      MB_ICONEXCLAMATION);
        return;
    }
    // The command line's writer: a full disk, a device or a read-only file leave the old file as it was.
    Cli::COutput file(choice->path);
    if (!file.Open() ||
        !DayReports::WriteCalendarFile(file.Device(), *m_pDoc, choice->range, QDateTime::currentDateTimeUtc()) ||
        !file.Finish()) {
        file.Cancel();
        file.Finish();
        AfxMessageBox(file.Result().Message(), MB_ICONEXCLAMATION);
    }
}

std::optional<CCalendarExportCommand::CChoice> CCalendarExportCommand::AskUser(const DayReports::CRange& proposed) const
{
    QDialog dialog(m_pParent);
    dialog.setWindowTitle(Tr(QT_TRANSLATE_NOOP("CCalendarExportCommand", "Export Calendar")));
    auto* layout = new QFormLayout(&dialog);
    QDateEdit* from = DateEdit(proposed.from, &dialog);
    QDateEdit* to = DateEdit(proposed.to, &dialog);
    layout->addRow(Tr(QT_TRANSLATE_NOOP("CCalendarExportCommand", "&From:")), from);
    layout->addRow(Tr(QT_TRANSLATE_NOOP("CCalendarExportCommand", "&To:")), to);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    QFileDialog files(m_pParent, Tr(QT_TRANSLATE_NOOP("CCalendarExportCommand", "Export Calendar")));
    files.setAcceptMode(QFileDialog::AcceptSave);
    files.setNameFilters({Tr(QT_TRANSLATE_NOOP("CCalendarExportCommand", "iCalendar files (*.ics)")),
                          Tr(QT_TRANSLATE_NOOP("CCalendarExportCommand", "All Files (*.*)"))});
    files.setDefaultSuffix(QStringLiteral("ics"));
    files.selectFile(QStringLiteral("critical-days.ics"));
    if (files.exec() != QDialog::Accepted || files.selectedFiles().isEmpty())
        return std::nullopt;
    return CChoice{{Cycles::FromQDate(from->date()), Cycles::FromQDate(to->date())}, files.selectedFiles().front()};
}
