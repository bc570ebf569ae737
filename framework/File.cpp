// Reading a file whole and replacing one through a synced temporary, with the framework's error texts.
#include "framework/File.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

QString WithPath(const char* text, const QString& path)
{
    return QCoreApplication::translate("CDocument", text).arg(QDir::toNativeSeparators(path));
}

CFileResult OpenFailure(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return CFileResult::Failure(WithPath(QT_TRANSLATE_NOOP("CDocument", "%1 was not found."), path));
    if (!info.isReadable())
        return CFileResult::Failure(WithPath(QT_TRANSLATE_NOOP("CDocument", "Access to %1 was denied."), path));
    return CFileResult::Failure(QCoreApplication::translate("CDocument", "Failed to open document."));
}

CFileResult CreateFailure(const QString& path)
{
    const QFileInfo info(path);
    const QFileInfo folder(info.absolutePath());
    if (folder.isDir() && (!folder.isWritable() || (info.exists() && !info.isWritable())))
        return CFileResult::Failure(WithPath(QT_TRANSLATE_NOOP("CDocument", "Access to %1 was denied."), path));
    return CFileResult::Failure(QCoreApplication::translate("CDocument", "Invalid filename."));
}

// Some file systems report a failed write only when the data reach the disk.
bool SyncFile(QSaveFile& file)
{
#ifdef Q_OS_UNIX
    return ::fsync(file.handle()) == 0;
#else
    (void)file;
    return true;
#endif
}

// The rename is only lasting once the folder's entry is on disk too; a folder that cannot be synced is no
// reason to call the save failed.
void SyncFolder(const QString& path)
{
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#else
    (void)path;
#endif
}

} // namespace

CFileResult AfxReadFile(const QString& path, QByteArray& bytes)
{
    QFile file(path);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly))
        return OpenFailure(path);
    bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return CFileResult::Failure(QCoreApplication::translate("CDocument", "Failed to open document."));
    return CFileResult::Success();
}

CFileResult AfxSaveFile(const QString& path, const QByteArray& bytes)
{
    const QFileInfo info(path);
    // A file the user made read-only stays as it is, although renaming over it would work.
    if (info.exists() && !info.isWritable())
        return CFileResult::Failure(WithPath(QT_TRANSLATE_NOOP("CDocument", "Access to %1 was denied."), path));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return CreateFailure(path);
    if (file.write(bytes) != bytes.size() || !file.flush() || !SyncFile(file)) {
        file.cancelWriting();
        file.commit(); // after cancelWriting only removes the temporary
        return CFileResult::Failure(QCoreApplication::translate("CDocument", "Failed to save document."));
    }
    if (!file.commit())
        return CFileResult::Failure(QCoreApplication::translate("CDocument", "Failed to save document."));
    SyncFolder(path);
    return CFileResult::Success();
}
