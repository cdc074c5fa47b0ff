// The small effect components on the manual clock: the pointer's turn and
// bounce per direction and its restart from a new point, the sleeping
// sign's fade, the tooltip's arrow slot, its stop when hidden and its fresh start when shown again,
// the weapon strike's particle system and sound per weapon kind, the clip
// targets' particle systems by index, and the random particle player before
// and after its first frame.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "battle/presentation/effects/SleepLoopEffect.h"
#include "battle/presentation/effects/UpDownEffect.h"
#include "battle/presentation/effects/WeaponSoundFX.h"
#include "battle/presentation/effects/random_fx_player.h"
#include "battle/presentation/effects/vivodu_effect.h"
#include "battle/presentation/registration/PresentationRegistrationParts.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Random.h"
#include "platform/ui/Sprite.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/EmptyScene.h"

namespace {

using Duskwarden::Model::ZuE_WEAPON_TYPE;

// Runs the small effect components one at a time in an empty scene and reads the outcome from
// transforms, sprite alphas, particle systems and the captured log. SetUp makes the engine's fixed
// step equal to this frame step, and time moves when a test steps the engine, directly or through
// Run. Particle systems come from QuietSystem, silent and empty, so one that plays was started by
// the component under test. Where a component reads its children or lists on activation, the
// object is created inactive, filled, and only then shown.
constexpr float kBehaviourStep = 0.02f; // one fixed step per frame

class EffectBehavioursTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        pf::Time::SetFixedDeltaTime(kBehaviourStep);
    }
    void Run(float seconds, float dt = kBehaviourStep) {
        // The bound lies half a frame below the target, so the rounding of the summed float cannot
        // add or drop a frame: Run(0.56f) makes 28 frames, since t near 0.54 still passes the
        // bound of 0.55 and t near 0.56 does not.
        for (float t = 0.f; t < seconds - dt / 2; t += dt) engine.Step(dt);
    }
    // The z angle in -180..180.
    static float TurnOf(const pf::Transform& t) {
        // fmod keeps the sign, so the value lies between -360 and 360 before the two corrections:
        // 270 becomes -90, -270 becomes 90, and exactly -180 becomes 180.
        float z = std::fmod(t.LocalEulerAngles().z, 360.f);
        if (z > 180.f) z -= 360.f;
        if (z <= -180.f) z += 360.f;
        return z;
    }

    // A system that plays only when asked.
    static pf::ParticleSystem* QuietSystem(pf::SceneObject& parent, const std::string& name) {
        auto* system = pf::CreateChild(parent, name)->AddComponent<pf::ParticleSystem>();
        system->Main().playOnAwake = false;
        // The component is added before playOnAwake is turned off, so under an active parent the
        // system may already have begun; the stop with clear brings it back to silent and empty.
        system->Stop(true, pf::ParticleSystemStopBehavior::StopEmittingAndClear);
        return system;
    }

    dw::test::CapturedLog log;
    // Bound when the fixture is constructed, before SetUp runs, so an engine must already be
    // current by then.
    pf::Engine& engine = *pf::Engine::Current();
};

TEST_F(EffectBehavioursTest, ThePointerTurnsToItsDirectionAndBouncesOnThatAxis) {
    // `turn` is the expected z angle in degrees; `onX` says which axis bounces, the other one
    // having to stay still.
    struct Case {
        UpDownEffect::Direction direction;
        float turn;
        bool onX;
    };
    for (const Case c :
         {Case{UpDownEffect::Direction::DOWN, 180.f, false}, Case{UpDownEffect::Direction::LEFT, -90.f, true},
          Case{UpDownEffect::Direction::RIGHT, 90.f, true}, Case{UpDownEffect::Direction::UP, 0.f, false}}) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        pf::SceneObject* arrow = pf::SceneObject::Create("Arrow");
        auto* pointer = arrow->AddComponent<UpDownEffect>();
        pointer->Play(10.f, 20.f, c.direction);
        const pf::Transform& at = *arrow->transform();
        EXPECT_NEAR(std::fabs(TurnOf(at)), std::fabs(c.turn), 1e-3f);
        // A half turn may read as 180 or -180, so its sign is not compared. For the quarter turns
        // the sign is what tells left from right.
        if (c.turn != 0.f && std::fabs(c.turn) != 180.f) {
            EXPECT_NEAR(TurnOf(at), c.turn, 1e-3f);
        }
        EXPECT_FLOAT_EQ(at.LocalPosition().x, 10.f);
        EXPECT_FLOAT_EQ(at.LocalPosition().y, 20.f);

        // First leg: from the point to +5 in 0.5 s; then to -5 in another 0.5 s.
        Run(0.56f);
        // At 0.56 s the second leg has been under way for about 0.06 s, which the tolerance of
        // 0.45 allows for.
        const float moved = c.onX ? at.LocalPosition().x - 10.f : at.LocalPosition().y - 20.f;
        const float still = c.onX ? at.LocalPosition().y - 20.f : at.LocalPosition().x - 10.f;
        EXPECT_NEAR(moved, 5.f, 0.45f);
        EXPECT_FLOAT_EQ(still, 0.f);
        Run(0.5f);
        // 1.06 s have passed in total, slightly more than the two legs of 0.5 s; the wider
        // tolerance covers the frames since the low end.
        const float back = c.onX ? at.LocalPosition().x - 10.f : at.LocalPosition().y - 20.f;
        EXPECT_NEAR(back, -5.f, 1.f);
        pf::DestroyImmediate(arrow);
    }
}

TEST_F(EffectBehavioursTest, ASecondPlayStopsTheBounceAndStartsOverFromTheNewPoint) {
    pf::SceneObject* arrow = pf::SceneObject::Create("Arrow");
    auto* pointer = arrow->AddComponent<UpDownEffect>();
    pointer->Play(0.f, 0.f, UpDownEffect::Direction::UP);
    Run(0.3f);
    // After 0.3 s the first bounce has moved the arrow on y. The second Play must write the new
    // point at once, as y is read before another frame runs.
    pointer->Play(100.f, 0.f, UpDownEffect::Direction::LEFT);
    EXPECT_FLOAT_EQ(arrow->transform()->LocalPosition().y, 0.f);
    Run(0.56f);
    EXPECT_NEAR(arrow->transform()->LocalPosition().x, 105.f, 0.45f);
    EXPECT_FLOAT_EQ(arrow->transform()->LocalPosition().y, 0.f) << "the old bounce on y is gone";
    pointer->Stop();
    // A copy, not a reference, since it has to keep the position of this moment while more frames
    // run.
    const pf::Vector3 stopped = arrow->transform()->LocalPosition();
    Run(0.3f);
    EXPECT_EQ(arrow->transform()->LocalPosition(), stopped) << "a stop leaves the pointer where it is";
    EXPECT_FALSE(pointer->IsBouncing());
}

TEST_F(EffectBehavioursTest, TheTooltipsArrowGetsItsBounceOnFirstUseAndKeepsIt) {
    pf::SceneObject* arrow = pf::SceneObject::Create("Arrow");
    // Hidden and without an UpDownEffect, so PlayOn has to show the object and add the component
    // itself.
    arrow->SetActive(false);
    UpDownEffect::PlayOn(*arrow, 3.f, 4.f, UpDownEffect::Direction::RIGHT);
    EXPECT_TRUE(arrow->ActiveSelf());
    ASSERT_EQ(arrow->GetComponents<UpDownEffect>().size(), 1u);
    EXPECT_TRUE(arrow->GetComponent<UpDownEffect>()->IsBouncing());
    EXPECT_NEAR(TurnOf(*arrow->transform()), 90.f, 1e-3f);
    UpDownEffect::PlayOn(*arrow, 3.f, 4.f, UpDownEffect::Direction::UP);
    // A second component would mean two bounces writing to the same transform, so the next PlayOn
    // must reuse the first.
    EXPECT_EQ(arrow->GetComponents<UpDownEffect>().size(), 1u);
}

TEST_F(EffectBehavioursTest, TheSleepingSignFadesInSpriteBySpriteAndStartsAfreshWhenShownAgain) {
    pf::SceneObject* sign = pf::SceneObject::Create("Sleep");
    sign->SetActive(false);
    std::vector<pf::ui::Sprite*> sprites;
    for (const char* name : {"Sleep_01", "Sleep_02", "Sleep_03"}) {
        sprites.push_back(pf::CreateChild(*sign, name)->AddComponent<pf::ui::Sprite>());
        // Starting from 1 makes the 0 read after activation the component's own work.
        sprites.back()->SetAlpha(1.f);
    }
    sign->AddComponent<SleepLoopEffect>();
    sign->SetActive(true);
    // No frame has run since SetActive, so the reset belongs to the activation itself and the full
    // sign does not flash up first.
    for (pf::ui::Sprite* sprite : sprites) EXPECT_FLOAT_EQ(sprite->Alpha(), 0.f);

    float firstMax = 0.f;
    bool secondWhileFirst = false;
    for (int i = 0; i < 20; ++i) { // 0.4 s on 0.02 s frames: the first sprite's run
        engine.Step(kBehaviourStep);
        firstMax = std::max(firstMax, sprites[0]->Alpha());
        if (sprites[1]->Alpha() > 0.f) secondWhileFirst = true;
    }
    // In steps of 0.1 the ninth gives 0.9; the tenth float sum lands slightly over 1 and is
    // dropped, so 0.9 is the brightest value seen.
    EXPECT_NEAR(firstMax, 0.9f, 1e-5f) << "the tenth step, just above 1, is not shown";
    EXPECT_FALSE(secondWhileFirst);
    Run(0.6f); // the third sprite's run, before the sign starts over at about 1.2 s
    EXPECT_GT(sprites[2]->Alpha(), 0.f);

    sign->SetActive(false);
    const float frozen = sprites[2]->Alpha();
    Run(0.2f);
    EXPECT_FLOAT_EQ(sprites[2]->Alpha(), frozen) << "hidden, the loop has ended";
    sign->SetActive(true);
    // The third sprite was left at the frozen alpha above 0, so the zeros show that showing the
    // sign again resets it instead of resuming.
    for (pf::ui::Sprite* sprite : sprites) EXPECT_FLOAT_EQ(sprite->Alpha(), 0.f);
    Run(0.2f);
    EXPECT_GT(sprites[0]->Alpha(), 0.f);
}

TEST_F(EffectBehavioursTest, AWeaponStrikePlaysItsKindsParticlesAndSound) {
    struct Case {
        ZuE_WEAPON_TYPE type;
        int fx;
        ZuE_SOUND_FX_TYPE sound;
    };
    // BLADE_STAB, NONE and Random expect the same pair as PUNCH, index 4 with the punch sound. The
    // table uses every index from 0 to 6, which is why the weapon below gets seven systems.
    const Case cases[] = {
        {ZuE_WEAPON_TYPE::BLADE, 2, ZuE_SOUND_FX_TYPE::WEAPON_BLADE},
        {ZuE_WEAPON_TYPE::BOW, 1, ZuE_SOUND_FX_TYPE::WEAPON_BOW},
        {ZuE_WEAPON_TYPE::BLUNT, 0, ZuE_SOUND_FX_TYPE::WEAPON_BLUNT},
        {ZuE_WEAPON_TYPE::GUN, 3, ZuE_SOUND_FX_TYPE::WEAPON_GUN},
        {ZuE_WEAPON_TYPE::STAB, 5, ZuE_SOUND_FX_TYPE::WEAPON_PIERCE},
        {ZuE_WEAPON_TYPE::THROW, 6, ZuE_SOUND_FX_TYPE::WEAPON_THROW},
        {ZuE_WEAPON_TYPE::PUNCH, 4, ZuE_SOUND_FX_TYPE::WEAPON_PUNCH},
        {ZuE_WEAPON_TYPE::BLADE_STAB, 4, ZuE_SOUND_FX_TYPE::WEAPON_PUNCH},
        {ZuE_WEAPON_TYPE::NONE, 4, ZuE_SOUND_FX_TYPE::WEAPON_PUNCH},
        {ZuE_WEAPON_TYPE::Random, 4, ZuE_SOUND_FX_TYPE::WEAPON_PUNCH},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        const WeaponSoundFX::Strike strike = WeaponSoundFX::StrikeOf(c.type);
        EXPECT_EQ(strike.fxIndex, c.fx);
        EXPECT_EQ(strike.sound, c.sound);

        pf::SceneObject* weapon = pf::SceneObject::Create("Weapon");
        auto* fx = weapon->AddComponent<WeaponSoundFX>();
        for (int i = 0; i < 7; ++i) fx->fx.emplace_back(QuietSystem(*weapon, "fx" + std::to_string(i)));
        fx->weapontype = c.type;
        fx->weaponfx();
        // Checks the silent six as well as the playing one, so a strike that starts a neighbour's
        // system fails.
        for (int i = 0; i < 7; ++i) EXPECT_EQ(fx->fx[static_cast<size_t>(i)]->IsPlaying(), i == c.fx) << i;
        pf::DestroyImmediate(weapon);
    }
    // A template short of systems still strikes, and says what it lacks.
    pf::SceneObject* bare = pf::SceneObject::Create("Bare");
    auto* fx = bare->AddComponent<WeaponSoundFX>();
    fx->weapontype = ZuE_WEAPON_TYPE::THROW;
    // Cleared right before the call, so the text found afterwards comes from this strike: THROW
    // wants index 6 and the list is empty.
    log.Clear();
    fx->weaponfx();
    EXPECT_FALSE(log.Texts().empty());
}

TEST_F(EffectBehavioursTest, ClipTargetsFindTheirNamedSystemsAndPlayStopAndClearByIndex) {
    pf::SceneObject* root = pf::SceneObject::Create("Vivodu");
    // Kept inactive until the named children exist, because the component looks them up when it is
    // activated.
    root->SetActive(false);
    pf::SceneObject* holder = pf::CreateChild(*root, "fx");
    for (const char* name : {"thunder", "death01", "death02", "black01", "black02"}) QuietSystem(*holder, name);
    auto* targets = root->AddComponent<vivodu_effect>();
    root->SetActive(true);
    ASSERT_EQ(targets->fx.size(), 5u);
    EXPECT_EQ(targets->fx[1]->gameObject()->Name(), "death01");
    targets->fxstart_target(1);
    EXPECT_TRUE(targets->fx[1]->IsPlaying());
    EXPECT_FALSE(targets->fx[0]->IsPlaying());
    targets->fxstop_target(1);
    EXPECT_FALSE(targets->fx[1]->IsPlaying());
    targets->fxstart_target(4);
    // Gives the system time to emit, so that the particle count of 0 below reflects the clear and
    // not a system that had no time to start.
    Run(0.2f);
    targets->fxclear_target(4);
    EXPECT_FALSE(targets->fx[4]->IsPlaying());
    EXPECT_EQ(targets->fx[4]->ParticleCount(), 0);
    log.Clear();
    // With five systems the valid indexes are 0 to 4, so 5 is the first one outside.
    targets->fxstart_target(5);
    EXPECT_FALSE(log.Texts().empty()) << "an index outside the list is said, not played";

    pf::SceneObject* empty = pf::SceneObject::Create("Empty");
    empty->SetActive(false);
    auto* none = empty->AddComponent<vivodu_effect>();
    empty->SetActive(true);
    // Emptied after the activation, which is what fills the list, so the empty case holds whatever
    // the lookup left there.
    none->fx.clear();
    log.Clear();
    // Index 0 is outside an empty list too, yet nothing is logged: the empty list is a quiet case
    // of its own, unlike a wrong index in a filled one.
    none->fxstart_target(0);
    EXPECT_TRUE(log.Texts().empty()) << "an empty list does nothing";
}

TEST_F(EffectBehavioursTest, TheRandomPlayerUsesTheLayoutsCountFirstThenItsOwnList) {
    // A fixed seed makes the 40 picks below the same in each run.
    pf::EngineRandom::InitState(7);
    pf::SceneObject* root = pf::SceneObject::Create("Random");
    root->SetActive(false);
    auto* player = root->AddComponent<random_fx_player>();
    // Systems elsewhere in the layout, awake before the player's activation.
    pf::SceneObject* systems = pf::SceneObject::Create("Systems");
    for (const char* name : {"a", "b", "c"}) player->particle.emplace_back(QuietSystem(*systems, name));
    root->SetActive(true); // before the first frame: the layout's 0 picks the first
    EXPECT_TRUE(player->particle[0]->IsPlaying());
    EXPECT_FALSE(player->particle[1]->IsPlaying() || player->particle[2]->IsPlaying());
    engine.Step(kBehaviourStep);
    // The first frame replaces the layout's count with the size of the player's own list; later
    // activations pick from that.
    EXPECT_EQ(player->maxvalue, 3);

    std::set<int> played;
    for (int i = 0; i < 40; ++i) {
        // Systems played in an earlier round would still count as playing, so they are stopped
        // before the next pick.
        for (const auto& system : player->particle)
            system->Stop(true, pf::ParticleSystemStopBehavior::StopEmittingAndClear);
        // Hiding and showing again is what triggers a new pick; no frame is needed in between.
        root->SetActive(false);
        root->SetActive(true);
        int playing = 0;
        for (int k = 0; k < 3; ++k)
            if (player->particle[static_cast<size_t>(k)]->IsPlaying()) {
                ++playing;
                played.insert(k);
            }
        EXPECT_EQ(playing, 1);
    }
    // With even picks the chance that one of three stays out of 40 rounds is about 3 x (2/3)^40,
    // below one in a million. Seeing index 2 also shows that the last system is within the range.
    EXPECT_EQ(played, (std::set<int>{0, 1, 2}));
}

} // namespace
