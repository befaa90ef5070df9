#include "teshmainwindow.h"
#include "workingfolder.h"

#include <QApplication>
#include <QDir>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);

    // Every file of the program is found relative to this folder.
    QDir::setCurrent(workingFolderFor(QCoreApplication::applicationDirPath()));

    // Product identity, catalogue, application context and calculation
    // framework are created here, before the window that binds them.

    TeshMainWindow window;
    window.show();
    return application.exec();
}
