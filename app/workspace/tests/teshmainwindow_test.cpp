/*
 * Checks the main window's name, title and fixed 1080 by 720 size, and that the workspace child
 * fills its central widget from the origin.
 */
#include "teshmainwindow.h"

#include <gtest/gtest.h>

TEST(TeshMainWindow, IsFixedAt1080By720WithProductTitle)
{
    TeshMainWindow window;
    EXPECT_EQ(window.objectName(), QStringLiteral("TeshMainWindow"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Sizoria 1.2.1 384R"));
    EXPECT_EQ(window.size(), QSize(1080, 720));
    // Equal minimum and maximum sizes keep the window from being resized.
    EXPECT_EQ(window.minimumSize(), QSize(1080, 720));
    EXPECT_EQ(window.maximumSize(), QSize(1080, 720));
}

TEST(TeshMainWindow, CentralWidgetHoldsWorkspaceAtFullSize)
{
    TeshMainWindow window;
    QWidget *central = window.centralWidget();
    ASSERT_NE(central, nullptr);
    EXPECT_EQ(central->objectName(), QStringLiteral("centralwidget"));

    auto *workspace = central->findChild<QWidget *>(QStringLiteral("widget"));
    ASSERT_NE(workspace, nullptr);
    // findChild searches all descendants, so this confirms a direct child.
    EXPECT_EQ(workspace->parentWidget(), central);
    EXPECT_EQ(workspace->geometry().x(), 0);
    EXPECT_EQ(workspace->geometry().y(), 0);
    EXPECT_EQ(workspace->geometry().size(), QSize(1080, 720));
}
