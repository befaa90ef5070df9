#include "ui_upsdresultdialog.h"

#include <gtest/gtest.h>

TEST(UPSDResultDialogForm, EmbedsTheRangesEditor)
{
    QWidget host;
    Ui_UPSDResultDialog ui;
    ui.setupUi(&host);
    EXPECT_STREQ(ui.widget_ranges->metaObject()->className(), "UEditRangesDialog");
    EXPECT_EQ(ui.widget_ranges->parentWidget(), ui.tab_ranges);
}
