// The stage's figures on the manual clock: the parameter each trigger turns
// on by render type and side, the damage mark by damage, guard and critical,
// the impact effect of each weapon, a mark on a hidden panel, the kill
// count's digits, the root-motion switch, a reset with nothing played, and
// the end of an asked state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/rig/RigModel.h"
#include "tests/features_spectator/SpectateStageFixture.h"

namespace spectator_model_test {
namespace {

using Duskwarden::Model::Trigger;
using Duskwarden::Model::ZuE_WEAPON_TYPE;
using Names = std::vector<std::string>;

// Each test calls the fixture's followed figure or its enemy directly, steps the manual clock, and
// reads the outcome back through the fixture's In, On, Number, MarkSprite and Impacts. The rows of
// a table test share one stage and one figure, so each row first clears or overwrites what the row
// before left behind. The class itself adds only the layered rig, which the figures lack until
// GiveRig is called.
class SpectatePlayerRendererTest : public SpectateStageTest {
protected:
    // Gives the figure's picture a layered rig with the motions "attack" and
    // "damage" (an idle state first), as the picture holds one once a rig
    // skin is set.
    static pf::Animator* GiveRig(PlayerRenderer& figure) {
        // "Idle" is the default state, so a rig that was asked for nothing reports "Idle" and
        // cannot be mistaken for one that plays "attack" or "damage".
        auto* controller = pf::AnimatorController::Create("Rig");
        controller->Layer(0).AddState("Idle").defaultState = true;
        controller->Layer(0).AddState("attack");
        controller->Layer(0).AddState("damage");
        pf::SceneObject* rig = pf::SceneObject::Create("AnimationCharacter");
        rig->AddComponent<pf::rig::RigModel>();
        auto* animator = rig->AddComponent<pf::Animator>();
        animator->SetRuntimeAnimatorController(controller);
        // The picture's fields are written directly. The render type, the animator and the
        // skin-list entry under the current skin code must all describe the same rig, so change
        // them together.
        IngameSkinRenderer& picture = *figure.skinRenderer;
        picture.renderType = SkinRenderType::LIVE2D;
        picture.animator = pf::Ref<pf::Animator>(animator);
        picture.currentSkinList[picture.skinCode] = {pf::Ref<pf::Transform>(rig->transform()), SkinRenderType::LIVE2D};
        return animator;
    }
    // The rig's motion once its cross-fade is over.
    static std::string Motion(pf::Animator& rig) {
        // Three updates of one second outlast the cross-fade; read too early, the current state
        // could still be the one being left.
        for (int i = 0; i < 3; ++i) rig.Update(1.f);
        const pf::AnimatorStateInfo info = rig.GetCurrentAnimatorStateInfo(0);
        // State info can only be asked whether it matches a name, so the known names are tried in
        // turn. A state outside the three gives "?", which shows up in the failure text.
        for (const char* name : {"attack", "damage", "Idle"})
            if (info.IsName(name)) return name;
        return "?";
    }
};

// The list of parameters that are on is compared whole, so a row fails both when the expected one
// is missing and when an earlier one stays on beside it.
TEST_F(SpectatePlayerRendererTest, EachTriggerTurnsOnOneParameterBySideAndPicture) {
    struct Case {
        bool enemy;
        SkinRenderType picture;
        Trigger trigger;
        Names on;
    };
    // The "_live2d" form appears only when a LIVE2D figure gets the trigger of its own side:
    // TARGET_COUNTER gives "me_live2d" on the followed figure but plain "me" on the enemy.
    const Case cases[] = {
        {false, SkinRenderType::TEXTURE, Trigger::NONE, {}},
        {false, SkinRenderType::TEXTURE, Trigger::UNKNOWN, {"anyone"}},
        {false, SkinRenderType::TEXTURE, Trigger::TARGET_COUNTER, {"me"}},
        {false, SkinRenderType::TEXTURE, Trigger::ENEMY_COUNTER, {"enemy"}},
        {false, SkinRenderType::LIVE2D, Trigger::TARGET_COUNTER, {"me_live2d"}},
        {false, SkinRenderType::LIVE2D, Trigger::ENEMY_COUNTER, {"enemy"}},
        {false, SkinRenderType::SPINE, Trigger::UNKNOWN, {"anyone"}},
        {true, SkinRenderType::TEXTURE, Trigger::TARGET_COUNTER, {"me"}},
        {true, SkinRenderType::LIVE2D, Trigger::TARGET_COUNTER, {"me"}},
        {true, SkinRenderType::LIVE2D, Trigger::ENEMY_COUNTER, {"enemy_live2d"}},
        {true, SkinRenderType::SPINE, Trigger::NONE, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.enemy) + " " + std::to_string(static_cast<int>(c.picture)) + " " +
                     std::to_string(static_cast<int>(c.trigger)));
        // The cast is needed because the two branches are pointers to different derived classes;
        // with one made a base pointer, the other converts to it.
        PlayerRenderer* figure = c.enemy ? static_cast<PlayerRenderer*>(Enemy()) : Target();
        figure->skinRenderer->renderType = c.picture;
        // UNKNOWN turns "anyone" on first, so the NONE rows prove that SetTrigger clears the old
        // parameter and does not merely leave an idle figure alone.
        figure->SetTrigger(Trigger::UNKNOWN); // something on before
        figure->SetTrigger(c.trigger);
        EXPECT_EQ(On(figure), c.on);
    }
}

// Both figures carry a rig here, yet "Damage" ends differently: the enemy's own animator enters
// "Live2D_Damage", while the followed figure's stays in "Reset" and only the rig moves.
TEST_F(SpectatePlayerRendererTest, ARigTurnsAttackAndDamageIntoItsMotionsAndTheFollowedRigPlaysNoStateForDamage) {
    pf::Animator* const rigs[] = {GiveRig(*Target()), GiveRig(*Enemy())};
    // The followed figure is played with the longer form, which also takes a player number; 11 is
    // the player this stage follows.
    Target()->Play(false, 11, "Damage", nullptr);
    EXPECT_TRUE(In(Target(), "Reset")) << "the followed rig plays no state";
    EXPECT_EQ(Motion(*rigs[0]), "damage") << "its hit motion only";
    Enemy()->Play("Damage", nullptr);
    EXPECT_TRUE(In(Enemy(), "Live2D_Damage"));
    EXPECT_EQ(Motion(*rigs[1]), "damage");
    // The exception is for damage alone: "Attack" does move the followed figure's own animator, to
    // "Live2D_Attack", along with the rig.
    Target()->Play(false, 11, "Attack", nullptr);
    EXPECT_TRUE(In(Target(), "Live2D_Attack"));
    EXPECT_EQ(Motion(*rigs[0]), "attack");
    Enemy()->Play("Encounter", nullptr);
    EXPECT_TRUE(In(Enemy(), "Encounter")) << "other states keep their names";
}

// The rows also fix which mark wins: zero damage shows the miss mark even when critical, and
// critical beats guard when both are set.
TEST_F(SpectatePlayerRendererTest, TheMarkShowsTheNumberAndTheMissCriticalOrGuardMarkAfterATenthOfASecond) {
    struct Case {
        int damage;
        bool guard, critical;
        std::string number, sprite;
        DamageMark::Size size;
    };
    // The third row's size of {0, 0} is a filler: with no sprite expected, the width and height
    // are not compared.
    const Case cases[] = {
        {0, false, false, "", DamageMark::MISS_SPRITE, DamageMark::miss_demisions},
        {0, false, true, "", DamageMark::MISS_SPRITE, DamageMark::miss_demisions},
        {5, false, false, "5", "", {0, 0}},
        {5, true, false, "5", DamageMark::GUARD_SPRITE, DamageMark::guard_demisions},
        {5, true, true, "5", DamageMark::CRITICAL_SPRITE, DamageMark::critical_demisions},
        {12, false, true, "12", DamageMark::CRITICAL_SPRITE, DamageMark::critical_demisions},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.damage) + " " + std::to_string(c.guard) + std::to_string(c.critical));
        // The panel is reset for each row so that the number and sprite of the row before are gone
        // when the check before the reveal expects both empty.
        Target()->actionUI->Reset();
        // SetDamage takes critical before guard, the reverse of the order in Case. The final true
        // suppresses the impact effect, which the weapon test below covers.
        Target()->SetDamage(c.damage, c.critical, c.guard, ZuE_WEAPON_TYPE::NONE, true);
        Frame(0.05f);
        EXPECT_EQ(Number(Target()), "");
        EXPECT_EQ(MarkSprite(Target()), "") << "not before the reveal";
        // The two frames add up to 0.05 + 0.06 = 0.11 s, just past the reveal at 0.1 s.
        Frame(0.06f);
        EXPECT_EQ(Number(Target()), c.number);
        EXPECT_EQ(MarkSprite(Target()), c.sprite);
        if (!c.sprite.empty()) {
            EXPECT_EQ(Mark(Target())->addMark->Width(), c.size.width);
            EXPECT_EQ(Mark(Target())->addMark->Height(), c.size.height);
        }
    }
}

// The order in time is checked as well as the choice of effect: at 0.1 s no impact plays yet, and
// one more frame, at 0.15 s, starts it.
TEST_F(SpectatePlayerRendererTest, EachWeaponPlaysItsImpactJustAfterTheMarkAndAnIgnoredOneNone) {
    struct Case {
        ZuE_WEAPON_TYPE weapon;
        bool ignore;
        std::vector<int> impacts;
    };
    // The numbers are indexes into the figure's fx list. PUNCH, NONE and BLADE_STAB share index 4,
    // and the last row repeats GUN with the ignore flag to show that the flag overrides the
    // weapon.
    const Case cases[] = {
        {ZuE_WEAPON_TYPE::BLUNT, false, {0}}, {ZuE_WEAPON_TYPE::BOW, false, {1}},
        {ZuE_WEAPON_TYPE::BLADE, false, {2}}, {ZuE_WEAPON_TYPE::GUN, false, {3}},
        {ZuE_WEAPON_TYPE::PUNCH, false, {4}}, {ZuE_WEAPON_TYPE::NONE, false, {4}},
        {ZuE_WEAPON_TYPE::BLADE_STAB, false, {4}}, {ZuE_WEAPON_TYPE::STAB, false, {5}},
        {ZuE_WEAPON_TYPE::THROW, false, {6}}, {ZuE_WEAPON_TYPE::GUN, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.weapon));
        // An effect from the row before may still be playing and would be counted by Impacts, so
        // all are stopped and their particles cleared first.
        for (const auto& impact : Enemy()->fx) impact->Stop(true, pf::ParticleSystemStopBehavior::StopEmittingAndClear);
        Enemy()->SetDamage(7, false, false, c.weapon, c.ignore);
        Frame(0.1f);
        EXPECT_EQ(Impacts(Enemy()), std::vector<int>{}) << "the mark shows first";
        Frame(0.05f);
        EXPECT_EQ(Impacts(Enemy()), c.impacts);
    }
    // The sound is chosen from the weapon alone, without a figure. NONE falls back to the punch
    // sound just as it does to the punch impact, and STAB maps to the sound named WEAPON_PIERCE.
    EXPECT_EQ(PlayerRenderer::FxSound(ZuE_WEAPON_TYPE::PUNCH), ZuE_SOUND_FX_TYPE::WEAPON_PUNCH);
    EXPECT_EQ(PlayerRenderer::FxSound(ZuE_WEAPON_TYPE::NONE), ZuE_SOUND_FX_TYPE::WEAPON_PUNCH);
    EXPECT_EQ(PlayerRenderer::FxSound(ZuE_WEAPON_TYPE::BOW), ZuE_SOUND_FX_TYPE::WEAPON_BOW);
    EXPECT_EQ(PlayerRenderer::FxSound(ZuE_WEAPON_TYPE::STAB), ZuE_SOUND_FX_TYPE::WEAPON_PIERCE);
}

// The panel is hidden before the damage is set and shown again afterwards, so the test tells a
// dropped mark from one that is merely postponed.
TEST_F(SpectatePlayerRendererTest, AMarkOnAHiddenPanelShowsNothingAndPlaysNoImpact) {
    Enemy()->actionUI->gameObject()->SetActive(false);
    Enemy()->SetDamage(7, true, false, ZuE_WEAPON_TYPE::GUN, false);
    // Six frames cover both the reveal at 0.1 s and the impact that follows it; the second run
    // gives a postponed mark the same time to appear.
    Run(0.3f);
    Enemy()->actionUI->gameObject()->SetActive(true);
    Run(0.3f);
    EXPECT_EQ(Number(Enemy()), "");
    EXPECT_EQ(MarkSprite(Enemy()), "");
    EXPECT_EQ(Impacts(Enemy()), std::vector<int>{});
}

// Hidden digits are recognised by an alpha of 0, since the effect's object itself is active in
// every row.
TEST_F(SpectatePlayerRendererTest, TheKillCountShowsItsDigitsForPlayersOnly) {
    struct Case {
        int count;
        bool monster;
        float tensAlpha, onesAlpha;
        std::string tens, ones;
    };
    // The tens digit shows only from 10 upwards: 12 gives "Number_1" and "Number_2", 10 still
    // shows its zero, and 3 leaves the tens clear. A monster kill shows neither digit, whatever
    // the count.
    const Case cases[] = {
        {12, false, 1.f, 1.f, "Number_1", "Number_2"},
        {3, false, 0.f, 1.f, "", "Number_3"},
        {10, false, 1.f, 1.f, "Number_1", "Number_0"},
        {9, false, 0.f, 1.f, "", "Number_9"},
        {3, true, 0.f, 0.f, "", ""},
    };
    KillEffect* kill = stage->kill.Get();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + (c.monster ? " animal" : " player"));
        // Blank names keep the monster row honest: without them the ones sprite would still read
        // "Number_9" from the row before.
        kill->iconKillCount1->SetSpriteName("");
        kill->iconKillCount10->SetSpriteName("");
        stage->StartKillEffect(c.count, c.monster);
        EXPECT_TRUE(kill->gameObject()->ActiveSelf());
        // No frame is stepped after StartKillEffect, so the state must be entered within the call;
        // the same holds for AniReset below.
        EXPECT_TRUE(kill->killAnimator->GetCurrentAnimatorStateInfo(0).IsName(KillEffect::KILL_STATE));
        EXPECT_EQ(kill->iconKillCount10->Alpha(), c.tensAlpha);
        EXPECT_EQ(kill->iconKillCount1->Alpha(), c.onesAlpha);
        // The tens sprite is compared only when that digit shows; the ones sprite is compared in
        // every row.
        if (!c.tens.empty()) {
            EXPECT_EQ(kill->iconKillCount10->SpriteName(), c.tens);
        }
        EXPECT_EQ(kill->iconKillCount1->SpriteName(), c.ones);
    }
    stage->StartKillEffect();
    EXPECT_EQ(kill->iconKillCount1->Alpha(), 0.f) << "the plain form shows no count";
    EXPECT_EQ(kill->iconKillCount10->Alpha(), 0.f);
    stage->AniReset();
    EXPECT_TRUE(kill->killAnimator->GetCurrentAnimatorStateInfo(0).IsName(KillEffect::RESET_STATE));
}

// The component is added by hand and pointed at the figure's own animator, whose root-motion flag
// is then read after each call.
TEST_F(SpectatePlayerRendererTest, RootMotionTurnsOnAtOneOffAtZeroAndStaysForAnyOtherValue) {
    auto* motion = Target()->gameObject()->AddComponent<RootMotion>();
    motion->animator = Target()->animator;
    // The order of the values matters because each starts from the flag the last one left: 2 keeps
    // it on after 1 but off after 0. Sorting the list would change the expected results.
    for (const auto& [value, after] : std::vector<std::pair<int, bool>>{{1, true}, {2, true}, {0, false}, {2, false}, {-1, false}}) {
        SCOPED_TRACE(value);
        motion->SetRootMotion(value);
        EXPECT_EQ(Target()->animator->ApplyRootMotion(), after);
    }
}

// Reset depends on whether a state was played since the last one: the first call here finds none
// and changes nothing, the second follows Play and clears.
TEST_F(SpectatePlayerRendererTest, AResetAfterNothingWasPlayedLeavesTheMarkAndTheBox) {
    Run(0.1f); // the stage's own rest at its show is over
    Target()->ShowMessageBox(2);
    Target()->SetDamage(5, false, false, ZuE_WEAPON_TYPE::NONE, true);
    Run(0.2f);
    Target()->Reset();
    // The frame gives a delayed effect of Reset time to show, since the figure's rewind comes a
    // frame after the call.
    Frame(0.05f);
    EXPECT_EQ(Number(Target()), "5");
    EXPECT_TRUE(Target()->targetActionUI()->messageBox->IsOpened());

    Target()->Play("Damage", nullptr);
    ASSERT_TRUE(In(Target(), "Damage"));
    Target()->Reset();
    EXPECT_EQ(Number(Target()), "") << "the panel clears at once";
    EXPECT_FALSE(Target()->targetActionUI()->messageBox->IsOpened());
    EXPECT_TRUE(In(Target(), "Damage")) << "the figure rewinds a frame later";
    Frame(0.05f);
    EXPECT_TRUE(In(Target(), "Reset"));
    EXPECT_EQ(Target()->aniName(), "");
}

// The end is approached from both sides: 0.1 s before STATE_SECONDS nothing has been called, and
// 0.05 s after it the callback has run once.
TEST_F(SpectatePlayerRendererTest, AnAskedStateCallsBackOnceAtItsEndThenReturns) {
    int ended = 0;
    // The callback holds a reference to the local counter, so the counter must live as long as the
    // callback can still run.
    Enemy()->Play("Attack", [&ended] { ++ended; });
    EXPECT_TRUE(Enemy()->isAttack);
    Run(PlayerRenderer::STATE_SECONDS - 0.1f);
    EXPECT_EQ(ended, 0);
    Run(0.15f);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(In(Enemy(), "Return"));
    // A further second shows that the callback does not fire again once the figure is in "Return".
    Run(1.0f);
    EXPECT_EQ(ended, 1);
}

} // namespace
} // namespace spectator_model_test
