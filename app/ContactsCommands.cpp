// File > Import Members... and File > Export Members...: the file dialogs, the progress, the preview, and the
// chart brought up to date once members were added.
#include "app/ContactsCommands.h"

#include "app/ImportMembersDlg.h"
#include "chart/CycloraView.h"
#include "contacts/ContactWriters.h"
#include "contacts/ContactsFile.h"
#include "framework/File.h"
#include "framework/MessageService.h"
#include "model/CycloraDoc.h"
#include "resources/Resource.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QProgressDialog>
#include <array>

namespace {

using Entry = CMessageMapEntry<CContactsCommands>;

// Neither entry has an updater, so nothing in this class disables the two commands.
const std::array kContactsMap{
    Entry{ID_FILE_IMPORT_MEMBERS, &CContactsCommands::OnFileImportMembers, nullptr},
    Entry{ID_FILE_EXPORT_MEMBERS, &CContactsCommands::OnFileExportMembers, nullptr},
};

QString Tr(const char* text)
{
    return QCoreApplication::translate("CContactsCommands", text);
}

// The steps of the progress bar; reading reports bytes, which may be far more than an int holds.
constexpr int kProgressSteps = 1000;

} // namespace

CContactsCommands::CContactsCommands(CCycloraDoc& doc, QWidget* parent) : m_pDoc(&doc), m_pParent(parent) {}

bool CContactsCommands::OnCmdMsg(UINT id, CCmdUI* pCmdUI)
{
    return DispatchCommand<CContactsCommands>(this, kContactsMap, id, pCmdUI);
}

void CContactsCommands::OnFileImportMembers()
{
    // The flag tells one chooser which way it is asked: true to import, false to export. An empty
    // path means that the user cancelled.
    const QString path = m_choose ? m_choose(true) : AskFile(true);
    if (!path.isEmpty())
        ImportFrom(path);
}

// Reads, shows the preview, then applies it. True means that members were added and the views
// told; false covers a cancelled reading, a file that could not be read, a rejected preview and an
// import that added nobody.
bool CContactsCommands::ImportFrom(const QString& path)
{
    QProgressDialog progress(
        Tr(QT_TRANSLATE_NOOP("CContactsCommands", "Reading %1...")).arg(QFileInfo(path).fileName()),
        Tr(QT_TRANSLATE_NOOP("CContactsCommands", "Cancel")), 0, kProgressSteps, m_pParent);
    progress.setWindowTitle(Tr(QT_TRANSLATE_NOOP("CContactsCommands", "Import Members")));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(m_progressDelay);
    // By default the dialog resets itself on reaching its maximum, perhaps before the reader has
    // returned. With that off, it ends at the explicit reset below.
    progress.setAutoReset(false);
    const auto keepGoing = [&](qsizetype done, qsizetype total) {
        // The product is formed in qsizetype and narrowed only once it lies on the scale of steps:
        // 3,000,000,000 of 4,000,000,000 bytes gives 750. A total of zero shows 0 instead of
        // dividing by it.
        progress.setValue(total > 0 ? int(done * kProgressSteps / total) : 0);
        // Reading runs on the window's own thread, so events are handled here to let a click on
        // Cancel arrive before the next line asks about it. Returning false tells the reader to
        // stop.
        QCoreApplication::processEvents();
        return !progress.wasCanceled();
    };
    Contacts::CContactsFile file;
    const Contacts::CReadResult read = Contacts::ReadContactsFile(path, file, keepGoing);
    // Takes the progress dialog down before a message box or the preview opens.
    progress.reset();
    // Tested before the general failure, so that the user's own Cancel brings up no error message.
    if (read.fault == Contacts::CReadResult::Stopped)
        return false;
    if (!read) {
        AfxMessageBox(read.Message(), MB_ICONEXCLAMATION);
        return false;
    }

    CImportMembersDlg preview(*m_pDoc, file, QFileInfo(path).fileName(), m_pParent);
    if (preview.exec() != QDialog::Accepted)
        return false;
    // People, plan and ticks all come from the same preview, so what is applied is what the user
    // accepted. When nobody was added there is nothing to lay out again.
    if (Contacts::ApplyImport(*m_pDoc, preview.People(), preview.Plan(), preview.Checked()) == 0)
        return false;
    // The cast gives null if the first view is missing or of another kind; the layout step is then
    // left out. It comes before UpdateAllViews so that the views are updated against a layout that
    // includes the new members.
    if (auto* view = dynamic_cast<CCycloraView*>(m_pDoc->GetFirstView()))
        view->UpdateLayout();
    m_pDoc->UpdateAllViews(nullptr, 0, nullptr);
    return true;
}

void CContactsCommands::OnFileExportMembers()
{
    const QString path = m_choose ? m_choose(false) : AskFile(false);
    if (path.isEmpty())
        return;
    // The format follows from the name alone, not from the filter picked in the dialog. A name
    // such as "team.txt" brings a message, and nothing is written.
    const auto format = Contacts::ContactFormatOf(path);
    if (!format) {
        AfxMessageBox(Tr(QT_TRANSLATE_NOOP("CContactsCommands", "%1 must end in .vcf (vCard) or .csv.")).arg(path),
                      MB_ICONEXCLAMATION);
        return;
    }
    if (const CFileResult written = AfxSaveFile(path, Contacts::MembersAs(*format, *m_pDoc)); !written)
        AfxMessageBox(written.Message(), MB_ICONEXCLAMATION);
}

QString CContactsCommands::AskFile(bool import) const
{
    // Kept in variables because the handler below compares the chosen filter with this very text;
    // a second, differing spelling would never match.
    const QString vcards = Tr(QT_TRANSLATE_NOOP("CContactsCommands", "vCard files (*.vcf)"));
    const QString csv = Tr(QT_TRANSLATE_NOOP("CContactsCommands", "CSV files (*.csv)"));
    QFileDialog files(m_pParent, import ? Tr(QT_TRANSLATE_NOOP("CContactsCommands", "Import Members"))
                                        : Tr(QT_TRANSLATE_NOOP("CContactsCommands", "Export Members")));
    if (import) {
        files.setFileMode(QFileDialog::ExistingFile);
        files.setNameFilters({Tr(QT_TRANSLATE_NOOP("CContactsCommands", "Contacts (*.vcf *.csv)")), vcards, csv,
                              Tr(QT_TRANSLATE_NOOP("CContactsCommands", "All Files (*.*)"))});
    } else {
        files.setAcceptMode(QFileDialog::AcceptSave);
        files.setNameFilters({vcards, csv});
        files.setDefaultSuffix(QStringLiteral("vcf"));
        files.selectFile(QStringLiteral("team.vcf"));
        // The suffix follows the kind of file chosen.
        QObject::connect(&files, &QFileDialog::filterSelected, &files, [&files, csv](const QString& filter) {
            // Now "team" is saved as team.csv once the CSV filter is chosen. The default suffix is
            // added to names without one, so a suffix the user typed still decides the format.
            files.setDefaultSuffix(filter == csv ? QStringLiteral("csv") : QStringLiteral("vcf"));
        });
    }
    // The empty result is what both callers take as a cancel. The list is tested as well, since
    // front() needs at least one entry.
    if (files.exec() != QDialog::Accepted || files.selectedFiles().isEmpty())
        return {};
    return files.selectedFiles().front();
}
