// The timed-action bars: the casting overlay's countdown, rest recovery and
// its ends through the facade; the skill casting bar's progress and effect
// events; the hacking bar's warning stage, end and cancel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/facade/Ingame_Socket.h"
#include "battle/session/BattleSceneBuild.h"
#include "battle/session/BattleSessionRegistration.h"
#include "battle/session/IngameProgress.h"
#include "battle/session/IngameUIManager.h"
#include "battle/panels/BattleManager.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/skills/CastingUI.h"
#include "battle/session/skills/PanelHacking.h"
#include "battle/session/skills/PanelSkillCasting.h"
#include "battle/session/state/Ingame.h"
#include "core/app/BackKeyControl.h"
#include "core/app/BackKeyStatus.h"
#include "core/config/ModelEnums.h"
#include "core/log/ZuFirebase.h"
#include "data/tables/GameDB.h"
#include "data/tables/SkillDB.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Json.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "tests/support/SampleTables.h"
#include "tests/support/EmptyScene.h"

namespace {

using Duskwarden::Model::CastingType;
using Status = GameContext::IngameStatus;

// Each test builds the overlay or bars it needs from their templates, starts an action and steps
// the engine by hand, so time passes only in Frames. The scripted session has no facade, so ends
// are settled on the client. Two records are kept for the checks: lines holds the log output and
// actionLog the messages the session's event manager sends to the player.
class CastingBarsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        RegisterBattleSession();
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
        session = Ingame::InitScenario();
        session->eventManager->OnActionLog.Subscribe(
            [this](AllLogType, const std::string& message, const std::string&) { actionLog.push_back(message); });
    }
    void TearDown() override {
        // The view set in SetUp captures this fixture, so it must go before the fixture does; a
        // later log line would otherwise write into a destroyed vector.
        ZuFirebase::SetLineView({});
        // The skill table is global. SkillCastingTest fills it and relies on this inherited
        // TearDown to clear it.
        GameDB::set_skill(nullptr);
    }

    template <class T>
    T* Build(const char* templateName) {
        pf::SceneObject* object = pf::BuildTemplate(pf::Resources::Load<pf::Template>(templateName));
        return object->GetComponentInChildren<T>(true);
    }
    CastingUI* Casting() { return Build<CastingUI>("UI/CastingUI"); }
    IngameUIManager* Overlays() { return Build<IngameUIManager>("UI/IngameUIManager"); }

    // With the default step ten frames are one second, so Frames(12) is 1.2 s.
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) engine.Step(dt);
    }
    static std::string Text(pf::Component* c, std::string_view path) {
        return c->gameObject()->transform()->Find(path)->gameObject()->GetComponent<pf::ui::Label>()->Text();
    }
    // The whole line must match; a line that merely contains the text does not count.
    bool Logged(const std::string& text) const {
        for (const auto& line : lines)
            if (line == text) return true;
        return false;
    }

    pf::Engine engine;
    std::vector<std::string> lines;
    std::vector<std::string> actionLog;
    Ingame* session = nullptr;
};

// ---- the casting overlay ----

TEST_F(CastingBarsTest, TheCountdownShowsWholeSecondsLeftRoundedUpAndNeverSixtySeconds) {
    // The seconds are rounded up before they are split into minutes: 59.5 becomes 60 and shows
    // 01:00 instead of 00:60, and 125.3 becomes 126, which is 2 minutes and 6 seconds. Negative
    // and NaN times show 00:00.
    const std::vector<std::pair<float, std::string>> cases = {
        {0.f, "00:00"},    {-0.05f, "00:00"}, {0.2f, "00:01"},   {59.f, "00:59"},     {59.5f, "01:00"},
        {60.f, "01:00"},   {60.4f, "01:01"},  {125.3f, "02:06"}, {119.99f, "02:00"}, {NAN, "00:00"}};
    for (const auto& [left, shown] : cases) EXPECT_EQ(CastingUI::FormatRemainTime(left), shown) << left;
}

TEST_F(CastingBarsTest, ARecoveryRestAddsOneTickASecondAndEndsOnTheClientWithoutAFacade) {
    CastingUI* casting = Casting();
    auto& ability = *session->player->ability;
    ability.health = 10;
    ability.maxHealth = 100;
    std::vector<float> healthSeen;
    session->eventManager->OnUpdateCharacterHealth.Subscribe(
        [&](float, float current, float) { healthSeen.push_back(current); });
    session->game->gameStatus = Status::FieldCasting;
    casting->SetRestTic(5, 0);
    int timeUp = 0;
    // The half second keeps the end clear of the tenth tick, so small errors in the summed frame
    // times cannot cost or add one. Ten ticks of 5 on a health of 10 give the 60 checked below.
    casting->ShowUI(CastingType::HP_CURE, 10.5f, [&] { ++timeUp; }, nullptr);
    EXPECT_TRUE(casting->GetRestStatus(false));
    EXPECT_TRUE(casting->IsOpened());
    EXPECT_EQ(dw::BackKeyStatusInScence(), BackKeyStatus::CLOSE);
    EXPECT_EQ(Text(casting, "Label_Time"), "00:11");

    Frames(12); // 1.2 s: one tick, after the first second
    EXPECT_EQ(healthSeen, std::vector<float>{15});
    // 10.5 s less 1.2 s leaves 9.3 s, rounded up to 10.
    EXPECT_EQ(Text(casting, "Label_Time"), "00:10");
    // These frames bring the total to 11.2 s, past the end of the rest, so the callback, the
    // closing and the return to Idle can all be checked.
    Frames(100);
    EXPECT_EQ(healthSeen.size(), 10u);
    EXPECT_FLOAT_EQ(ability.health, 60);
    EXPECT_EQ(timeUp, 1);
    EXPECT_FALSE(casting->GetRestStatus(false));
    EXPECT_FALSE(casting->IsOpened());
    EXPECT_EQ(casting->getCastingType(), CastingType::NONE);
    EXPECT_EQ(session->game->gameStatus, Status::Idle);
    EXPECT_EQ(dw::BackKeyStatusInScence(), BackKeyStatus::NONE);
}

TEST_F(CastingBarsTest, SleepAddsStaminaAndFirstAidIsIgnoredWhenAsked) {
    CastingUI* casting = Casting();
    auto& ability = *session->player->ability;
    ability.stamina = 10;
    ability.maxStamina = 100;
    casting->SetRestTic(0, 3);
    // Five full seconds fit into 5.5 s, so five ticks of 3 raise the stamina from 10 to 25.
    casting->ShowUI(CastingType::ST_CURE, 5.5f, {}, nullptr);
    Frames(60);
    EXPECT_FLOAT_EQ(ability.stamina, 25);
    EXPECT_FLOAT_EQ(ability.maxStamina, 100);

    casting->ShowUI(CastingType::BANDAGE, 3.f, {}, nullptr);
    EXPECT_TRUE(casting->GetRestStatus(false));
    // With true the question leaves first aid out, so a running bandage answers no. The bullet
    // load below answers yes to the same question.
    EXPECT_FALSE(casting->GetRestStatus(true));
    EXPECT_TRUE(casting->IsCancelType());
    // This starts while the bandage is still running, so the new type takes over without a close
    // in between.
    casting->ShowUI(CastingType::BULLET_LOAD, 3.f, {}, nullptr);
    EXPECT_TRUE(casting->GetRestStatus(true));
    EXPECT_FALSE(casting->IsCancelType());
}

TEST_F(CastingBarsTest, ANewActionReplacesTheRunningOneAndDropsItsCallback) {
    CastingUI* casting = Casting();
    int first = 0, second = 0;
    casting->ShowUI(CastingType::USE_ITEM, 1.f, [&] { ++first; }, nullptr);
    Frames(5);
    casting->ShowUI(CastingType::TRAP, 1.f, [&] { ++second; }, nullptr);
    // 1.5 s is enough for the second action's full second and for the half second the first still
    // had left, so a first callback that survived would show up here.
    Frames(15);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(CastingBarsTest, TheBackKeyClosesTheOpenOverlay) {
    CastingUI* casting = Casting();
    // The overlay is the back key's target as soon as it is built, before anything is shown.
    // IsBackKeyActive tells whether it wants the key, and that follows whether it is open.
    auto* target = BackKeyControl::p_target(dw::BackKeyTarget::CastingView);
    ASSERT_EQ(target, casting);
    EXPECT_FALSE(target->IsBackKeyActive(dw::BackKeyTarget::CastingView));
    casting->ShowUI(CastingType::ST_CURE, 5.f, {}, nullptr);
    EXPECT_TRUE(target->IsBackKeyActive(dw::BackKeyTarget::CastingView));
    target->OnBackKey(dw::BackKeyTarget::CastingView);
    EXPECT_FALSE(casting->IsOpened());
    EXPECT_FALSE(casting->GetRestStatus(false));
}

TEST_F(CastingBarsTest, TheBattleSceneHoldsTheOverlayAndTheControllerWithItsBars) {
    pf::SceneManager::RegisterScene(1, "Battle", [](pf::Scene& scene) { BuildBattleScene(scene); });
    pf::SceneManager::LoadScene(1);
    Frames(1);
    ASSERT_NE(CastingUI::Instance(), nullptr);
    IngameUIManager* overlays = IngameUIManager::Instance();
    ASSERT_NE(overlays, nullptr);
    EXPECT_NE(overlays->panelSkillCasting(), nullptr);
    EXPECT_NE(overlays->panelHacking(), nullptr);
    // The scene holds the overlay from the start, but closed until an action is shown.
    EXPECT_FALSE(CastingUI::Instance()->IsOpened());
}

// ---- the skill casting bar ----

class SkillCastingTest : public CastingBarsTest {
protected:
    // The skill table is loaded after the base SetUp and before any cast, since the skill's row
    // decides whether a start effect plays. The subscriptions must also come first: the start
    // event is raised inside ShowCastingUI, before any frame runs.
    void SetUp() override {
        CastingBarsTest::SetUp();
        GameDB::set_skill(std::make_shared<SkillDB>(pf::FromJson<SkillDB::Model>(SessionSampleTable("skill"))));
        overlays = Overlays();
        panel = overlays->panelSkillCasting();
        panel->OnPlayEffectStart.Subscribe([this](int id) { effects.push_back("start " + std::to_string(id)); });
        panel->OnPlayEffectEnd.Subscribe([this](int id) { effects.push_back("end " + std::to_string(id)); });
        panel->OnStopEffect.Subscribe([this](int id) { effects.push_back("stop " + std::to_string(id)); });
    }
    IngameUIManager* overlays = nullptr;
    PanelSkillCasting* panel = nullptr;
    // The three effect events in the order they came, each as a word and the skill's id, so one
    // comparison checks kind, order and count.
    std::vector<std::string> effects;
};

TEST_F(SkillCastingTest, ACastFillsTheBarThenCallsBackOnceAndPlaysTheEndEffect) {
    int ended = 0;
    // The final false lets the end effect play by itself when the cast ends. With true it is held
    // until SetEndDelay(true).
    overlays->ShowCastingUI(5001, 1.f, "Icon_5001", "Cast", [&] { ++ended; }, false);
    EXPECT_EQ(effects, std::vector<std::string>{"start 5001"});
    EXPECT_TRUE(panel->p_isEnable());
    Frames(5);
    // Five frames are nominally 0.5 of the bar. The range from 0.29 to 0.51 also accepts a bar
    // that starts moving a frame late.
    EXPECT_NEAR(panel->BarValue(), 0.4f, 0.11f);
    Frames(8);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(panel->p_isEnable());
    EXPECT_FLOAT_EQ(panel->BarValue(), 1.f);
    EXPECT_EQ(effects, (std::vector<std::string>{"start 5001", "end 5001"}));
    Frames(10);
    EXPECT_EQ(ended, 1);
}

TEST_F(SkillCastingTest, OnlyCastEffectSkillsPlayTheStartEffect) {
    // No end callback is given here, and the empty function must be accepted.
    overlays->ShowCastingUI(6301, 1.f, "", "", {}, false);
    EXPECT_TRUE(effects.empty());
}

TEST_F(SkillCastingTest, AHeldEndEffectWaitsForItsReleaseAfterThePanelHasFaded) {
    overlays->ShowCastingUI(5001, 0.5f, "", "", {}, true);
    // Two seconds cover the half-second cast and the fade after it. The panel's object is inactive
    // by then, so the held end effect must not depend on the panel still being shown.
    Frames(20);
    EXPECT_EQ(effects, std::vector<std::string>{"start 5001"});
    EXPECT_FALSE(panel->gameObject()->ActiveSelf());
    // Passing true releases the held effect, which has been sent by the next frame.
    panel->SetEndDelay(true);
    Frames(1);
    EXPECT_EQ(effects, (std::vector<std::string>{"start 5001", "end 5001"}));
}

TEST_F(SkillCastingTest, ACastHiddenDuringAFightEndsTheFightAndNeverCallsBack) {
    int ended = 0;
    // Hiding a cast reaches beyond its own panel, so the scene needs a running fight and a HUD
    // with its action on for the effect on both to be seen.
    auto* fight = pf::SceneObject::Create("BattleManager")->AddComponent<BattleManager>();
    pf::SceneObject* hudRoot = pf::SceneObject::Create("Ingame_Basic");
    Ingame_Basic::BuildTemplate(*hudRoot);
    Ingame_Basic* hud = hudRoot->GetComponent<Ingame_Basic>();
    hud->SetActiveAction(true);
    fight->currentSequence = BattleSequence::Fighting;
    // The session's status tells the two halves of this test apart. In Battle, hiding the cast
    // ends the fight and turns the HUD's action off; in FieldCasting it returns the status to Idle
    // and leaves the fight alone.
    session->game->gameStatus = Status::Battle;
    overlays->ShowCastingUI(5001, 1.f, "", "", [&] { ++ended; }, false);
    Frames(3);
    // A hidden cast sends stop instead of end and drops its callback. The 20 frames that follow
    // are 2 s, longer than the whole cast.
    overlays->HideCastingUI();
    EXPECT_FALSE(fight->IsBattle());
    EXPECT_FALSE(hud->GetActiveAction());
    EXPECT_EQ(effects, (std::vector<std::string>{"start 5001", "stop 5001"}));
    Frames(20);
    EXPECT_EQ(ended, 0);

    // A field cast hidden leaves a fight on screen alone.
    fight->currentSequence = BattleSequence::Fighting;
    session->game->gameStatus = Status::FieldCasting;
    overlays->ShowCastingUI(6301, 1.f, "", "", {}, false);
    overlays->HideCastingUI();
    EXPECT_EQ(session->game->gameStatus, Status::Idle);
    EXPECT_TRUE(fight->IsBattle());
}

// ---- the hacking bar ----

TEST_F(CastingBarsTest, ACancelledHackingShowsItsLineAndNeverCallsBack) {
    IngameUIManager* overlays = Overlays();
    // The mode is set before the bar is shown because the duration follows from it, here 10 s.
    session->game->mode = static_cast<int>(Duskwarden::Model::PlayMode::TEAM);
    int done = 0;
    overlays->ShowHackingUI([&] { ++done; });
    EXPECT_FLOAT_EQ(overlays->panelHacking()->p_duration(), 10.f);
    Frames(20);
    // The true marks a cancel, which puts the message in the action log.
    overlays->HideHackingUI(true);
    EXPECT_EQ(actionLog, std::vector<std::string>{"해킹을 중단하였습니다."});
    // 20 s is far beyond the 8 s that were left, so a bar still running would have called back.
    Frames(200);
    EXPECT_EQ(done, 0);
    // No hacking runs any more, so this second hide leaves a line in the log.
    overlays->HideHackingUI(false);
    EXPECT_TRUE(Logged("you're not hacking"));
}

} // namespace
