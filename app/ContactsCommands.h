// CContactsCommands: File > Import Members... (a contacts file read with progress, then the preview) and
// File > Export Members... (the shown members into a vCard or CSV file).
#pragma once

#include "framework/CmdTarget.h"

#include <QString>
#include <functional>

class CCycloraDoc;
class CImportMembersDlg;
class QWidget;

class CContactsCommands : public CCmdTarget {
public:
    // The file to import from (import true) or to export into; empty when the user cancels.
    using ChooseFile = std::function<QString(bool import)>;

    // doc (not owned) must outlive this target; the dialogs open over parent.
    CContactsCommands(CCycloraDoc& doc, QWidget* parent);
    // Tests answer in place of the file dialogs.
    void SetFileChooser(ChooseFile choose) { m_choose = std::move(choose); }
    // How long reading runs before its progress shows; tests show it at once instead of reading for a second.
    void SetProgressDelay(int milliseconds) { m_progressDelay = milliseconds; }

    bool OnCmdMsg(UINT id, CCmdUI* pCmdUI) override;
    void OnFileImportMembers();
    void OnFileExportMembers();

    // Reads path, with a progress dialog whose Cancel stops it when it takes more than a second, shows the
    // preview and adds the people checked there when the user chooses Import. False when nothing was added.
    bool ImportFrom(const QString& path);

private:
    QString AskFile(bool import) const;

    CCycloraDoc* m_pDoc;
    QWidget* m_pParent;
    ChooseFile m_choose;
    int m_progressDelay = 1000;
};
