// CCycloraApp: the application object. It owns the Qt application, the one team document, the main window,
// the command targets of the route and the printer, keeps the settings, carries out the command line, and
// handles the application's commands (New, Open, the recent files, Print Setup, About, Exit).
#pragma once

#include "app/CommandLine.h"
#include "app/DesktopRecentFiles.h"
#include "app/Printing.h"
#include "app/RecentFileList.h"
#include "cycles/CalendarDate.h"
#include "framework/CmdTarget.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class CCalendarExportCommand;
class CContactsCommands;
class CCycloraDoc;
class CDocument;
class CDocumentCommands;
class CMainFrame;
class CMessageService;
class CRemindersCommand;
class CTeamMembersCommand;
class CViewCommands;
class QApplication;

class CCycloraApp : public CCmdTarget {
public:
    // Makes the Qt application unless one exists already (as in tests), and installs the message boxes
    // of the window layer.
    CCycloraApp(int& argc, char** argv);
    ~CCycloraApp() override;

    // Sets up settings, document, window and file type, then carries out the arguments after the program
    // name; false when the program is to end at once (see GetExitCode).
    bool InitInstance();
    bool InitInstance(const QStringList& arguments);
    // The event loop, then ExitInstance; returns the exit status.
    int Run();
    // Writes the recent files and the preview page count unless the settings were just removed.
    int ExitInstance();
    int GetExitCode() const { return m_nExitCode; }

    CCycloraDoc* GetDocument() const { return m_pDocument.get(); }
    CMainFrame* GetMainFrame() const { return m_pMainFrame.get(); }
    CCalendarExportCommand* GetCalendarExport() const { return m_pCalendarExport.get(); }
    CContactsCommands* GetContactsCommands() const { return m_pContacts.get(); }
    CRemindersCommand* GetReminders() const { return m_pReminders.get(); }
    CRecentFileList& RecentFiles() { return m_recentFiles; }
    CPrintManager& Printing() { return m_printing; }

    // The application's message map.
    bool OnCmdMsg(UINT id, CCmdUI* pCmdUI) override;

    // Application commands
    void OnAppAbout();
    void OnFileNew();
    void OnFileOpen();
    void OnFilePrintSetup();
    void OnAppExit();
    void OnOpenRecentFile(UINT id);
    void OnUpdateRecentFileMenu(CCmdUI* pCmdUI);

    // Opens path into the document; nullptr when it failed (the user has been told why). The file that is
    // open already is not read again: the window only comes to the front.
    CDocument* OpenDocumentFile(const QString& path);
    // Starts a new untitled team after asking to save a modified one; false when cancelled or failed.
    bool NewDocument();
    // Asks "Save changes to ...?" for a modified team and saves on Yes; false when the user cancels or the
    // save fails (see CDocumentCommands).
    bool SaveModified();
    // Hashes the passwords an old file held in plain on all cores, with a progress dialog that can be
    // cancelled; false when cancelled (then nothing is saved) or memory ran out (the user is told).
    bool HashPlainPasswords();

    // Asks for a file name: to open (open true) or to save under (proposing proposed); empty when cancelled.
    // Tests replace it, as they cannot answer the file dialogs.
    std::function<QString(bool open, const QString& proposed)> m_promptFileName;

private:
    bool ProcessShellCommand(const CCommandLineInfo& info);
    bool PrintFromCommandLine(const CCommandLineInfo& info);
    bool Unregister(const CCommandLineInfo& info);
    void LoadStdProfileSettings();
    void SaveStdProfileSettings();
    // Writes the user's desktop files if the start has not done so yet.
    void RegisterPendingFileTypes();
    // Puts path at the top of the File menu's recent files and into the desktop's shared list.
    void AddRecentFile(const QString& path);
    void InitialUpdate();
    void BuildRoute();
    QString DoPromptFileName(bool open, const QString& proposed);

    std::unique_ptr<QApplication> m_pQtApp;
    std::unique_ptr<CMessageService> m_pMessageService;
    // After the Qt application, so that its last update is on the disk before the application ends.
    CDesktopRecentFilesWriter m_desktopRecentFiles;
    CRecentFileList m_recentFiles{4, 30};
    CPrintManager m_printing;
    std::unique_ptr<CCycloraDoc> m_pDocument;
    std::unique_ptr<CMainFrame> m_pMainFrame;
    std::unique_ptr<CViewCommands> m_pViewCommands;
    std::unique_ptr<CTeamMembersCommand> m_pTeamMembersCommand;
    std::unique_ptr<CDocumentCommands> m_pDocumentCommands;
    std::unique_ptr<CCalendarExportCommand> m_pCalendarExport;
    std::unique_ptr<CContactsCommands> m_pContacts;
    std::unique_ptr<CRemindersCommand> m_pReminders;
    bool m_bSettingsRemoved = false;
    bool m_bRegistrationPending = false;
    // The settings as they were read, so that a run that changed nothing does not write them again.
    QStringList m_loadedRecentFiles;
    int m_nLoadedPreviewPages = 0;
    int m_nExitCode = 0;
    // The reference day --day asked for, shown once the first team is open.
    std::optional<Cycles::CCalendarDate> m_startDay;
};

// The one application object, while it exists.
CCycloraApp* AfxGetApp();
