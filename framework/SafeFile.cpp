// CSafeFile: buffered writing into a temporary that sees every failed write, then sync, rename and folder sync.
#include "framework/SafeFile.h"

#include "framework/File.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Large enough that a writer's many small pieces make few system calls.
constexpr qsizetype kBufferBytes = 256 * 1024;
// A named temporary this much older than now, and not locked, was left by a save that never finished.
constexpr time_t kStaleSeconds = 60;

std::atomic<bool> g_namedTemporaries{false};

QString SystemReason(int error)
{
    return qt_error_string(error);
}

QByteArray FolderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArrayLiteral(".") : slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

QByteArray BaseNameOf(const QByteArray& path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

// The rename is only lasting once the folder's entry is on disk too; a folder that cannot be synced is no
// reason to call the write failed.
void SyncFolder(const QByteArray& folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

QByteArray RandomSuffix()
{
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray suffix(6, '\0');
    for (char& c : suffix)
        c = kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters - 1))];
    return suffix;
}

// Removes the temporaries of `finalName` that no running save holds: a save keeps its own locked.
void RemoveStaleTemporaries(const QByteArray& finalName)
{
    const QByteArray folder = FolderOf(finalName);
    const QByteArray prefix = AfxEncodeFileName(CSafeFile::TemporaryPrefix(AfxDecodeFileName(BaseNameOf(finalName))));
    DIR* dir = ::opendir(folder.constData());
    if (!dir)
        return;
    const int dirFd = ::dirfd(dir);
    const time_t now = ::time(nullptr);
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (!name.startsWith(prefix) || name.size() != prefix.size() + 6)
            continue;
        const int fd = ::openat(dirFd, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat status {};
        if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && now - status.st_mtime >= kStaleSeconds &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(dirFd, name.constData(), 0);
        ::close(fd);
    }
    ::closedir(dir);
}

// The file a save replaces: a symbolic link's target, so that the link stays a link.
QByteArray FinalNameOf(const QString& path)
{
    const QByteArray name = AfxEncodeFileName(path);
    struct stat status {};
    if (::lstat(name.constData(), &status) == 0 && S_ISLNK(status.st_mode)) {
        if (char* target = ::realpath(name.constData(), nullptr)) {
            const QByteArray resolved(target);
            std::free(target);
            return resolved;
        }
    }
    if (name.startsWith('/'))
        return name;
    char* folder = ::getcwd(nullptr, 0);
    const QByteArray absolute = folder ? QByteArray(folder) + '/' + name : name;
    std::free(folder);
    return absolute;
}

} // namespace

CSafeFile::CSafeFile(const QString& path) : m_strPath(path), m_finalName(FinalNameOf(path)) {}

CSafeFile::~CSafeFile()
{
    if (!m_bDone)
        Discard();
}

void CSafeFile::UseNamedTemporaries(bool named)
{
    g_namedTemporaries = named;
}

QString CSafeFile::TemporaryPrefix(const QString& fileName)
{
    return QLatin1Char('.') + fileName + QStringLiteral(".cyclora-");
}

// Whether the file at the path may not be replaced; the reason is then the failure.
bool CSafeFile::Refuses()
{
    using Kind = CFileResult::Kind;
#ifdef Q_OS_UNIX
    // Through a link to what it names, since a save writes a link's target: a link to /dev/full is refused.
    struct stat status {};
    if (::stat(AfxEncodeFileName(m_strPath).constData(), &status) == 0) {
        if (!S_ISREG(status.st_mode))
            return !Fail(Kind::NotRegular, S_ISDIR(status.st_mode) ? qt_error_string(EISDIR) : QString());
    } else if (const int error = errno; error != ENOENT) {
        // A link loop, a name too long, a folder that may not be searched: nothing may be written there.
        return !Fail(error == EACCES ? Kind::AccessDenied : Kind::WriteFailed, qt_error_string(error));
    }
#endif
    struct stat folder {};
    if (::stat(FolderOf(m_finalName).constData(), &folder) != 0)
        return !Fail(Kind::NoFolder);
    if (!AfxMayReplace(m_strPath))
        return !Fail(Kind::AccessDenied, qt_error_string(EACCES));
    return false;
}

bool CSafeFile::Open()
{
    if (Refuses())
        return false;
    RemoveStaleTemporaries(m_finalName);
    if (!OpenTemporary())
        return false;
    KeepModeAndOwner();
    return QIODevice::open(QIODevice::WriteOnly);
}

bool CSafeFile::OpenTemporary()
{
    const QByteArray folder = FolderOf(m_finalName);
    // New files get what the user's umask leaves of rw-rw-rw-, as any program's do.
    if (!g_namedTemporaries) {
        m_fd = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (m_fd >= 0)
            return true;
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL && errno != ENOENT)
            return FailToCreate(errno);
        if (errno == ENOENT && ::access(folder.constData(), F_OK) != 0)
            return Fail(SystemReason(ENOENT));
    }
    const QByteArray stem =
        folder + '/' + AfxEncodeFileName(TemporaryPrefix(AfxDecodeFileName(BaseNameOf(m_finalName))));
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray name = stem + RandomSuffix();
        m_fd = ::open(name.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (m_fd >= 0) {
            m_tempName = name;
            ::flock(m_fd, LOCK_EX | LOCK_NB);
            return true;
        }
        if (errno != EEXIST)
            return FailToCreate(errno);
    }
    return Fail(SystemReason(EEXIST));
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
    // A write that stops short (the disk filled up during it) is repeated for the rest, which then fails with
    // the reason.
    for (qsizetype done = 0; done < m_buffer.size();) {
        const ssize_t written = ::write(m_fd, m_buffer.constData() + done, size_t(m_buffer.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return Fail(SystemReason(errno));
        if (written == 0)
            return Fail(QCoreApplication::translate("CSafeFile", "Writing stopped short"));
        done += qsizetype(written);
    }
    m_buffer.clear();
    return true;
}

bool CSafeFile::Commit()
{
    if (m_bDone)
        return !m_bFailed;
    // Some file systems report a failed write only when the data reach the disk.
    if (!m_bFailed && FlushBuffer() && ::fsync(m_fd) != 0)
        Fail(SystemReason(errno));
    QIODevice::close();
    m_bDone = true;
    if (m_bFailed) {
        Discard();
        return false;
    }
    if (m_tempName.isEmpty()) {
        // An unnamed temporary is given a name of its own only now, and at once renamed over the file.
        const QByteArray stem = FolderOf(m_finalName) + '/' +
                                AfxEncodeFileName(TemporaryPrefix(AfxDecodeFileName(BaseNameOf(m_finalName))));
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(m_fd);
        for (int attempt = 0; attempt < 100 && m_tempName.isEmpty(); ++attempt) {
            const QByteArray name = stem + RandomSuffix();
            if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0)
                m_tempName = name;
            else if (errno != EEXIST)
                break;
        }
        if (m_tempName.isEmpty()) {
            Fail(SystemReason(errno));
            Discard();
            return false;
        }
    }
    if (::rename(m_tempName.constData(), m_finalName.constData()) != 0) {
        Fail(SystemReason(errno));
        Discard();
        return false;
    }
    m_tempName.clear();
    ::close(m_fd);
    m_fd = -1;
    SyncFolder(FolderOf(m_finalName));
    return true;
}

void CSafeFile::Cancel()
{
    if (!m_bFailed)
        Fail(QCoreApplication::translate("CSafeFile", "Writing was cancelled"));
}

void CSafeFile::Discard()
{
    if (!m_tempName.isEmpty()) {
        ::unlink(m_tempName.constData());
        m_tempName.clear();
    }
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

bool CSafeFile::FailToCreate(int error)
{
    const bool denied = error == EACCES || error == EPERM || error == EROFS;
    return Fail(denied ? CFileResult::Kind::AccessDenied : CFileResult::Kind::WriteFailed, SystemReason(error));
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
    struct stat old {};
    if (::stat(m_finalName.constData(), &old) != 0)
        return;
    // The owner first: changing it may clear mode bits. Where the process may not give the file away, it
    // may still be allowed to keep the group.
    if (::fchown(m_fd, old.st_uid, old.st_gid) != 0 && ::fchown(m_fd, uid_t(-1), old.st_gid) != 0) {
        // The new file stays the process's own.
    }
    ::fchmod(m_fd, old.st_mode & 0777);
}
