/*
 * Loads a translation for the hub's own class and provides the translated splash screen texts.
 * autoTranslate reads the language index from the settings list and installs a translation only
 * when that index differs from the one applied last. translate maps an index to a language code
 * and installs the file for it.
 */
#include "runhub.h"

#include "auth_set.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTranslator>

namespace {

const QString languageKey = QStringLiteral("UI/Language");

// The rule of AUTH_SET::language_local(int), which needs no context.
QString languageText(int index)
{
    // Index 1 gives "zh_CN"; every other index, 0 included, gives "en".
    return index == 1 ? QStringLiteral("zh_CN") : QStringLiteral("en");
}

} // namespace

void Runhub::installTranslation(const QString &language)
{
    auto *translator = new QTranslator(this);
    // The file is looked up in a translations folder under the current working directory and is
    // named after the class, for example Runhub_en.qm.
    const QString path = QDir::currentPath() + QStringLiteral("/translations/")
                         + QString::fromLatin1(metaObject()->className()) + QLatin1Char('_')
                         + language + QStringLiteral(".qm");
    // When the file is missing, the translations already installed stay in effect.
    if (!QFileInfo::exists(path))
        return;
    translator->load(path);
    QCoreApplication::installTranslator(translator);
}

int Runhub::configuredLanguage() const
{
    // Without a settings list, or without a language entry in it, index 0 is used.
    if (!valueSet)
        return 0;
    for (const VDataItem &item : qAsConst(*valueSet)) {
        if (item.first == languageKey)
            return item.second.toInt();
    }
    return 0;
}

void Runhub::translate(int index)
{
    installTranslation(languageText(index));
}

void Runhub::autoTranslate()
{
    if (!authSet)
        return;
    const int index = configuredLanguage();
    // Asking again for the language already applied installs nothing.
    if (languageIndex == index)
        return;
    languageIndex = index;
    translate(index);
}

QString Runhub::splashScreen_welcome() const
{
    return tr("Welcome to Carvelle");
}

QString Runhub::splashScreen_settingsIni() const
{
    return tr("Default software settings settings initialize");
}

QString Runhub::splashScreen_languageIni() const
{
    return tr("Default software language information initialize");
}

QString Runhub::splashScreen_translationIni() const
{
    return tr("Model language information initialize");
}

QString Runhub::splashScreen_calculationIni() const
{
    return tr("Default calculation parameters initialize");
}

QString Runhub::splashScreen_uiIni() const
{
    return tr("Default GUI settings initialize");
}

QString Runhub::splashScreen_uiGenerating() const
{
    return tr("Ready to prepare GUI");
}
