// Starts the program as main does, with the application folder as its first
// argument, says whether the main window is shown, shows the console window and
// closes the main window; exits with what the event loop returns.

#include "sizoriasession.h"
#include "teshmainwindow.h"
#include "vconsolewindow.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    if (argc < 2)
        return 2;
    QStringList arguments;
    for (int i = 2; i < argc; ++i)
        arguments << QString::fromUtf8(argv[i]);
    const auto session = SizoriaSession::start(arguments, QString::fromUtf8(argv[1]));
    if (session->window()->isVisible()) {
        std::printf("window shown\n");
        std::fflush(stdout);
    }

    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *console = qobject_cast<VConsoleWindow *>(window)) {
            console->show();
            std::printf("console shown\n");
            std::fflush(stdout);
        }
    }
    QTimer::singleShot(200, session->window(), &QWidget::close);
    return application.exec();
}
