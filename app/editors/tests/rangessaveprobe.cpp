// Saves the ranges set 000042 (ranges 0-50 and 50-500) into <folder>/Data/ranges
// while files may grow to 16 bytes only, answering every box with Yes or Ok.
// Prints one line per box, "box:" title "|" text with line feeds as "\n", and
// "toast:" followed by the texts of the toasts shown.

#include "modalboxcloser.h"
#include "ueditrangesdialog.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>

#include <csignal>
#include <cstdio>
#include <sys/resource.h>

namespace {

void print(const QString &line)
{
    std::printf("%s\n", line.toUtf8().constData());
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2 || !QDir::setCurrent(QString::fromLocal8Bit(argv[1])))
        return 2;

    UEditRangesDialog editor;
    editor.findChild<QLineEdit *>(QStringLiteral("lineEdit_ID"))->setText(QStringLiteral("42"));
    editor.setRangeCount(2);
    auto *table = editor.findChild<QTableWidget *>(QStringLiteral("tableWidget"));
    qobject_cast<QSpinBox *>(table->cellWidget(0, 0))->setValue(50);
    editor.refreshRanges();

    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit small{16, RLIM_INFINITY};
    if (setrlimit(RLIMIT_FSIZE, &small) != 0)
        return 3;

    ModalBoxCloser closer(3, QMessageBox::Yes);
    editor.save();
    for (const ModalBoxCloser::Box &box : closer.boxes())
        print(QStringLiteral("box:") + box.title + QLatin1Char('|')
              + QString(box.text).replace(QLatin1Char('\n'), QLatin1String("\\n")));
    for (const QLabel *label : editor.findChildren<QLabel *>()) {
        if (label->objectName().isEmpty())
            print(QStringLiteral("toast:") + label->text());
    }
    return 0;
}
