// The area-move transition frame by frame on the manual clock: when the area
// switches behind the veil, when the facade may move again, when taps and the
// search area come back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/facade/IngameSocketHooks.h"
#include "battle/facade/Ingame_Socket.h"
#include "battle/panels/BattlePanelsHooks.h"
#include "battle/panels/BattlePanelsRegistration.h"
#include "battle/panels/MoveMapEffect.h"
#include "battle/session/BattleSessionRegistration.h"
#include "battle/session/state/Ingame.h"
#include "core/app/GameSceneTypes.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Sprite.h"
#include "tests/battle/BattleRoleDoubles.h"
#include "tests/support/EmptyScene.h"

namespace {

constexpr float kMoveMapEffectStep = 0.05f;

class MoveMapEffectTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        pf::SceneManager::RegisterScene(static_cast<int>(ZuE_GAMESCENE_TYPE::Ingame), "Ingame", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(static_cast<int>(ZuE_GAMESCENE_TYPE::Ingame));
        engine.Step(kMoveMapEffectStep);
        RegisterBattleSession();
        RegisterBattlePanels();
        ASSERT_NE(Ingame::InitScenario(), nullptr);
        auto& hud = dw::BattlePanelsHooks::Get();
        hud.hudActiveSearchCollider = [this](bool on) { searchArea = on; };
        hud.hudSetMoveButtonEnabled = [this](bool on) { moveButton = on; };
        hud.hudSetCurMapPlace = [this](int area) { Note("place " + std::to_string(area)); };
        hud.effectManagerShowMonologueMoveMap = [this](int area) { Note("monologue " + std::to_string(area)); };
        hud.backGroundMapEffectChangeBackGround = [this](int area) { Note("background " + std::to_string(area)); };
    }
    void TearDown() override {
        if (Ingame::inst()) Ingame::Destroy();
    }
    void Note(std::string line) { notes.push_back(std::move(line)); }
    // Steps the manual clock by about `seconds`.
    void Run(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += kMoveMapEffectStep) Step();
    }
    // Steps until `seconds` after the first RunTo's start.
    void RunTo(float seconds) {
        while (elapsed < seconds - 1e-4f) Step();
    }
    void Step() {
        engine.Step(kMoveMapEffectStep);
        elapsed += kMoveMapEffectStep;
    }
    static MoveMapEffect& Effect() { return *MoveMapEffect::Instance(); }
    static bool TapsBlocked() { return Effect().MoveEffectCollider && Effect().MoveEffectCollider->ActiveSelf(); }

    pf::Engine engine;
    bool searchArea = true;
    bool moveButton = true;
    std::vector<std::string> notes;
    float elapsed = 0.f;
};

TEST_F(MoveMapEffectTest, TheAreaSwitchesBehindTheVeilAndTapsComeBackAfterTheOpening) {
    auto* facade = pf::SceneObject::Create("Ingame_Socket")->AddComponent<Ingame_Socket>();
    facade->SetMovingMap(true);
    int finished = 0;
    Effect().OnStartMoveEffect(7, [&] {
        ++finished;
        Note("action");
    });
    EXPECT_FALSE(searchArea);
    EXPECT_FALSE(moveButton);
    EXPECT_TRUE(Effect().IsRunningMoveEffect());
    EXPECT_TRUE(TapsBlocked());
    Run(2 * kMoveMapEffectStep);
    EXPECT_TRUE(Effect().isMovingMap());

    // The veil is complete after kAlphaTime (give or take the frame the
    // tween starts on).
    const float veiled = MoveMapEffect::kAlphaTime + kMoveMapEffectStep;
    RunTo(veiled - kMoveMapEffectStep);
    EXPECT_TRUE(notes.empty());
    RunTo(veiled);
    EXPECT_EQ(notes, (std::vector<std::string>{"place 7", "monologue 7", "background 7", "action"}));
    EXPECT_FLOAT_EQ(Effect().sprMoveEffectMain->Alpha(), 1.f);

    RunTo(veiled + MoveMapEffect::kSettleSeconds - kMoveMapEffectStep);
    EXPECT_TRUE(facade->GetMovingMap());
    EXPECT_FALSE(moveButton);
    RunTo(veiled + MoveMapEffect::kSettleSeconds);
    EXPECT_FALSE(facade->GetMovingMap());
    EXPECT_TRUE(moveButton);

    // Held for 0.8 s after the veil was complete.
    const float open = veiled + MoveMapEffect::kSettleSeconds + MoveMapEffect::kAlphaTime;
    RunTo(open - kMoveMapEffectStep);
    EXPECT_TRUE(Effect().IsRunningMoveEffect());
    EXPECT_TRUE(TapsBlocked());
    EXPECT_FALSE(searchArea);
    RunTo(open);
    EXPECT_FALSE(Effect().IsRunningMoveEffect());
    EXPECT_FALSE(TapsBlocked());
    EXPECT_TRUE(searchArea);
    EXPECT_FALSE(Effect().isMovingMap());
    RunTo(open + kMoveMapEffectStep);
    EXPECT_EQ(Effect().sprMoveEffectLeft->Width(), Effect().sprMoveEffectLeft->MinWidth()) << "closed";
    EXPECT_EQ(finished, 1);
}

TEST_F(MoveMapEffectTest, AMoveToNoAreaPlaysThroughAndRunsTheActionOnly) {
    int finished = 0;
    Effect().OnStartMoveEffect(0, [&] { ++finished; });
    Run(2.f);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(notes.empty());
    EXPECT_FALSE(Effect().IsRunningMoveEffect());
    EXPECT_TRUE(searchArea);
}

TEST_F(MoveMapEffectTest, TheTutorialStepsWithTheirOwnLinesHideTheMoveMonologue) {
    struct Case {
        int tutorialCode;
        bool shown;
    };
    dwtest::TutorialDouble tutorial;
    const dwtest::ScopedRole<dw::BattleTutorial> playing(tutorial);
    for (const Case c : {Case{0, true}, Case{200, true}, Case{201, false}, Case{202, false}, Case{203, true}}) {
        notes.clear();
        tutorial.code = [c] { return c.tutorialCode; };
        Effect().OnStartMoveEffect(5, nullptr);
        Run(2.f);
        const bool shown = std::find(notes.begin(), notes.end(), "monologue 5") != notes.end();
        EXPECT_EQ(shown, c.shown) << c.tutorialCode;
        EXPECT_NE(std::find(notes.begin(), notes.end(), "background 5"), notes.end()) << c.tutorialCode;
    }
}

TEST_F(MoveMapEffectTest, AMoveStartedDuringAnotherVeilsAgainWithTheNewAction) {
    std::vector<int> finished;
    Effect().OnStartMoveEffect(23, [&finished] { finished.push_back(23); });
    Run(0.3f);
    Effect().OnStartMoveEffect(7, [&finished] { finished.push_back(7); });
    Run(0.45f);
    EXPECT_TRUE(finished.empty()) << "the veiling starts over";
    Run(3.0f);
    EXPECT_EQ(finished, std::vector<int>{7});
    EXPECT_EQ(notes, (std::vector<std::string>{"place 7", "monologue 7", "background 7"}));

    // During the holding a new move stops the opening and veils again.
    Effect().OnStartMoveEffect(3, nullptr);
    Run(MoveMapEffect::kAlphaTime + 0.1f);
    Effect().OnStartMoveEffect(4, nullptr);
    Run(MoveMapEffect::kAlphaTime + MoveMapEffect::kSettleSeconds + 0.2f);
    EXPECT_TRUE(Effect().IsRunningMoveEffect());
    EXPECT_TRUE(TapsBlocked());
    Run(1.f);
    EXPECT_FALSE(Effect().IsRunningMoveEffect());
    EXPECT_EQ(Effect().FieldType(), 4);
    EXPECT_TRUE(searchArea);
}

TEST_F(MoveMapEffectTest, TheDarkScreenOpensInHalfTheFadeTime) {
    Effect().SetupDarkScreen();
    EXPECT_TRUE(Effect().IsRunningMoveEffect());
    EXPECT_TRUE(TapsBlocked());
    EXPECT_FLOAT_EQ(Effect().sprMoveEffectLeft->Alpha(), 1.f);
    Run(MoveMapEffect::kAlphaTime * 0.5f - kMoveMapEffectStep);
    EXPECT_TRUE(Effect().IsRunningMoveEffect());
    // The veil's tween starts on the frame after the call and ends on the
    // frame after its last step.
    Run(3 * kMoveMapEffectStep);
    EXPECT_FALSE(Effect().IsRunningMoveEffect());
    EXPECT_FALSE(TapsBlocked());
    EXPECT_FALSE(Effect().isMovingMap());
    EXPECT_FALSE(Effect().sprMoveEffectLeft->gameObject()->ActiveSelf());
    EXPECT_TRUE(notes.empty());
}

} // namespace
