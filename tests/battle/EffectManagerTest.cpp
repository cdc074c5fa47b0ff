// The effect layer frame by frame on the manual clock: the kill banner's
// digits, the encounter banner and its restart, the hit flashes (an older
// flash still hides the object) and the long one, the trap and
// IsPlayingTrap during and after it with its damage number, animation event
// and the area picture's wobble, a stop in the middle of a trap, exhaustion,
// level-up and its restart, the coins' first timer cutting a second gain
// short, the stance arrows, rest and eating, the stop of everything, the
// close, a layout without its hit and trap objects, and the lantern the
// registration serves.
#include "battle/presentation/effects/EffectManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/panels/DamageEffect.h"
#include "battle/presentation/background/BackGroundMapEffect.h"
#include "battle/presentation/effects/ExpEffect.h"
#include "battle/presentation/effects/LanternFX_PlayControl.h"
#include "battle/presentation/registration/PresentationRegistrationParts.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/IngameEventManager.h"
#include "core/text/LocalizationDB.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAnimation.h"
#include "tests/battle/ConnectionRoleDoubles.h"
#include "tests/battle/EffectLayerScene.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/EmptyScene.h"

namespace {

// Steps the effect layer through its timed sequences and reads positions, scales, alphas, sprites
// and active flags at chosen moments. SetUp builds a layer from its layout in an empty scene and
// runs one frame; two tests destroy that layer first and build another in its place. A new banner
// or level-up restarts the running one, while hit flashes, traps and the coins' timers run on
// beside a newer one and share its object, and many tests pin down that difference. Times add up
// across Run and RunUntil calls, so expected ends are counted from the start of the effect.
constexpr float kFxFrame = 0.01f;

class EffectManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        effects = fxtest::BuildEffectLayer();
        // Fatal, because the tests use the pointer without checking it again.
        ASSERT_NE(effects, nullptr);
        engine.Step(kFxFrame);
    }

    void Run(float seconds) {
        // Ends half a frame early on purpose, so float rounding cannot change the number of
        // frames: Run(0.25f) makes 25.
        for (float t = 0.f; t < seconds - kFxFrame / 2; t += kFxFrame) engine.Step(kFxFrame);
    }
    // Runs until `done` holds, at most `limit` seconds; the seconds it took.
    template <class Done>
    float RunUntil(Done done, float limit = 5.f) {
        // The condition is tested before each frame, so one that already holds returns 0. When it
        // does not come true the result is about `limit`, and a test that compares the time fails
        // instead of hanging.
        float t = 0.f;
        while (!done() && t < limit) {
            engine.Step(kFxFrame);
            t += kFxFrame;
        }
        return t;
    }
    // An empty reference counts as hidden, so a false result alone does not prove that the object
    // exists.
    static bool Shown(const pf::Ref<pf::SceneObject>& object) { return object && object->ActiveSelf(); }
    static bool InState(pf::Animator* animator, const char* state) {
        return animator && animator->GetCurrentAnimatorStateInfo(0).IsName(state);
    }

    dw::test::CapturedLog log;
    // Copies the hook slots while the fixture is constructed, before SetUp builds the layer that
    // fills them, and puts them back when the fixture is destroyed.
    fxtest::SavedEffectHooks saved;
    pf::Engine& engine = *pf::Engine::Current();
    EffectManager* effects = nullptr;
};

TEST_F(EffectManagerTest, TheLayoutGivesEveryEffectAndTheCoinsStartHidden) {
    EXPECT_TRUE(effects->IsStaticPanel());
    // These checks are fatal because code further down dereferences some of the references.
    for (const pf::Ref<pf::SceneObject>* object :
         {&effects->KillObject, &effects->Attack_Trap, &effects->HitObj, &effects->Exhaust, &effects->Levelup,
          &effects->RestHp, &effects->RestSt, &effects->Twinkle, &effects->AttackArrow, &effects->DefenseArrow,
          &effects->BattleAppearTextObj, &effects->BattleAppearBGObj})
        ASSERT_TRUE(*object);
    ASSERT_TRUE(effects->killAnimator && effects->assistAnimator && effects->iconKillCount1 &&
                effects->iconKillCount10);
    ASSERT_TRUE(effects->GoCoin && effects->FindItem && effects->eatHp && effects->eatSt);
    ASSERT_TRUE(effects->particleScaleManager && effects->sprAttackArrow && effects->sprDefenseArrow);
    EXPECT_EQ(effects->HighDepthTransform->gameObject()->Name(), EffectManager::HighDepthName);
    // The reference is set although the object is inactive: hidden at the start does not mean
    // unbound.
    EXPECT_FALSE(effects->GoCoin->gameObject()->ActiveSelf());
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(EffectManagerTest, TheKillBannerShowsTheCountInOneOrTwoDigitsAndNoneForMonstersOrTutorials) {
    // The name "unset" in an expected column means that the effect must leave that digit's sprite
    // name alone.
    struct Case {
        int count;
        bool monster, tutorial;
        float onesAlpha, tensAlpha;
        const char* ones;
        const char* tens;
    };
    // The ones digit is the remainder by ten and the tens digit the quotient: 23 gives Number_3
    // and Number_2, 10 gives Number_0 and Number_1. Below ten the tens sprite only turns
    // transparent. A monster or a tutorial makes both transparent and writes neither name.
    const Case cases[] = {
        {1, false, false, 1.f, 0.f, "Number_1", "unset"},     {9, false, false, 1.f, 0.f, "Number_9", "unset"},
        {10, false, false, 1.f, 1.f, "Number_0", "Number_1"}, {23, false, false, 1.f, 1.f, "Number_3", "Number_2"},
        {5, true, false, 0.f, 0.f, "unset", "unset"},         {5, false, true, 0.f, 0.f, "unset", "unset"},
    };
    dwtest::TutorialState tutorial;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << (c.monster ? " monster" : "") << (c.tutorial ? " tutorial" : ""));
        tutorial.Play(c.tutorial);
        // The cases share one layer, so the banner of the case before is hidden first; otherwise
        // it would satisfy the check that the object is shown.
        effects->ActiveFalseKillEffect();
        for (pf::ui::Sprite* digit : {effects->iconKillCount1.Get(), effects->iconKillCount10.Get()}) {
            digit->SetSpriteName("unset");
            // The effect sets alphas of 0 or 1, so starting from 0.5 shows that it wrote each
            // digit in each case.
            digit->SetAlpha(0.5f);
        }
        effects->OnStartKillEffect(c.count, c.monster);
        engine.Step(kFxFrame);
        EXPECT_TRUE(Shown(effects->KillObject));
        EXPECT_FLOAT_EQ(effects->iconKillCount1->Alpha(), c.onesAlpha);
        EXPECT_FLOAT_EQ(effects->iconKillCount10->Alpha(), c.tensAlpha);
        EXPECT_EQ(effects->iconKillCount1->SpriteName(), c.ones);
        EXPECT_EQ(effects->iconKillCount10->SpriteName(), c.tens);
        EXPECT_TRUE(InState(effects->killAnimator.Get(), EffectManager::KillState));
    }
}

TEST_F(EffectManagerTest, TheAssistBannerPlaysItsState) {
    effects->ShowAssist();
    // The animator needs a frame to enter the state it was asked for.
    engine.Step(kFxFrame);
    EXPECT_TRUE(InState(effects->assistAnimator.Get(), EffectManager::AssistState));
}

TEST_F(EffectManagerTest, TheFoundBannerSweepsInHoldsAndLeavesToTheOtherSide) {
    effects->OnStartBattleAppear(false);
    pf::ui::Label& label = *effects->BattleAppearTextSprite;
    // Compared with the localized text looked up by key, so the test does not depend on the
    // language that is loaded.
    EXPECT_EQ(label.Text(), "[b]" + LocalizationDB::Dynamic(EffectManager::FoundKey) + "[/b]");
    EXPECT_EQ(label.GradientBottom(), pf::Color::FromColor32(EffectManager::find_Text_color));
    EXPECT_EQ(label.EffectColor(), pf::Color::FromColor32(EffectManager::find_outline_color));
    EXPECT_EQ(effects->BattleAppearBGSprite->SpriteName(), EffectManager::FoundBand);
    EXPECT_FLOAT_EQ(effects->BattleAppearText->LocalPosition().x, -1120.f) << "the first step runs at once";
    // Text and band mirror each other: the text crosses from -1120 to 1120 while the band crosses
    // from 1120 to -1120.
    EXPECT_FLOAT_EQ(effects->BattleAppearBG->LocalPosition().x, 1120.f);

    Run(0.2f);
    EXPECT_NEAR(effects->BattleAppearText->LocalPosition().x, 0.f, 1.f) << "in after 0.15 s";
    Run(0.5f);
    // At 0.7 s the banner is in its hold, where it drifts only slightly before it leaves.
    EXPECT_LT(effects->BattleAppearText->LocalPosition().x, 20.f) << "the exponential drift waits to the end";
    Run(0.5f);
    // At 1.2 s the sweep out is over, and the exact comparison shows that the movement ends on its
    // target and not near it.
    EXPECT_FLOAT_EQ(effects->BattleAppearText->LocalPosition().x, 1120.f);
    EXPECT_FLOAT_EQ(effects->BattleAppearBG->LocalPosition().x, -1120.f);
    EXPECT_TRUE(Shown(effects->BattleAppearTextObj)) << "left shown, off the screen";
}

TEST_F(EffectManagerTest, ASecondBannerStopsTheFirstAndStartsOverFromItsFirstStep) {
    effects->OnStartBattleAppear(false);
    Run(0.5f);
    effects->OnStartBattleAppear(false);
    // After 0.5 s the first banner stood near 0, so -1120 read without a frame in between can only
    // come from the restart.
    EXPECT_FLOAT_EQ(effects->BattleAppearText->LocalPosition().x, -1120.f);
    Run(0.6f); // the first banner would have left by now
    const float x = effects->BattleAppearText->LocalPosition().x;
    // 1.1 s after the first start and 0.6 s after the second, the text must still be in its hold.
    // A first sequence left running would have pushed it towards 1120.
    EXPECT_GE(x, -0.5f);
    EXPECT_LE(x, 20.f);
}

TEST_F(EffectManagerTest, TheAmbushBannerPopsUnrollsAndFadesOutInPlace) {
    effects->OnStartBattleAppear(true);
    EXPECT_EQ(effects->BattleAppearTextSprite->Text(),
              "[b]" + LocalizationDB::Dynamic(EffectManager::AmbushKey) + "[/b]");
    EXPECT_EQ(effects->BattleAppearTextSprite->GradientBottom(),
              pf::Color::FromColor32(EffectManager::surprise_Text_color));
    EXPECT_EQ(effects->BattleAppearBGSprite->SpriteName(), EffectManager::AmbushBand);
    // The ambush version grows in place: the text starts with an x scale of 0 and the band with a
    // y scale of 0, and neither crosses the screen.
    EXPECT_FLOAT_EQ(effects->BattleAppearText->LocalScale().x, 0.f);
    EXPECT_FLOAT_EQ(effects->BattleAppearBG->LocalScale().y, 0.f);
    Run(0.2f);
    EXPECT_NEAR(effects->BattleAppearText->LocalScale().x, 1.f, 1e-3f);
    EXPECT_NEAR(effects->BattleAppearBG->LocalScale().y, 1.f, 1e-3f);
    Run(1.0f);
    EXPECT_NEAR(effects->BattleAppearBG->LocalScale().y, 0.f, 1e-3f);
    EXPECT_NEAR(effects->BattleAppearTextSprite->Alpha(), 0.f, 1e-3f);
    EXPECT_NEAR(effects->BattleAppearBGSprite->Alpha(), 0.f, 1e-3f);
    // The fade ends in transparency, not in deactivation, so the active flag cannot tell whether
    // this banner is over.
    EXPECT_TRUE(Shown(effects->BattleAppearTextObj) && Shown(effects->BattleAppearBGObj));
    EXPECT_NEAR(effects->BattleAppearText->LocalPosition().x, 0.f, 1e-3f) << "the punch comes back to its start";
}

TEST_F(EffectManagerTest, HitFlashesShowTheirSpriteAndScaleAndHideAfterHalfASecond) {
    // The two flashes differ in shape: the attacked one starts at scale 1 and is at about 1.04
    // after a quarter second, while the landed one starts at 2 and has shrunk to 1 by then.
    struct Case {
        bool attacked;
        const char* sprite;
        float startScale, scaleAt250ms;
    };
    for (const Case c :
         {Case{true, EffectManager::AttackedSprite, 1.f, 1.04f}, Case{false, EffectManager::LandedSprite, 2.f, 1.f}}) {
        SCOPED_TRACE(c.sprite);
        effects->OnStartHitEffect(c.attacked);
        EXPECT_TRUE(Shown(effects->HitObj));
        EXPECT_EQ(effects->HitSprite->SpriteName(), c.sprite);
        EXPECT_FLOAT_EQ(effects->HitTransform->LocalScale().x, c.startScale);
        Run(0.25f);
        EXPECT_NEAR(effects->HitTransform->LocalScale().x, c.scaleAt250ms, 0.02f);
        EXPECT_NEAR(effects->HitSprite->Alpha(), 1.f, 0.25f);
        const float hidden = RunUntil([&] { return !Shown(effects->HitObj); });
        // Adds the 0.25 s already run, so the sum is the flash's whole life. The tolerance of 2.5
        // frames is 0.025 s.
        EXPECT_NEAR(0.25f + hidden, 0.5f, 2.5f * kFxFrame);
    }
}

TEST_F(EffectManagerTest, AnOlderFlashStillHidesTheObjectWhileALaterOneRuns) {
    effects->OnStartHitEffect(true);
    Run(0.1f);
    effects->OnStartHitEffect(false);
    const float hidden = RunUntil([&] { return !Shown(effects->HitObj); });
    // The first flash has 0.5 - 0.1 = 0.4 s left when the second starts. Both drive one object and
    // neither cancels the other, so the earlier end hides it while the second would still have 0.1
    // s to go.
    EXPECT_NEAR(hidden, 0.4f, 2.5f * kFxFrame) << "the first flash's end, not the second's";
}

TEST_F(EffectManagerTest, TheTrapPlaysAboutOnePointFiveFiveSecondsAndCallsBackOnce) {
    pf::SceneObject* numbers = pf::SceneObject::Create("DamageEffect");
    // The trap writes its damage to the shared DamageEffect, so one has to exist before the trap
    // starts.
    DamageEffect::BuildTemplate(*numbers);
    int callbacks = 0;
    EXPECT_FALSE(effects->IsPlayingTrap());
    effects->OnStartTrapEffect(12, [&] { ++callbacks; });
    EXPECT_TRUE(effects->IsPlayingTrap()) << "from its first step";
    Run(0.6f);
    // 0.6 s lies just before the hit at 0.65 s, and the next 0.1 s crosses it. The two reads
    // together fix the moment at which the number appears.
    EXPECT_NE(DamageEffect::inst()->Hit->damageLabel->Text(), "-12");
    Run(0.1f);
    EXPECT_TRUE(Shown(effects->HitObj)) << "the hit flash joins at 0.65 s";
    EXPECT_EQ(DamageEffect::inst()->Hit->damageLabel->Text(), "-12") << "with the damage taken";
    const float ended = 0.7f + RunUntil([&] { return !effects->IsPlayingTrap(); });
    EXPECT_NEAR(ended, 1.55f, 4 * kFxFrame);
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(Shown(effects->HitObj));
    // One more second of frames shows that the finished trap does not call back again.
    Run(1.f);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(EffectManagerTest, ExhaustionAndTheTrapsHitTellTheBattlesAnimationEvents) {
    // The events go through the battle session, so a session is set up before the effects run.
    Ingame* session = Ingame::InitScenario();
    std::vector<std::string> clips;
    session->eventManager->OnAnimationUpdate.Subscribe([&](const std::string& clip) { clips.push_back(clip); });
    effects->OnStartExhaust();
    EXPECT_TRUE(Shown(effects->Exhaust));
    // Read without a frame in between: exhaustion reports its clip within the call, while the trap
    // reports its own only when its hit comes.
    EXPECT_EQ(clips, (std::vector<std::string>{"exhaustion"}));
    effects->OnStartTrapEffect(2, nullptr);
    Run(0.6f);
    EXPECT_EQ(clips.size(), 1u) << "the trap's hit comes at 0.65 s";
    Run(0.1f);
    EXPECT_EQ(clips, (std::vector<std::string>{"exhaustion", "damage"}));
}

TEST_F(EffectManagerTest, TheLongHitFlashHoldsForItsTimeThenFadesForThreeSeconds) {
    // The long flash picks no sprite of its own, so the test sets one and later checks that it is
    // still there.
    effects->HitSprite->SetSpriteName(EffectManager::LandedSprite);
    effects->OnStartHitEffect_Loop(0.5f);
    EXPECT_TRUE(Shown(effects->HitObj));
    const float hidden = RunUntil([&] { return !Shown(effects->HitObj); }, 6.f);
    // 0.2 s to come in, 0.5 s of hold as passed in and 3 s of fade make 3.7 s; the limit of 6 s
    // leaves room above that.
    EXPECT_NEAR(hidden, 0.2f + 0.5f + 3.f, 3 * kFxFrame);
    EXPECT_EQ(effects->HitSprite->SpriteName(), EffectManager::LandedSprite) << "it keeps the sprite";
    EXPECT_FLOAT_EQ(effects->HitTransform->LocalPosition().x, 0.f) << "the punch ends where it began";
}

TEST_F(EffectManagerTest, ClosingTheLayerHidesAndDisablesItsHighDepthPanel) {
    effects->open();
    Run(0.3f);
    auto* panel = effects->HighDepthTransform->GetComponent<pf::ui::Panel>();
    ASSERT_NE(panel, nullptr);
    // Raised to 1 so that the 0 below is the work of close(). No frame runs after the call, so the
    // panel must be hidden and disabled at once.
    panel->SetAlpha(1.f);
    effects->close();
    EXPECT_FLOAT_EQ(panel->Alpha(), 0.f);
    EXPECT_FALSE(panel->Enabled());
}

TEST_F(EffectManagerTest, TheTrapWobblesTheAreaPictureAfterHalfASecond) {
    pf::DestroyImmediate(effects->gameObject()); // the battle scene's own layer instead
    BuildBackgroundObjects();
    engine.Step(kFxFrame);
    EffectManager* layer = EffectManager::inst();
    ASSERT_TRUE(layer && BackGroundMapEffect::Instance());
    const pf::Transform& picture = *BackGroundMapEffect::Instance()->transform()->Find("BackGround");
    // The remainder folds the angle to between -180 and 180 before the sign is dropped: 359
    // degrees counts as a turn of 1, so a small swing to either side reads as small.
    const auto turn = [&] { return std::fabs(std::remainder(picture.LocalEulerAngles().z, 360.f)); };
    layer->OnStartTrapEffect(1, nullptr);
    Run(0.45f);
    EXPECT_FLOAT_EQ(turn(), 0.f);
    Run(0.15f);
    // Read 0.6 s after the start, about 0.1 s into the wobble; at 1.1 s the picture must be level
    // again.
    EXPECT_GT(turn(), 0.5f);
    Run(0.5f);
    EXPECT_NEAR(turn(), 0.f, 1e-3f);
}

TEST_F(EffectManagerTest, AStopDuringTheTrapHidesItButItsFadeShowsItAgainAndTheCallbackStillRuns) {
    int callbacks = 0;
    effects->OnStartTrapEffect(5, [&] { ++callbacks; });
    Run(0.3f);
    effects->StopEffect();
    // The stop hides the trap object but does not cancel the sequence. IsPlayingTrap follows what
    // is shown, so false here does not mean that the callback has run.
    EXPECT_FALSE(effects->IsPlayingTrap());
    Run(0.8f); // the final fade begins at 1.05 s
    // At 1.1 s the final fade has begun and turned the object on again. Code that polls
    // IsPlayingTrap after a stop can therefore see it go from false back to true.
    EXPECT_TRUE(effects->IsPlayingTrap()) << "the fade shows the trap object again";
    RunUntil([&] { return !effects->IsPlayingTrap(); });
    EXPECT_EQ(callbacks, 1);
}

TEST_F(EffectManagerTest, TwoTrapsRunSideBySideAndEachCallsItsOwnCallback) {
    int first = 0, second = 0;
    effects->OnStartTrapEffect(1, [&] { ++first; });
    Run(0.3f);
    effects->OnStartTrapEffect(1, [&] { ++second; });
    // The first trap is now 1.6 s old and past its 1.55 s; the second is 1.3 s old and still owes
    // its callback.
    Run(1.3f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    // One object serves both traps, so the flag already reads false while the second sequence runs
    // on. Only the callbacks tell the two apart.
    EXPECT_FALSE(effects->IsPlayingTrap()) << "the first one's end hides the shared object";
    Run(0.3f);
    EXPECT_EQ(second, 1);
}

TEST_F(EffectManagerTest, LevelUpShowsOnceThenFadesAndARepeatRestartsIt) {
    effects->OnStartLevelUp();
    pf::SceneObject& levelUp = *effects->Levelup;
    auto* frames = levelUp.GetComponent<pf::ui::SpriteAnimation>();
    EXPECT_TRUE(levelUp.ActiveSelf());
    // The frames run once instead of looping.
    EXPECT_FALSE(frames->Loop());
    EXPECT_TRUE(frames->endActive);
    EXPECT_FLOAT_EQ(levelUp.GetComponent<pf::ui::Sprite>()->Alpha(), 1.f);
    Run(1.2f);
    EXPECT_TRUE(levelUp.ActiveSelf());
    effects->OnStartLevelUp();
    // 2.2 s after the first start, well past the 1.8 s at which it would have hidden the object:
    // the repeat cancelled the old end instead of running beside it.
    Run(1.0f); // the first run would have hidden it at 1.8 s
    EXPECT_TRUE(levelUp.ActiveSelf());
    // Counted from the second start, which must get its full 1.8 s.
    const float hidden = 1.0f + RunUntil([&] { return !levelUp.ActiveSelf(); });
    EXPECT_NEAR(hidden, 1.8f, 3 * kFxFrame);
}

TEST_F(EffectManagerTest, TheFirstExperienceTimerHidesTheCoinsAlsoCuttingASecondGainShort) {
    effects->OnStartGetExpEffect();
    ExpEffect& coins = *effects->GoCoin;
    EXPECT_TRUE(coins.gameObject()->ActiveSelf());
    EXPECT_TRUE(coins.IsPlaying());
    EXPECT_TRUE(coins.particle->IsPlaying());
    engine.Step(kFxFrame);
    EXPECT_TRUE(InState(coins.animator.Get(), ExpEffect::PLAY));
    Run(1.0f);
    // Comes 1.01 s after the first gain. It adds its own timer and leaves the old one running.
    effects->OnStartGetExpEffect();
    const float hidden = 1.0f + kFxFrame + RunUntil([&] { return !coins.gameObject()->ActiveSelf(); });
    // The first gain's 1.5 s decide, so the second is visible for only about half a second.
    EXPECT_NEAR(hidden, 1.5f, 3 * kFxFrame);
    EXPECT_FALSE(coins.IsPlaying());
}

TEST_F(EffectManagerTest, TheStanceShowsAnArrowOnlyForAPointThatChanged) {
    struct Case {
        float atk, dfn;
        bool atkShown, dfnShown;
        const char* atkPrefix;
        const char* dfnPrefix;
    };
    // Both cases start from 10 and 10. With 12 and 8 the attack arrow points up and the defence
    // arrow down; with 7 and 10 the attack arrow points down, and the unchanged defence shows
    // none.
    for (const Case c : {Case{12.f, 8.f, true, true, EffectManager::ArrowUpPrefix, EffectManager::ArrowDownPrefix},
                         Case{7.f, 10.f, true, false, EffectManager::ArrowDownPrefix, ""}}) {
        SCOPED_TRACE(c.atk);
        // Both cases use one layer, so the arrows are hidden by hand in between. The defence arrow
        // of the first case would otherwise still be showing in the second.
        for (pf::SceneObject* arrow : {effects->AttackArrow.Get(), effects->DefenseArrow.Get(), effects->Twinkle.Get()})
            arrow->SetActive(false);
        effects->sprAttackArrow->SetNamePrefix("");
        effects->sprDefenseArrow->SetNamePrefix("");
        // Must come before the effect starts, since it stores the points that the new ones are
        // compared with.
        effects->SetPointBeforeChangeStance(10.f, 10.f);
        effects->OnStartStanceEffect(c.atk, c.dfn);
        EXPECT_TRUE(Shown(effects->Twinkle));
        EXPECT_EQ(Shown(effects->AttackArrow), c.atkShown);
        EXPECT_EQ(Shown(effects->DefenseArrow), c.dfnShown);
        EXPECT_EQ(effects->sprAttackArrow->NamePrefix(), c.atkPrefix);
        EXPECT_EQ(effects->sprDefenseArrow->NamePrefix(), c.dfnPrefix);
    }
}

TEST_F(EffectManagerTest, RestObjectsFollowTheirFlagAndTheStopHidesBoth) {
    effects->OnStartSetRestHp(true);
    // Asking twice for the same state must change nothing; a single false still hides the object
    // afterwards.
    effects->OnStartSetRestHp(true);
    effects->OnStartSetRestSt(true);
    EXPECT_TRUE(Shown(effects->RestHp) && Shown(effects->RestSt));
    effects->OnStartSetRestHp(false);
    EXPECT_FALSE(Shown(effects->RestHp));
    effects->StopRestEffect();
    // RestHp was already hidden by its flag, so the stop also has to cope with one of the two
    // being off.
    EXPECT_FALSE(Shown(effects->RestSt));
}

TEST_F(EffectManagerTest, EatingRestartsItsParticles) {
    effects->PlayEatHP();
    EXPECT_TRUE(effects->eatHp->IsPlaying());
    Run(0.5f);
    const float before = effects->eatHp->Time();
    effects->PlayEatHP();
    EXPECT_TRUE(effects->eatHp->IsPlaying());
    // No frame runs between the two reads, so a smaller time can only come from a restart; a Play
    // ignored by the running system would leave it unchanged.
    EXPECT_LT(effects->eatHp->Time(), before);
    effects->PlayEatSt();
    EXPECT_TRUE(effects->eatSt->IsPlaying());
}

TEST_F(EffectManagerTest, TheStopHidesLevelUpCoinsTrapAndRest) {
    effects->OnStartLevelUp();
    effects->OnStartGetExpEffect();
    effects->OnStartSetRestHp(true);
    effects->OnStartSetRestSt(true);
    effects->OnStartTrapEffect(1, nullptr);
    effects->StopEffect();
    // Checked without a frame in between: the stop hides these objects within the call, although
    // they were started a moment before.
    for (const pf::Ref<pf::SceneObject>* object :
         {&effects->Levelup, &effects->Attack_Trap, &effects->RestHp, &effects->RestSt})
        EXPECT_FALSE(Shown(*object));
    EXPECT_FALSE(effects->GoCoin->gameObject()->ActiveSelf());
    Run(2.f); // the trap without a callback ends as one with
    EXPECT_FALSE(effects->IsPlayingTrap());
}

TEST_F(EffectManagerTest, ALayoutWithoutHitAndTrapObjectsSkipsTheirEffects) {
    pf::DestroyImmediate(effects->gameObject()); // one layer per scene
    // The callback runs while the layout is still inactive, so both objects are gone before the
    // activation binds the layer's references.
    EffectManager* bare = fxtest::BuildEffectLayer([](pf::SceneObject& root) {
        pf::DestroyImmediate(root.transform()->Find("Battle_Hit")->gameObject());
        pf::DestroyImmediate(root.transform()->Find("Trap")->gameObject());
    });
    ASSERT_NE(bare, nullptr);
    EXPECT_FALSE(bare->HitObj);
    // Both hit calls must return quietly when there is no object to show.
    bare->OnStartHitEffect(true);
    bare->OnStartHitEffect_Loop(1.f);
    EXPECT_FALSE(bare->IsPlayingTrap());
    int callbacks = 0;
    bare->OnStartTrapEffect(3, [&] { ++callbacks; });
    // Without a trap object the flag stays false even while the sequence runs.
    EXPECT_FALSE(bare->IsPlayingTrap());
    Run(2.f);
    // The sequence keeps its timing and still calls back, so code that waits for the trap's end
    // does not hang on a reduced layout.
    EXPECT_EQ(callbacks, 1);
    pf::Destroy(bare->gameObject());
    // Destroy takes effect with the next frame, so one is run here to finish the removal inside
    // the test.
    engine.Step(kFxFrame);
}

TEST_F(EffectManagerTest, TheRegistrationServesTheBasicLanternAndAStopLetsARunningTrapEnd) {
    RegisterEffects();
    // The registration serves the lantern under the "FX/" folder followed by the constant's name,
    // and a lookup has to use exactly that path.
    pf::Template* lantern = pf::Resources::Load<pf::Template>(std::string("FX/") + EffectManager::BasicLantern);
    ASSERT_NE(lantern, nullptr);
    pf::SceneObject* swinging = pf::Instantiate(lantern);
    EXPECT_NE(swinging->GetComponent<LanternFX_PlayControl>(), nullptr);
    // Checked on the instance and not on the template, so the copy is known to carry both the play
    // control and its Glow child.
    EXPECT_NE(swinging->transform()->Find("Glow"), nullptr);
    int callbacks = 0;
    effects->OnStartTrapEffect(4, [&] { ++callbacks; });
    EXPECT_TRUE(effects->IsPlayingTrap());
    effects->OnStartSetRestSt(true);
    EXPECT_TRUE(Shown(effects->RestSt));
    // Comes in the same moment as the trap's start, before a single frame of it has run.
    effects->StopEffect();
    EXPECT_FALSE(Shown(effects->RestSt));
    Run(2.f);
    // Two seconds are more than the trap's 1.55 s: the stopped sequence has run to its end, called
    // back once and left the object hidden.
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(effects->IsPlayingTrap());
}

} // namespace
