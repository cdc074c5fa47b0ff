#include "ui/ZuUIG_Door.h"

#include <gtest/gtest.h>

#include "core/ui/ZuUIManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/HeadlessView.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"

namespace {

class ZuUIG_DoorTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::SetLogEcho(false);
        pf::Time::UseManualClock();
    }
    void TearDown() override { pf::Time::Reset(); }
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) engine.Step(dt);
    }

    pf::Engine engine;
};

TEST_F(ZuUIG_DoorTest, RegistersItselfAndCallsBackOnceAfterGameTime) {
    pf::SceneObject* object = pf::SceneObject::CreateWith<ZuUIG_Door>("Door");
    auto* door = object->GetComponent<ZuUIG_Door>();
    EXPECT_EQ(ZuUIManager::Instance().p_door(), door);
    object->SetActive(false);
    EXPECT_EQ(pf::HeadlessView::Render().find("Door"), std::string::npos) << "hidden until it plays";

    int calls = 0;
    pf::Time::SetTimeScale(0.5f); // game time: 0.05 s a frame
    door->PlayStart(0.5f, [&] { ++calls; });
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_TRUE(door->p_isClosing());
    EXPECT_NE(pf::HeadlessView::Render().find("Door: ZuUIG_Door"), std::string::npos);
    Frames(9);
    EXPECT_EQ(calls, 0);
    Frames(2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(door->p_isClosing());
    Frames(10);
    EXPECT_EQ(calls, 1);
    pf::Time::SetTimeScale(1.0f);
}

TEST_F(ZuUIG_DoorTest, ADestroyedDoorIsNoLongerTheUIManagersDoor) {
    pf::Ref<pf::SceneObject> object(pf::SceneObject::CreateWith<ZuUIG_Door>("Door"));
    ASSERT_NE(ZuUIManager::Instance().p_door(), nullptr);
    pf::Destroy(object.Get());
    Frames(1);
    EXPECT_EQ(ZuUIManager::Instance().p_door(), nullptr);
}

} // namespace
