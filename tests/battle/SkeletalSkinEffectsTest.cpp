// The rig templates' own effects: skeleton events find their receivers, the
// developer buttons replay only the last pressed motion after half a
// second, and the bleeding tint holds the rig and its four drawables every
// frame until stopped, only with 1.
#include "battle/presentation/SkeletalSkinEffects.h"

#include <gtest/gtest.h>

#include <string>

#include "battle/presentation/registration/PresentationRegistrationParts.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/rig/RigModel.h"
#include "platform/rig/SkeletalRig.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/EmptyScene.h"

namespace {

using pf::Color;

// Both test groups step frames by hand and then read state, so a wait here is a count of steps.
// The set-up sits in the constructor rather than in SetUp because BleedingTint builds its rig in
// its own constructor, which runs right after this one and needs the scene and the registered
// effects.
class SkeletalSkinEffectsTest : public ::testing::Test {
protected:
    SkeletalSkinEffectsTest() {
        dwtest::StartInEmptyScene();
        RegisterSkillEffects();
    }
    // At the default step, ten frames make up the half second of the replay delay.
    void Frames(int n, float dt = 0.05f) {
        for (int i = 0; i < n; ++i) engine.Step(dt);
    }

    dw::test::CapturedLog log;
    // Bound before the constructor body runs, so an engine must already be current when the test
    // object is made.
    pf::Engine& engine = *pf::Engine::Current();
};

TEST_F(SkeletalSkinEffectsTest, SkeletonEventsAreReceivedAndOnlyTheLastPressedMotionReplays) {
    pf::SceneObject* character = pf::SceneObject::Create("AnimationCharacter");
    auto* controller = pf::AnimatorController::Create("spine");
    for (const char* state : {"idle", "attack", "damage"})
        controller->Layer(0).AddState(state, pf::AnimationClip::Create(state, 1.0f, true));
    auto* animator = character->AddComponent<pf::Animator>();
    animator->SetRuntimeAnimatorController(controller);
    character->AddComponent<pf::rig::SkeletalRig>();
    auto* spine = character->AddComponent<ZuSpineModule>();
    spine->_animator = pf::Ref<pf::Animator>(animator);
    Frames(1);

    for (const char* name : {"attack", "victory_idle", "enemy_damage"})
        character->GetComponent<pf::rig::SkeletalRig>()->RaiseEvent(name);
    // The sign that the three events were received is an error log that stays empty.
    EXPECT_TRUE(log.Errors().empty());

    character->SendMessage("damageTest");
    Frames(4);
    character->SendMessage("attackTest"); // pressed before the damage plays
    // Nine frames reach 0.45 s after the attack press but 0.65 s after the damage press, so idle
    // here also shows that the second press cancelled the first. Two more frames reach 0.55 s,
    // clear of the half-second edge.
    Frames(9);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("idle")) << "0.45 s after the last press";
    Frames(2);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("attack"));
    Frames(20);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("attack")) << "the damage was dropped";

    // No frame follows, so the error has to be logged inside StartRoutine, before the routine
    // first waits. Comparing the whole list also rules out an earlier error in this test.
    spine->StartRoutine(spine->DelayCall("", 0.f));
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"animation is Null or Empty"});
}

class BleedingTint : public SkeletalSkinEffectsTest {
protected:
    BleedingTint() {
        rigObject = pf::SceneObject::Create("L2D_Voze");
        rig = rigObject->AddComponent<pf::rig::RigModel>();
        for (const char* name : {"ArtMesh25", "ArtMesh26", "ArtMesh27", "ArtMesh28", "ArtMesh29"})
            rig->AddDrawable(name);
        bleeding = rigObject->AddComponent<Voze_Bleeding_Effect>();
        bleeding->live2d_color = kRigTint;
        bleeding->blood_color = kBlood;
        Frames(1);
    }
    static constexpr Color kRigTint{1, 0.5f, 0.5f, 1}, kBlood{0.8f, 0, 0, 1}, kWhite{1, 1, 1, 1};

    pf::SceneObject* rigObject = nullptr;
    pf::rig::RigModel* rig = nullptr;
    Voze_Bleeding_Effect* bleeding = nullptr;
};

// With 0 the routine still looks up the rig and its drawables but writes no colour. The list
// starts at ArtMesh26, not at the first drawable added.
TEST_F(BleedingTint, AnyValueButOneOnlyTakesTheRigAndItsDrawables) {
    bleeding->StartRoutine("l2d_colorchange", 0);
    Frames(2);
    EXPECT_EQ(bleeding->crender(), rig);
    for (pf::rig::RigDrawable* drawable : bleeding->ignore()) EXPECT_NE(drawable, nullptr);
    EXPECT_EQ(bleeding->ignore()[0], rig->FindDrawable("ArtMesh26"));
    EXPECT_EQ(rig->RenderColor(), kWhite);
    EXPECT_EQ(rig->FindDrawable("ArtMesh26")->GetColor(), kWhite);
}

TEST_F(BleedingTint, OneTintsEveryFrameOverOtherChangesUntilStopped) {
    bleeding->StartRoutine("l2d_colorchange", 1);
    // Read before any frame is stepped: the first tint is written inside StartRoutine.
    EXPECT_EQ(rig->RenderColor(), kRigTint);
    for (const char* name : {"ArtMesh26", "ArtMesh29"}) EXPECT_EQ(rig->FindDrawable(name)->GetColor(), kBlood);
    EXPECT_EQ(rig->FindDrawable("ArtMesh25")->GetColor(), kWhite) << "only the four named drawables";

    rig->SetRenderColor(kWhite);
    Frames(1);
    EXPECT_EQ(rig->RenderColor(), kRigTint) << "put back on the next frame";

    rigObject->SendMessage("stopcolor");
    // Painted white by the test after the stop, so the check is that the routine no longer writes,
    // not that stopping resets a colour.
    rig->SetRenderColor(kWhite);
    Frames(2);
    EXPECT_EQ(rig->RenderColor(), kWhite);
}

TEST_F(BleedingTint, TheTintEndsWithTheRigAndTouchesNothingAfter) {
    bleeding->StartRoutine("l2d_colorchange", 1);
    // Only the rig component goes. The object and the effect stay, with the routine still started,
    // so the next frames run without a rig; the fixture's rig pointer must not be used from here
    // on.
    pf::DestroyImmediate(rig);
    Frames(3); // the sanitizer catches a touch of the rig's drawables
    EXPECT_EQ(bleeding->crender(), nullptr);
}

} // namespace
