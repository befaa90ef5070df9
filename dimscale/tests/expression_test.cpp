#include "dimscale.h"
#include <gtest/gtest.h>
TEST(Smoke, Runs) { EXPECT_EQ(Dimscale().toSI("um"), 1e-6f); }
