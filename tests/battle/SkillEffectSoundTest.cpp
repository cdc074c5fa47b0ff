// The sounds of the skill visuals: a cast's start and a hit sound even
// without a template, the end sound only with an end part, a cut cast
// fades both casting sounds, and the octagon's stop sounds its field effect
// a second time, the consecration's end sounds the kind chosen in the field
// skill panel, the evolution sounds nothing before its target is known and
// the blood transfusion's expiry sounds its duration end; a field object
// without skill or effect sound falls back to the Rerizazid's monster sound.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "battle/panels/FieldSkillPanel.h"
#include "battle/presentation/skills/CastSkillEffectObject.h"
#include "battle/presentation/skills/FieldSkillEffectObject.h"
#include "battle/presentation/skills/StandaloneCastSkillEffects.h"
#include "battle/presentation/skills/StatusEffectObject.h"
#include "core/sound/ZuSoundSkillEffect.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "tests/battle/SkillEffectFixture.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/SoundTestFixture.h"

namespace {

using namespace soundtest;
using Sound = ZuE_SKILL_EFFECT_TYPE;
using Duskwarden::Model::Skill;
using Duskwarden::Model::TopItemType;

// Plays skill effect objects directly, without a session, and checks which sound event each leaves
// in the sound manager. SetUp first gives the manager the events it can play, then registers
// templates and a loader for the effects that need a visual. The manager keeps sounds in slots
// looked up by effect type, so a test calls an effect's start, hit, end or stop and then reads the
// slot's event path or whether it is sounding. Choices made in the field skill panel have to be
// added before the call that reads them.
class SkillEffectSoundTest : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        // The end event of 1001 is listed although a test expects it to stay silent: the silence
        // then shows that the end part is missing, not the event. There is no entry for field
        // skill 777, which the fallback to the monster sound depends on.
        InitWith(Event("event:/Skill/CastingEffect/Skill_1001/Start") + "," +
                 Event("event:/Skill/CastingEffect/Skill_1001/End") + "," +
                 Event("event:/Skill/DamageEffect/Skill_1001") + "," +
                 Event("event:/Skill/FieldStatusEffect/Skill_13528") + "," +
                 Event("event:/Skill/CastingEffect/Skill_2030/Start") + "," +
                 Event("event:/Skill/SpecialtyEffect/Skill_2033/Effect_0") + "," +
                 Event("event:/Skill/SpecialtyEffect/Skill_2033/Effect_1") + "," +
                 Event("event:/Skill/SpecialtyEffect/Skill_2033/Effect_2") + "," +
                 Event("event:/Skill/SpecialtyEffect/Skill_2033/Effect_3") + "," +
                 Event("event:/Skill/DurationEffect/Skill_2031/Start") + "," +
                 Event("event:/Skill/DurationEffect/Skill_2031/End") + "," + Event("event:/Monster/Dr.Ruvezazu"));
        // The field effect has its animator on a child named Effect, while the three cast and
        // status templates below have theirs on the root. No template is made for 1001, so its
        // cast runs with no visual parts at all.
        templates["fieldStatus_13528"] =
            pf::Template::Create("fieldStatus_13528", pf::TemplateRecipe{[](pf::SceneObject& root) {
                pf::SceneObject* effect = pf::CreateChild(root, "Effect");
                effect->AddComponent<pf::Animator>()->SetRuntimeAnimatorController(
                    skillfxtest::EffectController("octagon"));
            }});
        for (const char* name : {"skill_2030", "skill_2033", "skill_2031"})
            templates[name] = pf::Template::Create(name, pf::TemplateRecipe{[name](pf::SceneObject& root) {
                root.AddComponent<pf::Animator>()->SetRuntimeAnimatorController(skillfxtest::EffectController(name));
            }});
        // The hook refers to this fixture's map at the time of the call, so a test can add a name
        // after SetUp and still have it found.
        dwtest::CoreRoles().Resources().loadTemplateAsset = [this](const std::string& name) -> pf::Template* {
            const auto found = templates.find(name);
            return found == templates.end() ? nullptr : found->second;
        };
        parent = pf::SceneObject::Create("Effects");
    }
    void TearDown() override {
        // Taken out before the base teardown because the hook holds a pointer to this fixture.
        dwtest::CoreRoles().Resources().loadTemplateAsset = nullptr;
        SoundTest::TearDown();
    }
    const EventInstance* Slot(Sound type) { return manager().p_soundSkillEffect()->Slot(type); }
    // A slot may have no instance, so null counts as silent here and as an empty path in SlotPath.
    // A comparison with an expected path then fails normally instead of dereferencing null.
    bool SlotSounding(Sound type) { return Slot(type) && Sounding(*Slot(type)); }

    std::string SlotPath(Sound type) { return Slot(type) ? PathOf(*Slot(type)) : std::string(); }
    // Replaces the current panel, because parameters added for an earlier case stay with it. The
    // old object is destroyed immediately so that it is gone before the new panel is created. The
    // effects are never handed the panel, so a test needs only to fill it.
    FieldSkillPanel* FreshPanel() {
        if (FieldSkillPanel* old = FieldSkillPanel::inst()) pf::DestroyImmediate(old->gameObject());
        return pf::SceneObject::Create("FieldSkillPanel")->AddComponent<FieldSkillPanel>();
    }

    std::map<std::string, pf::Template*> templates;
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
    // The stop fades the casting sound out, so the slot is checked only after a few frames have
    // let the fade finish.
    Frames(4);
    EXPECT_FALSE(SlotSounding(Sound::CASTING_START));
    EXPECT_TRUE(SlotSounding(Sound::DAMAGE)) << "a stop leaves the hit sound";
}

TEST_F(SkillEffectSoundTest, StoppingTheOctagonSoundsItsFieldEffectASecondTime) {
    auto effect = FieldSkillEffectObjectFactory::Create(*parent, 13528);
    effect->Play();
    ASSERT_TRUE(SlotSounding(Sound::FIELD_EFFECT));
    // A copy of the instance, not the slot's pointer: the slot is filled again by the stop, and
    // only the copy still identifies the first sound.
    const EventInstance first = *Slot(Sound::FIELD_EFFECT);
    effect->Stop();
    ASSERT_TRUE(SlotSounding(Sound::FIELD_EFFECT));
    EXPECT_FALSE(*Slot(Sound::FIELD_EFFECT) == first) << "a new instance of the field sound";
}

TEST_F(SkillEffectSoundTest, TheConsecrationsEndSoundsTheKindChosenInThePanel) {
    struct Case {
        TopItemType kind;
        bool special;
        const char* sound; // the specialty slot after the end
    };
    // The special flag outranks the kind: WEAPON alone ends with Effect_2, WEAPON with the flag
    // with Effect_3. For TRAP the slot reads Effect_0 both after the start and after the end.
    for (const Case c : {Case{TopItemType::PROTECTOR, false, "Effect_1"}, Case{TopItemType::WEAPON, false, "Effect_2"},
                         Case{TopItemType::WEAPON, true, "Effect_3"},
                         Case{TopItemType::TRAP, false, "Effect_0"}}) {
        SCOPED_TRACE(c.sound);
        FieldSkillPanel* panel = FreshPanel();
        panel->AddOptionParam(Skill::CONSECRATION, static_cast<int>(c.kind));
        panel->AddOptionParam(Skill::CONSECRATION, c.special);
        Consecration_StandaloneCastSkillEffectObject effect(*parent, 2033);
        effect.Initialize(parent, 2033);
        effect.PlayStart();
        EXPECT_EQ(SlotPath(Sound::SPECIALTY_RENEW), "event:/Skill/SpecialtyEffect/Skill_2033/Effect_0");
        effect.PlayEnd();
        EXPECT_EQ(SlotPath(Sound::SPECIALTY_RENEW), std::string("event:/Skill/SpecialtyEffect/Skill_2033/") + c.sound);
    }
}

TEST_F(SkillEffectSoundTest, TheEvolutionSoundsItsCastOnlyOnceItsTargetIsRead) {
    FieldSkillPanel* panel = FreshPanel();
    CallOfCadmus_StandaloneCastSkillEffectObject effect(*parent, 2030);
    effect.Initialize(parent, 2030);
    // With no parameter in the panel the start is refused silently as far as sound goes. The same
    // object can be started again once the target has been added, so a refused start does not use
    // it up.
    effect.PlayStart();
    EXPECT_FALSE(SlotSounding(Sound::CASTING_START));
    panel->AddOptionParam(std::string("790011"));
    effect.PlayStart();
    EXPECT_TRUE(SlotSounding(Sound::CASTING_START));
    effect.Stop();
    Frames(4);
    EXPECT_FALSE(SlotSounding(Sound::CASTING_START)) << "faded out";
}

TEST_F(SkillEffectSoundTest, TheBloodTransfusionsExpirySoundsItsDurationEnd) {
    const auto blood = StatusEffectObjectFactory::Create(*parent, 2031);
    blood->StartDuration(1.f, 2031, Duskwarden::Model::SkillLogNotiType::Cast_Effect);
    EXPECT_EQ(SlotPath(Sound::DURATION_EFFECT_START), "event:/Skill/DurationEffect/Skill_2031/Start");
    Frames(4); // the last second counted off
    // Asked for the end type, the slot still gives the start's event after four frames, because
    // the expiry has not sounded yet. The fifth frame puts the End event in its place.
    EXPECT_EQ(SlotPath(Sound::DURATION_EFFECT_END), "event:/Skill/DurationEffect/Skill_2031/Start");
    Frames(1);
    EXPECT_EQ(SlotPath(Sound::DURATION_EFFECT_END), "event:/Skill/DurationEffect/Skill_2031/End");
    EXPECT_TRUE(SlotSounding(Sound::DURATION_EFFECT_END));
}

TEST_F(SkillEffectSoundTest, AFieldObjectWithoutSkillOrEffectSoundFallsBackToTheMonsterSound) {
    // Borrows the octagon's template under the name for 777, so the object has a visual and lacks
    // only its sounds.
    templates["fieldStatus_777"] = templates["fieldStatus_13528"];
    auto poison = FieldSkillEffectObjectFactory::Create(*parent, 777);
    // The cast to a reference throws if the factory gives another class, so the test fails here
    // and not through a null pointer later.
    auto& field = dynamic_cast<FieldSkillEffectObject&>(*poison);
    field.Play();
    EXPECT_TRUE(SoundingOf("event:/Monster/Dr.Ruvezazu").empty()) << "NONE: silent";
    // The fallback depends on the situation: the same Play that was silent before now sounds the
    // monster event. Exactly one instance is expected, since the first Play left none behind.
    field._monsterSituation = ZuE_CHARACTER_SITUATION::MEET;
    field.Play();
    EXPECT_EQ(SoundingOf("event:/Monster/Dr.Ruvezazu").size(), 1u);
}

} // namespace
