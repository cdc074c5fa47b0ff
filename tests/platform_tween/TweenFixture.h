#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"

namespace dwtest {

// A fresh engine on the manual clock with one object "box" to tween.
class TweenFixture : public ::testing::Test {
protected:
    TweenFixture() {
        pf::SetLogEcho(false);
        pf::Time::Reset();
        pf::Time::UseManualClock();
        // Half-second frames keep the arithmetic readable; the default cap
        // (1/3 s) would shorten them.
        pf::Time::SetMaximumDeltaTime(1);
        pf::Application::Reset();
        engine = std::make_unique<pf::Engine>();
        pf::tween::SetRandomSeed(1234);
        object = pf::SceneObject::Create("box");
        t = object->transform();
    }
    ~TweenFixture() override {
        engine.reset();
        pf::Time::Reset();
        pf::Application::Reset();
        pf::SetLogEcho(true);
    }
    void Frames(int n, float dt) {
        for (int i = 0; i < n; ++i) engine->Step(dt);
    }
    std::unique_ptr<pf::Engine> engine;
    pf::SceneObject* object = nullptr;
    pf::Transform* t = nullptr;
};

inline void ExpectNear(pf::Vector3 a, pf::Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

} // namespace dwtest
