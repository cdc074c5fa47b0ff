/*
 * Steps particle systems through long frames and compares their particle counts with rate times
 * time. Most tests start from OneShot, which emits for 1 s and keeps each particle for 2 s, so a
 * system is alive for 3 s after Play. Playing and being alive are checked separately, because a
 * system that has stopped emitting lives on while particles remain.
 */
#include "platform/engine/ParticleSystem.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Material.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace pf {
namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    ParticleSystemTest() {
        SetLogEcho(false);
        Time::Reset();
        // Steps here are as long as 5 s. The limit has to lie above that, or a step would be cut
        // short and the counts would not add up.
        Time::SetMaximumDeltaTime(10.f);
        Application::Reset();
        engine = std::make_unique<Engine>();
        RegisterParticleSystemTypes();
    }
    ~ParticleSystemTest() override {
        // The engine goes first, since a renderer in it may still refer to a material when the
        // resources are reset.
        engine.reset();
        Resources::ResetForTests();
        Time::Reset();
        SetLogEcho(true);
    }
    // A one-shot system: 1 s of emission at 10/s, particles living 2 s.
    ParticleSystem* OneShot(const char* name, SceneObject* parent = nullptr) {
        SceneObject* o = SceneObject::Create(name);
        if (parent) o->transform()->SetParent(parent->transform());
        auto* ps = o->AddComponent<ParticleSystem>();
        // A newly added system is already playing, so it is stopped and emptied before its
        // settings change. A test then decides itself when time zero is.
        ps->Stop();
        ps->Clear();
        ps->Main().loop = false;
        ps->Main().duration = 1.f;
        ps->Main().startLifetime = 2.f;
        return ps;
    }
    std::unique_ptr<Engine> engine;
};

TEST_F(ParticleSystemTest, AOneShotSystemDiesOnceDurationAndLifetimeHavePassed) {
    ParticleSystem* ps = OneShot("Hit");
    EXPECT_FALSE(ps->IsAlive());
    ps->Play();
    EXPECT_TRUE(ps->IsPlaying());
    engine->Step(0.5f);
    EXPECT_EQ(ps->ParticleCount(), 5);
    engine->Step(0.5f);
    EXPECT_EQ(ps->ParticleCount(), 10);
    EXPECT_FALSE(ps->IsPlaying()); // the duration ran out
    EXPECT_TRUE(ps->IsAlive());
    engine->Step(1.5f); // 2.5 s: the first half of the particles died
    // The five particles emitted in the first half second have passed their 2 s; the five from the
    // second half second have not.
    EXPECT_EQ(ps->ParticleCount(), 5);
    EXPECT_TRUE(ps->IsAlive());
    engine->Step(0.5f); // 3.0 s
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());

    // Alive by time even without particles (bursts are not counted).
    ps->Emission().rateOverTime = 0.f;
    ps->Play();
    // Duration plus lifetime is 3 s: at 2.5 s the system counts as alive with no particles, and at
    // 3.1 s it does not.
    engine->Step(2.5f);
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_TRUE(ps->IsAlive());
    engine->Step(0.6f);
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleSystemTest, StopClearSpeedAndRestartWithChildren) {
    ParticleSystem* parent = OneShot("Parent");
    ParticleSystem* child = OneShot("Child", parent->gameObject());
    parent->Main().loop = true;
    parent->Play();
    EXPECT_TRUE(child->IsPlaying());
    // Longer than the child's 3 s, so the child, started along with its parent, has run out while
    // the looping parent has not.
    engine->Step(5.f);
    EXPECT_TRUE(parent->IsAlive(false)); // looping: never runs out
    EXPECT_FALSE(child->IsAlive());
    EXPECT_EQ(parent->ParticleCount(), 20); // capped by lifetime: 2 s x 10/s

    // Stops the emission of the parent alone. Its particles live on, so it stays alive until they
    // expire or are cleared.
    parent->Stop(false);
    EXPECT_FALSE(parent->IsPlaying());
    EXPECT_TRUE(parent->IsAlive());
    engine->Step(1.f);
    EXPECT_TRUE(parent->IsAlive());
    parent->Clear(false);
    EXPECT_EQ(parent->ParticleCount(), 0);
    EXPECT_FALSE(parent->IsAlive());

    // Simulation speed and the emission multiplier.
    parent->Main().simulationSpeed = 2.f;
    parent->Emission().rateOverTimeMultiplier = 0.5f;
    parent->Play(false);
    engine->Step(0.25f);
    // At double speed, 0.25 s counts as 0.5 s; at 10 x 0.5 = 5 particles per second that makes
    // 2.5, of which 2 are whole.
    EXPECT_EQ(parent->ParticleCount(), 2); // 0.5 s at 5/s
    EXPECT_NEAR(parent->Time(), 0.5f, 1e-5f);

    // Play restarts a playing system; an inactive child does not play.
    child->gameObject()->SetActive(false);
    parent->Play();
    EXPECT_EQ(parent->ParticleCount(), 0);
    EXPECT_FLOAT_EQ(parent->Time(), 0.f);
    EXPECT_FALSE(child->IsPlaying());
    parent->Main().maxParticles = 3;
    engine->Step(1.f);
    // Without the limit, 2 simulated seconds at 5/s would give 10.
    EXPECT_EQ(parent->ParticleCount(), 3);
    parent->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(parent->IsAlive());
}

TEST_F(ParticleSystemTest, PlayOnAwakeRendererMaterialAndDeactivation) {
    SceneObject* o = SceneObject::Create("Lantern");
    auto* ps = o->AddComponent<ParticleSystem>();
    EXPECT_TRUE(ps->IsPlaying()); // playOnAwake
    ASSERT_NE(ps->GetRenderer(), nullptr);
    Material* m = Material::Create(Shader::Find("Mobile/Particles/Additive"));
    ps->GetRenderer()->SetSharedMaterial(m);
    EXPECT_EQ(o->GetComponent<ParticleSystemRenderer>()->SharedMaterial(), m);
    ps->Main().startColor = {1, 0, 0, 1};
    EXPECT_EQ(ps->Main().startColor, (Color{1, 0, 0, 1}));

    engine->Step(0.5f);
    o->SetActive(false);
    // Deactivation drops the particles as well as stopping the system. Reactivation starts it
    // again only while playOnAwake is set.
    EXPECT_FALSE(ps->IsAlive());
    EXPECT_EQ(ps->ParticleCount(), 0);
    o->SetActive(true);
    EXPECT_TRUE(ps->IsPlaying());
    ps->Main().playOnAwake = false;
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_FALSE(ps->IsPlaying());
}

} // namespace
} // namespace pf
