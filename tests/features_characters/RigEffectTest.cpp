// The rig effect helper as a rig's clips and the screens drive it: the parts
// choice stored per parent name and restored when a rig is shown, always
// shown in a match; the blink delay drawn into the animator; the colour
// flash and its backstop on the manual clock; the particle events by name.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/app/GameSceneTypes.h"
#include "features/characters/detail/rig/Live2D_Effect.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/MethodTable.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/rig/EyeBlink.h"
#include "platform/rig/RigModel.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/TempDir.h"

namespace {

// A null parent leaves the new object without one, which is how the tests build top-level objects.
// The returned pointer is not owned by the caller's scope.
pf::SceneObject* Child(pf::SceneObject* parent, const std::string& name) {
    pf::SceneObject* child = pf::SceneObject::Create(name);
    if (parent) child->SetParentObject(parent);
    return child;
}

// Compares exactly, with no tolerance. That works because the flash sets whole colours and does
// not blend towards them.
bool SameColor(pf::Color a, pf::Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

const pf::Color kWhite{1.f, 1.f, 1.f, 1.f};

class RigEffectTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        pf::Application::SetPersistentDataPath(folder.path());
        // The stored choices live in the preferences, so they are cleared before and after each
        // test. Otherwise an "Off" from one test would hide parts in the next one that uses the
        // same parent name.
        pf::PlayerPrefs::Reset();
        Live2D_Effect::RegisterType();
    }
    void TearDown() override {
        pf::PlayerPrefs::Reset();
        pf::Application::Reset();
    }

    // A rig "Rig" under `parentName`, with the optional parts as children
    // under "Drawables/"; built inactive so the test sets the names first.
    // `prepare` adds what the helper takes at creation.
    Live2D_Effect* MakeRig(const std::string& parentName, const std::vector<std::string>& parts,
                           pf::SceneObject* above = nullptr,
                           const std::function<void(pf::SceneObject&)>& prepare = {}) {
        pf::SceneObject* parent = Child(above, parentName);
        pf::SceneObject* rig = Child(parent, "Rig");
        // The rig is inactive while it is assembled, so the helper's start-up work waits until the
        // test activates it. By then the part names, the parent and any extra components are in
        // place.
        rig->SetActive(false);
        pf::SceneObject* drawables = Child(rig, "Drawables");
        for (const std::string& part : parts) Child(drawables, part);
        rig->AddComponent<pf::rig::RigModel>();
        // Runs before the helper is added, because the helper picks up its animator, blink and
        // particle components when it is created. A component added afterwards would not be the
        // one the tests find in its fields.
        if (prepare) prepare(*rig);
        auto* effect = rig->AddComponent<Live2D_Effect>();
        effect->parts_name = parts;
        return effect;
    }
    static bool PartShown(Live2D_Effect* effect, const std::string& part) {
        // Reads the part's own flag, so the answer does not depend on whether the rig above it is
        // active. The part must exist under "Drawables", since the result of Find is used without
        // a null check.
        return effect->transform()->Find("Drawables/" + part)->gameObject()->ActiveSelf();
    }

    pf::Engine engine;
    dwtest::TempDir folder;
};

TEST_F(RigEffectTest, TheSwitchTogglesThePartsAndStoresTheChoiceUnderTheParentName) {
    Live2D_Effect* effect = MakeRig("Character_301", {"Hat", "NotInTheRig"});
    // The second name has no child: it is passed over.
    effect->transform()->Find("Drawables/NotInTheRig")->gameObject()->SetParentObject(nullptr);
    // Activation is the point where the helper builds its key from the parent's name,
    // "Character_301" giving "Character_301_Switch", and looks up its parts. Everything it reads
    // must be set before this line.
    effect->gameObject()->SetActive(true);
    EXPECT_EQ(effect->cha_num, "Character_301_Switch");
    EXPECT_TRUE(effect->parts_check);
    EXPECT_TRUE(effect->parts_switch);
    EXPECT_EQ(effect->StoredChoice(), "") << "nothing stored until the player switches";

    effect->Parts_Switch();
    EXPECT_FALSE(effect->parts_switch);
    EXPECT_FALSE(PartShown(effect, "Hat"));
    EXPECT_EQ(pf::PlayerPrefs::GetString("Character_301_Switch"), "Off");
    effect->Parts_Switch();
    EXPECT_TRUE(effect->parts_switch);
    EXPECT_TRUE(PartShown(effect, "Hat"));
    EXPECT_EQ(pf::PlayerPrefs::GetString("Character_301_Switch"), "On");

    // This call hides the part directly, while the stored text was last written as "On" by the
    // second switch. The two can therefore differ until the rig is next shown.
    effect->PartsOnOff(false);
    EXPECT_FALSE(PartShown(effect, "Hat"));
    EXPECT_EQ(effect->StoredChoice(), "On") << "showing or hiding alone leaves the choice";
}

TEST_F(RigEffectTest, ARigWithoutOptionalPartsStillFlipsAndStores) {
    Live2D_Effect* effect = MakeRig("Character_101", {});
    effect->gameObject()->SetActive(true);
    // With no part names there is nothing to show or hide, yet the switch must still flip its flag
    // and write "Off". Another rig with the same parent name may have parts that follow the stored
    // choice.
    EXPECT_FALSE(effect->parts_check);
    effect->Parts_Switch();
    EXPECT_FALSE(effect->parts_switch);
    EXPECT_EQ(effect->StoredChoice(), "Off");
}

TEST_F(RigEffectTest, AShownRigRestoresTheChoiceSharedByParentsOfTheSameName) {
    struct Case {
        const char* stored;
        bool shown;
        bool switchedOn;
    };
    // Only "Off" hides the part. "On" and the unknown "Maybe" both leave it shown with the switch
    // on, so unreadable stored text acts like the default.
    const std::vector<Case> cases = {{"Off", false, false}, {"On", true, true}, {"Maybe", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        pf::PlayerPrefs::SetString("Character_205_Switch", c.stored);
        // Two separate rigs get the same parent name and so the same key. Both are built before
        // either is activated, and both must follow the one stored value.
        Live2D_Effect* lobby = MakeRig("Character_205", {"Cape"});
        Live2D_Effect* skinView = MakeRig("Character_205", {"Cape"});
        lobby->gameObject()->SetActive(true);
        skinView->gameObject()->SetActive(true);
        for (Live2D_Effect* effect : {lobby, skinView}) {
            EXPECT_EQ(PartShown(effect, "Cape"), c.shown);
            EXPECT_EQ(effect->parts_switch, c.switchedOn);
        }
        EXPECT_EQ(pf::PlayerPrefs::GetString("Character_205_Switch"), c.stored) << "any other text changes nothing";
    }
}

TEST_F(RigEffectTest, InAMatchEveryPartIsShownWhateverTheLobbyChoice) {
    pf::SceneManager::RegisterScene(static_cast<int>(ZuE_GAMESCENE_TYPE::Ingame), "Ingame", [](pf::Scene&) {});
    pf::SceneManager::LoadScene(static_cast<int>(ZuE_GAMESCENE_TYPE::Ingame));
    // A step of zero time lets the scene load take effect without moving the clock.
    engine.Step(0.f);
    pf::PlayerPrefs::SetString("Character_301_Switch", "Off");

    pf::SceneObject* renderer = Child(nullptr, "IngameSkinRenderer");
    Live2D_Effect* inMatch = MakeRig("Character_301", {"Hat"}, Child(renderer, "Skin"));
    // The part starts hidden and the stored choice is "Off", so it can only be visible afterwards
    // if the match rule turned it on. The stored text must stay "Off", because showing it in a
    // match is not a choice by the player.
    inMatch->transform()->Find("Drawables/Hat")->gameObject()->SetActive(false);
    inMatch->gameObject()->SetActive(true);
    EXPECT_TRUE(PartShown(inMatch, "Hat"));
    EXPECT_EQ(pf::PlayerPrefs::GetString("Character_301_Switch"), "Off");

    // The same scene, but not under the match's renderer: the choice holds.
    Live2D_Effect* elsewhere = MakeRig("Character_301", {"Hat"}, Child(Child(nullptr, "ResultPanel"), "Skin"));
    // The loaded scene is still the match, so the scene type alone does not force the parts on.
    // The rig must also sit under "IngameSkinRenderer"; under "ResultPanel" the stored "Off"
    // applies.
    elsewhere->gameObject()->SetActive(true);
    EXPECT_FALSE(PartShown(elsewhere, "Hat"));
}

TEST_F(RigEffectTest, ShowingTheRigOpensItsEyes) {
    pf::rig::EyeBlink* blink = nullptr;
    Live2D_Effect* effect = MakeRig("Character_301", {}, nullptr,
                                    [&](pf::SceneObject& rig) { blink = rig.AddComponent<pf::rig::EyeBlink>(); });
    effect->gameObject()->SetActive(true);
    ASSERT_EQ(effect->blink.Get(), blink);
    blink->SetSeed(1);
    // Moves to the start of the next blink and then through the closing phase, so the eyes are not
    // fully open when the rig is hidden. Without that, the final check for 1 would pass whether or
    // not showing the rig opens them.
    blink->Advance(blink->TimeToNextBlink() + pf::rig::EyeBlink::kClosing);
    ASSERT_LT(blink->EyeValue(), 1.f);
    // Hiding and showing again repeats the step under test. The blink is not advanced in between,
    // so the return to 1 comes from the activation.
    effect->gameObject()->SetActive(false);
    effect->gameObject()->SetActive(true);
    EXPECT_EQ(blink->EyeValue(), 1.f);
}

TEST_F(RigEffectTest, TheBlinkDelayIsDrawnBetweenTheTwoBoundsIntoTheAnimator) {
    auto* controller = pf::AnimatorController::Create("Rig");
    // The animator needs a float parameter of this name before the helper can write to it, and the
    // test reads it back as "blinkdelay".
    controller->AddParameter(Live2D_Effect::BLINK_DELAY_PARAMETER, pf::AnimatorControllerParameterType::Float);
    controller->Layer(0).AddState("Idle");
    pf::Animator* animator = nullptr;
    Live2D_Effect* effect = MakeRig("Character_301", {}, nullptr, [&](pf::SceneObject& rig) {
        animator = rig.AddComponent<pf::Animator>();
        animator->SetRuntimeAnimatorController(controller);
    });
    effect->gameObject()->SetActive(true);
    ASSERT_EQ(effect->anim.Get(), animator);
    effect->SetRandomSeed(7);
    // Draws 50 times from a fixed seed, so the range from 0.05 to 0.3 is checked on many values
    // and a failure can be repeated. Each draw must reach the animator unchanged, hence the exact
    // comparison.
    for (int i = 0; i < 50; ++i) {
        ASSERT_TRUE(pf::CallNamedMethod(*effect, "blinktime"));
        EXPECT_GE(effect->animspeed, 0.05f);
        EXPECT_LE(effect->animspeed, 0.3f);
        EXPECT_EQ(animator->GetFloat("blinkdelay"), effect->animspeed);
    }
}

TEST_F(RigEffectTest, AFlashTurnsWhiteAfterItsTimeAndTheBackstopEndsACutShortOne) {
    Live2D_Effect* effect = MakeRig("Character_301", {});
    effect->gameObject()->SetActive(true);
    auto* rig = effect->GetComponent<pf::rig::RigModel>();

    // Calls the method by its name, as a clip's event does, and the assert fails if the name is
    // not found. The colour must change at once, before any step.
    ASSERT_TRUE(pf::CallNamedMethod(*effect, "colorchange"));
    EXPECT_TRUE(SameColor(rig->RenderColor(), effect->colorchange_color));
    engine.Step(0.1f);
    // A second flash 0.1 s later: the first routine's end turns it white.
    effect->colorchange();
    engine.Step(0.1f);
    engine.Step(0.01f);
    // The clock now stands 0.21 s after the first flash but only 0.11 s after the second. The
    // white is due to the first flash's routine, which does not know that a later flash has begun.
    EXPECT_TRUE(SameColor(rig->RenderColor(), kWhite)) << "the second flash is cut short";

    // A flash whose routine is stopped: white once the backstop runs out.
    effect->colorchange();
    effect->StopAllRoutines();
    // With the routine stopped, only the countdown can end the flash. It is still running after
    // 0.4 s and has run out by 0.51 s, and the extra 0.01 s keeps the last check clear of rounding
    // at the limit.
    for (int i = 0; i < 4; ++i) engine.Step(0.1f);
    EXPECT_TRUE(SameColor(rig->RenderColor(), effect->colorchange_color)) << "0.4 s: the backstop still counts";
    engine.Step(0.11f);
    EXPECT_TRUE(SameColor(rig->RenderColor(), kWhite));
    EXPECT_LE(effect->p_resetTime(), 0.f);
}

TEST_F(RigEffectTest, TheParticleEventsPlayStopAndClearTheFirstANamedOrEverySystem) {
    pf::ParticleSystem* first = nullptr;
    pf::ParticleSystem* spark = nullptr;
    Live2D_Effect* effect = MakeRig("Character_301", {}, nullptr, [&](pf::SceneObject& rig) {
        pf::SceneObject* fxRoot = Child(&rig, "FX");
        first = Child(fxRoot, "Glow")->AddComponent<pf::ParticleSystem>();
        spark = Child(fxRoot, "Spark")->AddComponent<pf::ParticleSystem>();
        // Automatic play is switched off before the rig is activated, and both systems are stopped
        // and emptied afterwards. A system found playing later was therefore started by an event.
        for (auto* system : {first, spark}) system->Main().playOnAwake = false;
    });
    effect->gameObject()->SetActive(true);
    for (auto* system : {first, spark}) system->Stop(true, pf::ParticleSystemStopBehavior::StopEmittingAndClear);
    ASSERT_EQ(effect->fx.Get(), first);

    ASSERT_TRUE(pf::CallNamedMethod(*effect, "fxstart"));
    EXPECT_TRUE(first->IsPlaying());
    // The event's text is a path from the rig down to the system's object, not a bare name. The
    // system it finds is kept in `target_fx`.
    ASSERT_TRUE(pf::CallNamedMethod(*effect, "fxstart_target", std::string("FX/Spark")));
    EXPECT_TRUE(spark->IsPlaying());
    EXPECT_EQ(effect->target_fx.Get(), spark);
    ASSERT_TRUE(pf::CallNamedMethod(*effect, "fxstop_target", std::string("FX/Spark")));
    EXPECT_TRUE(spark->IsStopped());
    // A path without a system is passed over.
    ASSERT_TRUE(pf::CallNamedMethod(*effect, "fxstart_target", std::string("FX/Nothing")));
    // A failed lookup replaces the earlier target with null, so "Spark" is not kept as a stale
    // target.
    EXPECT_EQ(effect->target_fx.Get(), nullptr);

    // Gives the clear something to do on both systems: one is playing and the other holds emitted
    // particles. Stopping alone would leave particles alive, so the count is checked as well.
    spark->Play();
    first->Emit(5);
    ASSERT_TRUE(pf::CallNamedMethod(*effect, "fx_allclear"));
    EXPECT_EQ(effect->fx_all.size(), 2u);
    for (auto* system : {first, spark}) {
        EXPECT_TRUE(system->IsStopped());
        EXPECT_EQ(system->ParticleCount(), 0);
    }
}

} // namespace
