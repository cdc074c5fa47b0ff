// The match's opening entered from the lobby: the door idle, 0.6 s before
// the shade fades one hundredth a frame, then the waiting caption and the
// ready step; Clear opening the door, from the title and in the tutorial
// without the start shout; a rejoin replaying the start step; no intro
// without a battle connection.
#include "battle/presentation/IntroEffect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/battle/ConnectionRoleDoubles.h"
#include "battle/facade/Ingame_Socket.h"
#include "battle/presentation/DoorAnimationManager.h"
#include "core/app/GameSceneTypes.h"
#include "core/text/LocalizationDB.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "tests/support/CapturedLog.h"

namespace {

// Drives the intro by hand-stepped frames in a scene whose builder adds nothing, so the fixture
// supplies the door, panel and shade itself. SetUp builds the door; a test then calls Connect, if
// it wants a battle connection, before StartIntro, because StartIntro already runs the intro's
// first frame. From there Frames moves the clock on, and the checks read the shade's alpha, the
// door's labels and animator state, and the captured log.
class IntroFromLobby : public ::testing::Test {
protected:
    void SetUp() override {
        pf::SetLogEcho(false);
        pf::Time::UseManualClock();
        pf::SceneManager::ClearBuildList();
        pf::SceneManager::RegisterScene(static_cast<int>(ZuE_GAMESCENE_TYPE::Ingame), "Ingame", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(static_cast<int>(ZuE_GAMESCENE_TYPE::Ingame));
        engine.Step(kStep);
        scene = pf::SceneObject::Create("UI Root");
        pf::SceneObject* doorObject = pf::CreateChild(*scene, "Ingame_Door", pf::TemplateRoot::UI);
        DoorAnimationManager::BuildTemplate(*doorObject);
        door = doorObject->GetComponent<DoorAnimationManager>();
    }
    // The build list is static, so the scene registered in SetUp would otherwise carry over into
    // the next test.
    void TearDown() override { pf::SceneManager::ClearBuildList(); }
    void Connect(bool fromLobby) {
        socket = pf::SceneObject::Create("Ingame_Socket")->AddComponent<Ingame_Socket>();
        socket->SetStartAtLobby(fromLobby);
    }
    // The panel and the shade are in place before the component is added and stepped. The panel
    // starts at alpha 0 so that a later reading of 1 can only come from the intro.
    IntroEffect& StartIntro() {
        pf::SceneObject* object = pf::CreateChild(*scene, "IntroEffect", pf::TemplateRoot::UI);
        object->AddComponent<pf::ui::Panel>()->SetAlpha(0.f);
        pf::CreateChild(*object, "Spr_Shade", pf::TemplateRoot::UI)->AddComponent<pf::ui::Sprite>()->SetAlpha(1.f);
        IntroEffect* intro = object->AddComponent<IntroEffect>();
        engine.Step(kStep);
        return *intro;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kStep);
    }
    float Shade(IntroEffect& intro) { return intro.shade.Get()->Alpha(); }
    // Matches a whole line exactly; a line that merely contains the text does not count.
    bool Logged(const std::string& line) const {
        const std::vector<std::string> lines = log.Texts();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    bool DoorIn(const char* state) { return door->animator.Get()->GetCurrentAnimatorStateInfo(0).IsName(state); }

    // At this step the 0.6 s hold lasts 30 frames and a full fade 100 more.
    static constexpr float kStep = 0.02f;
    dw::test::CapturedLog log;
    pf::Engine& engine = *pf::Engine::Current();
    pf::SceneObject* scene = nullptr;
    DoorAnimationManager* door = nullptr;
    Ingame_Socket* socket = nullptr;
};

TEST_F(IntroFromLobby, TheShadeFadesAfterTheStartStepThenTheCaptionAsksToWait) {
    Connect(true);
    IntroEffect& intro = StartIntro();
    EXPECT_EQ(DoorAnimationManager::inst(), door) << "the intro makes the door beside it current";
    EXPECT_TRUE(intro.IsPlaying());
    EXPECT_FLOAT_EQ(intro.GetComponent<pf::ui::Panel>()->Alpha(), 1.f);
    EXPECT_FLOAT_EQ(door->animPanel.Get()->Alpha(), 1.f) << "door idle";

    Frames(28); // 0.56 s: still the start step
    EXPECT_FLOAT_EQ(Shade(intro), 1.f);
    // 31 frames make 0.62 s, just past the hold, so at least one fade step has run. The level
    // reached becomes the baseline for the next ten frames.
    Frames(3);
    EXPECT_LT(Shade(intro), 1.f);
    const float started = Shade(intro);
    Frames(10);
    EXPECT_NEAR(started - Shade(intro), 0.1f, 1e-4f) << "one hundredth a frame";
    EXPECT_TRUE(intro.IsPlaying());

    // With the ten measured frames and at least one before them, this gives 106 or more fade
    // steps, enough to bring the shade from 1 to 0.
    Frames(95);
    EXPECT_FLOAT_EQ(Shade(intro), 0.f);
    EXPECT_FALSE(intro.IsPlaying());
    EXPECT_EQ(door->doorLabel.Get()->Text(), LocalizationDB::Dynamic(IntroEffect::WaitingCaptionKey));
    EXPECT_EQ(door->doorEffectLabel.Get()->Text(), door->doorLabel.Get()->Text());
    // No main HUD here: the ready step says so instead of sending.
    EXPECT_TRUE(Logged("[IntroEffect] no main HUD to tell that the player is ready"));
    // Finishing the fade ends the playing but not the intro; in these tests IsEnd turns true after
    // Clear.
    EXPECT_FALSE(intro.IsEnd());
}

TEST_F(IntroFromLobby, ClearStopsTheFadeHidesTheShadeAndOpensTheDoor) {
    Connect(true);
    dwtest::TutorialState tutorial;
    tutorial.Play(true); // no start shout in the tutorial
    IntroEffect& intro = StartIntro();
    // 0.8 s in, the fade is under way, so Clear interrupts it halfway.
    Frames(40);
    intro.Clear(false);
    EXPECT_TRUE(intro.IsEnd());
    EXPECT_FALSE(intro.IsPlaying());
    EXPECT_FALSE(intro.shade.Get()->gameObject()->ActiveSelf());
    Frames(2);
    EXPECT_TRUE(DoorIn(DoorAnimationManager::State_Open));
    // 162 frames in all, beyond the roughly 130 that hold and fade need, so a fade still running
    // would have logged its ready step by now.
    Frames(120);
    EXPECT_FALSE(Logged("[IntroEffect] no main HUD to tell that the player is ready")) << "the fade was stopped";
}

TEST_F(IntroFromLobby, ClearToleratesAMissingDoor) {
    Connect(true);
    IntroEffect& intro = StartIntro();
    // The fixture's door pointer dangles from here on and must not be used again in this test.
    pf::DestroyImmediate(door->gameObject());
    intro.Clear(true);
    EXPECT_TRUE(intro.IsEnd());
}

TEST_F(IntroFromLobby, ARejoinReplaysTheStartStep) {
    Connect(true);
    IntroEffect& intro = StartIntro();
    Frames(60);
    ASSERT_LT(Shade(intro), 1.f);
    // Back to full, so that a single step of the earlier fade, if it were still running, would
    // show below.
    intro.shade.Get()->SetAlpha(1.f);
    intro.WaitOtherPlayers();
    EXPECT_TRUE(intro.IsPlaying());
    // 0.5 s, short of the hold.
    Frames(25);
    EXPECT_FLOAT_EQ(Shade(intro), 1.f) << "the fade waits its 0.6 s again";
}

TEST_F(IntroFromLobby, WithoutABattleConnectionThereIsNoIntro) {
    IntroEffect& intro = StartIntro();
    EXPECT_FALSE(intro.IsPlaying());
    // 1.2 s, twice the hold, so a fade would have shown by then.
    Frames(60);
    EXPECT_FLOAT_EQ(Shade(intro), 1.f);
}

} // namespace
