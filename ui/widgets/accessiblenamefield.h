#pragma once

#include <QAccessible>

namespace varnel {

/// The accessible factory of the name fields: the interface of a NameField or of its text entry, or null for any
/// other object.
QAccessibleInterface* AccessibleNameFieldInterface(const QString& className, QObject* object);

} // namespace varnel
