// Saving the team: File > Save and Save As, and the question before a modified team is left.
#include "app/DocumentCommands.h"

#include "framework/Document.h"
#include "framework/MessageService.h"
#include "resources/Resource.h"
#include "resources/StringTable.h"

#include <QFileInfo>
#include <algorithm>
#include <array>

namespace {

using Entry = CMessageMapEntry<CDocumentCommands>;

const std::array kDocumentMap{
    Entry{ID_FILE_SAVE, &CDocumentCommands::OnFileSave, nullptr},
    Entry{ID_FILE_SAVE_AS, &CDocumentCommands::OnFileSaveAs, nullptr},
};

} // namespace

CDocumentCommands::CDocumentCommands(CDocument& doc, PromptSaveName promptSaveName, Saved saved)
    : m_pDoc(&doc), m_promptSaveName(std::move(promptSaveName)), m_saved(std::move(saved))
{
}

bool CDocumentCommands::OnCmdMsg(UINT id, CCmdUI* pCmdUI)
{
    return DispatchCommand<CDocumentCommands>(this, kDocumentMap, id, pCmdUI);
}

void CDocumentCommands::OnFileSave()
{
    DoFileSave();
}

void CDocumentCommands::OnFileSaveAs()
{
    DoSave(QString());
}

bool CDocumentCommands::SaveModified()
{
    if (!m_pDoc->IsModified())
        return true;
    const QString name =
        m_pDoc->GetPathName().isEmpty() ? m_pDoc->GetTitle() : QFileInfo(m_pDoc->GetPathName()).fileName();
    switch (AfxMessageBox(LoadString(IDP_ASK_TO_SAVE).arg(name), MB_YESNOCANCEL | MB_ICONEXCLAMATION)) {
    case IDCANCEL:
        return false;
    case IDYES:
        return DoFileSave();
    default:
        return true;
    }
}

bool CDocumentCommands::DoFileSave()
{
    const QString path = m_pDoc->GetPathName();
    // A file that may not be written is saved under a new name instead.
    if (path.isEmpty() || !AfxMayReplace(path))
        return DoSave(QString());
    return DoSave(path);
}

bool CDocumentCommands::DoSave(const QString& path)
{
    QString newName = path;
    if (newName.isEmpty()) {
        newName = m_promptSaveName ? m_promptSaveName(ProposedSaveName()) : QString();
        if (newName.isEmpty())
            return false;
    }
    if (m_beforeSave && !m_beforeSave())
        return false;
    // The save replaces the file only once the new one is complete, so a failure leaves any earlier file of
    // that name as it was; there is nothing to clean up.
    const CFileResult result = m_pDoc->OnSaveDocument(newName);
    if (!result) {
        AfxMessageBox(result.Message(), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    if (m_saved)
        m_saved();
    return true;
}

QString CDocumentCommands::ProposedSaveName() const
{
    if (!m_pDoc->GetPathName().isEmpty())
        return m_pDoc->GetPathName();
    QString name = m_pDoc->GetTitle();
    static const QString bad = QStringLiteral(" #%;/\\");
    const auto cut = std::find_if(name.begin(), name.end(), [](QChar c) { return bad.contains(c); });
    name.truncate(static_cast<qsizetype>(cut - name.begin()));
    return name + GetDocString(DocStringIndex::filterExt);
}
