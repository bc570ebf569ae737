// File > Export Calendar...: a range dialog, the file dialog, then the calendar file written whole or not at all.
#include "app/CalendarExportCommand.h"

#include "app/FileDialogs.h"
#include "cli/Output.h"
#include "commands/dialogs/DateText.h"
#include "cycles/DayReading.h"
#include "framework/Clock.h"
#include "framework/MessageService.h"
#include "framework/widgets/Dialog.h"
#include "resources/Resource.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <array>

namespace {

using Entry = CMessageMapEntry<CCalendarExportCommand>;

// OnCmdMsg hands this table to DispatchCommand. Binding the handler and its updater to one ID in a
// single entry keeps the command and its enabled state together.
const std::array kCalendarMap{
    Entry{ID_FILE_EXPORT_CALENDAR, &CCalendarExportCommand::OnFileExportCalendar,
          &CCalendarExportCommand::OnUpdateFileExportCalendar},
};

// Today and the 365 days after it, as cyclora --ics proposes.
constexpr int kProposedDays = 366;

// The context here must match the one given to QT_TRANSLATE_NOOP at the callers: the macro merely
// marks the text for extraction, and the lookup happens here at run time. Under another context no
// translation is found and the English text is shown.
QString Tr(const char* text)
{
    return QCoreApplication::translate("CCalendarExportCommand", text);
}

// A date field in the locale's short form, taking ISO too; a text that is no date marks the field.
QLineEdit* DateField(const Cycles::CCalendarDate& date, QWidget* parent)
{
    auto* edit = new QLineEdit(DateText::Format(date), parent);
    // Room for two ISO dates, measured in the field's own font, so that a locale's longer short
    // form also fits.
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0000-00-00")) * 2);
    return edit;
}

// None when the text is no date. The check that enables OK and the final result both read through
// here, so a text that enabled OK is read the same way afterwards.
std::optional<Cycles::CCalendarDate> ReadField(QLineEdit* edit)
{
    return DateText::Parse(edit->text());
}

// Counts the opening line of the events in the finished bytes, so the number reported comes from
// what was written and not from a second calculation. A calendar without events gives 0.
int EventCount(const QByteArray& calendar)
{
    return static_cast<int>(calendar.count("BEGIN:VEVENT"));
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
    // The first day counts as one of the 366, so a proposal from 1 January 2025 ends on 1 January
    // 2026. RangeEnd gives none when the end would lie past the last day it can express; the
    // proposal then stops at 31 December of kLastYear.
    const DayReports::CRange proposed{
        first, Cycles::RangeEnd(first, kProposedDays).value_or(Cycles::CCalendarDate{Cycles::kLastYear, 12, 31})};
    // A chooser, when set, stands in for both dialogs. No choice ends the command silently, before
    // any file is touched.
    const std::optional<CChoice> choice = m_choose ? m_choose(proposed) : AskUser(proposed);
    if (!choice)
        return;
    // The dialog checks just that each field is a date by itself. Whether the two make a usable
    // range is judged here, which also covers an answer from a chooser.
    if (const auto fault = Cycles::CheckRange(choice->range.from, choice->range.to)) {
        AfxMessageBox(Tr(QT_TRANSLATE_NOOP("CCalendarExportCommand", "The calendar cannot be written: %1."))
                          .arg(Cycles::RangeFaultText(*fault, choice->range.from, choice->range.to)),
                      MB_ICONEXCLAMATION);
        return;
    }
    // A big team over years takes a while: the pointer says so.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // The whole calendar is built in memory before the output is opened, so no file stands half
    // written while the days are being calculated.
    const QByteArray bytes = DayReports::CalendarFile(*m_pDoc, choice->range, QDateTime::currentDateTimeUtc());
    // The command line's writer: a full disk, a device or a read-only file leave the old file as it was.
    Cli::COutput file(choice->path);
    // The chain stops at the first step that fails: without a successful Open nothing is written,
    // and without a complete Write the output is not finished as a good one.
    const bool written = file.Open() && file.Write(bytes) && file.Finish();
    if (!written) {
        // Cancel has to come before this Finish, which must end an abandoned output and not
        // complete it. If Finish was the step that failed, it is called a second time here.
        file.Cancel();
        file.Finish();
    }
    // Overrides stack in Qt, so the one set above needs exactly one restore. It is done before the
    // message box, which would otherwise open under the wait cursor, and no return lies between
    // the two calls.
    QGuiApplication::restoreOverrideCursor();
    if (!written) {
        AfxMessageBox(file.Result().Message(), MB_ICONEXCLAMATION);
        return;
    }
    if (m_report)
        m_report(Tr(QT_TRANSLATE_NOOP("CCalendarExportCommand", "Critical days written to %1: %2"))
                     .arg(QDir::toNativeSeparators(choice->path))
                     .arg(EventCount(bytes)));
}

void CCalendarExportCommand::OnUpdateFileExportCalendar(CCmdUI* pCmdUI)
{
    // The shown members are looked up afresh at every update, so hiding the last one disables the
    // command without further bookkeeping.
    pCmdUI->Enable(!Cycles::ShownMembers(*m_pDoc).empty());
}

// Asks for the range first and the file second; cancelling either gives none. The range dialog
// object lives to the end of the function, since its fields are read once more after the file
// dialog has closed.
std::optional<CCalendarExportCommand::CChoice> CCalendarExportCommand::AskUser(const DayReports::CRange& proposed) const
{
    QDialog dialog(m_pParent);
    dialog.setWindowTitle(Tr(QT_TRANSLATE_NOOP("CCalendarExportCommand", "Export Calendar")));
    auto* layout = new QFormLayout(&dialog);
    layout->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    QLineEdit* from = DateField(proposed.from, &dialog);
    QLineEdit* to = DateField(proposed.to, &dialog);
    layout->addRow(Tr(QT_TRANSLATE_NOOP("CCalendarExportCommand", "&From:")), from);
    layout->addRow(Tr(QT_TRANSLATE_NOOP("CCalendarExportCommand", "&To:")), to);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addRow(buttons);
    // OK only while both fields read as dates; a field that does not is marked.
    const auto check = [from, to, buttons] {
        for (QLineEdit* field : {from, to})
            field->setProperty("invalid", !ReadField(field));
        buttons->button(QDialogButtonBox::Ok)->setEnabled(ReadField(from) && ReadField(to));
    };
    // The check runs on changes alone and not at the start, so OK is enabled at first on the
    // strength of DateText::Parse reading back what DateText::Format wrote into the fields.
    QObject::connect(from, &QLineEdit::textChanged, &dialog, check);
    QObject::connect(to, &QLineEdit::textChanged, &dialog, check);
    dialog.setSizeGripEnabled(true);
    dialog.setMinimumWidth(CaptionWidth(dialog));
    if (const QSize saved = SavedDialogSize(QStringLiteral("ExportCalendar")); saved.isValid())
        dialog.resize(saved);
    const int answer = dialog.exec();
    // Kept before the answer is looked at, so a size the user dragged is remembered after Cancel
    // too.
    KeepDialogSize(dialog, QStringLiteral("ExportCalendar"));
    if (answer != QDialog::Accepted)
        return std::nullopt;
    QFileDialog files(m_pParent, Tr(QT_TRANSLATE_NOOP("CCalendarExportCommand", "Export Calendar")));
    files.setAcceptMode(QFileDialog::AcceptSave);
    const QString allFiles = Tr(QT_TRANSLATE_NOOP("CCalendarExportCommand", "All Files (*.*)"));
    files.setNameFilters({Tr(QT_TRANSLATE_NOOP("CCalendarExportCommand", "iCalendar files (*.ics)")), allFiles});
    // Added to a name typed without a suffix: "june" becomes "june.ics".
    files.setDefaultSuffix(QStringLiteral("ics"));
    files.selectFile(QStringLiteral("critical-days.ics"));
    FitFileDialogColumns(files);
    MatchEveryFileWith(files, allFiles);
    if (files.exec() != QDialog::Accepted || files.selectedFiles().isEmpty())
        return std::nullopt;
    // Both optionals hold a value: OK was enabled only while the two fields read as dates, and
    // nothing has changed them since.
    return CChoice{{*ReadField(from), *ReadField(to)}, files.selectedFiles().front()};
}
