// CDocument: a document's modified flag, path and title, its views, and opening and saving through an archive.
#pragma once

#include "framework/CmdTarget.h"
#include "framework/File.h"
#include "framework/Object.h"

#include <QCoreApplication>
#include <QString>
#include <vector>

class CView;

class CDocument : public CCmdTarget, public CObject {
public:
    ~CDocument() override;

    bool IsModified() const { return m_bModified; }
    virtual void SetModifiedFlag(bool modified = true) { m_bModified = modified; }

    const QString& GetPathName() const { return m_strPathName; }
    void SetPathName(const QString& path); // also sets the title to the file's name
    const QString& GetTitle() const { return m_strTitle; }
    void SetTitle(const QString& title) { m_strTitle = title; }

    // Empties the document; the framework calls it before a read, after a failed read, on New and on close.
    virtual void DeleteContents() {}
    // Starts a new untitled document: DeleteContents, forget the path, clear the modified flag.
    virtual bool OnNewDocument();
    // Reads path through Serialize and makes it the document's path and title. A file that cannot be read
    // changes nothing; a damaged one ("Unexpected file format.") leaves a new untitled document.
    virtual CFileResult OnOpenDocument(const QString& path);
    // Writes path through Serialize without ever losing the old file, then makes it the document's path and
    // title and clears the modified flag; on failure the flag stays and the old file is untouched.
    virtual CFileResult OnSaveDocument(const QString& path);

    void AddView(CView* view);
    void RemoveView(CView* view);
    CView* GetFirstView() const { return m_views.empty() ? nullptr : m_views.front(); }
    const std::vector<CView*>& GetViews() const { return m_views; }
    // Invalidates every view but pSender so that it repaints.
    void UpdateAllViews(CView* pSender, long hint = 0, CObject* pHint = nullptr);

protected:
    bool m_bModified = false;
    QString m_strPathName;
    QString m_strTitle = QCoreApplication::translate("CDocument", "Untitled");
    std::vector<CView*> m_views;
};
