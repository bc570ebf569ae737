// Shared helpers of the model tests: a team's bytes, reading bytes into a team, the bytes of a record, files.
#pragma once

#include "framework/Archive.h"
#include "model/CycloraDoc.h"
#include "tests/support/ByteBuilder.h"
#include "tests/support/MemberBuilder.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

inline QByteArray StoreTeam(CCycloraDoc& doc)
{
    QByteArray bytes;
    {
        CArchive ar(&bytes);
        doc.Serialize(ar);
    }
    return bytes;
}

inline void LoadTeam(CCycloraDoc& doc, const QByteArray& bytes)
{
    CArchive ar(bytes);
    doc.Serialize(ar);
}

inline void AddMembers(CCycloraDoc& doc, int count)
{
    for (int i = 0; i < count; ++i)
        MemberBuilder().AddTo(doc);
}

// The settings 1, 1, 1, 1, 0, 0 and a member count.
inline ByteBuilder DefaultSettings(unsigned count)
{
    ByteBuilder b;
    b.i32(1).i32(1).i32(1).i32(1).i32(0).i32(0).u16(count);
    return b;
}

// A default member's record after its class tag: 60 bytes of numbers, the two strings, 16 bytes of numbers.
inline ByteBuilder& DefaultRecord(ByteBuilder& b, const QByteArray& name = {}, const QByteArray& password = {})
{
    b.i32(1900).i32(1).i32(1).i32(0).i32(0).i32(0).i32(0).i32(23).i32(28).i32(38).i32(0).i32(33).i32(1).i32(1).i32(1);
    b.str(name).str(password);
    return b.i32(1).i32(1).i32(0).i32(14);
}

inline void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A missing file reads as a marker no test writes, so that a vanished file cannot pass for an empty one.
inline QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}
