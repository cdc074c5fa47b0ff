// The pass-code scene's timeline against the development server's battle
// peer: a living player sends the pass code at the death check and wins at
// the entry once the server has accepted it; a player who died meanwhile
// sees the death animation and the defeat, and sends nothing.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/connection/client/IngameClient.h"
#include "battle/connection/client/OvikPingChecker.h"
#include "battle/facade/Ingame_Socket.h"
#include "battle/presentation/GameOverEffect.h"
#include "battle/session/BattleSessionRegistration.h"
#include "battle/session/skills/CheckHackStatus.h"
#include "core/Hooks.h"
#include "core/app/ZuGameManager.h"
#include "core/app/ZuNetworkManager.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "tests/battle/HudCommandsFixture.h"
#include "tests/support/BattlePeer.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/DevServer.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/QuietPing.h"
#include "tests/support/RealTimeSteps.h"

namespace {

using json = nlohmann::json;

// Runs the client, the facade and the hacking scene in one engine against a peer on the suite's
// server. Scene time is stepped by hand through PlayTo, while network waits use StepUntilReal,
// whose frames are not counted in played.
class SkillButtonPassCodeScene : public dwtest::DevServerSuite {
protected:
    void SetUp() override {
        dwtest::LoadEmptyBattleScene(engine);
        RegisterBattleSession();
        dwtest::AnswerPingsAtOnce();
        // The game and network managers are singletons that outlive a test, so mode and win flag
        // are put back here. A win left by an earlier test would fail the checks that expect none
        // yet.
        ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::PLAYING);
        ZuNetworkManager::Instance().isGameWin = false;
        scene.Build();
        dwtest::LoadTemplateAssetsFromRegistry();
        NewDefeatScreen();
        // The battle UI manager and the pass-code scene's place beside it.
        pf::SceneObject* camera = pf::SceneObject::Create("Camera");
        pf::BuildTemplate(pf::Resources::Load<pf::Template>("UI/IngameUIManager"), camera);
        // The hacking scene is parented to this object when it is shown, which the first test
        // checks.
        hackObject = pf::CreateChild(*camera, "HackObject");

        client = pf::SceneObject::Create("Ingame_Socket")->AddComponent<IngameClient>();
        facade = client->gameObject()->AddComponent<Ingame_Socket>();
        // The sample is loaded before the client connects, so the peer has its data when the first
        // request comes in.
        peer.LoadSample("hacking");
        bool connected = false;
        client->Connect(peer.Address(), [&] { connected = true; });
        ASSERT_TRUE(dwtest::StepUntilReal(engine, [&] { return connected; }));
    }
    void TearDown() override {
        dwtest::CoreRoles().Resources().loadTemplateAsset = nullptr;
        scene.Clear();
    }

    // Looked up afresh at each call, because the scene can be removed while the timeline plays.
    // Tests read null as "the scene is gone".
    CheckHackStatus* Scene() const { return dynamic_cast<CheckHackStatus*>(facade->CheckHackStatus()); }
    // Plays the scene up to `seconds` after its start, in 0.1 s frames.
    void PlayTo(float seconds) {
        // Half a frame of margin absorbs the rounding of repeated 0.1 steps. For a target of 1.0
        // the tenth frame still runs, as 0.9 + 0.05 is below it, and an eleventh does not. Since
        // played is kept, a later call plays only the difference.
        while (played + 0.05f < seconds) {
            engine.Step(0.1f);
            played += 0.1f;
        }
    }
    std::vector<std::string> Sent() const { return peer.RequestMethods(); }
    // A defeat screen not shown yet, in place of the last one.
    static void NewDefeatScreen() {
        // Destroyed at once instead of at the end of the frame, so the old screen is gone before
        // its successor is built.
        if (GameOverEffect* shown = GameOverEffect::inst()) pf::DestroyImmediate(shown->gameObject());
        GameOverEffect::BuildTemplate(*pf::SceneObject::Create("GameOverEffect"));
    }
    static bool Defeated() {
        const GameOverEffect* defeat = GameOverEffect::inst();
        return defeat && defeat->IsDoingEffect();
    }

    pf::Engine engine;
    // Bound to the suite's server while the fixture is constructed, so that server has to exist
    // before SetUp runs.
    dwtest::BattlePeer peer{*server};
    dwtest::HudScene scene;
    IngameClient* client = nullptr;
    Ingame_Socket* facade = nullptr;
    pf::SceneObject* hackObject = nullptr;
    float played = 0;
};

TEST_F(SkillButtonPassCodeScene, ALivingPlayerSendsThePassCodeAtTheCheckAndWinsAtTheEntry) {
    facade->ShowPassCodeEnter();
    ASSERT_NE(Scene(), nullptr);
    EXPECT_EQ(Scene()->transform()->parent(), hackObject->transform());
    EXPECT_EQ(ZuGameManager::Instance().p_modeStatus(), ZuE_GAME_MODE::PASSCODE);

    // One frame short of the check nothing may have gone out; the next PlayTo crosses it.
    PlayTo(CheckHackStatus::kCheckDeadAt - 0.1f);
    EXPECT_TRUE(Sent().empty());
    PlayTo(CheckHackStatus::kCheckDeadAt + 0.1f);
    EXPECT_NE(facade->p_passCodeReply(), Ingame_Socket::PassCodeReply::None) << "sent at the check";
    // The timeline holds while the reply travels, so it comes before the entry.
    Scene()->p_hackCam()->SetEnabled(false);
    ASSERT_TRUE(dwtest::StepUntilReal(
        engine, [&] { return facade->p_passCodeReply() == Ingame_Socket::PassCodeReply::Accepted; }));
    // Acceptance alone does not win. The request is out and answered, yet the win flag stays false
    // until the timeline reaches the entry.
    EXPECT_EQ(Sent(), std::vector<std::string>{"enterPasscode"});
    EXPECT_FALSE(ZuNetworkManager::Instance().isGameWin);
    // Lets the timeline run on from where it was held, so played still matches the scene's time.
    Scene()->p_hackCam()->SetEnabled(true);

    PlayTo(CheckHackStatus::kPasscodeEnterAt + 0.2f);
    EXPECT_EQ(Scene(), nullptr) << "the scene is removed at the entry";
    EXPECT_TRUE(ZuNetworkManager::Instance().isGameWin);
    EXPECT_EQ(ZuGameManager::Instance().p_modeStatus(), ZuE_GAME_MODE::PLAYING);
    EXPECT_FALSE(Defeated());
}

// Mode 20 stands for play outside teams and 40 for a team mode. Both rounds share one peer and one
// facade, so the defeat screen and the played time are renewed for each.
TEST_F(SkillButtonPassCodeScene, APlayerKilledMeanwhileSeesTheDeathAndTheDefeatOutsideTeamModesOnly) {
    for (const int mode : {20, 40}) {
        SCOPED_TRACE(mode);
        scene.session->game->mode = mode;
        NewDefeatScreen();
        // Each shown scene starts its timeline from zero, so the count has to start over with it.
        played = 0;
        facade->ShowPassCodeEnter();
        // Kept for both rounds, but after the defeat in mode 20 the scene is gone, so from there
        // on the pointer is no longer used. In mode 40 it is compared to show that the same scene
        // is still up.
        CheckHackStatus* hacking = Scene();
        ASSERT_NE(hacking, nullptr);
        // The death notice marks the scene.
        CheckHackStatus::MarkDead();
        EXPECT_TRUE(hacking->p_deadStatus());

        PlayTo(CheckHackStatus::kCheckDeadAt + 0.2f);
        EXPECT_TRUE(hacking->p_hackCam()->GetCurrentAnimatorStateInfo(0).IsName("Dead"));
        EXPECT_TRUE(hacking->p_hackObj()->GetBool("Dead"));
        // Outside team modes the defeat screen ends the play.
        EXPECT_EQ(ZuGameManager::Instance().p_modeStatus(),
                  mode == 20 ? ZuE_GAME_MODE::PLAYEND : ZuE_GAME_MODE::PLAYING);
        EXPECT_EQ(Defeated(), mode == 20);

        PlayTo(CheckHackStatus::kPasscodeEnterAt + 1.f);
        EXPECT_EQ(facade->p_passCodeReply(), Ingame_Socket::PassCodeReply::None) << "the death clip has no entry";
        EXPECT_FALSE(ZuNetworkManager::Instance().isGameWin);
        if (mode == 20) {
            EXPECT_EQ(Scene(), nullptr) << "the defeat screen takes the scene away";
        } else {
            EXPECT_EQ(Scene(), hacking);
            // In a team mode nothing takes the scene away by itself, so it is closed by hand
            // before the test ends.
            facade->HackScene(false);
            EXPECT_EQ(Scene(), nullptr);
        }
    }
    // One more frame gives a late request the chance to go out before the list is read. Only
    // enterPasscode is counted, over both modes, so other requests do not matter.
    engine.Step(0.1f);
    const std::vector<std::string> sent = Sent();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "enterPasscode"), 0) << ::testing::PrintToString(sent);
}

TEST_F(SkillButtonPassCodeScene, TheCancelButtonStopsBothAnimationsAndHidesTheScene) {
    facade->ShowPassCodeEnter();
    CheckHackStatus* hacking = Scene();
    ASSERT_NE(hacking, nullptr);
    hacking->HideHackingAnimation();
    EXPECT_FALSE(hacking->gameObject()->ActiveSelf());
    EXPECT_FALSE(hacking->p_hackCam()->Enabled());
    EXPECT_FALSE(hacking->p_hackObj()->Enabled());
    // Plays past both the check and the entry, to show that neither fires once the animations are
    // stopped.
    PlayTo(CheckHackStatus::kPasscodeEnterAt + 1.f);
    EXPECT_TRUE(Sent().empty());
}

} // namespace
