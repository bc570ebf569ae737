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

// Reads the whole file into bytes. Fails with "%1 was not found.", "Access to %1 was denied." or
// "Failed to open document.".
CFileResult AfxReadFile(const QString& path, QByteArray& bytes);

// Replaces path by bytes without ever leaving a half-written file: the bytes go to a temporary file in the
// same folder, which is synced and then renamed over path. On failure path is untouched, the temporary is
// gone, and the result says "Access to %1 was denied.", "Invalid filename." (cannot be created) or
// "Failed to save document." (writing failed).
CFileResult AfxSaveFile(const QString& path, const QByteArray& bytes);
