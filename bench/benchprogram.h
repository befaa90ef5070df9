#pragma once

#include "sizoriasession.h"
#include "vconsolewindow.h"

#include <QApplication>
#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// The program as the benchmarks of the workspace start it.
namespace BenchProgram {

// Identity, the example's two peaks and its five size ranges.
inline QStringList exampleArguments()
{
    return {QStringLiteral("Sizoria"),
            QStringLiteral("-"),
            QStringLiteral("L384R"),
            QStringLiteral("1.2.1"),
            QStringLiteral("0.7,0,3.5e-05,2.2:0.3,2,8e-05,0.4"),
            QStringLiteral("0,2e-05,4e-05,6e-05,8e-05,0.0001")};
}

// A program tree t/bin + t/Project of its own; the working folder goes back
// when it is gone.
struct Tree
{
    Tree()
    {
        QDir(folder.path()).mkpath(QStringLiteral("t/bin"));
        QDir(folder.path()).mkpath(QStringLiteral("t/Project"));
    }
    ~Tree() { QDir::setCurrent(previous); }

    QString binFolder() const { return folder.path() + QStringLiteral("/t/bin"); }

    QString previous = QDir::currentPath();
    QTemporaryDir folder;
};

// The program frees its console windows when its event loop ends, which a
// benchmark never enters.
inline void releaseConsoles()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (qobject_cast<VConsoleWindow *>(window))
            delete window;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

inline void release(std::unique_ptr<SizoriaSession> &session)
{
    session.reset();
    releaseConsoles();
}

} // namespace BenchProgram
