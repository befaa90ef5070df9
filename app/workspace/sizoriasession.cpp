/*
 * Builds the program's long-lived objects in a fixed order. The working folder is set first; the
 * identity and catalogue then feed AUTH_SET, which feeds Runhub, and the context's local language
 * picks the translation file. Only then is the window made, bound to the framework, given peaks
 * and ranges from the command line, run once and shown.
 */
#include "sizoriasession.h"

#include "auth_set.h"
#include "runhub.h"
#include "teshmainwindow.h"
#include "upsdresultdialog.h"
#include "workingfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSysInfo>
#include <QTranslator>

namespace {

AUTH_INF catalogueItem(const QString &name, const QString &group)
{
    AUTH_INF item;
    item.name = name;
    item.group = group;
    return item;
}

QVector<AUTH_INF> catalogueItems()
{
    const QString operation = QStringLiteral("operation");
    const QString calculation = QStringLiteral("calculation");
    // The catalogue holds five named items in two groups, operation and calculation.
    return {catalogueItem(QStringLiteral("Sizoria"), operation),
            catalogueItem(QStringLiteral("Output"), operation),
            catalogueItem(QStringLiteral("PSD-Sm"), calculation),
            catalogueItem(QStringLiteral("Virtual-Sieving"), calculation),
            catalogueItem(QStringLiteral("Particle-Packing-2D"), calculation)};
}

QString defaultEdition()
{
    // The first letter of the edition marks the platform: W on Windows, L on every other platform.
    const QString platform = QSysInfo::productType() == QLatin1String("windows")
                                 ? QStringLiteral("W")
                                 : QStringLiteral("L");
    return platform + QStringLiteral("384R");
}

} // namespace

std::unique_ptr<SizoriaSession> SizoriaSession::start(QStringList arguments,
                                                      QString applicationFolder)
{
    // Set first, because the translation file below is looked up under the current path.
    QDir::setCurrent(workingFolderFor(applicationFolder));

    QString name = QStringLiteral("Sizoria");
    QString edition = defaultEdition();
    QString version = QStringLiteral("1.2.1");

    std::unique_ptr<SizoriaSession> session(new SizoriaSession);
    // Filled before AUTH_SET is constructed from it.
    session->items = catalogueItems();
    // The second argument is not read; the title and the translation file keep
    // the fixed identity whatever the command line says.
    if (arguments.size() >= 4) {
        name = arguments.at(0);
        edition = arguments.at(2);
        version = arguments.at(3);
    }
    session->authSet = std::make_unique<AUTH_SET>(name, version, edition, session->items);
    session->framework = std::make_unique<Runhub>(session->authSet.get());

    session->translator = std::make_unique<QTranslator>();
    const QString translationFile = QDir::currentPath() + QStringLiteral("/translations/Sizoria_")
                                    + session->authSet->language_local() + QStringLiteral(".qm");
    // Without a file for the language, no translator is installed and the built-in texts stay.
    if (QFileInfo::exists(translationFile)) {
        session->translator->load(translationFile);
        QCoreApplication::installTranslator(session->translator.get());
    }

    session->mainWindow = std::make_unique<TeshMainWindow>();
    TeshMainWindow &window = *session->mainWindow;
    // The window is bound before its peaks are set, so that binding does not discard them.
    window.bindRunhub(session->framework.get());
    // The fifth argument is the peak list and the sixth the boundary list; either may be absent.
    if (arguments.size() >= 5)
        window.setPeaks(arguments.at(4));
    if (arguments.size() >= 6)
        window.setRanges(arguments.at(5));
    window.resultDialog()->run();
    window.show();
    return session;
}

SizoriaSession::~SizoriaSession() = default;

AUTH_SET *SizoriaSession::context() const
{
    return authSet.get();
}

Runhub *SizoriaSession::runhub() const
{
    return framework.get();
}

TeshMainWindow *SizoriaSession::window() const
{
    return mainWindow.get();
}
