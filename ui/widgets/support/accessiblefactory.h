#pragma once

#include <QAccessible>

namespace varnel {

/// Installs the factory the first time it is called for it, however many widgets call it. Qt asks the factory
/// installed last first.
template <QAccessible::InterfaceFactory factory> void InstallAccessibleFactoryOnce()
{
    static const bool installed = (QAccessible::installFactory(factory), true);
    Q_UNUSED(installed);
}

} // namespace varnel
