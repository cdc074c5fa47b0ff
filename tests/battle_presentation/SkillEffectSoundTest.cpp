// The sounds of the skill visuals: a cast's start and a hit sound even
// without a template, the end sound only with an end part, a cut cast
// fades both casting sounds, and the octagon's stop sounds its field effect
// a second time.
#include <gtest/gtest.h>

#include <string>

#include "battle/presentation/skills/CastSkillEffectObject.h"
#include "battle/presentation/skills/FieldSkillEffectObject.h"
#include "core/sound/ZuSoundSkillEffect.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "tests/battle_presentation/SkillEffectFixture.h"
#include "tests/support/SoundTestFixture.h"

namespace {

using namespace soundtest;
using Sound = ZuE_SKILL_EFFECT_TYPE;

// Skill 1001 has sound events but no template, and skill 13528 has both, so the tests can tell a
// sound tied to a visual part from one that plays without it.
class SkillEffectSoundTest : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        // The end event is listed although no test hears it: its silence then follows from the
        // missing end part, not from an unknown event.
        InitWith(Event("event:/Skill/CastingEffect/Skill_1001/Start") + "," +
                 Event("event:/Skill/CastingEffect/Skill_1001/End") + "," +
                 Event("event:/Skill/DamageEffect/Skill_1001") + "," +
                 Event("event:/Skill/FieldStatusEffect/Skill_13528"));
        octagon = pf::Template::Create("fieldStatus_13528", pf::TemplateRecipe{[](pf::SceneObject& root) {
            pf::SceneObject* effect = pf::CreateChild(root, "Effect");
            effect->AddComponent<pf::Animator>()->SetRuntimeAnimatorController(
                skillfxtest::EffectController("octagon"));
        }});
        // Names other than the octagon's give null, which is what leaves the cast without its
        // templates.
        dw::CoreHooks::Get().loadTemplateAsset = [this](const std::string& name) -> pf::Template* {
            return name == "fieldStatus_13528" ? octagon : nullptr;
        };
        parent = pf::SceneObject::Create("Effects");
    }
    void TearDown() override {
        // The hook is global and captures this fixture, so it must be cleared before the fixture
        // goes.
        dw::CoreHooks::Get().loadTemplateAsset = nullptr;
        SoundTest::TearDown();
    }
    const EventInstance* Slot(Sound type) { return manager().p_soundSkillEffect()->Slot(type); }
    // A slot may have no instance yet, so the pointer is tested before it is read.
    bool SlotSounding(Sound type) { return Slot(type) && Sounding(*Slot(type)); }

    pf::Template* octagon = nullptr;
    pf::SceneObject* parent = nullptr;
};

TEST_F(SkillEffectSoundTest, ACastWithoutTemplatesStillSoundsItsStartAndHitsButNoEnd) {
    CastSkillEffectObject cast(*parent, 1001);
    cast.Initialize();
    EXPECT_FALSE(cast.start().Loaded());
    cast.PlayStart();
    EXPECT_TRUE(SlotSounding(Sound::CASTING_START));
    cast.Damaged();
    EXPECT_TRUE(SlotSounding(Sound::DAMAGE));
    cast.PlayEnd();
    EXPECT_FALSE(SlotSounding(Sound::CASTING_END)) << "no end part, no end sound";
    cast.Stop();
    // The stop fades the casting sounds, so some frames must pass before the start sound counts as
    // silent.
    Frames(4);
    EXPECT_FALSE(SlotSounding(Sound::CASTING_START));
    EXPECT_TRUE(SlotSounding(Sound::DAMAGE)) << "a stop leaves the hit sound";
}

TEST_F(SkillEffectSoundTest, StoppingTheOctagonSoundsItsFieldEffectASecondTime) {
    auto effect = FieldSkillEffectObjectFactory::Create(*parent, 13528);
    effect->Play();
    ASSERT_TRUE(SlotSounding(Sound::FIELD_EFFECT));
    // Taken by value: the second sound replaces what the slot holds, and a pointer into the slot
    // would then compare the new instance with itself.
    const EventInstance first = *Slot(Sound::FIELD_EFFECT);
    effect->Stop();
    ASSERT_TRUE(SlotSounding(Sound::FIELD_EFFECT));
    EXPECT_FALSE(*Slot(Sound::FIELD_EFFECT) == first) << "a new instance of the field sound";
}

} // namespace
