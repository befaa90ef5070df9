#pragma once

#include "upsdresultdialog.h"

#include "auth_set.h"
#include "runhub.h"

#include <QDir>
#include <QMainWindow>
#include <QSignalSpy>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// The program as its start-up builds it, in a fresh tree t/bin + t/Project with
// t as the working folder.
class ProgramFixture : public ::testing::Test
{
protected:
    static const QString examplePeaks;
    static const QString exampleBoundaries;

    ProgramFixture();
    ~ProgramFixture() override;

    // The example arguments: identity, peak list and boundaries.
    void start();
    void start(QStringList arguments);

    template <typename Widget>
    Widget *child(const char *name) const
    {
        return workspace->findChild<Widget *>(QString::fromLatin1(name));
    }

    QString rootPath() const;
    QString projectPath() const;
    QStringList toasts() const;
    void setPeakText(QString text);

    QTemporaryDir root;
    UPSDResultDialog *workspace = nullptr;

private:
    static QStringList entriesOf(const QString &folder);

    QString previousFolder;
    QStringList previousEntries;
    std::unique_ptr<AUTH_SET> context;
    std::unique_ptr<Runhub> runhub;
    std::unique_ptr<QMainWindow> window;
    std::unique_ptr<QSignalSpy> toastSpy;
};
