/*
 * Runs the door and the loading overlay as the UI manager loads them and steps the engine frame by
 * frame to check timing, sounds, particles, the back key and what is released on destruction. The
 * fixture registers the UI templates, loads a scene and has the manager create the global root
 * before a test asks for a screen. Time moves by a manual clock, so delays can be counted in
 * frames. Played sounds are collected in a list and compared in order.
 */
#include "ui/ZuUIG_Door.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
#include "core/app/ZuObjectFinder.h"
#include "platform/engine/Animator.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Texture.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/Widget.h"
#include "ui/UiRegistration.h"
#include "ui/ZuUIG_Loading.h"
#include "ui/base/UiSound.h"
#include "tests/support/GlobalScreens.h"

namespace {

// The global screens as the UI manager loads them in the lobby: from the
// templates RegisterUi registers, under "UI_Global". The resource manager's
// global instantiation is played by the engine's templates directly.
class ZuUIG_DoorTest : public ::testing::Test {
protected:
    // The order matters: the templates must be registered before the global instantiation can draw
    // on them, and scene 1 must be in the build list before it is loaded. The sound recorder comes
    // last, so the list starts without anything played during the set-up.
    void SetUp() override {
        pf::SetLogEcho(false);
        pf::Time::UseManualClock();
        RegisterUi();
        dwtest::InstantiateGlobalsFromRegisteredTemplates();
        pf::SceneManager::ClearBuildList();
        pf::SceneManager::RegisterScene(1, "Lobby", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(1);
        ZuUIManager::Instance().CreateGlobalUI();
        dw::SetUiSoundPlayerForTests([this](ZuE_SOUND_FX_TYPE s) { sounds.push_back(s); });
    }
    void TearDown() override {
        // The recorder captures this fixture and has to go before the sounds list does. The build
        // list and the clock are shared by the whole process and are put back for the next test.
        dw::SetUiSoundPlayerForTests({});
        pf::SceneManager::ClearBuildList();
        pf::Time::Reset();
    }
    // Steps n frames of dt seconds real time. Game time moves by dt times the time scale: a
    // default frame is 0.05 s of it at scale 0.5 and 0.2 s at scale 2.
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) engine.Step(dt);
    }
    ZuUIManager& ui() { return ZuUIManager::Instance(); }
    // The callers use the result unchecked, so a name given here has to exist in the door's
    // template.
    pf::SceneObject* Part(ZuUIG_Door* door, const char* name) {
        return ZuObjectFinder::FindChild(door->gameObject(), name);
    }
    pf::Animator* AnimatorOf(ZuUIG_Door* door) { return Part(door, "DoorAnimation")->GetComponent<pf::Animator>(); }
    bool InState(ZuUIG_Door* door, const char* state) {
        return AnimatorOf(door)->GetCurrentAnimatorStateInfo(0).IsName(state);
    }
    // A particle object counts as on when it is active and its system is playing. An inactive one
    // is off whatever its system reports.
    bool ParticlesOn(ZuUIG_Door* door, const char* name) {
        pf::SceneObject* particles = Part(door, name);
        return particles->ActiveSelf() && particles->GetComponent<pf::ParticleSystem>()->IsPlaying();
    }

    pf::Engine engine;
    std::vector<ZuE_SOUND_FX_TYPE> sounds;
};

// Reads the door's texture widgets while the door is destroyed, after the
// door itself was told.
class TextureProbe : public pf::Behaviour {
public:
    // Writes the name with ":kept" or ":none", depending on whether the widget still has a texture
    // at this moment.
    void OnDestroy() override {
        for (auto& [name, widget] : widgets) seen.push_back(name + (widget->MainTexture() ? ":kept" : ":none"));
    }
    std::vector<std::pair<std::string, pf::ui::TextureWidget*>> widgets;
    // Static, because the probe is already gone when the test reads the result. It outlives a test
    // for the same reason, so it has to be cleared before use.
    static inline std::vector<std::string> seen;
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
    // The manager hands out the same door through its interface, and what is called here shows up
    // on the concrete door below.
    ui().p_door<dw::IDoorScreen>()->PlayStart(0.5f, [&] { ++calls; });
    EXPECT_TRUE(door->gameObject()->ActiveSelf());
    EXPECT_TRUE(door->p_isClosing());
    EXPECT_TRUE(door->OnBack());
    EXPECT_NE(pf::HeadlessView::Render().find("ZuUIG_Door"), std::string::npos);
    // Nine frames are 0.45 s of game time, short of the 0.5 s asked for. Two more make 0.55 s. In
    // real time the delay would have been over after five frames.
    Frames(9);
    EXPECT_EQ(calls, 0);
    Frames(2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(door->p_isClosing());
    // Runs on well past the delay to show that the callback is not repeated.
    Frames(10);
    EXPECT_EQ(calls, 1);
    pf::Time::SetTimeScale(1.0f);
}

TEST_F(ZuUIG_DoorTest, ADestroyedDoorIsLoadedAgainOnTheNextAccess) {
    // The reference turns false once its object is destroyed, which a raw pointer could not tell.
    pf::Ref<ZuUIG_Door> first(ui().p_door());
    ASSERT_TRUE(first);
    pf::Destroy(first->gameObject());
    // The destruction is carried out within a frame, so the door is checked after this step and
    // not right after the call.
    Frames(1);
    EXPECT_FALSE(first);
    // The old door reads as gone, so a live door here is a new one.
    const pf::Ref<ZuUIG_Door> second(ui().p_door());
    EXPECT_TRUE(second);
}

TEST_F(ZuUIG_DoorTest, TheLoadingOverlayTakesTheBackKeyWhileItShows) {
    ZuUIG_Loading* loading = ui().p_loading();
    ASSERT_NE(loading, nullptr);
    EXPECT_FALSE(loading->OnBack());
    loading->Show(true, 0.5f);
    EXPECT_TRUE(loading->OnBack());
    EXPECT_TRUE(ui().p_loading<dw::ILoadingOverlay>()->p_isLoading());
    // Four frames are 0.4 s of the 0.5 s asked for, and two more make 0.6 s. The overlay then ends
    // by itself, without a call to hide it.
    Frames(4); // real time
    EXPECT_TRUE(loading->p_isLoading());
    Frames(2);
    EXPECT_FALSE(loading->p_isLoading());
    EXPECT_FALSE(loading->OnBack());
}

TEST_F(ZuUIG_DoorTest, ClosingPlaysTheCloseClipWithItsSoundAndParticlesThenHoldsIdle) {
    ZuUIG_Door* door = ui().p_door();
    auto* widget = Part(door, "DoorAnimation")->GetComponent<pf::ui::Widget>();
    EXPECT_FLOAT_EQ(widget->Alpha(), 0.0f);
    door->PlayStart(1.0f, nullptr);
    EXPECT_FLOAT_EQ(widget->Alpha(), 1.0f);
    // The closing flag stands for a callback still to come, not for the running animation, so it
    // is false here although the door is about to close.
    EXPECT_FALSE(door->p_isClosing()) << "nothing to call back";
    Frames(1); // the trigger takes the animator to the closing clip
    EXPECT_TRUE(InState(door, "Close"));
    Frames(1);
    // This is 0.2 s after the start. The wheel particles follow by 0.3 s, the closing particles by
    // 0.9 s, and the animator rests in Idle by 1.1 s. A change to the clip's length or its events
    // moves these frame counts.
    EXPECT_EQ(sounds, std::vector<ZuE_SOUND_FX_TYPE>{ZuE_SOUND_FX_TYPE::DOOR_CLOSE});
    EXPECT_FALSE(ParticlesOn(door, "ui_door_wheel"));
    Frames(1);
    EXPECT_TRUE(ParticlesOn(door, "ui_door_wheel"));
    EXPECT_FALSE(ParticlesOn(door, "ui_door_close"));
    Frames(6);
    EXPECT_TRUE(ParticlesOn(door, "ui_door_close"));
    Frames(2);
    EXPECT_TRUE(InState(door, "Idle")) << "the closed door holds";

    door->PlayEnd();
    Frames(2);
    // The state names are used as the controller spells them, with "open" in lower case beside
    // "Close" and "Idle".
    EXPECT_TRUE(InState(door, "open"));
    // The list still holds the closing sound, so each of the two has been played once.
    EXPECT_EQ(sounds, (std::vector<ZuE_SOUND_FX_TYPE>{ZuE_SOUND_FX_TYPE::DOOR_CLOSE, ZuE_SOUND_FX_TYPE::DOOR_OPEN}));
    EXPECT_FALSE(Part(door, "ui_door_wheel")->ActiveSelf());
    EXPECT_FALSE(Part(door, "ui_door_close")->ActiveSelf());
    door->Close();
    EXPECT_FALSE(door->IsActiveDoor());
    EXPECT_FALSE(door->OnBack());
}

TEST_F(ZuUIG_DoorTest, PlayAnimationWaitsItsMillisecondsOfGameTime) {
    ZuUIG_Door* door = ui().p_door();
    door->PlayStart(0.0f, nullptr);
    // Twelve frames are 1.2 s, enough to get past the closing clip. The test needs the door at
    // rest, so that a later change of state can come from PlayAnimation alone.
    Frames(12); // the closing clip, then idle
    EXPECT_TRUE(InState(door, "Idle"));
    auto* widget = Part(door, "DoorAnimation")->GetComponent<pf::ui::Widget>();
    // Set to zero by hand, so that the return to 1 marks the moment the animation really starts.
    widget->SetAlpha(0.0f);
    pf::Time::SetTimeScale(2.0f); // 0.2 s of game time a frame
    door->PlayAnimation("open", 1000);
    // Four frames are 0.8 s of game time and the fifth reaches the 1000 ms. In real time only 0.5
    // s have passed by then.
    Frames(4);
    EXPECT_TRUE(InState(door, "Idle"));
    EXPECT_FLOAT_EQ(widget->Alpha(), 0.0f);
    Frames(1);
    EXPECT_TRUE(InState(door, "open"));
    EXPECT_FLOAT_EQ(widget->Alpha(), 1.0f);
    pf::Time::SetTimeScale(1.0f);
}

TEST_F(ZuUIG_DoorTest, ChangeLabelWritesBothLabels) {
    ZuUIG_Door* door = ui().p_door();
    door->ChangeLabel("Round 1");
    for (const char* name : {"Text_m", "Text_s"})
        EXPECT_EQ(Part(door, name)->GetComponent<pf::ui::Label>()->Text(), "Round 1") << name;
}

TEST_F(ZuUIG_DoorTest, ADoorWithoutAnimatorHidesButStillCallsBack) {
    ZuUIG_Door* door = ui().p_door();
    // Removes the animator component and leaves its object in place, so the door still finds the
    // part but nothing to play on it.
    pf::Destroy(AnimatorOf(door));
    Frames(1);
    int calls = 0;
    door->PlayStart(1.0f, [&] { ++calls; });
    // The callback came from within PlayStart: no frame has run and the delay of 1.0 s was not
    // waited for. A caller must be ready for that.
    EXPECT_EQ(calls, 1) << "the scene change behind the door goes on";
    EXPECT_FALSE(door->IsActiveDoor());
    door->PlayEnd();
    EXPECT_FALSE(door->IsActiveDoor());
}

TEST_F(ZuUIG_DoorTest, ADestroyedDoorLetsGoOfItsTexturesDownToTheFirstWidgetOfEachBranch) {
    ZuUIG_Door* door = ui().p_door();
    pf::Texture2D* texture = pf::Texture2D::Create(4, 4);
    pf::SceneObject* left = Part(door, "Door_L");
    // Glow sits below Door_L, which has a texture widget of its own. The door's clean-up ends a
    // branch at the first widget it meets, so Glow is expected to keep its texture.
    pf::SceneObject* glow = pf::CreateChild(*left, "Glow");
    for (pf::SceneObject* object : {left, Part(door, "Door_R")})
        object->GetComponent<pf::ui::TextureWidget>()->SetMainTexture(texture);
    glow->AddComponent<pf::ui::TextureWidget>()->SetMainTexture(texture);
    door->PlayStart(0.0f, nullptr); // the probe must be awake to hear its destruction
    // Added after the door component, so that the probe hears of the destruction after the door
    // has released its textures.
    auto* probe = door->gameObject()->AddComponent<TextureProbe>();
    for (const char* name : {"Door_L", "Door_R", "Glow"})
        probe->widgets.emplace_back(name, Part(door, name)->GetComponent<pf::ui::TextureWidget>());
    TextureProbe::seen.clear();
    pf::Destroy(door->gameObject());
    Frames(1);
    EXPECT_EQ(TextureProbe::seen, (std::vector<std::string>{"Door_L:none", "Door_R:none", "Glow:kept"}));
}

} // namespace
