// The effect object base frame by frame: loading hidden on the parent's
// layer, a missing template, replaying, stopping into "end" and the idle
// hider, and the forced hide.
#include <gtest/gtest.h>

#include <string>

#include "battle/presentation/skills/FieldSkillEffectObject.h"
#include "battle/presentation/skills/SkillEffectObject.h"
#include "platform/engine/Animator.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "tests/battle/SkillEffectFixture.h"

namespace {

// The smallest concrete effect: it supplies a path and leaves everything else to the base. The
// skill id fills the placeholder, so 4242 asks for "fieldStatus_4242".
class FieldEffect : public SkillEffectObject {
public:
    std::string path() const override { return "fieldStatus_{0}"; }
};

class SkillEffectObjectTest : public skillfxtest::SkillEffectFixture {
protected:
    // Loads at once, so a test must call AddEffect() first unless it wants the missing template
    // case.
    std::unique_ptr<FieldEffect> Made(int skillId = 9001) {
        return SkillEffectObject::Make<FieldEffect>(*parent, skillId);
    }
};

TEST_F(SkillEffectObjectTest, LoadsItsTemplateHiddenUnderTheObjectOnItsLayer) {
    AddEffect("fieldStatus_9001");
    auto effect = Made();
    ASSERT_NE(effect->transform(), nullptr);
    EXPECT_EQ(effect->transform()->parent(), parent->transform());
    EXPECT_EQ(effect->transform()->gameObject()->Layer(), 5);
    // The child is checked as well as the root: the layer has to reach the whole loaded tree, not
    // just its top object.
    EXPECT_EQ(effect->particleSystem()->gameObject()->Layer(), 5);
    EXPECT_FALSE(effect->GetActiveEffect());
    EXPECT_NE(effect->animator(), nullptr);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(SkillEffectObjectTest, AMissingTemplateIsLoggedOnceAndEveryOperationDoesNothing) {
    auto effect = Made(4242);
    EXPECT_EQ(effect->transform(), nullptr);
    // An ASSERT, because the next line reads the first entry and must not run on an empty log.
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("fieldStatus_4242"), std::string::npos);
    effect->Play();
    effect->Stop();
    effect->ForceStop();
    EXPECT_FALSE(effect->GetActiveEffect());
    // Still one error after playing and stopping, so the failed load is reported when the effect
    // is made and not again on every call.
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(SkillEffectObjectTest, ATemplateWithoutEffectChildStillShowsAndHides) {
    AddEffect("fieldStatus_9001", skillfxtest::EffectChild::None);
    auto effect = Made();
    EXPECT_EQ(effect->particleSystem(), nullptr);
    EXPECT_EQ(effect->animator(), nullptr);
    effect->Play();
    EXPECT_TRUE(effect->GetActiveEffect());
    effect->Stop();
    // With no animator there is no "end" state to lead to the idle hider, so Stop() leaves the
    // object shown and it takes ForceStop() to hide it.
    EXPECT_TRUE(effect->GetActiveEffect());
    effect->ForceStop();
    EXPECT_FALSE(effect->GetActiveEffect());
}

TEST_F(SkillEffectObjectTest, PlayingAgainRestartsTheParticlesAndTheStartState) {
    AddEffect("fieldStatus_9001");
    auto effect = Made();
    effect->Play();
    EXPECT_TRUE(effect->GetActiveEffect());
    EXPECT_TRUE(effect->particleSystem()->IsPlaying());
    EXPECT_TRUE(InState(effect->animator(), "start"));
    // Ten frames are 0.5 s, which puts both the state and the particles past 0.4.
    Frames(10);
    EXPECT_GT(StateTime(effect->animator()), 0.4f);
    const float particlesBefore = effect->particleSystem()->Time();
    EXPECT_GT(particlesBefore, 0.4f);
    effect->Play();
    // Read with no frame in between, so a value near zero means Play() itself restarted the state
    // and did not wait for the next step.
    EXPECT_LT(StateTime(effect->animator()), 0.01f);
    EXPECT_LT(effect->particleSystem()->Time(), 0.01f);
    EXPECT_TRUE(effect->particleSystem()->IsPlaying());
}

TEST_F(SkillEffectObjectTest, StopPlaysEndAndTheIdleHiderHidesItOnceEndIsThrough) {
    AddEffect("fieldStatus_9001");
    auto effect = Made();
    // A stop on a hidden effect must not enter "end"; the animator stays in its default state.
    effect->Stop(); // hidden: nothing
    EXPECT_TRUE(InState(effect->animator(), "idle"));
    effect->Play();
    Frames(2);
    effect->Stop();
    EXPECT_TRUE(InState(effect->animator(), "end"));
    EXPECT_FALSE(effect->particleSystem()->IsPlaying());
    EXPECT_TRUE(effect->GetActiveEffect()) << "the end animation runs shown";
    Frames(9); // 0.45 s of the 0.5 s end
    EXPECT_TRUE(effect->GetActiveEffect());
    // Together with the nine frames before, this is 0.55 s, just past the 0.5 s clip, so "done"
    // has been entered and its idle hider has run.
    Frames(2);
    EXPECT_FALSE(effect->GetActiveEffect());
    // Hidden by the idle: it plays again when asked.
    effect->Play();
    EXPECT_TRUE(effect->GetActiveEffect());
    EXPECT_TRUE(InState(effect->animator(), "start"));
}

TEST_F(SkillEffectObjectTest, ForceStopHidesAtOnceWithoutTheEndState) {
    AddEffect("fieldStatus_9001");
    auto effect = Made();
    effect->Play();
    // Adds particles by hand so that the count of 0 below shows they were cleared, not that none
    // had been there.
    effect->particleSystem()->Emit(5);
    Frames(1);
    effect->ForceStop();
    EXPECT_FALSE(effect->GetActiveEffect());
    // Looks at the object's own active flag, so the hide is done on the loaded root and not
    // through a parent.
    EXPECT_FALSE(effect->transform()->gameObject()->ActiveSelf());
    EXPECT_EQ(effect->particleSystem()->ParticleCount(), 0);
    EXPECT_FALSE(InState(effect->animator(), "end"));
}

TEST_F(SkillEffectObjectTest, TheFieldFactoryGivesTheOctagonItsOwnObjectWhichStopsIntoEndWhileShown) {
    AddEffect("fieldStatus_13528");
    AddEffect("fieldStatus_777");
    auto octagon = FieldSkillEffectObjectFactory::Create(*parent, 13528);
    ASSERT_NE(dynamic_cast<Octagon_FieldSkillEffectObject*>(octagon.get()), nullptr);
    EXPECT_EQ(octagon->soundEffectSkillId, Duskwarden::Model::Skill::OCTAGON_E);
    octagon->Stop(); // hidden: nothing
    EXPECT_TRUE(InState(octagon->animator(), "idle"));
    // The same stop that did nothing while hidden now enters "end", and the object stays shown
    // while that plays.
    octagon->Play();
    octagon->Stop();
    EXPECT_TRUE(InState(octagon->animator(), "end"));
    EXPECT_TRUE(octagon->GetActiveEffect());

    // Any id without a class of its own still gets a working, loaded object; it just carries no
    // skill for its sound.
    auto other = FieldSkillEffectObjectFactory::Create(*parent, 777);
    EXPECT_EQ(dynamic_cast<Octagon_FieldSkillEffectObject*>(other.get()), nullptr);
    EXPECT_EQ(other->soundEffectSkillId, Duskwarden::Model::Skill::NONE) << "777 names no skill";
    EXPECT_NE(other->transform(), nullptr);
}

} // namespace
