#pragma once
// The effect objects of field skills left on the battle field
// ("fieldStatus_{id}"), and the octagon's, whose stop sounds again.
#include <memory>
#include <string>

#include "battle/presentation/skills/SkillEffectObject.h"
#include "core/sound/SoundEnums.h"
#include "data/model/WorldRecords.h"

class FieldSkillEffectObject : public SkillEffectObject {
public:
    std::string path() const override { return "fieldStatus_{0}"; }
    // The skill's field sound when one is bound, else the effect sound type,
    // else the Rerizazid's sound of the monster situation (silent for NONE
    // and for situations the monster has no sound of).
    void PlaySound() override;

    // A wild animal's debuff: the gorilla's and the bear's templates with
    // their skill sounds, the Ruvezazu's two poisons with its meeting sound,
    // read from the template's root. A value without template makes an
    // object without effect, which plays nothing.
    static std::unique_ptr<FieldSkillEffectObject>
    MakeForMonster(pf::SceneObject& object, Duskwarden::Model::MonsterDebuffResult::MonsterDebuff debuff);

    static constexpr const char* GORILLA_EFFECT = "Mon_Bigbang";
    static constexpr const char* BEAR_EFFECT = "Mon_Claw";
    static constexpr const char* POISON_EFFECT = "Mon_Poison";
    static constexpr const char* DEADLY_POISON_EFFECT = "Mon_DeadlyPoison";

    ZuE_CHARACTER_SITUATION _monsterSituation = ZuE_CHARACTER_SITUATION::NONE;
};

// Binds its sound to the skill when the id names a known skill.
class FieldSkillEffectObject_PlaySound : public FieldSkillEffectObject {
public:
    void Init(pf::SceneObject& object, int skillId) override;
};

class Octagon_FieldSkillEffectObject : public FieldSkillEffectObject_PlaySound {
public:
    // The "end" state, and the field sound a second time.
    void Stop() override;
};

struct FieldSkillEffectObjectFactory {
    static std::unique_ptr<SkillEffectObject> Create(pf::SceneObject& object, int skillId);
};
