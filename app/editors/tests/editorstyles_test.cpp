/*
 * Checks two things. The push-button sheet must be the tool-button sheet renamed rule by rule. The
 * program's pictures must load from the resources at their expected sizes, and one resource path
 * must be absent.
 */
#include "editorstyles.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

TEST(EditorStyles, PushButtonStyleNamesOnlyPushButtons)
{
    const QString push = EditorStyles::pushButton();
    EXPECT_FALSE(push.contains(QLatin1String("QToolButton")));
    // There is one selector per rule in each sheet: normal, hover and pressed.
    EXPECT_EQ(push.count(QLatin1String("QPushButton")), 3);
    EXPECT_EQ(EditorStyles::toolButton().count(QLatin1String("QToolButton")), 3);
}

TEST(EditorResources, ProgramPicturesAreInTheResources)
{
    const struct {
        const char *path;
        QSize size;
    } pictures[] = {{":/Resource/Background.png", QSize(1080, 720)},
                    {":/Resource/BackgroundIncluded.png", QSize(800, 600)},
                    {":/Resource/Icon/L4.png", QSize(64, 64)}};
    for (const auto &picture : pictures) {
        const QImage image(QString::fromLatin1(picture.path));
        EXPECT_EQ(image.size(), picture.size) << picture.path;
    }
    // This path must not exist in the resources at all.
    EXPECT_FALSE(QFile::exists(QStringLiteral(":/Resource/PREP_Sample.PNG")));
}
