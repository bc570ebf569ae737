// Places where saving must fail, whoever runs the tests (root included): a folder nothing can be created in,
// a file size limit that makes writing stop half-way as on a full disk, and a full disk itself.
#pragma once

#include <QDir>
#include <QFile>
#include <QString>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <linux/fs.h>
#include <memory>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <unistd.h>

// A folder in which nothing can be created while this lives. Permissions bind everyone but root; for root the
// folder is made immutable instead, which binds root too. IsReadOnly says whether either worked here.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& path) : m_path(path)
    {
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        if (CanCreateIn())
            SetImmutable(true);
        m_readOnly = !CanCreateIn();
    }
    ~ReadOnlyFolder()
    {
        SetImmutable(false);
        QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
    bool IsReadOnly() const { return m_readOnly; }

private:
    bool CanCreateIn() const
    {
        QFile probe(m_path + QStringLiteral("/probe"));
        if (!probe.open(QIODevice::WriteOnly))
            return false;
        probe.remove();
        return true;
    }
    bool SetImmutable(bool on) const
    {
        const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_DIRECTORY);
        if (fd < 0)
            return false;
        int flags = 0;
        bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            done = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return done;
    }

    QString m_path;
    bool m_readOnly = false;
};

// While this lives, every write past `bytes` into any file fails (EFBIG), as writes fail on a full disk;
// the limit binds root as well.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limited = m_old;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

// A folder on a disk that is full once `room` more bytes are in it: a small tmpfs where this process may mount
// one (root), else a file size limit, which makes writes fail past `room` as a full disk does. Reason is the
// system's words for the failure that either gives.
class FullDisk {
public:
    FullDisk(const QString& mountPoint, qint64 room) : m_mountPoint(mountPoint)
    {
        QDir().mkpath(mountPoint);
        const QByteArray point = QFile::encodeName(mountPoint);
        m_bMounted = ::mount("tmpfs", point.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") == 0;
        if (m_bMounted) {
            QFile fill(mountPoint + QStringLiteral("/fill"));
            struct statvfs disk {};
            if (fill.open(QIODevice::WriteOnly) && ::statvfs(point.constData(), &disk) == 0) {
                const qint64 free = qint64(disk.f_bavail) * qint64(disk.f_frsize);
                fill.write(QByteArray(std::max<qint64>(0, free - room), 'x'));
            }
        } else {
            m_pLimit = std::make_unique<FileSizeLimit>(rlim_t(room));
        }
        QDir().mkpath(Folder());
    }
    ~FullDisk()
    {
        m_pLimit.reset();
        if (m_bMounted)
            ::umount2(QFile::encodeName(m_mountPoint).constData(), MNT_DETACH);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    // Where the tests write; empty at the start.
    QString Folder() const { return m_mountPoint + QStringLiteral("/out"); }
    QString Reason() const
    {
        return m_bMounted ? QStringLiteral("No space left on device") : QStringLiteral("File too large");
    }

private:
    QString m_mountPoint;
    bool m_bMounted = false;
    std::unique_ptr<FileSizeLimit> m_pLimit;
};
