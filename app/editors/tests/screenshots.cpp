// Saves pictures of the console window and the project picker, filled with
// sample content, into the folder given as the only argument.
#include "uselectfiledialog.h"
#include "vconsolewindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

// Shows the window, waits 300 ms so the event loop can lay it out and paint it, then grabs its
// pixels; returns whether writing the image succeeded, and the path's png suffix picks the format.
bool save(QWidget &window, const QString &path)
{
    window.show();
    QTest::qWait(300);
    return window.grab().save(path);
}

// The path is relative to the current folder, so this must run after the change into the temporary
// folder; a file that cannot be opened is skipped without notice.
void writeProject(const QString &name, const QByteArray &content)
{
    QFile file(QStringLiteral("Project/") + name);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));
    QTemporaryDir work;
    // Working inside a temporary folder keeps the sample projects out of the output folder, and
    // QTemporaryDir removes them when main returns.
    QDir::setCurrent(work.path());
    QDir::current().mkdir(QStringLiteral("Project"));
    writeProject(QStringLiteral("a.project"), "[ID]\nID=PREP Ti-6Al-4V\nAbstract=batch 12\n"
                                              "\n[Peaks]\nPeak_0=1,0,4.5e-05,3.2\n");
    writeProject(QStringLiteral("b.project"), "[ID]\nID=PREP 316L\nAbstract=<b>bold</b>\n");

    VConsoleWindow console(nullptr);
    console.appendText(QStringLiteral("Output of a calculation"));
    console.appendText(QStringLiteral("size|fraction"), true);
    console.progress(1, 3);
    console.progress(3, 3);
    const bool consoleSaved = save(console, output.filePath(QStringLiteral("console.png")));
    console.confirmClose = false;
    console.close();

    USelectFileDialog picker(nullptr);
    // Lists the files with suffix project in ./Project, then clicks the shown button whose text is
    // the ID written into a.project, so the picture shows that entry's preview.
    picker.acquire(QStringLiteral("./Project"), QStringLiteral("project"));
    const auto buttons = picker.findChildren<QRadioButton *>();
    for (QRadioButton *button : buttons)
        if (!button->isHidden() && button->text() == QLatin1String("PREP Ti-6Al-4V"))
            button->click();
    const bool pickerSaved = save(picker, output.filePath(QStringLiteral("picker.png")));
    picker.close();

    // Exit 1 when either picture failed to save, kept apart from 2 for a wrong argument count.
    return consoleSaved && pickerSaved ? 0 : 1;
}
