#pragma once
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace dwtest {

// A fresh engine whose frames deliver the doubles' delayed answers.
class KitsFixture : public ::testing::Test {
protected:
    void SetUp() override { pf::SetLogEcho(false); }
    void TearDown() override { pf::SetLogEcho(true); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(1.0f / 30.0f);
    }
    pf::Engine engine;
};

} // namespace dwtest
