#include "sizoriasession.h"

#include <QApplication>
#include <QStringList>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // The application object has taken out the options Qt handles itself.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromUtf8(argv[i]);
    const auto session = SizoriaSession::start(arguments, QCoreApplication::applicationDirPath());
    return application.exec();
}
