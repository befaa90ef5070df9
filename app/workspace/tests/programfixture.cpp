#include "programfixture.h"

#include "teshmainwindow.h"

#include <QApplication>
#include <QTimer>

const QString ProgramFixture::examplePeaks = QStringLiteral("0.7,0,3.5e-05,2.2:0.3,2,8e-05,0.4");
const QString ProgramFixture::exampleBoundaries =
    QStringLiteral("0,2e-05,4e-05,6e-05,8e-05,0.0001");

ProgramFixture::ProgramFixture()
    : previousFolder(QDir::currentPath())
{
    QDir(tree.path()).mkpath(QStringLiteral("t/bin"));
    QDir(tree.path()).mkpath(QStringLiteral("t/Project"));
    // Whatever is written relative to the folder the program starts in shows up
    // next to t; the test's own folder is shared with tests running in parallel.
    QDir::setCurrent(tree.path());
}

ProgramFixture::~ProgramFixture()
{
    toastSpy.reset();
    session.reset();
    // Parentless windows go when the event loop ends, as at the program's end.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QApplication::exec();
    QDir::setCurrent(previousFolder);
    EXPECT_EQ(entriesOf(tree.path()), QStringList{QStringLiteral("t")})
        << "written outside the tree";
}

void ProgramFixture::start()
{
    start({QStringLiteral("Sizoria"), QStringLiteral("-"), QStringLiteral("L384R"),
           QStringLiteral("1.2.1"), examplePeaks, exampleBoundaries});
}

void ProgramFixture::start(QStringList arguments)
{
    session = SizoriaSession::start(arguments, QDir(tree.path()).filePath(QStringLiteral("t/bin")));
    workspace = session->window()->resultDialog();
    toastSpy = std::make_unique<QSignalSpy>(workspace, SIGNAL(information(QString)));
}

QString ProgramFixture::rootPath() const
{
    return QDir(tree.path()).canonicalPath() + QStringLiteral("/t");
}

QString ProgramFixture::projectPath() const
{
    return rootPath() + QStringLiteral("/Project");
}

QStringList ProgramFixture::toasts() const
{
    QStringList texts;
    for (const QList<QVariant> &arguments : *toastSpy)
        texts << arguments.at(0).toString();
    return texts;
}

QStringList ProgramFixture::entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}
