// The scene's effect pools and the small tweens, frame by frame (1/60 s).
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "expedition/explore/scene/ZuActionObject.h"
#include "expedition/explore/scene/ZuPvEEffectManager.h"
#include "expedition/explore/scene/ZuUIP_EffectRecycle.h"
#include "expedition/screens/ExpeditionScreensRegistration.h"
#include "expedition/screens/battle/ZuUIP_BattleUI_HpUI.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/Random.h"
#include "tests/expedition/NoticeSceneFixture.h"

namespace {

using Duskwarden::PvE::ZuActionObject;
using Duskwarden::PvE::ZuE_ACTION_OBJECT_TYPE;
using Duskwarden::PvE::ZuE_EFFECT_TYPE;
using Duskwarden::PvE::ZuEnlargeObject;
using Duskwarden::PvE::ZuPvEEffectManager;
using Duskwarden::PvE::ZuShakeObject;
using Duskwarden::PvE::ZuUIP_EffectRecycle;
using Duskwarden::PvE::ZuUIP_EffectRecycle_Particle;
using Fx = ZuE_EFFECT_TYPE;

// Runs tweens for the test.
class EffectPoolRunner : public pf::ScriptBehaviour {};

// Each test gets its own instance, so the pool, the holder and the seed are set up afresh by the
// constructor. Effects are fetched under the holder and must come back under the pool. The runner
// is only needed for tweens, which are routines and need a behaviour to drive them.
class EffectPoolTest : public dwtest::NoticeSceneFixture {
protected:
    EffectPoolTest() {
        // Shake offsets and particle bursts may draw random numbers; a fixed seed gives each test
        // the same draws on every run.
        pf::EngineRandom::InitState(20261230);
        // The floating number and the bursts, as the screens' registration makes them.
        RegisterExpeditionScreens();
        pool = ZuPvEEffectManager::Instance();
        holder = pf::SceneObject::Create("Holder");
        holder->transform()->SetLocalPosition(pf::Vector3(50.0f, 20.0f, 0.0f));
        runner = holder->AddComponent<EffectPoolRunner>();
    }

    // Both conditions are needed: an effect that was only switched off but still hangs under its
    // user has not been given back.
    bool Idle(ZuUIP_EffectRecycle* e) const {
        return !e->gameObject()->ActiveSelf() && e->transform()->parent() == pool->transform();
    }

    ZuPvEEffectManager* pool = nullptr;
    pf::SceneObject* holder = nullptr;
    EffectPoolRunner* runner = nullptr;
};

TEST_F(EffectPoolTest, EffectsInUseAtOnceAreMadeAndReusedInTheOrderTheyCameBack) {
    ZuUIP_EffectRecycle* a = pool->GetEffect(Fx::Hit, holder->transform());
    ZuUIP_EffectRecycle* b = pool->GetEffect(Fx::Hit, holder->transform());
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->p_type(), Fx::Hit);
    EXPECT_TRUE(a->gameObject()->ActiveSelf());
    EXPECT_EQ(a->transform()->parent(), holder->transform());

    // Returned in the opposite order to their making, so the fetches below tell a queue from a
    // stack: first in, first out gives b and then a, a stack would give a first.
    b->Return();
    a->Return();
    EXPECT_TRUE(Idle(a));
    EXPECT_TRUE(Idle(b));
    EXPECT_EQ(pool->p_idle(Fx::Hit), 2u);
    // If this second return queued the effect again, two later fetches would hand the same object
    // to two users.
    a->Return(); // once more while idle
    EXPECT_EQ(pool->p_idle(Fx::Hit), 2u) << "an idle effect is queued once";

    EXPECT_EQ(pool->GetEffect(Fx::Hit, holder->transform()), b);
    EXPECT_EQ(pool->GetEffect(Fx::Hit, holder->transform()), a);
    EXPECT_EQ(pool->p_idle(Fx::Hit), 0u);
    EXPECT_NE(pool->GetEffect(Fx::Hit, holder->transform()), a) << "an empty pool makes a new one";
}

TEST_F(EffectPoolTest, AnEffectComesAtZeroPositionAndUnitScaleUnderItsParent) {
    ZuUIP_EffectRecycle* hp = pool->GetEffect(Fx::HpUI, holder->transform());
    ASSERT_NE(dynamic_cast<Duskwarden::PvE::ZuUIP_BattleUI_HpUI*>(hp), nullptr) << "the registered floating number";
    hp->transform()->SetLocalPosition(pf::Vector3(7.0f, 8.0f, 0.0f));
    hp->transform()->SetLocalScale(pf::Vector3(2.0f, 2.0f, 2.0f));
    // The position is already cleared by the return itself, before anyone fetches the effect
    // again; the scale is checked only after the next fetch.
    hp->Return();
    EXPECT_EQ(hp->transform()->LocalPosition(), pf::Vector3(0.0f, 0.0f, 0.0f));
    pf::SceneObject* other = pf::SceneObject::Create("Other");
    // Getting the same object back matters here: a newly made effect would have clean values
    // anyway and prove nothing about the reset.
    ASSERT_EQ(pool->GetEffect(Fx::HpUI, other->transform()), hp);
    EXPECT_EQ(hp->transform()->parent(), other->transform());
    EXPECT_EQ(hp->transform()->LocalPosition(), pf::Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(hp->transform()->LocalScale(), pf::Vector3(1.0f, 1.0f, 1.0f));
}

TEST_F(EffectPoolTest, TypesWithoutTemplateOrOfAnotherComponentGiveNone) {
    EXPECT_EQ(pool->GetEffect(Fx::None, holder->transform()), nullptr);
    // The typed fetch returns null when the pooled object lacks the asked component. The object
    // must not be lost or left active under the holder, hence the idle count of 1 that follows.
    EXPECT_EQ(pool->GetEffect<ZuUIP_EffectRecycle_Particle>(Fx::HpUI, holder->transform()), nullptr);
    EXPECT_EQ(pool->p_idle(Fx::HpUI), 1u) << "the plain effect went back to its pool";
    EXPECT_NE(pool->GetEffect<ZuUIP_EffectRecycle_Particle>(Fx::Hit, holder->transform()), nullptr);
}

TEST_F(EffectPoolTest, ASecondDelayedReturnReplacesTheFirst) {
    ZuUIP_EffectRecycle* flash = pool->GetEffect(Fx::HpUI, holder->transform());
    flash->Return(0.3f);
    Seconds(0.1f);
    // Asked for at 0.1 s with a delay of 0.5 s, so it is due at 0.6 s; the first schedule would
    // have fired at 0.3 s.
    flash->Return(0.5f);
    Seconds(0.35f); // 0.45 s in: past the first schedule
    EXPECT_FALSE(Idle(flash));
    Seconds(0.2f); // 0.65 s in, 0.55 s after the second
    EXPECT_TRUE(Idle(flash));
    // A count of 1 also shows that the dropped schedule did not queue the effect a second time.
    EXPECT_EQ(pool->p_idle(Fx::HpUI), 1u);
}

TEST_F(EffectPoolTest, AParticleEffectReturnsWhenItsParticlesHaveDied) {
    auto* bare = pool->GetEffect<ZuUIP_EffectRecycle_Particle>(Fx::Killed, holder->transform());
    ASSERT_NE(bare, nullptr);
    ASSERT_NE(bare->p_mainParticleSystem(), nullptr);
    // The effect's reference reads as null once the particle object is destroyed. Play then has
    // nothing to wait for and must return the effect at once, or it would never come back to the
    // pool.
    pf::DestroyImmediate(bare->p_mainParticleSystem()->gameObject());
    EXPECT_EQ(bare->p_mainParticleSystem(), nullptr);
    bare->Play(true);
    EXPECT_TRUE(Idle(bare)) << "without particle system: in the frame it is played";

    auto* hit = pool->GetEffect<ZuUIP_EffectRecycle_Particle>(Fx::Hit, holder->transform());
    ASSERT_NE(hit->p_mainParticleSystem(), nullptr);
    hit->Play(true);
    // The last particle dies at about 0.5 + 0.3 = 0.8 s, so the effect is still out at 0.7 s and
    // back at 0.9 s.
    Seconds(0.7f); // emitting 0.5 s, particles live 0.3 s more
    EXPECT_FALSE(Idle(hit));
    Seconds(0.2f);
    EXPECT_TRUE(Idle(hit));
}

TEST_F(EffectPoolTest, TweensEndAtTheValuesTheObjectHadWhenTheirObjectWasMade) {
    pf::Transform* target = pf::SceneObject::Create("Target")->transform();
    target->SetLocalPosition(pf::Vector3(10.0f, 5.0f, 3.0f));
    // Both tweens note the target's values here, position (10, 5, 3) and scale 1, not when Play is
    // called. That is why they are constructed before the target is changed.
    ZuShakeObject shake(target);
    ZuEnlargeObject enlarge(target);
    EXPECT_EQ(shake.p_type(), ZuE_ACTION_OBJECT_TYPE::SHAKE);
    EXPECT_EQ(enlarge.p_type(), ZuE_ACTION_OBJECT_TYPE::ENLARGE);

    // Offset since then: the shake wobbles around the offset, ends at the start.
    target->SetLocalPosition(pf::Vector3(30.0f, 5.0f, 3.0f));
    target->SetLocalScale(pf::Vector3(2.0f, 2.0f, 2.0f));
    // A routine runs up to its first wait as soon as it is started, so the scale can be checked
    // below without a step: 2.0 * 1.1 = 2.2.
    runner->StartRoutine(shake.Play());
    runner->StartRoutine(enlarge.Play());
    EXPECT_FLOAT_EQ(target->LocalScale().x, 2.2f) << "10 % more than at the start of the tween";
    bool moved = false;
    for (int frame = 0; frame < 25; ++frame) {
        const pf::Vector3 at = target->LocalPosition();
        const float dx = at.x - 30.0f, dy = at.y - 5.0f;
        // The shake stays within 8 units of (30, 5), compared as squares (8 * 8 = 64) with a
        // little room for rounding.
        EXPECT_LE(dx * dx + dy * dy, 64.0f + 1e-3f);
        EXPECT_FLOAT_EQ(at.z, 3.0f);
        // Without this flag a shake that never moved the target would pass the distance check.
        moved = moved || dx != 0.0f;
        Step();
    }
    EXPECT_TRUE(moved);
    // The 25 frames took about 0.42 s; with this wait both tweens have had about 0.62 s to finish.
    Seconds(0.2f);
    EXPECT_EQ(target->LocalPosition(), pf::Vector3(10.0f, 5.0f, 3.0f));
    EXPECT_EQ(target->LocalScale(), pf::Vector3(1.0f, 1.0f, 1.0f));
}

} // namespace
