// CDocument: the document's state, its views, and opening and saving a whole file through an archive in memory.
#include "framework/Document.h"

#include "framework/Archive.h"
#include "framework/View.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <new>

CDocument::~CDocument()
{
    // Views outlive neither their document nor its pointer in them.
    const std::vector<CView*> views = m_views;
    for (CView* view : views)
        view->SetDocument(nullptr);
}

void CDocument::SetPathName(const QString& path)
{
    const QFileInfo info(path);
    m_strPathName = info.absoluteFilePath();
    m_strTitle = info.fileName();
}

bool CDocument::OnNewDocument()
{
    DeleteContents();
    m_strPathName.clear();
    m_strTitle = QCoreApplication::translate("CDocument", "Untitled");
    SetModifiedFlag(false);
    return true;
}

CFileResult CDocument::OnOpenDocument(const QString& path)
{
    QByteArray bytes;
    if (CFileResult read = AfxReadFile(path, bytes); !read)
        return read;

    DeleteContents();
    SetModifiedFlag(true);
    // An empty file is an empty document whose state stays as it was.
    if (!bytes.isEmpty()) {
        CFileResult failure;
        try {
            CArchive ar(bytes);
            Serialize(ar);
        } catch (const CArchiveException&) {
            failure = CFileResult::Failure(CFileResult::Kind::Damaged, path);
        } catch (const std::bad_alloc&) {
            failure = CFileResult::Failure(CFileResult::Kind::OutOfMemory, path);
        }
        AfxWipeBytes(bytes);
        if (!failure) {
            OnNewDocument();
            return failure;
        }
    }
    SetPathName(path);
    SetModifiedFlag(false);
    return CFileResult::Success();
}

CFileResult CDocument::OnSaveDocument(const QString& path)
{
    QByteArray bytes;
    try {
        CArchive ar(&bytes);
        Serialize(ar);
    } catch (const std::bad_alloc&) {
        return CFileResult::Failure(CFileResult::Kind::WriteFailed, path, qt_error_string(ENOMEM));
    } catch (const std::exception& e) {
        return CFileResult::Failure(CFileResult::Kind::WriteFailed, path, QString::fromLocal8Bit(e.what()));
    }
    if (CFileResult saved = AfxSaveFile(path, bytes); !saved)
        return saved;
    SetPathName(path);
    SetModifiedFlag(false);
    return CFileResult::Success();
}

void CDocument::AddView(CView* view)
{
    if (std::find(m_views.begin(), m_views.end(), view) == m_views.end())
        m_views.push_back(view);
    if (view->GetDocument() != this)
        view->SetDocument(this);
}

void CDocument::RemoveView(CView* view)
{
    const auto it = std::find(m_views.begin(), m_views.end(), view);
    if (it == m_views.end())
        return;
    m_views.erase(it);
    if (view->GetDocument() == this)
        view->SetDocument(nullptr);
}

void CDocument::UpdateAllViews(CView* pSender, long, CObject*)
{
    for (CView* view : m_views) {
        if (view != pSender)
            view->Invalidate(true);
    }
}
