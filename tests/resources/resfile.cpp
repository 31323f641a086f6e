/*
 * Parses compiled resource files and version records held in memory. Both parsers read through
 * Reader, whose failure sticks, so they can read a run of fields and test ok() once afterwards.
 * ReadResFile walks a flat sequence of entries, while ReadVersionRecord builds a tree by
 * recursion. One malformed entry or block discards the whole result.
 */
#include "resfile.h"

#include <QtEndian>

namespace varnel::testing {

namespace {

// Rounds up to a multiple of four, counted from the start of the data: 5 becomes 8, and 8 stays 8.
qsizetype alignedToDword(qsizetype offset)
{
    return (offset + 3) & ~qsizetype(3);
}

/// Reads little-endian values and zero-terminated UTF-16 strings, failing once past the end.
class Reader
{
public:
    Reader(const QByteArray& data, qsizetype position) : data_(data), position_(position) {}

    bool ok() const { return ok_; }
    qsizetype position() const { return position_; }
    // Not checked here; a position past the end makes the next read fail, even one of zero bytes.
    void seek(qsizetype position) { position_ = position; }

    quint16 word()
    {
        if (!has(2))
            return 0;
        const auto value = qFromLittleEndian<quint16>(data_.constData() + position_);
        position_ += 2;
        return value;
    }

    quint32 dword()
    {
        // The low half is read in a statement of its own because the operands of | have no fixed
        // order of evaluation.
        const quint32 low = word();
        return low | quint32(word()) << 16;
    }

    QString string()
    {
        QString text;
        // The terminating zero is consumed too, so the position ends up behind it.
        for (quint16 unit = word(); ok_ && unit != 0; unit = word())
            text.append(QChar(unit));
        return text;
    }

    /// A resource type or name: 0xFFFF and a number, or a string.
    QString identifier()
    {
        // Only peeks at the first unit, so that string() can still read it as a character. The
        // units FFFF 0010 give "#16".
        if (has(2) && qFromLittleEndian<quint16>(data_.constData() + position_) == 0xFFFF) {
            word();
            return QStringLiteral("#%1").arg(word());
        }
        return string();
    }

    QByteArray bytes(qsizetype count)
    {
        if (!has(count))
            return {};
        const QByteArray result = data_.mid(position_, count);
        position_ += count;
        return result;
    }

private:
    bool has(qsizetype count)
    {
        ok_ = ok_ && count >= 0 && position_ + count <= data_.size();
        return ok_;
    }

    // Held by reference, so the data must outlive the reader.
    const QByteArray& data_;
    qsizetype position_;
    bool ok_ = true;
};

std::optional<VersionNode> readVersionNode(const QByteArray& data, qsizetype start, qsizetype parentEnd)
{
    Reader reader(data, start);
    const qsizetype end = start + reader.word();
    const quint16 valueLength = reader.word();
    VersionNode node;
    node.type = reader.word();
    node.key = reader.string();
    reader.seek(alignedToDword(reader.position()));
    node.value = reader.bytes(node.type == 1 ? 2 * valueLength : valueLength); // text counts UTF-16 units
    if (!reader.ok() || end > parentEnd || reader.position() > end)
        return std::nullopt;
    for (qsizetype child = alignedToDword(reader.position()); child < end;) {
        auto childNode = readVersionNode(data, child, end);
        if (!childNode)
            return std::nullopt;
        // Reading the child has already shown that these two bytes exist and that its length
        // covers its own header, so the loop moves forward.
        const qsizetype childLength = qFromLittleEndian<quint16>(data.constData() + child);
        node.children.append(*childNode);
        // A length leaves out the padding behind the block: a child at 40 with length 30 ends at
        // 70, and the next starts at 72.
        child = alignedToDword(child + childLength);
    }
    return node;
}

} // namespace

std::optional<QList<Resource>> ReadResFile(const QByteArray& file)
{
    QList<Resource> resources;
    for (qsizetype start = 0; start < file.size();) {
        Reader reader(file, start);
        const quint32 dataSize = reader.dword();
        const quint32 headerSize = reader.dword();
        Resource resource;
        resource.type = reader.identifier();
        resource.name = reader.identifier();
        reader.seek(alignedToDword(reader.position()));
        reader.dword(); // data version
        reader.word();  // memory flags
        resource.language = reader.word();
        // Skips the header fields that are not read.
        reader.seek(start + headerSize);
        resource.data = reader.bytes(dataSize);
        // With both sizes zero, start would not move and the loop would not end.
        if (!reader.ok() || headerSize == 0)
            return std::nullopt;
        if (resource.type != QLatin1String("#0"))
            resources.append(resource);
        start = alignedToDword(reader.position());
    }
    return resources;
}

// Searches direct children only and returns the first match. The pointer leads into this node's
// list, so it must not outlive it.
const VersionNode* VersionNode::child(const QString& childKey) const
{
    for (const VersionNode& node : children)
        if (node.key == childKey)
            return &node;
    return nullptr;
}

QStringList VersionNode::childKeys() const
{
    QStringList keys;
    for (const VersionNode& node : children)
        keys.append(node.key);
    return keys;
}

QString VersionNode::text() const
{
    QString result = QString::fromUtf16(reinterpret_cast<const char16_t*>(value.constData()), value.size() / 2);
    // Removes all zeros at the end, but keeps those inside the text.
    while (result.endsWith(QChar(0)))
        result.chop(1);
    return result;
}

std::optional<VersionNode> ReadVersionRecord(const QByteArray& data)
{
    return readVersionNode(data, 0, data.size());
}

} // namespace varnel::testing
