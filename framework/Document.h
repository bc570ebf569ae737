// CDocument: a document's modified flag, path and title, its views, and opening and saving through an archive.
#pragma once

#include "framework/CmdTarget.h"
#include "framework/Object.h"

#include <QString>
#include <vector>

class CView;

// The outcome of opening or saving a file: empty message on success, else the text the user is shown
// ("Unexpected file format.", "%1 was not found.", ...), already filled in.
struct CFileResult {
    bool ok = true;
    QString message;
    explicit operator bool() const { return ok; }
    static CFileResult Success() { return {}; }
    static CFileResult Failure(QString text) { return {false, std::move(text)}; }
};

class CDocument : public CCmdTarget, public CObject {
public:
    ~CDocument() override;

    bool IsModified() const { return m_bModified; }
    virtual void SetModifiedFlag(bool modified = true) { m_bModified = modified; }

    const QString& GetPathName() const { return m_strPathName; }
    void SetPathName(const QString& path);  // also sets the title to the file's name
    const QString& GetTitle() const { return m_strTitle; }
    void SetTitle(const QString& title) { m_strTitle = title; }

    // Empties the document; the framework calls it before a read, after a failed read, on New and on close.
    virtual void DeleteContents() {}
    // Starts a new untitled document: DeleteContents, forget the path, clear the modified flag.
    virtual bool OnNewDocument();
    // Reads path through Serialize; on failure the document is a new untitled one and the result says why.
    virtual CFileResult OnOpenDocument(const QString& path);
    // Writes path through Serialize without ever losing the old file; on failure the modified flag stays.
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
    QString m_strTitle = QStringLiteral("Untitled");
    std::vector<CView*> m_views;
};
