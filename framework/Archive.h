// CArchive: the little-endian archive format of team files over bytes in memory, with its counted strings,
// counts, class records and object tags; CArchiveException for everything a damaged file can hold.
#pragma once

#include "framework/Codepage.h"
#include "framework/Object.h"
#include "framework/TextBlocks.h"
#include "framework/Types.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtEndian>
#include <cstring>
#include <exception>
#include <memory>
#include <type_traits>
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
    CArchive& operator<<(const QString& text)
    {
        // Nearly every string: shorter than 255 characters, all of them in Windows-1252, and room for them.
        const qsizetype size = text.size();
        if (size < 0xFF && m_pWriteEnd - m_pWrite > size) {
            m_pWrite[0] = static_cast<char>(size);
            if (AfxEncode1252(text, m_pWrite + 1)) {
                m_pWrite += 1 + size;
                return *this;
            }
        }
        return WriteAnyString(text);
    }
    // Either form, single-byte or wide, into a string of its own.
    CArchive& operator>>(QString& text)
    {
        // An empty string, as most passwords are.
        if (m_pRead < m_pEnd && *m_pRead == 0) {
            ++m_pRead;
            text = QString();
            return *this;
        }
        return ReadAnyString(text);
    }
    // The same, but the characters go into a block shared with the other strings read this way, so that the
    // names of a large team cost one allocation rather than one each. Not for secrets: a block outlives the
    // string that a wipe empties, so a wipe would reach only a copy.
    void ReadSharedString(QString& text)
    {
        // Nearly every name: a length byte, its characters in the file, room left in the block.
        if (m_pRead < m_pEnd) {
            const qsizetype length = BYTE(*m_pRead);
            if (length > 0 && length < 0xFF && m_pEnd - m_pRead > length && m_text.HasRoom(length)) {
                AfxDecode1252(m_pRead + 1, length, m_text.Next());
                m_pRead += 1 + length;
                text = m_text.Take(length);
                return;
            }
        }
        ReadAnySharedString(text);
    }

    // The next size bytes, checked to be there once, for a record's fixed part (see CFixedReader).
    const char* ReadBlock(qsizetype size)
    {
        Need(size);
        const char* block = m_pRead;
        m_pRead += size;
        return block;
    }

    void Write(const void* data, qsizetype size);
    // Fails with endOfFile unless size bytes are there.
    void Read(void* data, qsizetype size);

    // A list's member count: 16 bits, or 0xFFFF and 32 bits from 0xFFFF on.
    void WriteCount(DWORD count);
    DWORD ReadCount();

    // The object's class (a class record the first time, a reference to it after), then the object itself.
    // Records are never shared, so the archive writes no references to objects. Given a final class, the
    // compiler resolves both of its virtual calls, which a large team would otherwise pay for every member.
    template <class T> void WriteObject(const T* object)
    {
        if (!object)
            throw CArchiveException(CArchiveException::generic);
        WriteClass(object->GetRuntimeClass());
        ++m_nMapCount;
        // Serialize serves both directions, so it cannot promise to leave the object alone.
        const_cast<T*>(object)->Serialize(*this);
    }
    // Creates the object named by the class record or reference that comes next and lets it read itself.
    // A null entry, a reference to an earlier object, or a class that is unknown, has another schema or is
    // not derived from requested fails; an object that fails while reading is deleted again.
    std::unique_ptr<CObject> ReadObject(const CRuntimeClass* requested);
    // The same, as the class asked for. A team's records are all of the one final class asked for, and after
    // the first each is introduced by the same tag: such a record is made and read without a virtual call.
    template <class T> std::unique_ptr<T> ReadObject(const CRuntimeClass* requested)
    {
        if constexpr (std::is_final_v<T>) {
            if (requested == m_pLastClass && requested->m_pfnCreateObject == &T::CreateObject && BytesLeft() >= 2 &&
                qFromLittleEndian<WORD>(m_pRead) == m_wLastClassTag) {
                m_pRead += 2;
                auto object = std::make_unique<T>();
                ++m_nMapCount;
                object->Serialize(*this);
                return object;
            }
        }
        return std::unique_ptr<T>(static_cast<T*>(ReadObject(requested).release()));
    }

private:
    friend class CRecordWriter;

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

    CArchive& WriteAnyString(const QString& text);
    // Writes text at where, in whatever form it needs, then makes room for owed more bytes; returns the
    // position after the text.
    char* WriteStringAt(char* where, const QString& text, qsizetype owed);
    CArchive& ReadAnyString(QString& text);
    void WriteStringLength(DWORD length);
    // The length prefix and the bytes behind it, checked to be there; wide tells the wide form.
    DWORD ReadCheckedStringLength(bool& wide);
    // Decodes the length characters that follow into out.
    void DecodeString(DWORD length, bool wide, char16_t* out);
    void ReadAnySharedString(QString& text);
    void WriteWideString(const QString& text);
    // The length that the next prefix gives; a wide marker instead sets wide and reads the prefix after it.
    DWORD ReadStringLength(bool& wide);

    void WriteClass(const CRuntimeClass* cls)
    {
        // A team's records are all of one class: after the first, each is introduced by the same tag.
        if (cls == m_pLastClass)
            Put(m_wLastClassTag);
        else
            WriteClassRecord(cls);
    }
    // A class record, or a reference to one written before.
    void WriteClassRecord(const CRuntimeClass* cls);
    const CRuntimeClass* ReadClass();
    const CRuntimeClass* ReadNewClass();
    void RememberClassTag(const CRuntimeClass* cls, DWORD index);

    // Loading
    const char* m_pRead = nullptr;
    const char* m_pEnd = nullptr;
    // Storing: m_pWrite..m_pWriteEnd is the room left in the sink.
    QByteArray* m_pSink = nullptr;
    char* m_pWrite = nullptr;
    char* m_pWriteEnd = nullptr;

    // Loading: the blocks that shared strings go into.
    CTextBlocks m_text;

    // Classes and objects share one numbering from 1 (0 is the null entry); only classes are looked up.
    DWORD m_nMapCount = 1;
    std::vector<std::pair<const CRuntimeClass*, DWORD>> m_classIndex;
    // The class written or read last and the 16-bit tag that refers to it, when it has one.
    const CRuntimeClass* m_pLastClass = nullptr;
    WORD m_wLastClassTag = 0;
};

// A record's fixed part, in the bytes that CArchive::ReadBlock handed out: numbers one after the other,
// without a check per number.
class CFixedReader {
public:
    explicit CFixedReader(const char* block) : m_p(block) {}
    // A run of numbers, all read before the first is stored, so that the compiler may read and store them
    // several at a time: a number stored could be a byte still to read, as far as it knows.
    template <class... Numbers> CFixedReader& Get(Numbers&... values)
    {
        static_assert((std::is_same_v<Numbers, std::int32_t> && ...));
        std::int32_t run[sizeof...(values)];
        for (std::int32_t& value : run) {
            value = qFromLittleEndian<std::int32_t>(m_p);
            m_p += sizeof value;
        }
        std::size_t i = 0;
        ((values = run[i++]), ...);
        return *this;
    }

private:
    const char* m_p;
};

// One record's bytes written in one go: the room for all of them made once, then numbers and strings put one
// after the other through a position of the writer's own, which the archive takes over at the end. Keeping
// the position out of the archive lets the compiler hold it in a register, where every byte written could
// otherwise change the archive's.
class CRecordWriter {
public:
    // size: the bytes of the record's numbers, and for each string one more than its length, as a string in
    // the single-byte form of fewer than 255 characters takes. A string in any other form makes the room it
    // needs itself.
    CRecordWriter(CArchive& ar, qsizetype size) : m_ar(ar)
    {
        m_ar.Reserve(size);
        m_p = m_ar.m_pWrite;
        m_end = m_p + size;
    }
    ~CRecordWriter()
    {
        if (m_p)
            m_ar.m_pWrite = m_p;
    }
    CRecordWriter(const CRecordWriter&) = delete;
    CRecordWriter& operator=(const CRecordWriter&) = delete;

    // A run of numbers, all read before the first is written: a byte written could be one of them, as far as
    // the compiler knows, so writing each as it is read would keep it from reading them together.
    template <class... Numbers> CRecordWriter& Put(Numbers... values)
    {
        static_assert((std::is_same_v<Numbers, std::int32_t> && ...));
        const std::int32_t run[] = {values...};
        for (std::int32_t value : run) {
            qToLittleEndian(value, m_p);
            m_p += sizeof value;
        }
        return *this;
    }
    CRecordWriter& operator<<(const QString& text)
    {
        const qsizetype size = text.size();
        if (size < 0xFF && AfxEncode1252(text, m_p + 1)) {
            m_p[0] = static_cast<char>(size);
            m_p += 1 + size;
            return *this;
        }
        const qsizetype owed = m_end - m_p - 1 - size;
        // Should the archive fail while it grows, its own position is the one that counts.
        char* where = std::exchange(m_p, nullptr);
        m_p = m_ar.WriteStringAt(where, text, owed);
        m_end = m_p + owed;
        return *this;
    }

private:
    CArchive& m_ar;
    char* m_p = nullptr;
    char* m_end = nullptr;
};
