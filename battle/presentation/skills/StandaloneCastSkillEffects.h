#pragma once
// Cast skills whose casting shows one whole-screen template, "skill_{id}",
// instead of the start, end and damage parts: the gun transformation, the
// consecration (its states follow the item kind chosen in the field skill
// panel) and the weapon evolution (its states follow the evolution target).
// The template's root carries the animator; it is loaded hidden under the
// cast-effect object with the template's own placement.
#include "battle/presentation/skills/CastSkillEffectObject.h"
#include "data/model/ItemTypeExtension.h"

namespace pf {
class Animator;
class Transform;
} // namespace pf

// The class keeps the name the skill tables and templates were made with.
class StandaloneCastSkillEffectObejct : public CastSkillEffectObject {
public:
    using CastSkillEffectObject::CastSkillEffectObject;
    using CastSkillEffectObject::Initialize;

    // Loads the template when the skill table knows the skill; logs else.
    void Initialize() override;
    virtual void Initialize(pf::SceneObject* parent, int skillId);
    void PlayStart() override;
    void PlayEnd() override;
    void Stop() override;
    // The "end" state, as Stop: the template's animation hides it.
    void ForceStop() override;

    pf::Transform* standaloneEffect() const;
    pf::Animator* animator() const;
    bool Shown() const { return standalone_.Shown(); }

protected:
    // False, with the trace, without a template.
    bool HasEffect() const;

    SkillEffectPart standalone_;
};

class Consecration_StandaloneCastSkillEffectObject : public StandaloneCastSkillEffectObejct {
public:
    using StandaloneCastSkillEffectObejct::StandaloneCastSkillEffectObejct;

    // Reads the item kind the panel left for the skill (its int option).
    void PlayStart() override;
    // The panel's bool option for the skill marks the special end.
    void PlayEnd() override;
    // "Idle", hidden, both casting sounds faded out.
    void Stop() override;

    Duskwarden::Model::TopItemType bindTopItemType() const { return _bindTopItemType; }

private:
    Duskwarden::Model::TopItemType _bindTopItemType = Duskwarden::Model::TopItemType::PROTECTOR;
};

class CallOfCadmus_StandaloneCastSkillEffectObject : public StandaloneCastSkillEffectObejct {
public:
    static constexpr const char* START_ANIMATION_FORMAT = "ItemCode_{0}_start";
    static constexpr const char* END_ANIMATION_FORMAT = "ItemCode_{0}_end";

    using StandaloneCastSkillEffectObejct::StandaloneCastSkillEffectObejct;

    // Needs exactly one decimal text parameter in the field skill panel, the
    // evolution target's item code; anything else is logged and plays nothing.
    void PlayStart() override;
    // The end state of the last target that started (0 before any).
    void PlayEnd() override;
    // Both casting sounds faded out and the template hidden.
    void Stop() override;

    int evolutionItemCode() const { return evolutionItemCode_; }

private:
    int evolutionItemCode_ = 0;
};
