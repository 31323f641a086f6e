#include "ui/shell/translations.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTranslator>

namespace varnel {
namespace {

// QGuiApplication takes the layout direction from this text of the installed translations ("RTL" in Arabic and
// Hebrew, "LTR" elsewhere); marked here so that lupdate keeps it in every translation. Qt asks for it with a
// comment, and a translation without the comment answers that too.
[[maybe_unused]] constexpr const char* LayoutDirectionText =
    QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

QPointer<QTranslator> programTranslator;
QPointer<QTranslator> qtTranslator;

} // namespace

void InstallTranslations(const QLocale& locale)
{
    delete qtTranslator; // deleting a translator uninstalls it
    delete programTranslator;
    auto* translator = new QTranslator(QCoreApplication::instance());
    // English has a translation of its own, empty, so that a user who puts it before another language gets it.
    if (!translator->load(locale, QStringLiteral("varnel"), QStringLiteral("_"), QStringLiteral(":/i18n"))) {
        delete translator;
        return;
    }
    QCoreApplication::installTranslator(translator);
    programTranslator = translator;
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(QLocale(translator->language()), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QStringLiteral(":/i18n"))) {
        QCoreApplication::installTranslator(qt);
        qtTranslator = qt;
    } else {
        delete qt;
    }
    // The application takes the new layout direction when it handles the language change that installing
    // posts; the windows made before the event loop runs must have it already.
    QCoreApplication::sendPostedEvents(QCoreApplication::instance(), QEvent::LanguageChange);
}

} // namespace varnel
