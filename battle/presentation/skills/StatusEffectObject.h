#pragma once
// The visuals of effects a skill puts on the local player's own screen:
// - StatusEffectObject: "Effect/Skill/skill_{id}", shown while its duration
//   counts down on the battle's per-frame ticker (IngameProgress) and
//   stopped on the first frame after the time has run out; a renewal while
//   it runs only replaces the remaining time.
// - StandaloneStatusEffectObject: a whole-screen "StandaloneEffect_skill_{id}"
//   (animator on its root), shown and hidden as a whole with its own sound.
// - DurationEffect_StandaloneStatusEffectObject: a standalone that only shows
//   for a positive duration, for as long as it lasts.
// StatusEffectObjectFactory::Create picks the class by skill id.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "battle/presentation/skills/SkillEffectObject.h"

namespace pf {
class SceneObject;
}

class StatusEffectObject : public SkillEffectObject {
public:
    using SkillLogNotiType = Duskwarden::Model::SkillLogNotiType;

    StatusEffectObject() = default;
    ~StatusEffectObject() override;

    std::string path() const override { return "Effect/Skill/skill_{0}"; }
    // Binds the skill, then loads the template.
    void Init(pf::SceneObject& object, int skillId) override;
    // Idle: a standalone-effect kind plays once without a timer; every other
    // kind sounds the self effect. Then a positive duration starts the timer
    // (and the visual) unless it runs already.
    virtual void StartDuration(float seconds, int skillId, SkillLogNotiType kind);
    // The self-effect sounds, faded out.
    virtual void StopSound(int skillId);

    int bindSkillId() const { return _bindSkillId; }
    // The seconds left; 0 while idle.
    float duration() const { return duration_; }
    bool isduration() const { return isduration_; }

protected:
    // Puts the timer on the ticker and plays.
    void StartTimer();
    // Once a frame while the timer runs.
    void Update(float tick);

    int _bindSkillId = 0;
    float duration_ = 0;
    bool isduration_ = false;

private:
    void StopTimer();

    std::optional<std::int64_t> observer_;
};

class StandaloneStatusEffectObject : public StatusEffectObject {
public:
    std::string path() const override { return "StandaloneEffect_skill_{0}"; }
    void Init(pf::SceneObject& object, int skillId) override;
    // The standalone sound of the bound skill.
    void PlaySound() override;
    // Hidden first when shown, so its animation starts over; logged without
    // a template.
    void Play() override;
    // Hidden, its sound cut.
    void Stop() override;
    void ForceStop() override { Stop(); }
    // The standalone sounds, at once.
    void StopSound(int skillId) override;
};

class DurationEffect_StandaloneStatusEffectObject : public StandaloneStatusEffectObject {
public:
    // No sound and no play of its own: only a positive duration shows it.
    void StartDuration(float seconds, int skillId, SkillLogNotiType kind) override;
};

struct StatusEffectObjectFactory {
    // Built on the object, bound to the skill and loaded.
    static std::unique_ptr<StatusEffectObject> Create(pf::SceneObject& object, int skillId);
};
