// Saves pictures of the workspace as the program shows it: bound, in a
// 1080 x 720 main window, after its first show; first as it opens, then with
// each page of the two sub-tab bars and the ranges page in front
// (name-<page>.png). Not part of the
// test run; built on request and run on a display, for example:
//   cmake --build <build> --target workspace_screenshot
//   xvfb-run -a <build>/bin/workspace_screenshot workspace.png

#include "upsdresultdialog.h"

#include "settledgrab.h"
#include "testframework.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: workspace_screenshot <picture.png>\n");
        return 2;
    }
    const QString picture = QDir::current().absoluteFilePath(QString::fromLocal8Bit(argv[1]));

    // Configuration and log files of the context go to a folder of their own.
    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    TestFramework framework;

    QMainWindow window;
    window.setFixedSize(1080, 720);
    auto *workspace = new UPSDResultDialog(&window);
    window.setCentralWidget(workspace);
    workspace->bindRunhub(&framework.runhub);
    window.show();

    const QFileInfo first(picture);
    bool saved = grabSettled(window, picture);
    auto *pages = workspace->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    for (const char *name : {"tabWidget_PSD", "tabWidget_VA"}) {
        auto *subPages = workspace->findChild<QTabWidget *>(QString::fromLatin1(name));
        pages->setCurrentWidget(subPages->parentWidget());
        for (int i = 0; i < subPages->count(); ++i) {
            subPages->setCurrentIndex(i);
            saved = grabSettled(window, first.dir().filePath(first.completeBaseName() + '-'
                                                             + subPages->currentWidget()->objectName()
                                                             + '.' + first.suffix()))
                    && saved;
        }
    }

    pages->setCurrentWidget(workspace->findChild<QWidget *>(QStringLiteral("tab_ranges")));
    saved = grabSettled(window, first.dir().filePath(first.completeBaseName() + "-tab_ranges."
                                                     + first.suffix()))
            && saved;

    // Ends as the program does, which releases the console window.
    QTimer::singleShot(0, &application, &QCoreApplication::quit);
    application.exec();
    return saved ? 0 : 1;
}
