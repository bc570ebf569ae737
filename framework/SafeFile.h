// CSafeFile: a file written beside its final name and renamed over it only once every byte is on the disk.
#pragma once

#include "framework/File.h"

#include <QByteArray>
#include <QIODevice>
#include <QSaveFile>
#include <QString>

// Writing goes to a temporary in the same folder; Commit syncs it and renames it over the final name. A
// failure at any point (a full disk, a file size limit, a lost device) makes Commit fail, leaves the old
// file as it was and removes the temporary; ErrorText then gives the system's reason ("No space left on
// device"). The new file keeps the mode, owner and group of the file it replaces where the process may set
// them. A hard link to the old file keeps the old content: the name is replaced, not written through. Only a
// new name or a regular file may be replaced: a folder, a FIFO, a device or a link to one of them is refused
// untouched, as is a file without any write permission bit.
class CSafeFile : public QIODevice {
public:
    explicit CSafeFile(const QString& path);
    ~CSafeFile() override; // without Commit, nothing is left behind

    bool Open();
    bool Commit();
    // Gives up on the new content; Commit then fails.
    void Cancel();
    QString ErrorText() const { return m_result.detail; }
    // The failure as a kind, with the path; success while nothing failed.
    CFileResult Result() const { return m_result; }

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

private:
    bool FlushBuffer();
    bool Fail(const QString& reason);
    bool Fail(CFileResult::Kind kind, const QString& reason = {});
    bool Refuses();
    void KeepModeAndOwner();

    QString m_strPath;
    QSaveFile m_file;
    QByteArray m_buffer;
    CFileResult m_result;
    bool m_bFailed = false;
    bool m_bDone = false;
};
