#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace varnel::testing {

/// One resource of a compiled .res file. Types and names given by number are written "#<number>", as
/// Windows' own resource functions accept them; named ones as their name.
struct Resource
{
    QString type;
    QString name;
    int language = 0;
    QByteArray data;
};

/// The resources of a .res file in their stored order, without the empty entry that opens the file;
/// nothing if a header or its data runs past the end.
std::optional<QList<Resource>> ReadResFile(const QByteArray& file);

/// One block of a version record: its key, its value and the blocks inside it.
struct VersionNode
{
    QString key;
    int type = 0; // 1: the value is text, 0: binary
    QByteArray value;
    QList<VersionNode> children;

    const VersionNode* child(const QString& childKey) const;
    QStringList childKeys() const;
    /// A text value without its terminating zero.
    QString text() const;
};

/// The tree of a version record resource; nothing if a block's length runs past its parent.
std::optional<VersionNode> ReadVersionRecord(const QByteArray& data);

} // namespace varnel::testing
