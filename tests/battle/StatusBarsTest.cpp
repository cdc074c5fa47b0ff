// The main HUD's status area: the two-layer health and stamina bars frame by
// frame, their highlight and blink rules, the experience queue, the numbers
// and the stance line.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/presentation/BattlePresentationRegistration.h"
#include "battle/presentation/SkinRenderer.h"
#include "battle/presentation/effects/BloodEffect.h"
#include "battle/presentation/effects/EffectManager.h"
#include "battle/presentation/registration/PresentationRegistrationParts.h"
#include "battle/session/BattleSessionRegistration.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/state/Ingame.h"
#include "core/log/ZuFirebase.h"
#include "core/ui/ZuUIInterfaces.h"
#include "data/model/CharacterAbility.h"
#include "data/tables/BattleDB.h"
#include "data/tables/GameDB.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/lib/Json.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "tests/battle/EffectLayerScene.h"
#include "tests/battle/RigPicture.h"
#include "tests/support/SampleTables.h"
#include "tests/support/EmptyScene.h"

namespace {

using Duskwarden::Model::CharacterStance;

// Each test pushes values through the HUD's setters or the session's events, steps the engine by
// fixed frame times, and reads the result back from the widgets by their path in the HUD template.
// Bars and texts are checked as the player would see them rather than through the HUD's fields
// alone.
class StatusBarsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        RegisterBattleSession();
        // Set before the session is built, so lines logged during its setup are kept as well.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel level) { lines.emplace_back(text, level); });
        session = Ingame::InitScenario();
        // The presentation's types, as the client registers them: the
        // profile's skin renderer and the blood overlay the health bar drives.
        RegisterBattlePresentation();
        // The overlay must exist before any health change, since the health bar drives it and
        // Blood() reads its single instance without a null check.
        BloodEffect::BuildTemplate(*pf::SceneObject::Create("BloodEffect"));
        pf::SceneObject* root = pf::BuildTemplate(pf::Resources::Load<pf::Template>("UI/Ingame_Basic"));
        hud = root->GetComponent<Ingame_Basic>();
    }
    void TearDown() override {
        // The callback holds this fixture's address, and the fixture is destroyed after each test.
        // Left in place, the next logged line would be written into a dead vector.
        ZuFirebase::SetLineView({});
        // The stance test installs a battle table globally. Dropping it here keeps it from
        // reaching the tests that run later.
        GameDB::set_battle(nullptr);
    }

    // Paths start below the HUD's root. Neither the node nor the component is checked before use,
    // so a path must match the template exactly.
    template <class T>
    T* At(std::string_view path) {
        return hud->gameObject()->transform()->Find(path)->gameObject()->GetComponent<T>();
    }
    std::string Text(std::string_view path) { return At<pf::ui::Label>(path)->Text(); }
    float Bar(std::string_view path) { return At<pf::ui::ProgressBar>(path)->Value(); }
    // The front bar is the child HealthResult and the back bar is HealthObject itself. On a loss
    // the front moves first and the back follows; on a gain it is the other way round.
    float HealthFront() { return Bar("CharacterStatus/Container/HealthObject/HealthResult"); }
    float HealthBack() { return Bar("CharacterStatus/Container/HealthObject"); }
    // The highlight sprite: its enabled state says whether a change is being highlighted, and its
    // colour whether it was a loss or a gain.
    pf::ui::Sprite* HealthFill() { return At<pf::ui::Sprite>("CharacterStatus/Container/HealthObject/Health"); }
    pf::ui::Sprite* StaminaFill() { return At<pf::ui::Sprite>("CharacterStatus/Container/StaminaObject/Stamina"); }
    pf::ui::TweenColor* HealthBlink() {
        return At<pf::ui::TweenColor>("CharacterStatus/Container/HealthObject/HealthResult");
    }
    pf::ui::TweenColor* StaminaBlink() {
        return At<pf::ui::TweenColor>("CharacterStatus/Container/StaminaObject/StaminaResult");
    }
    // The session's own values, which the blink reads.
    void Ability(float health, float maxHealth, float stamina = 100, float maxStamina = 100) {
        // This writes the record directly and raises no event, so the HUD shows nothing new until
        // a test calls its setter.
        auto& ab = *session->player->ability;
        ab.health = health;
        ab.maxHealth = maxHealth;
        ab.stamina = stamina;
        ab.maxStamina = maxStamina;
    }
    // The session is written before the HUD is told, because the blink is decided from the
    // session's values during SetHealth. In the reverse order it would judge the previous health.
    void Health(float current, float max) {
        // The current stamina is passed through, since the default arguments would reset it to 100
        // of 100.
        Ability(current, max, session->player->ability->stamina, session->player->ability->maxStamina);
        hud->SetHealth(current, max);
    }
    // The default step of 0.02 s gives fifty frames a second, so Frames(60) plays 1.2 s.
    void Frames(int n, float dt = 0.02f) {
        for (int i = 0; i < n; ++i) engine.Step(dt);
    }
    bool Logged(const std::string& text, dw::LogLevel level) const {
        for (const auto& line : lines)
            if (line.first == text && line.second == level) return true;
        return false;
    }
    // Compared as 8-bit channels, so the expected colours can be exact integers instead of floats
    // with a tolerance.
    static pf::Color32 Colour(const pf::ui::Sprite* sprite) { return sprite->GetColor().ToColor32(); }

    pf::Engine engine;
    std::vector<std::pair<std::string, dw::LogLevel>> lines;
    // The blood overlay's level.
    static int Blood() { return static_cast<int>(BloodEffect::inst()->currentStatus); }
    Ingame* session = nullptr;
    Ingame_Basic* hud = nullptr;
};

TEST_F(StatusBarsTest, ALossDropsTheFrontBarAndSlidesTheBackBarDownFrameByFrame) {
    Health(100, 100);
    Frames(2);
    Health(80, 100);
    // The front bar drops at once; the back bar keeps the lost part in red.
    EXPECT_FLOAT_EQ(HealthFront(), 0.8f);
    EXPECT_FLOAT_EQ(HealthBack(), 1.f);
    EXPECT_TRUE(hud->healthBar().MovingNow());
    EXPECT_TRUE(HealthFill()->Enabled());
    EXPECT_EQ(Colour(HealthFill()), (pf::Color32{165, 46, 42, 255}));
    EXPECT_EQ(Text("CharacterStatus/Container/HealthObject/Label_Point"), "80 / 100");
    // 0.8 is not below 0.8: the lightest blood overlay.
    EXPECT_EQ(Blood(), 1);

    // Each frame covers 4 x the distance per second: 0.2 * 4 * 0.02 first.
    Frames(1);
    // MovingNow covers only the time before the first step: it is already false here, though the
    // back bar still has 0.184 to go. A stamina gain keeps it true through its wait.
    EXPECT_FALSE(hud->healthBar().MovingNow());
    EXPECT_NEAR(HealthBack(), 1.f - 0.016f, 1e-5f);
    float previous = HealthBack();
    int frames = 1;
    // The cap ends the loop if the bar never arrives, so a broken slide fails the checks below
    // instead of hanging the run.
    while (HealthBack() > 0.8f && frames < 100) {
        Frames(1);
        ++frames;
        EXPECT_LT(HealthBack(), previous);
        previous = HealthBack();
    }
    // Snapped onto the target once within 0.011 of it.
    EXPECT_FLOAT_EQ(HealthBack(), 0.8f);
    // The step is taken from the distance still left, so each frame keeps 92 percent of it. From
    // 0.2 it takes about 35 frames to come within 0.011, as 0.2 * 0.92^35 is roughly 0.0108. A
    // constant step of 0.016 would arrive in 13.
    EXPECT_GT(frames, 30);
    EXPECT_LT(frames, 40);
    EXPECT_FLOAT_EQ(hud->GetHealthEffectProgress(), 0.8f);
}

TEST_F(StatusBarsTest, AGainJumpsTheBackBarAndSlidesTheFrontBarUp) {
    Health(50, 100);
    // Sixty frames shrink even a full-width distance to 0.92^60, about 0.007, which is inside the
    // snap range. The earlier slide is therefore over before the gain is measured.
    Frames(60);
    Health(90, 100);
    EXPECT_FLOAT_EQ(HealthBack(), 0.9f);
    EXPECT_FLOAT_EQ(HealthFront(), 0.5f);
    EXPECT_EQ(Colour(HealthFill()), (pf::Color32{243, 249, 154, 255}));
    Frames(1);
    EXPECT_GT(HealthFront(), 0.5f);
    Frames(60);
    EXPECT_FLOAT_EQ(HealthFront(), 0.9f);
}

TEST_F(StatusBarsTest, AChangeBelowATenthMovesTheBarsWithoutHighlight) {
    Health(50, 100);
    Frames(60);
    Health(49.95f, 100);
    EXPECT_FALSE(hud->p_isChangeHp());
    EXPECT_FALSE(HealthFill()->Enabled());
    // No frame has run since the change, so the front bar was set at once and did not slide.
    EXPECT_NEAR(HealthFront(), 0.4995f, 1e-6f);
    Health(49.85f, 100);
    EXPECT_TRUE(hud->p_isChangeHp());
    EXPECT_TRUE(HealthFill()->Enabled());
}

TEST_F(StatusBarsTest, ANewerChangeEndsTheRunningSlideEvenWithinOneFrame) {
    Health(100, 100);
    Frames(2);
    Health(50, 100);
    Frames(5);
    // Five steps leave 0.5 * 0.92^5 of the loss, so the back bar stands near 0.83 and the slide is
    // clearly unfinished when the next changes come.
    const float midway = HealthBack();
    EXPECT_GT(midway, 0.5f);
    // Two changes before the next frame: only the last one slides.
    Health(40, 100);
    Health(30, 100);
    float previous = HealthBack();
    for (int i = 0; i < 80; ++i) {
        Frames(1);
        // A surviving slide towards 0.4 would pull the bar back up once it had passed below that.
        // Equality is allowed because the bar rests at 0.3 after arriving.
        EXPECT_LE(HealthBack(), previous);
        previous = HealthBack();
    }
    EXPECT_FLOAT_EQ(HealthBack(), 0.3f);
    EXPECT_FLOAT_EQ(HealthFront(), 0.3f);
}

TEST_F(StatusBarsTest, ALongFrameLandsOnTheTargetInsteadOfPassingIt) {
    Health(100, 100);
    Frames(2);
    Health(80, 100);
    Frames(1, 0.02f);
    // A 0.5 s hitch: 4 x distance x 0.5 s would carry the bar past 0.8.
    Frames(3, 0.5f);
    // The first frame leaves the bar at 0.984. A 0.5 s frame would move it by twice the remaining
    // 0.184, down to 0.616, so the step has to be held at the target.
    EXPECT_FLOAT_EQ(HealthBack(), 0.8f);
}

TEST_F(StatusBarsTest, TheBloodOverlayFollowsTheHealthFraction) {
    // The pairs sit on both sides of each limit. A value exactly on a limit keeps the lighter
    // level: 80 gives 1 and 79 gives 2, and likewise at 60, 40 and 20.
    const std::vector<std::pair<float, int>> cases = {{100, 1}, {80, 1}, {79, 2}, {60, 2}, {59, 3},
                                                      {40, 3},  {39, 4}, {20, 4}, {19, 5}, {0, 5}};
    for (const auto& [health, level] : cases) {
        Health(health, 100);
        EXPECT_EQ(Blood(), level) << health;
    }
}

TEST_F(StatusBarsTest, HealthBlinksAtAFifthAndBelow) {
    Health(20, 100);
    EXPECT_TRUE(HealthBlink()->Enabled());
    Health(21, 100);
    EXPECT_FALSE(HealthBlink()->Enabled());
    // Stopping the blink must also put the resting colour back, or the bar would keep whatever
    // shade the tween had reached.
    EXPECT_EQ(HealthBlink()->Value().ToColor32(), (pf::Color32{156, 239, 136, 255}));
}

TEST_F(StatusBarsTest, StaminaBlinksOnlyFromAMaximumOf40AtOrBelow20) {
    struct Case {
        float stamina, max;
        bool blinks;
    };
    // The first two cases differ only in the maximum, 39 against 40, and the third only in the
    // stamina, so each limit is tested by itself.
    for (const Case& c : {Case{20, 39, false}, Case{20, 40, true}, Case{21, 40, false}, Case{21, 100, false},
                          Case{0, 100, true}}) {
        Ability(100, 100, c.stamina, c.max);
        hud->SetStamina(c.stamina, c.max);
        EXPECT_EQ(StaminaBlink()->Enabled(), c.blinks) << c.stamina << " of " << c.max;
        // The colour is fixed only while the blink is off; a running tween keeps changing it.
        if (!c.blinks) {
            EXPECT_EQ(StaminaBlink()->Value().ToColor32(), (pf::Color32{181, 218, 238, 255}));
        }
    }
}

TEST_F(StatusBarsTest, StaminaHighlightsADropOf8OrMoreAndAnyRise) {
    Ability(100, 100, 50, 100);
    hud->SetStamina(50, 100);
    // No frames run between these calls, so the highlight is decided inside SetStamina, by
    // comparing the new value with the one shown before.
    hud->SetStamina(43, 100); // dropped 7
    EXPECT_FALSE(StaminaFill()->Enabled());
    hud->SetStamina(35, 100); // dropped 8
    EXPECT_TRUE(StaminaFill()->Enabled());
    hud->SetStamina(36, 100); // rose 1
    EXPECT_TRUE(StaminaFill()->Enabled());
    EXPECT_EQ(Colour(StaminaFill()), (pf::Color32{182, 234, 255, 255}));
}

TEST_F(StatusBarsTest, AStaminaGainWaitsAFifthOfASecondBeforeSliding) {
    Ability(100, 100, 20, 100);
    hud->SetStamina(20, 100);
    Frames(80);
    hud->SetStamina(60, 100);
    const float front = Bar("CharacterStatus/Container/StaminaObject/StaminaResult");
    // Nine frames stop just short of the 0.2 s wait. The three that follow reach 0.24 s, by which
    // time the front bar must have begun to climb.
    Frames(9); // 0.18 s
    EXPECT_FLOAT_EQ(Bar("CharacterStatus/Container/StaminaObject/StaminaResult"), front);
    EXPECT_TRUE(hud->staminaBar().MovingNow());
    Frames(3);
    EXPECT_GT(Bar("CharacterStatus/Container/StaminaObject/StaminaResult"), front);
}

TEST_F(StatusBarsTest, AMaximumOfZeroOrBelowShowsAnEmptyBarAndNoNaN) {
    // The scenario session starts with an empty ability record.
    hud->SetHealth(0, 0);
    EXPECT_EQ(hud->p_hpPercent(), 0.f);
    EXPECT_EQ(Text("CharacterStatus/Container/HealthObject/Label_Point"), "0 / 0");
    hud->SetStamina(0, 0);
    EXPECT_EQ(hud->p_fStaminaPercent(), 0.f);
    EXPECT_EQ(Text("CharacterStatus/Container/StaminaObject/Label_Point"), "0 / 0");
    // The slides get time to run, because a fraction divided by a zero maximum could also reach
    // the bars through their per-frame steps.
    Frames(60);
    EXPECT_FALSE(std::isnan(HealthFront()));
    EXPECT_FLOAT_EQ(HealthFront(), 0.f);
    EXPECT_FLOAT_EQ(Bar("CharacterStatus/Container/StaminaObject/StaminaResult"), 0.f);

    // Above the maximum shows the maximum; a negative maximum 0 of 1.
    hud->SetHealth(150, 100);
    EXPECT_EQ(Text("CharacterStatus/Container/HealthObject/Label_Point"), "100 / 100");
    EXPECT_FLOAT_EQ(hud->p_hpPercent(), 1.f);
    // A negative maximum is handled differently from zero: zero is shown as it is, while -3
    // becomes 1 and the current value 5 is dropped to 0.
    hud->SetHealth(5, -3);
    EXPECT_EQ(Text("CharacterStatus/Container/HealthObject/Label_Point"), "0 / 1");
    EXPECT_EQ(hud->p_hpPercent(), 0.f);
    hud->SetStamina(70, 50);
    EXPECT_EQ(Text("CharacterStatus/Container/StaminaObject/Label_Point"), "50 / 50");
}

TEST_F(StatusBarsTest, ALevelUpFillsTheBarThenShowsTheLevelThenFillsToTheNewExperience) {
    Frames(1); // the HUD's own initialisation from the session plays first
    std::vector<std::string> motions;
    session->eventManager->OnAnimationUpdate.Subscribe([&](const std::string& clip) { motions.push_back(clip); });
    EffectManager* effects = fxtest::BuildEffectLayer();
    const auto levelUpShown = [effects] { return effects->Levelup->ActiveSelf(); };
    ASSERT_FALSE(levelUpShown());
    hud->SetLevel(1);
    EXPECT_EQ(Text("CharacterStatus/Container/LevelObject/Label_Level"), "1");
    hud->SetExpPercent(0.9f, false);
    // Steps of 0.025 need 36 frames to reach 0.9, so the queue is idle before the level-up is
    // sent.
    Frames(60);
    ASSERT_FLOAT_EQ(Bar("CharacterStatus/Container/ExpObject"), 0.9f);

    // The level change is queued with the experience, so the label must still read 1 until the bar
    // has filled.
    hud->OnUpdateCharacterLevelAndExp(2, 0.3f, true);
    EXPECT_EQ(Text("CharacterStatus/Container/LevelObject/Label_Level"), "1");
    std::vector<float> seen;
    for (int i = 0; i < 20 && !levelUpShown(); ++i) {
        Frames(1);
        seen.push_back(Bar("CharacterStatus/Container/ExpObject"));
    }
    ASSERT_TRUE(levelUpShown());
    // Climbed in steps of 0.025 to 1, then emptied as the level changed.
    EXPECT_FLOAT_EQ(seen[seen.size() - 2], 1.f);
    // Reading from the end makes the number of leading frames irrelevant. The tail is 0.975, 1,
    // then 0 on the frame that shows the level-up.
    EXPECT_GT(seen[seen.size() - 3], 0.97f);
    EXPECT_FLOAT_EQ(seen.back(), 0.f);
    EXPECT_EQ(Text("CharacterStatus/Container/LevelObject/Label_Level"), "2");
    EXPECT_EQ(motions, std::vector<std::string>{"E_success"});
    Frames(45); // still inside the one-second pause
    EXPECT_FLOAT_EQ(Bar("CharacterStatus/Container/ExpObject"), 0.f);
    // These frames bring the time since the level-up to 1.7 s: the one-second pause, then twelve
    // steps of 0.025 up to 0.3 with room to spare.
    Frames(40);
    EXPECT_FLOAT_EQ(Bar("CharacterStatus/Container/ExpObject"), 0.3f);
    EXPECT_FALSE(hud->p_isPlayingExp());
}

TEST_F(StatusBarsTest, ExperienceUpdatesPlayOneAfterAnotherAndATargetAboveOneDoesNotStallThem) {
    Frames(1); // the HUD's own initialisation from the session plays first
    hud->SetExpPercent(1.5f, false);
    hud->SetExpPercent(0.4f, true);
    hud->SetExpPercent(0.6f, false);
    std::vector<float> seen;
    // The check for an empty list makes at least one frame run, even if the queue is not yet
    // marked as playing. The frame cap turns a stalled queue into a failure below.
    for (int i = 0; i < 400 && (hud->p_isPlayingExp() || seen.empty()); ++i) {
        Frames(1);
        seen.push_back(Bar("CharacterStatus/Container/ExpObject"));
    }
    EXPECT_FALSE(hud->p_isPlayingExp());
    EXPECT_FLOAT_EQ(seen.back(), 0.6f);
    // Up to 1, one drop to 0 at the level-up, then up again: never
    // interleaved (a step past a target snaps back by less than a step).
    int drops = 0;
    for (std::size_t i = 1; i < seen.size(); ++i)
        if (seen[i] < seen[i - 1] - Ingame_Basic::gagePerTic) ++drops;
    EXPECT_EQ(drops, 1);
}

TEST_F(StatusBarsTest, AnExperienceUpdateWhileHiddenIsDroppedWithItsWarning) {
    hud->gameObject()->SetActive(false);
    hud->SetExpPercent(0.5f, false);
    EXPECT_TRUE(Logged("[Ingame_Basic.SetExpPercent] this panel is deactive", dw::LogLevel::Warning));
    hud->gameObject()->SetActive(true);
    Frames(30);
    // The bar stays empty after the panel is shown again, so the update was discarded and not kept
    // for later.
    EXPECT_FLOAT_EQ(Bar("CharacterStatus/Container/ExpObject"), 0.f);
}

TEST_F(StatusBarsTest, TheLevelOnlyGrows) {
    hud->SetLevel(5);
    EXPECT_EQ(Text("CharacterStatus/Container/LevelObject/Label_Level"), "5");
    hud->SetLevel(3);
    // The lower level is ignored without resetting anything, so a late or repeated update cannot
    // take the shown level back.
    EXPECT_EQ(hud->p_characterLevel(), 5);
}

TEST_F(StatusBarsTest, AttackAndDefenceAreTruncatedIntegersHeldInRange) {
    hud->UpdateBattleAbility(12.9f, -3.7f);
    EXPECT_EQ(Text("CharacterStatus/Container/StatBox/Label_AtkPoint"), "12");
    // Truncation goes towards zero, so -3.7 becomes -3 and not -4.
    EXPECT_EQ(Text("CharacterStatus/Container/StatBox/Label_DfnPoint"), "-3");
    // Neither value fits an int, and converting them directly would be undefined behaviour. The
    // large one is held at INT_MAX and NaN becomes 0.
    hud->UpdateBattleAbility(1e12f, NAN);
    EXPECT_EQ(hud->p_CharTotalAttack(), INT_MAX);
    EXPECT_EQ(hud->p_CharTotalDefense(), 0);
}

TEST_F(StatusBarsTest, StancePercentTexts) {
    EXPECT_EQ(Ingame_Basic::GetStancePercentText(0.15f), "+15%");
    EXPECT_EQ(Ingame_Basic::GetStancePercentText(-0.2f), "-20%");
    EXPECT_EQ(Ingame_Basic::GetStancePercentText(0.f), "0%");
}

TEST_F(StatusBarsTest, AStanceChangeLogsItsDetectionRatesColouredByWhetherTheyHelp) {
    GameDB::set_battle(std::make_shared<BattleDB>(pf::FromJson<BattleDB::Model>(SessionSampleTable("battle"))));
    std::vector<std::string> log;
    session->eventManager->OnActionLog.Subscribe(
        [&](AllLogType, const std::string& message, const std::string&) { log.push_back(message); });
    hud->SetStance(CharacterStance::AVOID);
    hud->SetStance(CharacterStance::BATTLE);
    hud->SetStance(CharacterStance::NONE);
    // An assertion that stops the test, because the lines below index three entries.
    ASSERT_EQ(log.size(), 3u);
    // Finding enemies more is good, being found less is good too.
    EXPECT_EQ(log[0], "회피태세로 변경! ([69E291]적 발견 [b]+15%[/b][-] / [69E291]발견될 확률 [b]-20%[/b][-])");
    // Each rate is coloured by itself: an unchanged 0% gets a neutral colour, and a higher chance
    // of being found gets the unfavourable one.
    EXPECT_EQ(log[1], "공격태세로 변경! ([C3BEACFF]적 발견 [b]0%[/b][-] / [DE6B5B]발견될 확률 [b]+10%[/b][-])");
    // NONE has no title, so the message begins directly with the space and bracket before the
    // rates.
    EXPECT_EQ(log[2].substr(0, 2), " (");
}

TEST_F(StatusBarsTest, MissingEquipmentOnlyWarns) {
    hud->UpdateEquipments(nullptr);
    EXPECT_TRUE(Logged("[Ingame.OnEquipmentsUpdated] equipments data null", dw::LogLevel::Warning));
}

} // namespace

namespace {

// The HUD's profile draws the skin through the presentation's renderer,
// which its picture carries once the presentation is registered.
TEST_F(StatusBarsTest, TheProfileShowsTheSkinThroughTheRendererAndKeepsItsPlaceWithoutARow) {
    pf::SceneObject* picture = hud->gameObject()->transform()->Find("ProfileObject/Container/SkinRenderer")->gameObject();
    auto* renderer = picture->GetComponent<SkinRenderer>();
    // The renderer is present only because the presentation was registered before the HUD template
    // was built in SetUp.
    ASSERT_NE(renderer, nullptr);
    const pf::Vector3 templatePlace = picture->transform()->LocalPosition();
    hud->SetProfile(10201, true);
    EXPECT_EQ(renderer->p_skinCode(), 10201);
    EXPECT_EQ(picture->transform()->LocalPosition(), templatePlace);
}

TEST_F(StatusBarsTest, TheHubsCharacterEventsRedrawTheArea) {
    // The status area's picture, drawn by a rig.
    pf::SceneObject* picture =
        hud->gameObject()->transform()->Find("ProfileObject/Container/SkinRenderer")->gameObject();
    auto* renderer = picture->GetComponent<SkinRenderer>();
    ASSERT_NE(renderer, nullptr);
    pf::Animator* rig = dwtest::PutRigPicture(*renderer, {"E_hit"}, {"rest"});
    // The parameter is scaled by 100 and cut to a whole number, so a third reads as 33 and the
    // checks avoid comparing floats.
    const auto statusSeen = [rig] { return static_cast<int>(rig->GetFloat(SkinRenderer::kHealthStatus) * 100); };
    const auto state = [rig] { return dwtest::RigPictureState(*rig, {"E_hit", "rest"}); };
    // From here the test calls only the hub, so every change seen below has travelled through a
    // subscribed handler.
    hud->SubscribeStatusEvents(*session->eventManager);
    IngameEventManager& hub = *session->eventManager;
    Ability(40, 50);
    hub.UpdateCharacterHealth(0, 40, 50);
    EXPECT_EQ(Text("CharacterStatus/Container/HealthObject/Label_Point"), "40 / 50");
    hub.UpdateCharacterStamina(0, 30, 60);
    EXPECT_EQ(Text("CharacterStatus/Container/StaminaObject/Label_Point"), "30 / 60");
    hub.UpdateBattleAbility(33.3f, 21.9f);
    EXPECT_EQ(Text("CharacterStatus/Container/StatBox/Label_AtkPoint"), "33");
    hub.UpdateCharacterLevelAndExp(3, 0.1f, false);
    EXPECT_EQ(Text("CharacterStatus/Container/LevelObject/Label_Level"), "3");
    hub.UpdateHealthStatus(Duskwarden::Model::HealthStatus::SLIGHT);
    EXPECT_EQ(statusSeen(), 33); // 1 / 3
    hub.UpdateHealthStatus(Duskwarden::Model::HealthStatus::NONE);
    EXPECT_EQ(statusSeen(), 100);
    hub.AnimationUpdate("E_hit");
    EXPECT_EQ(state(), "E_hit");
    hub.AnimationSetTrigger("rest");
    EXPECT_EQ(state(), "rest");

    // Once the HUD is gone its handlers are not called.
    pf::DestroyImmediate(hud->gameObject());
    // A handler still subscribed would now run on a destroyed HUD. Both kinds of event are raised,
    // and the rig must keep its last state.
    hub.UpdateCharacterHealth(0, 10, 50);
    hub.AnimationUpdate("E_hit");
    EXPECT_EQ(state(), "rest");
}

} // namespace
