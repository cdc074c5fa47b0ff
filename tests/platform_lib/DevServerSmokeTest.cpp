/*
 * Runs two servers at once, which must get different ports.
 */
#include "tests/support/DevServer.h"
#include <gtest/gtest.h>

TEST(DevServer, StartsOnAFreePortAndStops) {
    dwtest::DevServer a;
    dwtest::DevServer b;
    EXPECT_GT(a.port(), 0);
    EXPECT_NE(a.port(), b.port());
}
