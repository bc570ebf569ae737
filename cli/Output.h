// COutput: where every mode writes, a named file through the checked safe file or "-" for standard output.
#pragma once

#include "framework/File.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <functional>
#include <memory>

class CSafeFile;

namespace Cli {

// Output is written as it is made: a named file goes to a temporary beside it that replaces it only when
// Finish has every byte on the disk (nothing is left behind on failure, see CSafeFile); standard output is
// written through as the buffer fills, and a write that fails (a full disk, a closed pipe) is remembered.
// After a failure every later write is dropped and Finish fails with the system's reason.
class COutput {
public:
    // path "-" is standard output.
    explicit COutput(const QString& path);
    ~COutput();
    COutput(const COutput&) = delete;
    COutput& operator=(const COutput&) = delete;

    bool IsStandardOutput() const { return m_bStandardOutput; }
    // Refuses a place that may not be replaced (a device, a FIFO, a folder, a read-only file).
    bool Open();
    // The open device, for writers that take one (pictures); text goes through Write.
    QIODevice& Device();
    bool Write(const QByteArray& bytes);
    // Gives up: a named file stays as it was.
    void Cancel();
    bool Finish();
    CFileResult Result() const;
    // Says the failure on standard error and returns the run-time failure status.
    int Fail() const;

private:
    bool m_bStandardOutput;
    QString m_strPath;
    std::unique_ptr<CSafeFile> m_file;
    std::unique_ptr<QIODevice> m_stdout;
};

// Writes bytes whole to standard output; the exit status (1 when the write failed, said on standard error).
int WriteToStandardOutput(const QByteArray& bytes);
// Opens the output at path, lets write fill it (false when it could not finish), and finishes it or gives it
// up; the exit status, the failure said on standard error.
int WriteOutput(const QString& path, const std::function<bool(QIODevice&)>& write);

} // namespace Cli
