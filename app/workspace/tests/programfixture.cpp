#include "programfixture.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTimer>

const QString ProgramFixture::examplePeaks = QStringLiteral("0.7,0,3.5e-05,2.2:0.3,2,8e-05,0.4");
const QString ProgramFixture::exampleBoundaries = QStringLiteral("2e-05,4.5e-05,7.5e-05");

ProgramFixture::ProgramFixture()
    : previousFolder(QDir::currentPath())
    , previousEntries(entriesOf(previousFolder))
{
    QDir(root.path()).mkpath(QStringLiteral("bin"));
    QDir(root.path()).mkpath(QStringLiteral("Project"));
    QDir::setCurrent(root.path());
}

ProgramFixture::~ProgramFixture()
{
    window.reset();
    // Parentless windows go when the event loop ends, as at the program's end.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QApplication::exec();
    runhub.reset();
    context.reset();
    QDir::setCurrent(previousFolder);
    EXPECT_EQ(entriesOf(previousFolder), previousEntries) << "written outside the tree";
}

void ProgramFixture::start()
{
    start({QStringLiteral("Sizoria"), QStringLiteral("-"), QStringLiteral("L384R"),
           QStringLiteral("1.2.1"), examplePeaks, exampleBoundaries});
}

void ProgramFixture::start(QStringList arguments)
{
    QVector<AUTH_INF> items;
    for (const auto &entry : {qMakePair(QStringLiteral("Sizoria"), QStringLiteral("operation")),
                              qMakePair(QStringLiteral("Output"), QStringLiteral("operation")),
                              qMakePair(QStringLiteral("PSD-Sm"), QStringLiteral("calculation")),
                              qMakePair(QStringLiteral("Virtual-Sieving"),
                                        QStringLiteral("calculation")),
                              qMakePair(QStringLiteral("Particle-Packing-2D"),
                                        QStringLiteral("calculation"))}) {
        AUTH_INF item;
        item.name = entry.first;
        item.group = entry.second;
        items.append(item);
    }
    context = std::make_unique<AUTH_SET>(arguments.value(0), arguments.value(3),
                                         arguments.value(2), items);
    runhub = std::make_unique<Runhub>(context.get());
    window = std::make_unique<QMainWindow>();
    window->setFixedSize(1080, 720);
    workspace = new UPSDResultDialog(window.get());
    window->setCentralWidget(workspace);
    workspace->bindRunhub(runhub.get());
    toastSpy = std::make_unique<QSignalSpy>(workspace, SIGNAL(information(QString)));
    if (arguments.size() > 4)
        setPeakText(arguments.at(4).split(QLatin1Char(':')).join(QLatin1Char('\n')));
    toastSpy->clear();
    window->show();
}

QString ProgramFixture::rootPath() const
{
    return QDir(root.path()).canonicalPath();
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

void ProgramFixture::setPeakText(QString text)
{
    workspace->peakParametersEdit()->setPlainText(text);
    workspace->buttonTask(300);
}

QStringList ProgramFixture::entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}
