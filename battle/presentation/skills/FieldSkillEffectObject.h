#pragma once
// The effect objects of field skills left on the battle field
// ("fieldStatus_{id}"), and the octagon's, whose stop sounds again.
#include <memory>
#include <string>

#include "battle/presentation/skills/SkillEffectObject.h"

class FieldSkillEffectObject : public SkillEffectObject {
public:
    std::string path() const override { return "fieldStatus_{0}"; }
};

// Sounds the skill's field effect when the id names a known skill, else
// the effect sound type.
class FieldSkillEffectObject_PlaySound : public FieldSkillEffectObject {
public:
    void Init(pf::SceneObject& object, int skillId) override;
    void PlaySound() override;
};

class Octagon_FieldSkillEffectObject : public FieldSkillEffectObject_PlaySound {
public:
    // The "end" state, and the field sound a second time.
    void Stop() override;
};

struct FieldSkillEffectObjectFactory {
    static std::unique_ptr<SkillEffectObject> Create(pf::SceneObject& object, int skillId);
};
