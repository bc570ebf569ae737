// Whole-file reading and safe replacement of a file; their failures as kinds, made into text where shown.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// The outcome of opening or saving a file: on failure what went wrong, which file, and the system's (or the
// parser's) own words for it. The sentence the user reads is made by Message() where it is shown, so no code
// ever needs to look into a translated text to learn what happened.
struct CFileResult {
    enum class Kind {
        None,         // success
        NotFound,     // no such file
        AccessDenied, // the permissions forbid it
        NotRegular,   // a folder, a FIFO, a device, a link to one of them
        TooLarge,     // beyond AfxReadLimit()
        Damaged,      // the bytes are no team; detail may say where
        OutOfMemory,  // the memory left cannot hold it
        NoFolder,     // the folder to write in does not exist
        ReadFailed,   // any other failure to read; detail says why
        WriteFailed,  // the file could not be written; detail says why ("No space left on device")
    };
    Kind kind = Kind::None;
    QString path;
    QString detail;

    explicit operator bool() const { return kind == Kind::None; }
    // The sentence of a message box ("Unexpected file format.", "Access to team.zyk was denied.").
    QString Message() const;
    // Whether Message() names the file itself; a front that may read several names it in front otherwise.
    bool MessageNamesFile() const;

    static CFileResult Success() { return {}; }
    static CFileResult Failure(Kind kind, QString path, QString detail = {})
    {
        return {kind, std::move(path), std::move(detail)};
    }
};

// A file name's bytes as text and back, losing none: the system takes any bytes but '/' and NUL in a name, and
// Qt's own decoding turns those that are not UTF-8 into U+FFFD, so that "bad\xff.zyk" would name another
// file. Each such byte is kept as a lone surrogate (U+DC80 to U+DCFF), which no UTF-8 text holds, and is written
// back as the byte it was; everything else is UTF-8 both ways.
QString AfxDecodeFileName(QByteArrayView bytes);
QByteArray AfxEncodeFileName(QStringView name);

// The largest file AfxReadFile reads: 256 MB, which holds more than two million members of a team file or a
// few hundred thousand in JSON.
inline constexpr qint64 kMaxReadBytes = qint64(256) << 20;

// The largest file AfxReadFile reads in this process: kMaxReadBytes unless a front that must keep its memory
// within a bound sets less, once, at its start (as Qt's image readers take an allocation limit).
qint64 AfxReadLimit();
void AfxSetReadLimit(qint64 bytes);

// Reads the whole file into bytes. Refuses, without waiting or reading, anything but a regular file (a FIFO, a
// device such as /dev/zero, a folder) and a file larger than AfxReadLimit(); fails too when the memory for its
// bytes cannot be had.
CFileResult AfxReadFile(const QString& path, QByteArray& bytes);
// Overwrites bytes with zeros that the compiler may not leave out, then empties them: what a file held may be
// a secret, and freed memory keeps it for anyone who reads the heap later.
void AfxWipeBytes(QByteArray& bytes);

// Whether a save may replace path: a new file, or one with a write permission bit that the process may use.
// A file without any write bit was made read-only on purpose and is refused even to root, who could write it.
bool AfxMayReplace(const QString& path);

// Replaces path by bytes without ever leaving a half-written file: the bytes go to a temporary file in the
// same folder, which is synced and then renamed over path (see CSafeFile). On failure path is untouched and
// the temporary is gone.
CFileResult AfxSaveFile(const QString& path, const QByteArray& bytes);
