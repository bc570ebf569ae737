// Reading a file whole and replacing one through a synced temporary, with the framework's error texts.
#include "framework/File.h"

#include "framework/SafeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstring>
#include <new>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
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

CFileResult TooLarge(const QString& path)
{
    return CFileResult::Failure(
        QCoreApplication::translate("CDocument", "%1 is larger than a team file can be (%2 MB).")
            .arg(QDir::toNativeSeparators(path))
            .arg(kMaxReadBytes >> 20));
}

CFileResult CreateFailure(const QString& path)
{
    const QFileInfo info(path);
    const QFileInfo folder(info.absolutePath());
    if (!folder.exists())
        return CFileResult::Failure(
            WithPath(QT_TRANSLATE_NOOP("CDocument", "The folder %1 does not exist."), folder.absoluteFilePath()));
    if (folder.isDir() && (!folder.isWritable() || (info.exists() && !info.isWritable())))
        return CFileResult::Failure(WithPath(QT_TRANSLATE_NOOP("CDocument", "Access to %1 was denied."), path));
    return CFileResult::Failure(QCoreApplication::translate("CDocument", "Invalid filename."));
}

} // namespace

CFileResult AfxReadFile(const QString& path, QByteArray& bytes)
{
    QFile file(path);
    if (QFileInfo(path).isDir())
        return OpenFailure(path);
#ifdef Q_OS_UNIX
    // Opened without waiting, so that a FIFO cannot hold the program up; only a regular file has an end.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return OpenFailure(path);
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return CFileResult::Failure(WithPath(QT_TRANSLATE_NOOP("CDocument", "%1 is not a regular file."), path));
    }
    if (status.st_size > kMaxReadBytes) {
        ::close(fd);
        return TooLarge(path);
    }
    // Unbuffered, so that no copy of the bytes stays behind in the file's own buffer.
    if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return OpenFailure(path);
    }
#else
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return OpenFailure(path);
#endif
    try {
        bytes = file.readAll();
    } catch (const std::bad_alloc&) {
        return CFileResult::Failure(
            WithPath(QT_TRANSLATE_NOOP("CDocument", "There is not enough memory to open %1."), path));
    }
    if (file.error() != QFileDevice::NoError)
        return CFileResult::Failure(QCoreApplication::translate("CDocument", "Failed to open document."));
    // A file that grew while it was read.
    if (bytes.size() > kMaxReadBytes) {
        bytes.clear();
        return TooLarge(path);
    }
    return CFileResult::Success();
}

void AfxWipeBytes(QByteArray& bytes)
{
    // Bytes shared with another array are that array's too, and are left to it.
    if (!bytes.isEmpty() && bytes.isDetached())
        explicit_bzero(bytes.data(), std::size_t(bytes.size()));
    bytes.clear();
}

bool AfxMayReplace(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return true;
    constexpr auto kAnyWrite = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return info.isWritable() && (info.permissions() & kAnyWrite);
}

CFileResult AfxSaveFile(const QString& path, const QByteArray& bytes)
{
    // A file the user made read-only stays as it is, although renaming over it would work.
    if (!AfxMayReplace(path))
        return CFileResult::Failure(WithPath(QT_TRANSLATE_NOOP("CDocument", "Access to %1 was denied."), path));
    CSafeFile file(path);
    if (!file.Open())
        return CreateFailure(path);
    if (file.write(bytes) != bytes.size() || !file.Commit())
        return CFileResult::Failure(QCoreApplication::translate("CDocument", "Failed to save document."));
    return CFileResult::Success();
}
