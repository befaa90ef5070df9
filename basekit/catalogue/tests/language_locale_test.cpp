#include "auth_set.h"
#include "scopedworkingfolder.h"

#include <gtest/gtest.h>

#include <QtGlobal>

// CTest runs this binary once per locale, with LC_ALL and the locale name it should give.
TEST(AuthSetLanguage, SystemLanguageFollowsLcAll)
{
    const QString expected = qEnvironmentVariable("SIZORIA_EXPECTED_LOCALE");
    if (expected.isEmpty())
        GTEST_SKIP() << "run through CTest, which sets LC_ALL";
    ScopedWorkingFolder folder;
    const AUTH_SET set(PRODUCT_INF(), {});
    EXPECT_EQ(set.language_local(), expected);
    EXPECT_EQ(set.language_ID(set.language_local()), expected == "zh_CN" ? 1 : 0);
}
