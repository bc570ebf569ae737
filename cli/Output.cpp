// The one output writer of the command line: the checked safe file, or standard output checked write by write.
#include "cli/Output.h"

#include "cli/Messages.h"
#include "framework/SafeFile.h"

#include <QCoreApplication>
#include <cerrno>

#ifdef Q_OS_UNIX
#include <unistd.h>
#else
#include <cstdio>
#endif

namespace Cli {

namespace {

// Standard output with a buffer of its own, written with the system's call so that every failure is seen
// with its reason; stdio's buffer would report a full disk only, if at all, at exit.
class CStandardOutput : public QIODevice {
public:
    bool isSequential() const override { return true; }
    // Writes from done onwards until the buffer is out, because the system may take only part of
    // it: of 100 bytes it may accept 60, and the next round offers the remaining 40. An empty
    // buffer succeeds without any call.
    bool Flush()
    {
        for (qsizetype done = 0; done < m_buffer.size();) {
#ifdef Q_OS_UNIX
            const ssize_t written = ::write(STDOUT_FILENO, m_buffer.constData() + done, size_t(m_buffer.size() - done));
            // A signal interrupted the call before anything was written, so the same bytes are
            // offered again.
            if (written < 0 && errno == EINTR)
                continue;
            // A result of zero sets no errno and would repeat this loop forever, so it is reported
            // as EIO.
            if (written <= 0)
                return Failed(written < 0 ? errno : EIO);
#else
            const size_t written = std::fwrite(m_buffer.constData() + done, 1, size_t(m_buffer.size() - done), stdout);
            if (written == 0 || std::fflush(stdout) != 0)
                return Failed(EIO);
#endif
            done += qsizetype(written);
        }
        m_buffer.clear();
        return true;
    }
    int Error() const
    {
        return m_nError;
    }

protected:
    qint64 readData(char*, qint64) override
    {
        return -1;
    }
    qint64 writeData(const char* data, qint64 size) override
    {
        if (m_nError)
            return -1;
        // The bytes are appended before the size is tested, so one large write may take the buffer
        // past kBufferBytes. Success here may mean only that they are buffered; the rest leaves
        // with the Flush in COutput::Finish.
        m_buffer.append(data, qsizetype(size));
        if (m_buffer.size() >= kBufferBytes && !Flush())
            return -1;
        return size;
    }

private:
    static constexpr qsizetype kBufferBytes = 64 * 1024;

    bool Failed(int error)
    {
        // The first error stays for the life of the device and makes writeData refuse further
        // bytes. With the buffer emptied, a later Flush has nothing to write and returns true,
        // which is why Finish also asks Error.
        m_nError = error;
        m_buffer.clear();
        return false;
    }

    QByteArray m_buffer;
    int m_nError = 0;
};

// The cast holds because Open puts nothing but a CStandardOutput into m_stdout.
CStandardOutput& StandardOutputOf(QIODevice& device)
{
    return static_cast<CStandardOutput&>(device);
}

QString StandardOutputName()
{
    return QCoreApplication::translate("Cli", "standard output");
}

} // namespace

COutput::COutput(const QString& path) : m_bStandardOutput(path == QLatin1String("-")), m_strPath(path) {}

COutput::~COutput() = default;

bool COutput::Open()
{
    if (m_bStandardOutput) {
        m_stdout = std::make_unique<CStandardOutput>();
        return m_stdout->open(QIODevice::WriteOnly);
    }
    m_file = std::make_unique<CSafeFile>(m_strPath);
    return m_file->Open();
}

// Open must have been called first, as it creates the object returned here.
QIODevice& COutput::Device()
{
    if (m_bStandardOutput)
        return *m_stdout;
    return *m_file;
}

bool COutput::Write(const QByteArray& bytes)
{
    return Device().write(bytes) == bytes.size();
}

// Has no effect on standard output, where bytes already written cannot be taken back.
void COutput::Cancel()
{
    if (m_file)
        m_file->Cancel();
}

bool COutput::Finish()
{
    if (m_bStandardOutput)
        return m_stdout && StandardOutputOf(*m_stdout).Flush() && !StandardOutputOf(*m_stdout).Error();
    return m_file && m_file->Commit();
}

CFileResult COutput::Result() const
{
    if (m_bStandardOutput) {
        // Standard output that was never opened reports EBADF, so Result does not pass it off as a
        // success.
        const int error = m_stdout ? StandardOutputOf(*m_stdout).Error() : EBADF;
        if (!error)
            return CFileResult::Success();
        return CFileResult::Failure(CFileResult::Kind::WriteFailed, StandardOutputName(), qt_error_string(error));
    }
    return m_file ? m_file->Result() : CFileResult::Success();
}

int COutput::Fail() const
{
    return FailFile(Result());
}

int WriteToStandardOutput(const QByteArray& bytes)
{
    COutput out(QStringLiteral("-"));
    if (out.Open() && out.Write(bytes) && out.Finish())
        return 0;
    return out.Fail();
}

int WriteOutput(const QString& path, const std::function<bool(QIODevice&)>& write)
{
    COutput out(path);
    if (!out.Open())
        return out.Fail();
    if (!write(out.Device()))
        out.Cancel();
    return out.Finish() ? 0 : out.Fail();
}

} // namespace Cli
