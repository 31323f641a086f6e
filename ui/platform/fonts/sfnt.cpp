#include "ui/platform/fonts/sfnt.h"

namespace varnel::platform::sfnt {

// Out of line: inlined where a face's bytes are read, GCC 12 takes the reads for reads of an empty QByteArray's
// one byte, which require() has ruled out (-Warray-bounds).
void Bytes::require(qsizetype at, qsizetype size) const
{
    if (at < 0 || size < 0 || at > bytes_.size() - size)
        throw Malformed{};
}

QByteArray Bytes::slice(qsizetype at, qsizetype size) const
{
    require(at, size);
    return bytes_.mid(at, size);
}

quint8 Bytes::u8(qsizetype at) const
{
    require(at, 1);
    return static_cast<quint8>(bytes_[at]);
}

quint16 Bytes::u16(qsizetype at) const
{
    require(at, 2);
    return qFromBigEndian<quint16>(bytes_.constData() + at);
}

quint32 Bytes::u32(qsizetype at) const
{
    require(at, 4);
    return qFromBigEndian<quint32>(bytes_.constData() + at);
}

Table table(const Bytes& font, const char* tag)
{
    constexpr qsizetype directory = 12;
    constexpr qsizetype record = 16;
    const int tables = font.u16(4);
    for (int i = 0; i < tables; ++i) {
        const qsizetype entry = directory + i * record;
        if (font.slice(entry, 4) == tag) {
            const Table found{entry, font.u32(entry + 8), font.u32(entry + 12)};
            font.require(found.offset, found.length);
            return found;
        }
    }
    throw Malformed{};
}

} // namespace varnel::platform::sfnt
