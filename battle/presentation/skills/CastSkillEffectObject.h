#pragma once
// The visual of one cast skill: up to three parts, "skill_{id}_start" while
// the skill is cast, "skill_{id}_end" once the cast completed and
// "skill_{id}_dmg" when the player is hit by it, each loaded hidden under
// the cast-effect object; a part without template is absent and its
// operations do nothing. Skills with a presentation of their own derive
// from it and load their own template instead.
//
// Decided: as with SkillEffectObject, no override runs from a constructor,
// so the owner calls Initialize() once the object is made.
#include "battle/presentation/skills/SkillEffectPart.h"
#include "platform/engine/Object.h"

namespace pf {
class SceneObject;
class Transform;
} // namespace pf

class CastSkillEffectObject {
public:
    static constexpr const char* START_EFFECT = "start";
    static constexpr const char* STOP_EFFECT = "end";
    static constexpr const char* DAMAGED_EFFECT = "dmg";

    CastSkillEffectObject(pf::SceneObject& object, int skillId);
    virtual ~CastSkillEffectObject() = default;
    CastSkillEffectObject(const CastSkillEffectObject&) = delete;
    CastSkillEffectObject& operator=(const CastSkillEffectObject&) = delete;

    // Loads the start, end and damage parts, in that order.
    virtual void Initialize();
    // One part, "skill_{0}_{1}" with the skill id and the part's name.
    virtual void Initialize(pf::SceneObject* parent, int skillId, const char* name, SkillEffectPart& part);
    virtual void Damaged();
    virtual void PlayStart();
    virtual void PlayEnd();
    virtual void Stop();
    virtual void StopStartEffect();
    virtual void ForceStop();

    int skillId() const { return skillId_; }
    const SkillEffectPart& start() const { return start_; }
    const SkillEffectPart& end() const { return end_; }
    const SkillEffectPart& damage() const { return damage_; }

protected:
    pf::Ref<pf::Transform> parent_;
    int skillId_ = 0;
    SkillEffectPart start_;
    SkillEffectPart end_;
    SkillEffectPart damage_;
};
