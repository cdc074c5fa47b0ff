#pragma once
// The effect objects of field skills left on the battle field
// ("fieldStatus_{id}"), and the octagon's, whose stop sounds again.
#include <memory>
#include <string>

#include "battle/presentation/skills/SkillEffectObject.h"
#include "core/sound/SoundEnums.h"

class FieldSkillEffectObject : public SkillEffectObject {
public:
    std::string path() const override { return "fieldStatus_{0}"; }
    // The skill's field sound when one is bound, else the effect sound type,
    // else the Rerizazid's sound of the monster situation (silent for NONE
    // and for situations the monster has no sound of).
    void PlaySound() override;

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
