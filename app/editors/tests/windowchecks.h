#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QString>
#include <QTemporaryDir>

#include <vector>

class QMetaObject;
class QWidget;

// A test that runs in a fresh temporary folder as the current folder.
class InTemporaryFolder : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    QTemporaryDir folder;
    QString previous;
};

// An application-modal window of the editors' fixed 800 x 600.
void expectFixedModalWindow(const QWidget &window, const char *objectName, const char *title);

struct WidgetLayout
{
    const char *name;
    const char *className;
    QRect rect;
    QString style;
};

// Each widget is a direct child of the window with its class, rectangle and
// style, created in the listed order so that later ones lie on top.
void expectWidgetsInOrder(QWidget &window, const std::vector<WidgetLayout> &widgets);

// Signatures of the signals and slots the class itself declares, in order.
QList<QByteArray> ownMethodSignatures(const QMetaObject &meta);
