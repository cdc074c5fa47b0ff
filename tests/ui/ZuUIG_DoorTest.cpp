#include "ui/ZuUIG_Door.h"

#include <gtest/gtest.h>

#include <string>

#include "core/Hooks.h"
#include "core/ui/ZuUIManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/HeadlessView.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Time.h"
#include "ui/UiRegistration.h"
#include "ui/ZuUIG_Loading.h"

namespace {

// The global screens as the UI manager loads them in the lobby: from the
// templates RegisterUi registers, under "UI_Global". The resource manager's
// global instantiation is played by the engine's templates directly.
class ZuUIG_DoorTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::SetLogEcho(false);
        pf::Time::UseManualClock();
        RegisterUi();
        pf::RegisterTemplate("UI_Global", [](pf::SceneObject&) {});
        dw::CoreHooks::Get().loadGlobalInstantiate = [](const std::string& name) -> pf::SceneObject* {
            auto* source = pf::Resources::Load<pf::Template>(name);
            pf::SceneObject* object = source ? pf::Instantiate(source) : nullptr;
            if (object) object->SetName(name);
            return object;
        };
        pf::SceneManager::ClearBuildList();
        pf::SceneManager::RegisterScene(1, "Lobby", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(1);
        ZuUIManager::Instance().CreateGlobalUI();
    }
    void TearDown() override {
        pf::SceneManager::ClearBuildList();
        pf::Time::Reset();
    }
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) engine.Step(dt);
    }
    ZuUIManager& ui() { return ZuUIManager::Instance(); }

    pf::Engine engine;
};

TEST_F(ZuUIG_DoorTest, LoadsHiddenOnFirstUseAndCallsBackOnceAfterGameTime) {
    ZuUIG_Door* door = ui().p_door();
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(ui().p_door(), door) << "loaded once";
    EXPECT_EQ(door->transform()->parent()->gameObject(), ui().p_goUIGlobal());
    EXPECT_FALSE(door->gameObject()->ActiveSelf());
    EXPECT_FALSE(door->OnBack()) << "hidden: the back key goes on";
    EXPECT_EQ(pf::HeadlessView::Render().find("ZuUIG_Door"), std::string::npos) << "hidden until it plays";

    int calls = 0;
    pf::Time::SetTimeScale(0.5f); // game time: 0.05 s a frame
    ui().p_door<dw::IDoorScreen>()->PlayStart(0.5f, [&] { ++calls; });
    EXPECT_TRUE(door->gameObject()->ActiveSelf());
    EXPECT_TRUE(door->p_isClosing());
    EXPECT_TRUE(door->OnBack());
    EXPECT_NE(pf::HeadlessView::Render().find("ZuUIG_Door"), std::string::npos);
    Frames(9);
    EXPECT_EQ(calls, 0);
    Frames(2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(door->p_isClosing());
    Frames(10);
    EXPECT_EQ(calls, 1);
    pf::Time::SetTimeScale(1.0f);
}

TEST_F(ZuUIG_DoorTest, ADestroyedDoorIsLoadedAgainOnTheNextAccess) {
    pf::Ref<ZuUIG_Door> first(ui().p_door());
    ASSERT_TRUE(first);
    pf::Destroy(first->gameObject());
    Frames(1);
    EXPECT_FALSE(first);
    ZuUIG_Door* second = ui().p_door();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first.Raw());
}

TEST_F(ZuUIG_DoorTest, TheLoadingOverlayTakesTheBackKeyWhileItShows) {
    ZuUIG_Loading* loading = ui().p_loading();
    ASSERT_NE(loading, nullptr);
    EXPECT_FALSE(loading->OnBack());
    loading->Show(true, 0.5f);
    EXPECT_TRUE(loading->OnBack());
    EXPECT_TRUE(ui().p_loading<dw::ILoadingOverlay>()->p_isLoading());
    Frames(5); // real time
    EXPECT_FALSE(loading->p_isLoading());
    EXPECT_FALSE(loading->OnBack());
}

} // namespace
