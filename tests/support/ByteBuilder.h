// Builds the bytes of an archive by hand, little-endian, so tests can state a file exactly.
#pragma once

#include <QByteArray>
#include <QtEndian>
#include <cstdint>

class ByteBuilder {
public:
    ByteBuilder& u8(unsigned value)
    {
        m_bytes.append(static_cast<char>(value & 0xFF));
        return *this;
    }
    ByteBuilder& u16(unsigned value)
    {
        char buffer[2];
        qToLittleEndian(static_cast<std::uint16_t>(value), buffer);
        m_bytes.append(buffer, 2);
        return *this;
    }
    ByteBuilder& u32(std::uint32_t value)
    {
        char buffer[4];
        qToLittleEndian(value, buffer);
        m_bytes.append(buffer, 4);
        return *this;
    }
    ByteBuilder& i32(std::int32_t value) { return u32(static_cast<std::uint32_t>(value)); }
    ByteBuilder& raw(const QByteArray& bytes)
    {
        m_bytes.append(bytes);
        return *this;
    }
    // A counted string shorter than 255 bytes.
    ByteBuilder& str(const QByteArray& bytes) { return u8(unsigned(bytes.size())).raw(bytes); }
    // A class record: the new-class tag, the schema and the name.
    ByteBuilder& newClass(const QByteArray& name, unsigned schema)
    {
        return u16(0xFFFF).u16(schema).u16(unsigned(name.size())).raw(name);
    }

    const QByteArray& bytes() const { return m_bytes; }
    operator QByteArray() const { return m_bytes; }

private:
    QByteArray m_bytes;
};
