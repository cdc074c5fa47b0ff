#pragma once
// Per-component near-equality for engine vectors, so a failure names the
// component that drifted rather than just "not equal".
#include <gtest/gtest.h>

#include <string_view>

#include "platform/engine/Vector.h"

namespace mathexpect {

inline void ExpectNear(pf::Vector3 actual, pf::Vector3 expected, float tolerance = 1e-4f,
                       std::string_view what = {}) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

} // namespace mathexpect
