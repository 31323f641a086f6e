#pragma once

#include <QLocale>

namespace varnel {

/// Installs the program's translation, and Qt's own for the texts Qt draws (the boxes' buttons, the name
/// field's context menu), for the first of the locale's UI languages the program has, or has another variant
/// of (Brazilian Portuguese for Portugal, Chinese by its script); with none of them, or with English first, every
/// text stays English. Replaces what an earlier call installed, and takes the
/// layout direction the translation gives.
void InstallTranslations(const QLocale& locale = QLocale::system());

} // namespace varnel
