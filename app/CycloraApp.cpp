// The application object: start-up, the command line, settings, and the document commands in Qt's terms.
#include "app/CycloraApp.h"
#include "app/CalendarExportCommand.h"
#include "app/ContactsCommands.h"

#include "app/AboutDlg.h"
#include "app/DesktopIntegration.h"
#include "app/DesktopRecentFiles.h"
#include "app/DocumentCommands.h"
#include "app/FileDialogs.h"
#include "app/IconCache.h"
#include "app/MainFrame.h"
#include "app/RemindersCommand.h"
#include "app/ViewHost.h"
#include "app/WindowPlacement.h"
#include "chart/ChartDescription.h"
#include "chart/CycloraView.h"
#include "commands/ViewCommands.h"
#include "commands/ViewPreferences.h"
#include "cycles/CalendarDate.h"
#include "editing/TeamMembersCommand.h"
#include "framework/Clock.h"
#include "framework/MessageService.h"
#include "framework/widgets/DesktopPalette.h"
#include "framework/widgets/WidgetMessageService.h"
#include "model/CycloraDoc.h"
#include "resources/Resource.h"
#include "resources/StringTable.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QProgressDialog>
#include <QSettings>
#include <QTimer>
#include <array>
#include <cstdio>

namespace {

// Brings the program up, wires its commands together and moves teams in and out of the one
// document. InitInstance builds document and window, links the command targets into a route and
// carries out the command line, which either leaves the window showing or ends the run with an
// exit code. Starting a new team or opening another one first goes through SaveModified, then
// refills the same document object, and InitialUpdate brings the view, the title and the command
// states into line with it. Settings are read once at the start and written back by ExitInstance
// only when they changed.
CCycloraApp* g_pApp = nullptr;

const QString kSettingsSection = QStringLiteral("Settings");
const QString kPreviewPages = QStringLiteral("PreviewPages");

using AppEntry = CMessageMapEntry<CCycloraApp>;

// The recent files are not listed here: they form a range of ids that OnCmdMsg takes before it
// consults this map.
const std::array kAppMap{
    AppEntry{ID_APP_ABOUT, &CCycloraApp::OnAppAbout, nullptr},
    AppEntry{ID_FILE_NEW, &CCycloraApp::OnFileNew, nullptr},
    AppEntry{ID_FILE_OPEN, &CCycloraApp::OnFileOpen, nullptr},
    AppEntry{ID_FILE_PRINT_SETUP, &CCycloraApp::OnFilePrintSetup, nullptr},
    AppEntry{ID_APP_EXIT, &CCycloraApp::OnAppExit, nullptr},
};

// Relies on the four ids being consecutive; the distance from the first one also serves as the
// index into m_recentFiles.
bool IsRecentFileCommand(UINT id)
{
    return id >= ID_FILE_MRU_FILE1 && id <= ID_FILE_MRU_FILE4;
}

// The filters are joined by ";;", the separator Qt uses between name filters; DoPromptFileName
// splits the text there again.
QString FileFilter()
{
    return GetDocString(DocStringIndex::filterName) + QStringLiteral(";;") + LoadString(IDS_ALLFILTER);
}

// The same file, however it was named: links resolved, "." and ".." gone.
QString CanonicalPath(const QString& path)
{
    // Qt gives an empty string here when the file does not exist.
    return QFileInfo(path).canonicalFilePath();
}

void ShowError(const QString& text)
{
    AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
}

// What a failed read may have changed, so that the view is laid out again only when the team did change.
struct CDocumentSnapshot {
    QString path;
    qsizetype members = 0;
    std::array<BOOL, 6> settings{};
    // Equality goes by the path, the member count and the six settings; the members' own data is
    // not compared.
    bool operator==(const CDocumentSnapshot&) const = default;
};

CDocumentSnapshot Snapshot(const CCycloraDoc& doc)
{
    CDocumentSnapshot snapshot{doc.GetPathName(), doc.m_memberList.GetCount(), {}};
    auto& s = snapshot.settings;
    doc.GetGraphSettings(s[0], s[1], s[2], s[3], s[4], s[5]);
    return snapshot;
}

} // namespace

CCycloraApp* AfxGetApp()
{
    return g_pApp;
}

// argc is taken by reference because QApplication goes on using it, so the caller's argc and argv
// must stay valid for as long as this object lives.
CCycloraApp::CCycloraApp(int& argc, char** argv)
    // The Qt application comes first: the printer among the members below needs it.
    : m_pQtApp(QApplication::instance() ? nullptr : std::make_unique<QApplication>(argc, argv))
{
    g_pApp = this;
    InitAppResources();
    // A service installed before the program starts (a test's) stays in force.
    if (!AfxIsMessageServiceInstalled()) {
        // m_pMessageService stays null when another service is in force; the destructor takes that
        // as the sign that there is nothing to withdraw.
        m_pMessageService = std::make_unique<CWidgetMessageService>();
        AfxSetMessageService(m_pMessageService.get());
    }
}

CCycloraApp::~CCycloraApp()
{
    // A start that ends before its first paint still leaves the file type registered.
    RegisterPendingFileTypes();
    // The targets go before what they work on, the window before the document it shows.
    m_pReminders.reset();
    m_pCalendarExport.reset();
    m_pDocumentCommands.reset();
    m_pTeamMembersCommand.reset();
    m_pViewCommands.reset();
    m_pMainFrame.reset();
    m_pDocument.reset();
    if (m_pMessageService)
        AfxSetMessageService(nullptr);
    g_pApp = nullptr;
}

bool CCycloraApp::InitInstance()
{
    return InitInstance(QCoreApplication::arguments().mid(1));
}

bool CCycloraApp::InitInstance(const QStringList& arguments)
{
    // The settings live under the company's name, as "Loomwork/Cyclora" in the user's configuration folder.
    QCoreApplication::setOrganizationName(QStringLiteral("Loomwork"));
    QCoreApplication::setApplicationName(LoadString(AFX_IDS_APP_TITLE));
    QCoreApplication::setApplicationVersion(QStringLiteral(CYCLORA_VERSION));
    // Lets the desktop match the window to its entry and icon (the Wayland app id).
    QGuiApplication::setDesktopFileName(QStringLiteral(CYCLORA_APP_ID));
    QGuiApplication::setWindowIcon(CachedIcon(QStringLiteral(":/icons/cyclora.svg")));
    // A QSettings made without arguments finds its file by the organization and application names,
    // so no settings may be read before those are set above.
    LoadStdProfileSettings();
    ApplyDesktopPalette(*qApp);

    m_pDocument = std::make_unique<CCycloraDoc>();
    m_pMainFrame = std::make_unique<CMainFrame>(m_printing);
    m_pMainFrame->GetActiveView()->SetDocument(m_pDocument.get());
    // The callback reads the view and the clock at each call, so the description follows the chart
    // and the change of day.
    m_pMainFrame->GetViewHost()->SetDescription(
        [view = m_pMainFrame->GetActiveView()] { return DescribeChart(*view, AfxGetToday()); });
    LoadViewPreferences(*m_pMainFrame->GetActiveView());
    m_pMainFrame->SyncPlanner();
    // The route has to stand before ProcessShellCommand, because a team opened there already runs
    // InitialUpdate, which refreshes the command states.
    BuildRoute();

    const CCommandLineInfo info = ParseCommandLine(arguments);
    // A date that does not parse ends the start with exit code 2, before any team is opened.
    // m_bRegistrationPending is still false at this point, so the destructor registers nothing
    // either.
    if (info.m_bReferenceDay) {
        m_startDay = Cycles::ParseIsoDate(info.m_strReferenceDay);
        if (!m_startDay) {
            const QString text =
                QCoreApplication::translate("CCycloraApp", "cyclora: --day takes a date as YYYY-MM-DD: %1")
                    .arg(info.m_strReferenceDay);
            std::fprintf(stderr, "%s\n", qPrintable(text));
            m_nExitCode = 2;
            return false;
        }
    }
    // A run that unregisters must not end with a registration, which would put back the desktop
    // files it has just removed.
    m_bRegistrationPending = info.m_nShellCommand != CCommandLineInfo::AppUnregister;
    if (!ProcessShellCommand(info)) {
        // No first paint will follow, so the registration that waits for one is done now.
        RegisterPendingFileTypes();
        return false;
    }

    // A true result makes the window maximized. Setting this before show keeps the window from
    // appearing at its normal size first.
    if (RestoreWindowPlacement(*m_pMainFrame, QLatin1String(kMainWindowPlacement)))
        m_pMainFrame->setWindowState(Qt::WindowMaximized);
    m_pMainFrame->show();
    m_pMainFrame->UpdateCommandUI();
    // Checking the desktop files waits until the first chart is on the screen: the user is waiting for that.
    QObject::connect(
        m_pMainFrame->GetViewHost(), &CViewHost::painted, m_pMainFrame.get(),
        [this] { QTimer::singleShot(0, m_pMainFrame.get(), [this] { RegisterPendingFileTypes(); }); },
        Qt::SingleShotConnection);
    return true;
}

// Called after the first paint, when a start ends early and from the destructor. The flag lets the
// first call do the work and turns later ones into no-ops.
void CCycloraApp::RegisterPendingFileTypes()
{
    if (!m_bRegistrationPending)
        return;
    m_bRegistrationPending = false;
    RegisterShellFileTypes();
}

// The settings are saved once the loop has ended. The status returned is the loop's own;
// m_nExitCode serves a start that ends before the loop is reached.
int CCycloraApp::Run()
{
    const int status = QApplication::exec();
    ExitInstance();
    return status;
}

int CCycloraApp::ExitInstance()
{
    // After Unregister has deleted the settings file, saving here could create it again.
    if (!m_bSettingsRemoved)
        SaveStdProfileSettings();
    return m_nExitCode;
}

// Creates the command targets and gives the frame a route of plain pointers to them; ownership
// stays with this object. The callbacks capture this object or the frame, so neither may go while
// a callback can still be called.
void CCycloraApp::BuildRoute()
{
    m_pViewCommands = std::make_unique<CViewCommands>(*m_pMainFrame->GetActiveView());
    m_pTeamMembersCommand = std::make_unique<CTeamMembersCommand>(*m_pDocument);
    m_pDocumentCommands = std::make_unique<CDocumentCommands>(
        *m_pDocument, [this](const QString& proposed) { return DoPromptFileName(false, proposed); },
        [this] {
            AddRecentFile(m_pDocument->GetPathName());
            m_pMainFrame->OnUpdateFrameTitle(m_pDocument->GetTitle());
        });
    // Hashing has to come before the save, since a password read in plain from an old file would
    // otherwise be written as it is.
    m_pDocumentCommands->m_beforeSave = [this] { return HashPlainPasswords(); };
    // The view's commands first, then the document's (its own, then the framework's Save and Save As), the
    // frame's and the application's.
    m_pCalendarExport = std::make_unique<CCalendarExportCommand>(*m_pDocument, m_pMainFrame.get());
    m_pCalendarExport->SetReporter(
        [frame = m_pMainFrame.get()](const QString& text) { frame->GetStatusBar()->SetMessageText(text); });
    m_pContacts = std::make_unique<CContactsCommands>(*m_pDocument, m_pMainFrame.get());
    m_pReminders = std::make_unique<CRemindersCommand>(*m_pDocument, m_pMainFrame.get());
    m_pMainFrame->SetRoute({m_pViewCommands.get(), m_pTeamMembersCommand.get(), m_pDocumentCommands.get(),
                            m_pCalendarExport.get(), m_pContacts.get(), m_pReminders.get(), m_pMainFrame.get(), this});
    CFrameCallbacks callbacks;
    // Closing the window asks the same question as New and Open, and a cancel there keeps the
    // window open.
    callbacks.canClose = [this] { return SaveModified(); };
    callbacks.openFile = [this](const QString& path) { OpenDocumentFile(path); };
    callbacks.recentFileName = [this](int index, const QString& currentDir) {
        return m_recentFiles.GetDisplayName(index, currentDir);
    };
    m_pMainFrame->SetCallbacks(std::move(callbacks));
}

// Returns true only when a team has been created or opened, and the start then goes on to the
// window. Printing and unregistering return false even when they succeed; their outcome is in
// m_nExitCode.
bool CCycloraApp::ProcessShellCommand(const CCommandLineInfo& info)
{
    switch (info.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
    case CCommandLineInfo::FileDDE:
        // No shell conversation reaches a program on this desktop, so /dde starts like a plain start.
        if (NewDocument())
            return true;
        m_nExitCode = 1;
        return false;
    case CCommandLineInfo::FileOpen:
        if (OpenDocumentFile(info.m_strFileName))
            return true;
        m_nExitCode = 1;
        return false;
    case CCommandLineInfo::FilePrint:
    case CCommandLineInfo::FilePrintTo:
        m_nExitCode = PrintFromCommandLine(info) ? 0 : 1;
        return false;
    case CCommandLineInfo::AppUnregister:
        m_nExitCode = Unregister(info) ? 0 : 1;
        return false;
    }
    return false;
}

bool CCycloraApp::PrintFromCommandLine(const CCommandLineInfo& info)
{
    // OpenDocumentFile has already shown why a read failed, so no second message follows here.
    if (info.m_strFileName.isEmpty() || !OpenDocumentFile(info.m_strFileName))
        return false;
    // Only FilePrintTo names a printer; a plain FilePrint uses the one m_printing already has.
    if (info.m_nShellCommand == CCommandLineInfo::FilePrintTo && !m_printing.SelectPrinter(info.m_strPrinterName)) {
        ShowError(LoadString(IDP_FAILED_TO_PRINT).arg(m_pDocument->GetTitle()));
        return false;
    }
    return m_printing.PrintView(*m_pMainFrame->GetActiveView(), nullptr, m_pDocument->GetTitle(), true);
}

// Succeeds when the file types were unregistered and no settings file is left; a settings file
// that never existed is no failure. Both parts are tried even if the first one fails.
bool CCycloraApp::Unregister(const CCommandLineInfo& info)
{
    bool removed = UnregisterShellFileTypes();
    {
        QSettings settings;
        settings.clear();
        // Without the sync the cleared state would still be pending when settings is destroyed,
        // and writing it then could bring the deleted file back.
        settings.sync();
        const QString file = settings.fileName();
        if (QFileInfo::exists(file) && !QFile::remove(file))
            removed = false;
        // The company's folder goes too once nothing else is left in it.
        QDir().rmdir(QFileInfo(file).absolutePath());
    }
    m_bSettingsRemoved = true;
    // With m_bRunEmbedded set no box is shown, and the result is told by the exit code alone.
    if (!info.m_bRunEmbedded)
        AfxMessageBox(LoadString(removed ? IDP_UNREG_DONE : IDP_UNREG_FAILURE),
                      MB_OK | (removed ? MB_ICONINFORMATION : MB_ICONEXCLAMATION));
    return removed;
}

void CCycloraApp::LoadStdProfileSettings()
{
    QSettings settings;
    m_recentFiles.ReadList(settings);
    // A missing entry, or one that is not a number, reads as 0.
    m_printing.m_nNumPreviewPages = settings.value(kSettingsSection + QLatin1Char('/') + kPreviewPages, 0).toInt();
    m_loadedRecentFiles = m_recentFiles.Names();
    m_nLoadedPreviewPages = m_printing.m_nNumPreviewPages;
}

void CCycloraApp::SaveStdProfileSettings()
{
    // A run that changed neither leaves the file alone: writing it means syncing it to the disk, at every end.
    if (m_recentFiles.Names() == m_loadedRecentFiles && m_printing.m_nNumPreviewPages == m_nLoadedPreviewPages)
        return;
    QSettings settings;
    m_recentFiles.WriteList(settings);
    if (m_printing.m_nNumPreviewPages != 0)
        settings.setValue(kSettingsSection + QLatin1Char('/') + kPreviewPages, m_printing.m_nNumPreviewPages);
}

// One entry point for two questions: with pCmdUI null the command is carried out, otherwise its
// menu state is asked for. True means that the id was handled here.
bool CCycloraApp::OnCmdMsg(UINT id, CCmdUI* pCmdUI)
{
    if (IsRecentFileCommand(id)) {
        if (!pCmdUI) {
            OnOpenRecentFile(id);
            return true;
        }
        // With m_bQueryHandler set, the caller asks only whether a handler exists, so the item's
        // state is left alone and the id is just marked as handled.
        if (!pCmdUI->m_bQueryHandler)
            OnUpdateRecentFileMenu(pCmdUI);
        pCmdUI->m_bHandled = true;
        return true;
    }
    return DispatchCommand<CCycloraApp>(this, kAppMap, id, pCmdUI);
}

void CCycloraApp::OnAppAbout()
{
    CAboutDlg aboutDlg(m_pMainFrame.get());
    aboutDlg.DoModal();
}

void CCycloraApp::OnFileNew()
{
    NewDocument();
}

void CCycloraApp::OnFileOpen()
{
    const QString path = DoPromptFileName(true, QString());
    if (!path.isEmpty())
        OpenDocumentFile(path);
}

void CCycloraApp::OnFilePrintSetup()
{
    m_printing.OnFilePrintSetup(m_pMainFrame.get());
}

// Closes the window instead of quitting the event loop outright, so that the canClose callback can
// still ask about unsaved changes.
void CCycloraApp::OnAppExit()
{
    m_pMainFrame->close();
}

void CCycloraApp::AddRecentFile(const QString& path)
{
    m_recentFiles.Add(path);
    // The desktop's own list too, where file managers and the desktop's search show it; a list that cannot be
    // read or written costs the user nothing here, so it is passed over in silence.
    const QString program = QCoreApplication::applicationFilePath();
    // The entry names the program that opens the file: its name, its command in single quotes with
    // %u where the file's address goes, and the file's type.
    m_desktopRecentFiles.Add(DesktopRecentFilesPath(), path,
                             {QCoreApplication::applicationName(), QLatin1Char('\'') + program + QStringLiteral(" %u'"),
                              QStringLiteral("application/x-cyclora-team")},
                             QDateTime::currentDateTimeUtc());
}

void CCycloraApp::OnOpenRecentFile(UINT id)
{
    // OnCmdMsg lets only the four recent file ids through, so the index runs from 0 to 3; the
    // third id, for example, gives 2.
    const int index = static_cast<int>(id - ID_FILE_MRU_FILE1);
    const QString path = m_recentFiles[index];
    if (path.isEmpty())
        return;
    // A file that can no longer be opened leaves the list.
    if (!OpenDocumentFile(path))
        m_recentFiles.Remove(index);
}

// An item without a file behind it is greyed; OnOpenRecentFile tests for the same empty path
// before it opens anything.
void CCycloraApp::OnUpdateRecentFileMenu(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_recentFiles[static_cast<int>(pCmdUI->m_nID - ID_FILE_MRU_FILE1)].isEmpty());
}

bool CCycloraApp::NewDocument()
{
    // Asked before OnNewDocument touches the document, so that a cancel leaves the team as it was.
    if (!SaveModified())
        return false;
    if (!m_pDocument->OnNewDocument()) {
        ShowError(LoadString(IDP_FAILED_TO_CREATE_DOC));
        return false;
    }
    InitialUpdate();
    return true;
}

CDocument* CCycloraApp::OpenDocumentFile(const QString& path)
{
    const QString canonical = CanonicalPath(path);
    // The test for empty matters: an untitled team and a missing file both have an empty canonical
    // path, and without it opening the missing file would count as opening the current one and
    // show no error.
    if (!canonical.isEmpty() && canonical == CanonicalPath(m_pDocument->GetPathName())) {
        m_pMainFrame->ActivateFrame();
        return m_pDocument.get();
    }
    if (!SaveModified())
        return nullptr;

    // Both values are taken after SaveModified, because a save made there can change the path and
    // the modified flag.
    const CDocumentSnapshot before = Snapshot(*m_pDocument);
    const bool wasModified = m_pDocument->IsModified();
    const CFileResult result = m_pDocument->OnOpenDocument(path);
    // If the read failed before it changed the team, the modified flag gets its earlier value
    // back. A user who answered No to saving still has those changes in memory, and they must be
    // asked about again before they are lost.
    if (!result) {
        ShowError(result.Message());
        // A read that failed part way has emptied the team; the view must show what is left of it.
        if (Snapshot(*m_pDocument) == before)
            m_pDocument->SetModifiedFlag(wasModified);
        else
            InitialUpdate();
        return nullptr;
    }
    // Only a successful read reaches the recent files, so a mistyped name never enters the list
    // from here.
    AddRecentFile(m_pDocument->GetPathName());
    InitialUpdate();
    return m_pDocument.get();
}

// True means go ahead. Until BuildRoute has made the document commands there is nobody to ask, so
// the answer is true.
bool CCycloraApp::SaveModified()
{
    return !m_pDocumentCommands || m_pDocumentCommands->SaveModified();
}

bool CCycloraApp::HashPlainPasswords()
{
    // Counting first spares a team with no plain passwords the dialog; it also gives the dialog
    // its upper limit.
    const qsizetype count = m_pDocument->CountPlainPasswords();
    if (count == 0)
        return true;
    QProgressDialog progress(LoadString(IDS_HASHING_PASSWORDS).arg(m_pDocument->GetTitle()), LoadString(IDS_CANCEL), 0,
                             int(count), m_pMainFrame.get());
    progress.setWindowModality(Qt::WindowModal);
    // The dialog stays hidden when the work is expected to take less than 400 milliseconds, so a
    // small team is saved without a flicker.
    progress.setMinimumDuration(400);
    // Handling events at each report lets the dialog paint and notice a click on Cancel. Returning
    // false asks the hashing to stop.
    const bool hashed = m_pDocument->HashPlainPasswords([&progress](qsizetype done, qsizetype) {
        progress.setValue(int(done));
        QCoreApplication::processEvents();
        return !progress.wasCanceled();
    });
    // False without a cancel means that memory ran out, the one case that needs a message; a user
    // who cancelled knows why nothing was saved.
    if (!hashed && !progress.wasCanceled())
        ShowError(QCoreApplication::translate("CDocument", "Failed to save document."));
    return hashed;
}

QString CCycloraApp::DoPromptFileName(bool open, const QString& proposed)
{
    if (m_promptFileName)
        return m_promptFileName(open, proposed);
    QFileDialog dialog(m_pMainFrame.get(), LoadString(open ? IDS_OPENFILE : IDS_SAVEFILE));
    dialog.setNameFilters(FileFilter().split(QStringLiteral(";;")));
    // The first character, the dot of the extension, is dropped. Qt adds the suffix to a name
    // typed without one.
    dialog.setDefaultSuffix(GetDocString(DocStringIndex::filterExt).mid(1));
    if (open) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.selectFile(proposed);
    }
    FitFileDialogColumns(dialog);
    MatchEveryFileWith(dialog, LoadString(IDS_ALLFILTER));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().front();
}

void CCycloraApp::InitialUpdate()
{
    m_pMainFrame->GetActiveView()->OnInitialUpdate();
    // The day asked for on the command line holds for the first team shown. Resetting it keeps a
    // later New or Open from jumping back to that day.
    if (m_startDay) {
        m_pMainFrame->GetActiveView()->ShowReferenceDay(*m_startDay);
        m_startDay.reset();
    }
    m_pMainFrame->OnUpdateFrameTitle(m_pDocument->GetTitle());
    m_pMainFrame->UpdateCommandUI();
}
