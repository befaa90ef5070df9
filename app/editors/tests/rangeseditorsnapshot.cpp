// Shows the stand-alone ranges editor with ten ranges and a generated file
// text, and saves a picture of it: ranges_editor_snapshot <picture.png>.
// Run it under a real display, for example: xvfb-run -a ranges_editor_snapshot out.png

#include "ueditrangesdialog.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QPixmap>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QString picture = QDir::current().absoluteFilePath(QString::fromLocal8Bit(argv[1]));
    QTemporaryDir folder;
    if (!folder.isValid() || !QDir::setCurrent(folder.path()))
        return 3;

    UEditRangesDialog editor;
    auto *table = editor.findChild<QTableWidget *>(QStringLiteral("tableWidget"));
    for (int k = 0; k < 9; ++k)
        qobject_cast<QSpinBox *>(table->cellWidget(0, k))->setValue(50 * (k + 1));
    editor.generate();
    editor.show();

    QEventLoop settle;
    QTimer::singleShot(500, &settle, &QEventLoop::quit);
    settle.exec();
    return editor.grab().save(picture) ? 0 : 1;
}
