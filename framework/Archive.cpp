// CArchive's strings, counts, class records and object tags, and the growth of the written bytes.
#include "framework/Archive.h"

#include "framework/Codepage.h"

#include <algorithm>
#include <memory>
#include <new>

namespace {

// Tags and markers of the archive format.
constexpr WORD kNullTag = 0;
constexpr WORD kNewClassTag = 0xFFFF;
constexpr WORD kClassTag = 0x8000;
constexpr WORD kBigObjectTag = 0x7FFF;
constexpr DWORD kBigClassTag = 0x80000000;
constexpr WORD kWideMarker = 0xFFFE;
constexpr qsizetype kMaxClassName = 64;

// The longest shared string that goes into a block rather than into one of its own.
constexpr DWORD kLongestSharedString = 1024;

} // namespace

const char* CArchiveException::what() const noexcept
{
    switch (m_cause) {
    case endOfFile:
        return "archive ends too early";
    case badIndex:
        return "archive refers to an entry it does not hold";
    case badClass:
        return "archive holds an unexpected class";
    case badSchema:
        return "archive holds a class of another schema";
    default:
        return "archive format error";
    }
}

CArchive::CArchive(QByteArrayView source) : m_pRead(source.data()), m_pEnd(source.data() + source.size()) {}

CArchive::CArchive(QByteArray* sink) : m_pSink(sink)
{
    const qsizetype used = sink->size();
    sink->resize(std::max<qsizetype>(sink->capacity(), used));
    m_pWrite = sink->data() + used;
    m_pWriteEnd = sink->data() + sink->size();
}

CArchive::~CArchive()
{
    Flush();
}

void CArchive::Flush()
{
    if (m_pSink)
        m_pSink->resize(m_pWrite - m_pSink->constData());
}

void CArchive::Grow(qsizetype size)
{
    if (!m_pSink)
        throw CArchiveException(CArchiveException::generic); // writing into an archive that reads
    const qsizetype used = m_pWrite - m_pSink->constData();
    const qsizetype wanted = std::max<qsizetype>({used + size, 2 * m_pSink->size(), 256});
    m_pSink->resize(wanted);
    // The byte array allocates more than it is asked for, and writing may fill all of it: a team a little
    // larger than the room reserved for it is then written without its bytes being moved once more.
    m_pSink->resize(m_pSink->capacity());
    m_pWrite = m_pSink->data() + used;
    m_pWriteEnd = m_pSink->data() + m_pSink->size();
}

void CArchive::Write(const void* data, qsizetype size)
{
    Reserve(size);
    std::memcpy(m_pWrite, data, static_cast<std::size_t>(size));
    m_pWrite += size;
}

void CArchive::Read(void* data, qsizetype size)
{
    Need(size);
    std::memcpy(data, m_pRead, static_cast<std::size_t>(size));
    m_pRead += size;
}

void CArchive::WriteStringLength(DWORD length)
{
    if (length < 0xFF) {
        *this << static_cast<BYTE>(length);
    } else if (length < kWideMarker) {
        *this << BYTE(0xFF) << static_cast<WORD>(length);
    } else {
        *this << BYTE(0xFF) << WORD(0xFFFF) << length;
    }
}

CArchive& CArchive::WriteAnyString(const QString& text)
{
    const qsizetype size = text.size();
    if (size < 0xFF) {
        Reserve(1 + size);
        m_pWrite[0] = static_cast<char>(size);
        if (AfxEncode1252(text, m_pWrite + 1)) {
            m_pWrite += 1 + size;
            return *this;
        }
        // Nothing is taken yet: the wide form starts where the single-byte attempt did.
        WriteWideString(text);
        return *this;
    }
    if (size > qsizetype(0xFFFFFFFF))
        throw CArchiveException(CArchiveException::generic);
    const qsizetype startOffset = m_pWrite - m_pSink->constData();
    WriteStringLength(static_cast<DWORD>(size));
    Reserve(size);
    if (AfxEncode1252(text, m_pWrite)) {
        m_pWrite += size;
        return *this;
    }
    // Take the single-byte attempt back and keep every character in the wide form instead.
    m_pWrite = m_pSink->data() + startOffset;
    WriteWideString(text);
    return *this;
}

char* CArchive::WriteStringAt(char* where, const QString& text, qsizetype owed)
{
    m_pWrite = where;
    WriteAnyString(text);
    Reserve(owed);
    return m_pWrite;
}

void CArchive::WriteWideString(const QString& text)
{
    *this << BYTE(0xFF) << kWideMarker;
    WriteStringLength(static_cast<DWORD>(text.size()));
    const qsizetype bytes = text.size() * 2;
    Reserve(bytes);
    qToLittleEndian<char16_t>(text.utf16(), text.size(), m_pWrite);
    m_pWrite += bytes;
}

DWORD CArchive::ReadStringLength(bool& wide)
{
    BYTE shortLength = 0;
    *this >> shortLength;
    if (shortLength < 0xFF)
        return shortLength;
    WORD length = 0;
    *this >> length;
    if (length == kWideMarker) {
        // A second marker would make no sense: the wide form has one length prefix after its marker.
        if (wide)
            throw CArchiveException(CArchiveException::generic);
        wide = true;
        return ReadStringLength(wide);
    }
    if (length < 0xFFFF)
        return length;
    DWORD longLength = 0;
    *this >> longLength;
    return longLength;
}

DWORD CArchive::ReadCheckedStringLength(bool& wide)
{
    wide = false;
    DWORD length = 0;
    // Nearly every string is shorter than 255 characters and has a length byte only.
    if (m_pRead < m_pEnd && BYTE(*m_pRead) < 0xFF)
        length = BYTE(*m_pRead++);
    else
        length = ReadStringLength(wide);
    // The length is checked against the bytes that are there before anything is allocated for it.
    const quint64 bytes = quint64(length) * (wide ? 2 : 1);
    if (quint64(BytesLeft()) < bytes)
        throw CArchiveException(CArchiveException::endOfFile);
    return length;
}

void CArchive::DecodeString(DWORD length, bool wide, char16_t* out)
{
    if (wide) {
        qFromLittleEndian<char16_t>(m_pRead, qsizetype(length), out);
        m_pRead += 2 * qsizetype(length);
    } else {
        AfxDecode1252(m_pRead, qsizetype(length), out);
        m_pRead += qsizetype(length);
    }
}

CArchive& CArchive::ReadAnyString(QString& text)
{
    bool wide = false;
    const DWORD length = ReadCheckedStringLength(wide);
    if (length == 0) {
        text = QString();
        return *this;
    }
    QString decoded(qsizetype(length), Qt::Uninitialized);
    DecodeString(length, wide, reinterpret_cast<char16_t*>(decoded.data()));
    text = std::move(decoded);
    return *this;
}

void CArchive::ReadAnySharedString(QString& text)
{
    bool wide = false;
    const DWORD length = ReadCheckedStringLength(wide);
    if (length == 0 || length > kLongestSharedString) {
        QString own(qsizetype(length), Qt::Uninitialized);
        if (length > 0)
            DecodeString(length, wide, reinterpret_cast<char16_t*>(own.data()));
        text = std::move(own);
        return;
    }
    // Large enough for many names, but not much larger than what the rest of the file could fill.
    if (!m_text.HasRoom(qsizetype(length)))
        m_text.NewBlock(qsizetype(length), 2 * BytesLeft());
    DecodeString(length, wide, m_text.Next());
    text = m_text.Take(qsizetype(length));
}

void CArchive::WriteCount(DWORD count)
{
    if (count < 0xFFFF) {
        *this << static_cast<WORD>(count);
    } else {
        *this << WORD(0xFFFF) << count;
    }
}

DWORD CArchive::ReadCount()
{
    WORD count = 0;
    *this >> count;
    if (count != 0xFFFF)
        return count;
    DWORD longCount = 0;
    *this >> longCount;
    return longCount;
}

void CArchive::WriteClassRecord(const CRuntimeClass* cls)
{
    for (const auto& [known, index] : m_classIndex) {
        if (known != cls)
            continue;
        if (index < kBigObjectTag) {
            RememberClassTag(cls, index);
            *this << m_wLastClassTag;
        } else {
            *this << kBigObjectTag << (kBigClassTag | index);
        }
        return;
    }
    const auto nameLength = static_cast<WORD>(std::strlen(cls->m_lpszClassName));
    *this << kNewClassTag << cls->m_wSchema << nameLength;
    Write(cls->m_lpszClassName, nameLength);
    m_classIndex.emplace_back(cls, m_nMapCount++);
}

const CRuntimeClass* CArchive::ReadNewClass()
{
    WORD schema = 0;
    WORD nameLength = 0;
    *this >> schema >> nameLength;
    if (nameLength >= kMaxClassName)
        throw CArchiveException(CArchiveException::badClass);
    char name[kMaxClassName];
    Read(name, nameLength);
    const CRuntimeClass* cls = CRuntimeClass::FromName(std::string_view(name, nameLength));
    if (!cls)
        throw CArchiveException(CArchiveException::badClass);
    if (cls->m_wSchema != schema)
        throw CArchiveException(CArchiveException::badSchema);
    RememberClassTag(cls, m_nMapCount);
    m_classIndex.emplace_back(cls, m_nMapCount++);
    return cls;
}

void CArchive::RememberClassTag(const CRuntimeClass* cls, DWORD index)
{
    if (index < kBigObjectTag) {
        m_pLastClass = cls;
        m_wLastClassTag = static_cast<WORD>(kClassTag | index);
    }
}

const CRuntimeClass* CArchive::ReadClass()
{
    WORD tag = 0;
    *this >> tag;
    if (tag == kNewClassTag)
        return ReadNewClass();
    DWORD longTag = 0;
    if (tag == kBigObjectTag) {
        *this >> longTag;
    } else {
        longTag = (DWORD(tag & kClassTag) << 16) | (tag & ~kClassTag);
    }
    if (longTag == kNullTag)
        throw CArchiveException(CArchiveException::generic);
    if (!(longTag & kBigClassTag))
        throw CArchiveException(CArchiveException::badIndex);
    const DWORD index = longTag & ~kBigClassTag;
    for (const auto& [cls, known] : m_classIndex) {
        if (known == index) {
            RememberClassTag(cls, index);
            return cls;
        }
    }
    throw CArchiveException(CArchiveException::badIndex);
}

std::unique_ptr<CObject> CArchive::ReadObject(const CRuntimeClass* requested)
{
    // A team's records are all of one class: after the first, each is introduced by the same tag.
    const CRuntimeClass* cls = nullptr;
    if (m_pLastClass && BytesLeft() >= 2 && qFromLittleEndian<WORD>(m_pRead) == m_wLastClassTag) {
        m_pRead += 2;
        cls = m_pLastClass;
    } else {
        cls = ReadClass();
    }
    if (requested && !cls->IsDerivedFrom(requested))
        throw CArchiveException(CArchiveException::badClass);
    std::unique_ptr<CObject> object(cls->CreateObject());
    if (!object)
        throw CArchiveException(CArchiveException::badClass);
    ++m_nMapCount;
    object->Serialize(*this);
    return object;
}
