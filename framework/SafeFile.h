// CSafeFile: a file written beside its final name and renamed over it only once every byte is on the disk.
#pragma once

#include "framework/File.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

// Writing goes to a temporary in the same folder; Commit syncs it and renames it over the final name. A
// failure at any point (a full disk, a file size limit, a lost device) makes Commit fail, leaves the old
// file as it was and removes the temporary; ErrorText then gives the system's reason ("No space left on
// device"). The new file keeps the mode, owner and group of the file it replaces where the process may set
// them. A hard link to the old file keeps the old content: the name is replaced, not written through; a
// symbolic link is written through to the file it names. Only a new name or a regular file may be replaced: a
// folder, a FIFO, a device or a link to one of them is refused untouched, as is a file without any write
// permission bit.
//
// The temporary has no name until Commit where the file system allows (a crash leaves nothing); elsewhere
// (NFS, SMB) it is ".NAME.cyclora-XXXXXX", locked while it is written, and a later save of the same file
// removes any such temporary that a killed save left behind.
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

    // For the tests of file systems without unnamed temporaries: makes every later Open use a named one.
    static void UseNamedTemporaries(bool named);
    // The prefix of the named temporaries of the file `fileName` (".team.zyk.cyclora-").
    static QString TemporaryPrefix(const QString& fileName);

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

private:
    bool OpenTemporary();
    bool FlushBuffer();
    bool Fail(const QString& reason);
    bool Fail(CFileResult::Kind kind, const QString& reason = {});
    bool FailToCreate(int error);
    bool Refuses();
    void KeepModeAndOwner();
    void Discard();

    QString m_strPath;      // as given
    QByteArray m_finalName; // the file replaced, links resolved, in the file-name encoding
    QByteArray m_tempName;  // the named temporary, or empty while the temporary has no name
    int m_fd = -1;
    QByteArray m_buffer;
    CFileResult m_result;
    bool m_bFailed = false;
    bool m_bDone = false;
};
