// CDocumentCommands: the document's command target for File > Save and Save As, and the saving that New, Open
// and closing the window ask for when the team has changes.
#pragma once

#include "framework/CmdTarget.h"

#include <QString>
#include <functional>

class CDocument;

class CDocumentCommands : public CCmdTarget {
public:
    // Asks for the name to save under, proposing proposed; empty when cancelled.
    using PromptSaveName = std::function<QString(const QString& proposed)>;
    // Told after every successful save.
    using Saved = std::function<void()>;

    // doc (not owned) must outlive this target.
    CDocumentCommands(CDocument& doc, PromptSaveName promptSaveName, Saved saved);

    bool OnCmdMsg(UINT id, CCmdUI* pCmdUI) override;

    void OnFileSave();
    void OnFileSaveAs();

    // Asks "Save changes to ...?" for a modified team and saves on Yes; false when the user cancels or the
    // save fails.
    bool SaveModified();
    // Saves to path, or with an empty path asks for a name first; false when cancelled or failed.
    bool DoSave(const QString& path);
    bool DoFileSave();
    // The name Save As proposes for the document.
    QString ProposedSaveName() const;

    // Runs before every save; false stops the save, and nothing is written.
    std::function<bool()> m_beforeSave;

private:
    CDocument* m_pDoc;
    PromptSaveName m_promptSaveName;
    Saved m_saved;
};
