#include "ui/shell/translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace varnel {
namespace {

// QGuiApplication takes the layout direction from this text of the installed translations ("RTL" in Arabic,
// Hebrew and Persian, "LTR" elsewhere); marked here so that lupdate keeps it in every translation. Qt asks for it
// with a comment, and a translation without the comment answers that too.
[[maybe_unused]] constexpr const char* LayoutDirectionText =
    QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

const QString Directory = QStringLiteral(":/i18n");

QPointer<QTranslator> programTranslator;
QPointer<QTranslator> qtTranslator;

// The translation that a language's users read where the program has another variant of their language only:
// Portuguese of Portugal, Angola or Mozambique readers take the Brazilian rather than English; Chinese goes by its
// script, the Traditional of Taiwan for Hong Kong and Macao, the Simplified of China for Singapore.
QString variantOf(const QLocale& language)
{
    switch (language.language()) {
    case QLocale::Portuguese:
        return QStringLiteral("pt_BR");
    case QLocale::Chinese:
        return language.script() == QLocale::TraditionalHanScript ? QStringLiteral("zh_TW") : QStringLiteral("zh_CN");
    default:
        return {};
    }
}

// The names of the translations that could serve one of the user's languages ("de-AT"), best first: the whole
// name, then shortened from the end as QTranslator does ("de_AT", "de"), then the language's other variant.
QStringList candidatesFor(const QString& uiLanguage)
{
    QStringList names;
    for (QString name = QString(uiLanguage).replace(u'-', u'_'); !name.isEmpty();
         name.truncate(qMax(name.lastIndexOf(u'_'), 0)))
        names << name;
    const QString variant = variantOf(QLocale(uiLanguage));
    if (!variant.isEmpty())
        names << variant;
    return names;
}

// The name of the first translation the program has for the user's languages, in their order, or an empty text.
QString translationFor(const QLocale& locale)
{
    for (const QString& uiLanguage : locale.uiLanguages()) {
        for (const QString& name : candidatesFor(uiLanguage)) {
            if (QFile::exists(Directory + u"/varnel_"_s + name + u".qm"_s))
                return name;
        }
    }
    return {};
}

QTranslator* install(const QString& file)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(file, Directory)) {
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    return translator;
}

} // namespace

void InstallTranslations(const QLocale& locale)
{
    delete qtTranslator; // deleting a translator uninstalls it
    delete programTranslator;
    // English has a translation of its own, empty, so that a user who puts it before another language gets it.
    const QString language = translationFor(locale);
    if (language.isEmpty())
        return;
    programTranslator = install(u"varnel_"_s + language);
    qtTranslator = install(u"qtbase_"_s + language);
    // The application takes the new layout direction when it handles the language change that installing
    // posts; the windows made before the event loop runs must have it already.
    QCoreApplication::sendPostedEvents(QCoreApplication::instance(), QEvent::LanguageChange);
}

} // namespace varnel
