/*
 * Checks ModalBoxCloser. It must answer the given number of message boxes in turn with the given
 * button and record each box's title and text. It must report a timeout when the boxes do not come
 * before its deadline.
 */
#include "modalboxcloser.h"

#include <gtest/gtest.h>

#include <QEventLoop>

TEST(ModalBoxCloser, AnswersBoxesInTurnAndRecordsThem)
{
    ModalBoxCloser closer(2, QMessageBox::No);
    const auto first = QMessageBox::question(nullptr, "First", "Go on?");
    QMessageBox::information(nullptr, "Second", "Done.");
    EXPECT_EQ(first, QMessageBox::No);
    ASSERT_EQ(closer.boxes().size(), 2);
    EXPECT_EQ(closer.boxes()[0].title, "First");
    EXPECT_EQ(closer.boxes()[0].text, "Go on?");
    EXPECT_EQ(closer.boxes()[1].title, "Second");
    EXPECT_FALSE(closer.timedOut());
}

TEST(ModalBoxCloser, ReportsMissingBoxesAfterTheDeadline)
{
    ModalBoxCloser closer(1, QMessageBox::Ok, 50);
    QEventLoop loop;
    // The loop runs 150 ms, three times the 50 passed as the closer's third argument, and no box
    // is shown in that time.
    QTimer::singleShot(150, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_TRUE(closer.timedOut());
    EXPECT_TRUE(closer.boxes().isEmpty());
}
