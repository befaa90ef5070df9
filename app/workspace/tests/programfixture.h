#pragma once

#include "sizoriasession.h"
#include "upsdresultdialog.h"

#include <QDir>
#include <QSignalSpy>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// The program as its start-up builds it, as if its executable lay in t/bin of a
// fresh tree t/bin + t/Project.
class ProgramFixture : public ::testing::Test
{
protected:
    static const QString examplePeaks;
    static const QString exampleBoundaries;

    ProgramFixture();
    ~ProgramFixture() override;

    // The example arguments: identity, peak list and boundaries.
    void start();
    // The event loop is not entered; parentless windows stay until the fixture ends.
    void start(QStringList arguments);

    template <typename Widget> Widget *child(const char *name) const
    {
        auto *widget = workspace->findChild<Widget *>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    // The folder t, which start-up makes the working folder.
    QString rootPath() const;
    QString projectPath() const;
    QStringList toasts() const;

    UPSDResultDialog *workspace = nullptr;

private:
    static QStringList entriesOf(const QString &folder);

    QTemporaryDir tree;
    QString previousFolder;
    std::unique_ptr<SizoriaSession> session;
    std::unique_ptr<QSignalSpy> toastSpy;
};
