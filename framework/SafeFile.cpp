// CSafeFile: buffered writing into a QSaveFile that sees every failed write, then sync, rename and folder sync.
#include "framework/SafeFile.h"

#include "framework/File.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Large enough that a writer's many small pieces make few system calls.
constexpr qsizetype kBufferBytes = 256 * 1024;

// The rename is only lasting once the folder's entry is on disk too; a folder that cannot be synced is no
// reason to call the write failed.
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

CSafeFile::CSafeFile(const QString& path) : m_strPath(path), m_file(path) {}

CSafeFile::~CSafeFile()
{
    if (!m_bDone)
        m_file.cancelWriting();
}

// Whether the file at the path may not be replaced; the reason is then the failure.
bool CSafeFile::Refuses()
{
    using Kind = CFileResult::Kind;
#ifdef Q_OS_UNIX
    // Through a link to what it names: renaming over a link to /dev/full would replace the link, and QSaveFile
    // writes a link's target.
    struct stat status {};
    if (::stat(QFile::encodeName(m_strPath).constData(), &status) == 0) {
        if (!S_ISREG(status.st_mode))
            return !Fail(Kind::NotRegular, S_ISDIR(status.st_mode) ? qt_error_string(EISDIR) : QString());
    } else if (const int error = errno; error != ENOENT) {
        // A link loop, a name too long, a folder that may not be searched: nothing may be written there.
        return !Fail(error == EACCES ? Kind::AccessDenied : Kind::WriteFailed, qt_error_string(error));
    }
#endif
    const QFileInfo folder(QFileInfo(m_strPath).absolutePath());
    if (!folder.exists())
        return !Fail(Kind::NoFolder);
    if (!AfxMayReplace(m_strPath))
        return !Fail(Kind::AccessDenied, qt_error_string(EACCES));
    return false;
}

bool CSafeFile::Open()
{
    if (Refuses())
        return false;
    // Unbuffered, so that the save file itself sees every write that fails; the buffering is this class's.
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        const QFileInfo folder(QFileInfo(m_strPath).absolutePath());
        return Fail(folder.isDir() && !folder.isWritable() ? CFileResult::Kind::AccessDenied
                                                           : CFileResult::Kind::WriteFailed,
                    m_file.errorString());
    }
    KeepModeAndOwner();
    return QIODevice::open(QIODevice::WriteOnly);
}

qint64 CSafeFile::writeData(const char* data, qint64 size)
{
    if (m_bFailed)
        return -1;
    m_buffer.append(data, qsizetype(size));
    if (m_buffer.size() >= kBufferBytes && !FlushBuffer())
        return -1;
    return size;
}

bool CSafeFile::FlushBuffer()
{
    if (m_buffer.isEmpty())
        return true;
    // A write that stops short (the disk filled up during it) is repeated for the rest, which then fails with
    // the reason.
    for (qsizetype done = 0; done < m_buffer.size();) {
        const qint64 written = m_file.write(m_buffer.constData() + done, m_buffer.size() - done);
        if (written <= 0)
            return Fail(m_file.error() != QFileDevice::NoError
                            ? m_file.errorString()
                            : QCoreApplication::translate("CSafeFile", "Writing stopped short"));
        done += qsizetype(written);
    }
    m_buffer.clear();
    return true;
}

bool CSafeFile::Commit()
{
    if (m_bDone)
        return !m_bFailed;
    if (!m_bFailed && FlushBuffer()) {
#ifdef Q_OS_UNIX
        // Some file systems report a failed write only when the data reach the disk.
        if (::fsync(m_file.handle()) != 0)
            Fail(qt_error_string(errno));
#endif
    }
    QIODevice::close();
    m_bDone = true;
    if (m_bFailed) {
        m_file.cancelWriting();
        m_file.commit(); // after cancelWriting only removes the temporary
        return false;
    }
    if (!m_file.commit())
        return Fail(m_file.errorString());
    SyncFolder(m_strPath);
    return true;
}

void CSafeFile::Cancel()
{
    if (!m_bFailed)
        Fail(QCoreApplication::translate("CSafeFile", "Writing was cancelled"));
}

bool CSafeFile::Fail(const QString& reason)
{
    return Fail(CFileResult::Kind::WriteFailed, reason);
}

bool CSafeFile::Fail(CFileResult::Kind kind, const QString& reason)
{
    if (!m_bFailed) {
        m_bFailed = true;
        m_result = CFileResult::Failure(kind, m_strPath, reason);
    }
    m_buffer.clear();
    return false;
}

void CSafeFile::KeepModeAndOwner()
{
#ifdef Q_OS_UNIX
    struct stat old {};
    if (::stat(QFile::encodeName(m_strPath).constData(), &old) != 0)
        return;
    const int fd = m_file.handle();
    // The owner first: changing it may clear mode bits. Where the process may not give the file away, it
    // may still be allowed to keep the group.
    if (::fchown(fd, old.st_uid, old.st_gid) != 0 && ::fchown(fd, uid_t(-1), old.st_gid) != 0) {
        // The new file stays the process's own.
    }
    ::fchmod(fd, old.st_mode & 0777);
#endif
}
