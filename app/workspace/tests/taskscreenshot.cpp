// Saves pictures of the program after its tasks, as a user sees them: the
// "PSD-Ranges" page after the start-up run with the example peaks and ranges,
// the "2D View" page after its Calculate and the "Sieving" page after its
// Calculate (<name>-ranges.png, <name>-2dview.png, <name>-sieving.png), then the
// console after the sieving data copy (<name>-console.png), and the questions
// before a long sieving and on a hit count beyond the limit (<name>-long.png,
// <name>-toomany.png), each answered with its default. Not part
// of the test run; built on request and run on a display, for example:
//   cmake --build <build> --target tasks_screenshot
//   xvfb-run -a <build>/bin/tasks_screenshot tasks.png

#include "sizoriasession.h"
#include "teshmainwindow.h"
#include "upsdresultdialog.h"

#include "settledgrab.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QEventLoop>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: tasks_screenshot <picture.png>\n");
        return 2;
    }
    const QFileInfo picture(QDir::current().absoluteFilePath(QString::fromLocal8Bit(argv[1])));
    const auto pathFor = [&picture](const char *page) {
        return picture.dir().filePath(picture.completeBaseName() + QLatin1Char('-')
                                      + QLatin1String(page) + QLatin1Char('.') + picture.suffix());
    };

    // The program's files go to a tree of their own.
    QTemporaryDir tree;
    QDir(tree.path()).mkpath(QStringLiteral("t/bin"));
    auto session = SizoriaSession::start({QStringLiteral("Sizoria"), QStringLiteral("-"),
                                          QStringLiteral("L384R"), QStringLiteral("1.2.1"),
                                          QStringLiteral("0.7,0,3.5e-05,2.2:0.3,2,8e-05,0.4"),
                                          QStringLiteral("0,2e-05,4e-05,6e-05,8e-05,0.0001")},
                                         QDir(tree.path()).filePath(QStringLiteral("t/bin")));
    TeshMainWindow &window = *session->window();
    UPSDResultDialog &workspace = *window.resultDialog();
    const auto find = [&workspace](const char *name) {
        return workspace.findChild<QWidget *>(QString::fromLatin1(name));
    };
    auto *pages = workspace.findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    auto *psdPages = workspace.findChild<QTabWidget *>(QStringLiteral("tabWidget_PSD"));
    auto *analysisPages = workspace.findChild<QTabWidget *>(QStringLiteral("tabWidget_VA"));

    pages->setCurrentWidget(psdPages->parentWidget());
    psdPages->setCurrentWidget(find("tab_PSD_bar"));
    bool saved = grabSettled(window, pathFor("ranges"));

    pages->setCurrentWidget(analysisPages->parentWidget());
    analysisPages->setCurrentWidget(find("tab_2DPacking"));
    qobject_cast<QAbstractButton *>(find("toolButton_2DView_cal"))->click();
    saved = grabSettled(window, pathFor("2dview")) && saved;

    analysisPages->setCurrentWidget(find("tab_Sieving"));
    qobject_cast<QAbstractButton *>(find("toolButton_singleSieving_cal"))->click();
    saved = grabSettled(window, pathFor("sieving")) && saved;

    qobject_cast<QAbstractButton *>(find("pushButton_copy_singleSieving"))->click();
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->inherits("VConsoleWindow"))
            saved = grabSettled(*top, pathFor("console")) && saved;
    }

    auto *hits = workspace.findChild<QDoubleSpinBox *>(
        QStringLiteral("doubleSpinBox_single_sieving_frequency"));
    struct Asked
    {
        double hits;
        const char *page;
    };
    for (const Asked &asked : {Asked{1000000.0, "long"}, Asked{1e9, "toomany"}}) {
        hits->setValue(asked.hits);
        QTimer::singleShot(300, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                saved = grabSettled(*box, pathFor(asked.page)) && saved;
                QAbstractButton *answer = box->defaultButton();
                if (answer == nullptr)
                    answer = box->button(QMessageBox::Ok);
                answer->click();
            }
        });
        qobject_cast<QAbstractButton *>(find("toolButton_singleSieving_cal"))->click();
    }

    // Ends as the program does, which releases the console window.
    session.reset();
    QTimer::singleShot(0, &application, &QCoreApplication::quit);
    application.exec();
    return saved ? 0 : 1;
}
