/*
 * Checks that the full text of a pf::FormatException joins type name and message.
 */
#include "platform/lib/Exceptions.h"
#include <gtest/gtest.h>

TEST(Exceptions, FullTextNamesTheType) {
    pf::FormatException e("Index (zero based) must be greater than or equal to zero");
    EXPECT_EQ(e.FullText(), "System.FormatException: Index (zero based) must be greater than or equal to zero");
}
