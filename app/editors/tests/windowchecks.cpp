/*
 * Shared gtest helpers for the editor window tests. They provide a fixture that runs each test in
 * a temporary working folder, and checks for a fixed application-modal window and for its child
 * widgets' class, geometry, style and creation order. They also list the methods a class declares
 * itself.
 */
#include "windowchecks.h"

#include <QDir>
#include <QMetaMethod>
#include <QWidget>

void InTemporaryFolder::SetUp()
{
    ASSERT_TRUE(folder.isValid());
    previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
}

void InTemporaryFolder::TearDown()
{
    // Restored here, before the QTemporaryDir member is destroyed and removes the folder.
    QDir::setCurrent(previous);
}

void expectFixedModalWindow(const QWidget &window, const char *objectName, const char *title)
{
    EXPECT_EQ(window.objectName(), QLatin1String(objectName));
    EXPECT_EQ(window.windowTitle(), QLatin1String(title));
    EXPECT_EQ(window.windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(window.minimumSize(), QSize(800, 600));
    EXPECT_EQ(window.maximumSize(), QSize(800, 600));
}

void expectWidgetsInOrder(QWidget &window, const std::vector<WidgetLayout> &widgets)
{
    const QObjectList children = window.children();
    int previousIndex = -1;
    for (const WidgetLayout &expected : widgets) {
        // findChild searches the whole tree, so the parent check below is what proves the widget
        // is a direct child. Index order in children() is creation order.
        auto *widget = window.findChild<QWidget *>(QLatin1String(expected.name));
        ASSERT_NE(widget, nullptr) << expected.name;
        EXPECT_EQ(widget->parent(), &window) << expected.name;
        EXPECT_STREQ(widget->metaObject()->className(), expected.className);
        EXPECT_EQ(widget->geometry(), expected.rect) << expected.name;
        EXPECT_EQ(widget->styleSheet(), expected.style) << expected.name;
        const int index = children.indexOf(widget);
        EXPECT_GT(index, previousIndex) << expected.name;
        previousIndex = index;
    }
}

QList<QByteArray> ownMethodSignatures(const QMetaObject &meta)
{
    QList<QByteArray> signatures;
    // Starting at methodOffset skips every method inherited from base classes.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
        signatures.append(meta.method(i).methodSignature());
    return signatures;
}
