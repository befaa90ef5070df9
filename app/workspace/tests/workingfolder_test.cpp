/*
 * Checks that workingFolderFor goes up one folder whenever the path contains the lowercase text
 * "bin" anywhere, even inside "binary", and otherwise returns the path unchanged; "Bin" with a
 * capital does not count.
 */
#include "workingfolder.h"

#include <gtest/gtest.h>

TEST(WorkingFolder, TakesParentOnlyWhenPathContainsBin)
{
    const struct {
        const char *applicationFolder;
        const char *expected;
    } cases[] = {
        {"C:/app/bin", "C:/app"},
        {"/opt/tool/bin/x86", "/opt/tool/bin"},
        {"/opt/Bin", "/opt/Bin"},
        {"/usr/local/sizoria", "/usr/local/sizoria"},
        {"/home/u/binary/app", "/home/u/binary"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(workingFolderFor(QString::fromUtf8(c.applicationFolder)),
                  QString::fromUtf8(c.expected))
            << c.applicationFolder;
}
