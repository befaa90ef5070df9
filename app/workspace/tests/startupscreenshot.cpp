// Saves pictures of the program as it opens on the example distribution (or on
// the arguments given after the picture name): the main window with each PSD
// page in front (name-<page>.png). The program tree is a temporary t/bin +
// t/Project. Not part of the test run; built on request and run on a display:
//   cmake --build <build> --target startup_screenshot
//   xvfb-run -a <build>/bin/startup_screenshot startup.png

#include "sizoriasession.h"
#include "teshmainwindow.h"
#include "upsdresultdialog.h"

#include "settledgrab.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: startup_screenshot <picture.png> [program arguments]\n");
        return 2;
    }
    const QFileInfo picture(QDir::current().absoluteFilePath(QString::fromLocal8Bit(argv[1])));
    QStringList arguments{QStringLiteral("Sizoria"),
                          QStringLiteral("-"),
                          QStringLiteral("L384R"),
                          QStringLiteral("1.2.1"),
                          QStringLiteral("0.7,0,3.5e-05,2.2:0.3,2,8e-05,0.4"),
                          QStringLiteral("0,2e-05,4e-05,6e-05,8e-05,0.0001")};
    if (argc > 2) {
        arguments.clear();
        for (int i = 2; i < argc; ++i)
            arguments << QString::fromUtf8(argv[i]);
    }

    QTemporaryDir tree;
    QDir(tree.path()).mkpath(QStringLiteral("t/bin"));
    QDir(tree.path()).mkpath(QStringLiteral("t/Project"));
    const auto session = SizoriaSession::start(arguments, tree.path() + QStringLiteral("/t/bin"));
    TeshMainWindow &window = *session->window();

    bool saved = grabSettled(window, picture.filePath());
    auto *pages = window.resultDialog()->findChild<QTabWidget *>(QStringLiteral("tabWidget_PSD"));
    for (int i = 0; i < pages->count(); ++i) {
        pages->setCurrentIndex(i);
        const QString name = picture.dir().filePath(picture.completeBaseName() + QLatin1Char('-')
                                                    + pages->currentWidget()->objectName()
                                                    + QLatin1Char('.') + picture.suffix());
        saved = grabSettled(window, name) && saved;
    }

    // Ends as the program does, which releases the console window.
    QTimer::singleShot(0, &application, &QCoreApplication::quit);
    application.exec();
    return saved ? 0 : 1;
}
