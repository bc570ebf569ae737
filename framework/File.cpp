// Reading a file whole and replacing one through a synced temporary, with the framework's error texts.
#include "framework/File.h"

#include "framework/SafeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <new>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

using Kind = CFileResult::Kind;

CFileResult Failed(Kind kind, const QString& path, const QString& detail = {})
{
    return CFileResult::Failure(kind, path, detail);
}

// What a failed open() of path tells, by the system's own error.
CFileResult OpenFailure(const QString& path, int error)
{
    switch (error) {
    case ENOENT:
        return Failed(Kind::NotFound, path);
    case EACCES:
    case EPERM:
        return Failed(Kind::AccessDenied, path);
    case EISDIR:
        return Failed(Kind::NotRegular, path, qt_error_string(error));
    case ENOMEM:
        return Failed(Kind::OutOfMemory, path);
    default:
        return Failed(Kind::ReadFailed, path, qt_error_string(error));
    }
}

QString Tr(const char* text)
{
    return QCoreApplication::translate("CDocument", text);
}

} // namespace

QString CFileResult::Message() const
{
    const QString file = QDir::toNativeSeparators(path);
    switch (kind) {
    case Kind::None:
        return {};
    case Kind::NotFound:
        return Tr(QT_TRANSLATE_NOOP("CDocument", "%1 was not found.")).arg(file);
    case Kind::AccessDenied:
        return Tr(QT_TRANSLATE_NOOP("CDocument", "Access to %1 was denied.")).arg(file);
    case Kind::NotRegular:
        return Tr(QT_TRANSLATE_NOOP("CDocument", "%1 is not a regular file.")).arg(file);
    case Kind::TooLarge:
        return Tr(QT_TRANSLATE_NOOP("CDocument", "%1 is larger than a team file can be (%2 MB)."))
            .arg(file)
            .arg(AfxReadLimit() >> 20);
    case Kind::Damaged:
        // A parser that can say where gives its words; a team file is either whole or not.
        return detail.isEmpty() ? Tr(QT_TRANSLATE_NOOP("CDocument", "Unexpected file format."))
                                : QStringLiteral("%1: %2").arg(file, detail);
    case Kind::OutOfMemory:
        return Tr(QT_TRANSLATE_NOOP("CDocument", "There is not enough memory to open %1.")).arg(file);
    case Kind::NoFolder:
        return Tr(QT_TRANSLATE_NOOP("CDocument", "The folder %1 does not exist."))
            .arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath()));
    case Kind::ReadFailed:
        return Tr(QT_TRANSLATE_NOOP("CDocument", "%1 could not be read: %2.")).arg(file, detail);
    case Kind::WriteFailed:
        return Tr(QT_TRANSLATE_NOOP("CDocument", "%1 could not be written: %2.")).arg(file, detail);
    }
    return {};
}

bool CFileResult::MessageNamesFile() const
{
    return kind != Kind::None && !(kind == Kind::Damaged && detail.isEmpty());
}

QString AfxDecodeFileName(QByteArrayView bytes)
{
    QString name;
    name.reserve(bytes.size());
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    for (qsizetype i = 0; i < bytes.size();) {
        const unsigned char lead = byte(i);
        // The length of a well-formed UTF-8 sequence that starts here, or 0.
        qsizetype length = lead < 0x80                    ? 1
                           : lead >= 0xC2 && lead <= 0xDF ? 2
                           : lead >= 0xE0 && lead <= 0xEF ? 3
                           : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                          : 0;
        if (length > bytes.size() - i)
            length = 0;
        for (qsizetype k = 1; k < length; ++k)
            if ((byte(i + k) & 0xC0) != 0x80)
                length = 0;
        // Overlong forms, surrogates and code points past U+10FFFF are not UTF-8 either.
        if (length == 3 && ((lead == 0xE0 && byte(i + 1) < 0xA0) || (lead == 0xED && byte(i + 1) >= 0xA0)))
            length = 0;
        if (length == 4 && ((lead == 0xF0 && byte(i + 1) < 0x90) || (lead == 0xF4 && byte(i + 1) >= 0x90)))
            length = 0;
        if (length == 0) {
            name += QChar(char16_t(0xDC00 + lead));
            ++i;
        } else {
            name += QString::fromUtf8(bytes.sliced(i, length));
            i += length;
        }
    }
    return name;
}

QByteArray AfxEncodeFileName(QStringView name)
{
    QByteArray bytes;
    bytes.reserve(name.size());
    qsizetype start = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        const bool pairedLow = i > 0 && QChar::isHighSurrogate(name[i - 1].unicode());
        if (c >= 0xDC80 && c <= 0xDCFF && !pairedLow) {
            bytes += name.sliced(start, i - start).toUtf8();
            bytes += char(c - 0xDC00);
            start = i + 1;
        }
    }
    return bytes + name.sliced(start).toUtf8();
}

namespace {
std::atomic<qint64> g_readLimit{kMaxReadBytes};
} // namespace

qint64 AfxReadLimit()
{
    return g_readLimit.load(std::memory_order_relaxed);
}

void AfxSetReadLimit(qint64 bytes)
{
    g_readLimit.store(std::clamp<qint64>(bytes, 0, kMaxReadBytes), std::memory_order_relaxed);
}

CFileResult AfxReadFile(const QString& path, QByteArray& bytes)
{
    const qint64 limit = AfxReadLimit();
    QFile file(path);
#ifdef Q_OS_UNIX
    // Opened without waiting, so that a FIFO cannot hold the program up; only a regular file has an end.
    const int fd = ::open(AfxEncodeFileName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return OpenFailure(path, errno);
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        const bool folder = S_ISDIR(status.st_mode);
        ::close(fd);
        return Failed(Kind::NotRegular, path, folder ? qt_error_string(EISDIR) : QString());
    }
    if (status.st_size > limit) {
        ::close(fd);
        return Failed(Kind::TooLarge, path);
    }
    // Unbuffered, so that no copy of the bytes stays behind in the file's own buffer.
    if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Failed(Kind::ReadFailed, path, file.errorString());
    }
#else
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return Failed(QFileInfo::exists(path) ? Kind::AccessDenied : Kind::NotFound, path);
#endif
    try {
        bytes = file.readAll();
    } catch (const std::bad_alloc&) {
        return Failed(Kind::OutOfMemory, path);
    }
    if (file.error() != QFileDevice::NoError)
        return Failed(Kind::ReadFailed, path, file.errorString());
    // A file that grew while it was read.
    if (bytes.size() > limit) {
        bytes.clear();
        return Failed(Kind::TooLarge, path);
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
#ifdef Q_OS_UNIX
    const QByteArray name = AfxEncodeFileName(path);
    struct stat status {};
    if (::stat(name.constData(), &status) != 0)
        return true;
    return ::access(name.constData(), W_OK) == 0 && (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH));
#else
    const QFileInfo info(path);
    if (!info.exists())
        return true;
    constexpr auto kAnyWrite = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return info.isWritable() && (info.permissions() & kAnyWrite);
#endif
}

CFileResult AfxSaveFile(const QString& path, const QByteArray& bytes)
{
    CSafeFile file(path);
    if (!file.Open())
        return file.Result();
    if (file.write(bytes) != bytes.size() || !file.Commit())
        return file.Result();
    return CFileResult::Success();
}
