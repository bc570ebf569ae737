// Whole-file reading and safe replacement of a file, with the texts the user is shown when either fails.
#pragma once

#include <QByteArray>
#include <QString>

// The outcome of opening or saving a file: empty message on success, else the text the user is shown
// ("Unexpected file format.", "%1 was not found.", ...), already filled in.
struct CFileResult {
    bool ok = true;
    QString message;
    explicit operator bool() const { return ok; }
    static CFileResult Success() { return {}; }
    static CFileResult Failure(QString text) { return {false, std::move(text)}; }
};

// The largest file AfxReadFile reads: 256 MB, which holds more than two million members of a team file or a
// few hundred thousand in JSON.
inline constexpr qint64 kMaxReadBytes = qint64(256) << 20;

// Reads the whole file into bytes. Fails with "%1 was not found.", "Access to %1 was denied." or
// "Failed to open document."; and, without waiting or reading, for anything but a regular file ("%1 is not a
// regular file.": a FIFO, a device such as /dev/zero) and a file larger than kMaxReadBytes; and when the
// memory for its bytes cannot be had.
CFileResult AfxReadFile(const QString& path, QByteArray& bytes);
// Overwrites bytes with zeros that the compiler may not leave out, then empties them: what a file held may be
// a secret, and freed memory keeps it for anyone who reads the heap later.
void AfxWipeBytes(QByteArray& bytes);

// Whether a save may replace path: a new file, or one with a write permission bit that the process may use.
// A file without any write bit was made read-only on purpose and is refused even to root, who could write it.
bool AfxMayReplace(const QString& path);

// Replaces path by bytes without ever leaving a half-written file: the bytes go to a temporary file in the
// same folder, which is synced and then renamed over path (see CSafeFile). On failure path is untouched, the temporary
// is gone, and the result says "Access to %1 was denied.", "The folder %1 does not exist.", "Invalid filename." (cannot
// be created otherwise) or "Failed to save document." (writing failed).
CFileResult AfxSaveFile(const QString& path, const QByteArray& bytes);
