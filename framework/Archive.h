// CArchive: the little-endian archive format of team files over bytes in memory, with its counted strings,
// counts, class records and object tags; CArchiveException for everything a damaged file can hold.
#pragma once

#include "framework/Object.h"
#include "framework/Types.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtEndian>
#include <cstring>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

class CArchiveException : public std::exception {
public:
    enum Cause { none, generic, endOfFile, badIndex, badClass, badSchema };
    explicit CArchiveException(Cause cause) : m_cause(cause) {}
    const char* what() const noexcept override;

    Cause m_cause;
};

// Reading takes the bytes as they are (not copied: they must outlive the archive) and throws
// CArchiveException at the first malformed or missing byte. Writing appends to a byte array, which holds
// everything written once Flush has run or the archive is gone.
class CArchive {
public:
    explicit CArchive(QByteArrayView source);
    explicit CArchive(QByteArray* sink);
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    bool IsLoading() const { return m_pSink == nullptr; }
    bool IsStoring() const { return m_pSink != nullptr; }
    // Bytes not read yet.
    qsizetype BytesLeft() const { return m_pEnd - m_pRead; }
    // Trims the sink to what was written.
    void Flush();
    // Makes room for size more bytes, so that a writer that knows roughly what follows grows the sink once.
    void Reserve(qsizetype size)
    {
        if (m_pWriteEnd - m_pWrite < size)
            Grow(size);
    }

    CArchive& operator<<(BYTE value) { return Put(value); }
    CArchive& operator<<(WORD value) { return Put(value); }
    CArchive& operator<<(DWORD value) { return Put(value); }
    CArchive& operator<<(std::int32_t value) { return Put(value); }
    CArchive& operator>>(BYTE& value) { return Get(value); }
    CArchive& operator>>(WORD& value) { return Get(value); }
    CArchive& operator>>(DWORD& value) { return Get(value); }
    CArchive& operator>>(std::int32_t& value) { return Get(value); }

    // A counted string: single-byte Windows-1252 text when every character has a byte there, else the wide
    // (UTF-16) form, so that no character is lost.
    CArchive& operator<<(const QString& text);
    // Either form, single-byte or wide.
    CArchive& operator>>(QString& text);

    void Write(const void* data, qsizetype size);
    // Fails with endOfFile unless size bytes are there.
    void Read(void* data, qsizetype size);

    // A list's member count: 16 bits, or 0xFFFF and 32 bits from 0xFFFF on.
    void WriteCount(DWORD count);
    DWORD ReadCount();

    // The object's class (a class record the first time, a reference to it after), then the object itself.
    // Records are never shared, so the archive writes no references to objects.
    void WriteObject(const CObject* object);
    // Creates the object named by the class record or reference that comes next and lets it read itself.
    // A null entry, a reference to an earlier object, or a class that is unknown, has another schema or is
    // not derived from requested fails; an object that fails while reading is deleted again.
    std::unique_ptr<CObject> ReadObject(const CRuntimeClass* requested);
    // The same, as the class asked for.
    template <class T> std::unique_ptr<T> ReadObject(const CRuntimeClass* requested)
    {
        return std::unique_ptr<T>(static_cast<T*>(ReadObject(requested).release()));
    }

private:
    template <class T> CArchive& Put(T value)
    {
        Reserve(sizeof(T));
        qToLittleEndian(value, m_pWrite);
        m_pWrite += sizeof(T);
        return *this;
    }
    template <class T> CArchive& Get(T& value)
    {
        Need(sizeof(T));
        value = qFromLittleEndian<T>(m_pRead);
        m_pRead += sizeof(T);
        return *this;
    }
    void Need(qsizetype size) const
    {
        if (m_pEnd - m_pRead < size)
            throw CArchiveException(CArchiveException::endOfFile);
    }
    void Grow(qsizetype size);

    void WriteStringLength(DWORD length);
    void WriteWideString(const QString& text);
    // The length that the next prefix gives; a wide marker instead sets wide and reads the prefix after it.
    DWORD ReadStringLength(bool& wide);

    void WriteClass(const CRuntimeClass* cls);
    const CRuntimeClass* ReadClass();
    const CRuntimeClass* ReadNewClass();

    // Loading
    const char* m_pRead = nullptr;
    const char* m_pEnd = nullptr;
    // Storing: m_pWrite..m_pWriteEnd is the room left in the sink.
    QByteArray* m_pSink = nullptr;
    char* m_pWrite = nullptr;
    char* m_pWriteEnd = nullptr;

    // Classes and objects share one numbering from 1 (0 is the null entry); only classes are looked up.
    DWORD m_nMapCount = 1;
    std::vector<std::pair<const CRuntimeClass*, DWORD>> m_classIndex;
};
