// Files of the source tree a test reads: the fuzzers' seeds and the inputs kept in tests/data.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>

// Every file in folder (relative to the source tree that CYCLORA_SOURCE_DIR names), by name.
inline QStringList SourceFilesIn(const QString& folder)
{
    const QDir dir(qEnvironmentVariable("CYCLORA_SOURCE_DIR") + QLatin1Char('/') + folder);
    QStringList files;
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name))
        files << dir.filePath(name);
    return files;
}

// The file's bytes, or none when it cannot be read.
inline QByteArray SourceFileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
