#pragma once

#include <QByteArray>
#include <QtEndian>

// Reading a TrueType face's bytes and finding its tables, for the rewrites of Wine's Tahoma faces.

namespace varnel::platform::sfnt {

/// Thrown where a face's bytes end before what they say is there.
struct Malformed
{};

/// Big-endian values of a font's bytes; a read past their end throws Malformed.
class Bytes
{
public:
    explicit Bytes(const QByteArray& bytes) : bytes_(bytes) {}

    void require(qsizetype at, qsizetype size) const;
    QByteArray slice(qsizetype at, qsizetype size) const;
    quint8 u8(qsizetype at) const;
    quint16 u16(qsizetype at) const;
    qint16 i16(qsizetype at) const { return static_cast<qint16>(u16(at)); }
    quint32 u32(qsizetype at) const;

private:
    const QByteArray& bytes_;
};

inline void putU16(QByteArray& bytes, qsizetype at, quint16 value)
{
    qToBigEndian<quint16>(value, bytes.data() + at);
}

struct Table
{
    qsizetype record; // its entry in the table directory
    qsizetype offset;
    qsizetype length;
};

/// The table of the tag given; throws Malformed when the face has none or it runs past the face's end.
Table table(const Bytes& font, const char* tag);

} // namespace varnel::platform::sfnt
