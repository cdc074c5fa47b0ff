#pragma once
// The base of the effect objects of field skills and status effects: one
// effect template, named by the derived class's `path` and the skill id,
// loaded hidden under the object given; played, stopped and hidden, with an
// optional effect sound.
//
// Decided: C++ runs no override from a base constructor, so the loading
// constructor of .NET becomes Make<T>(object, skillId), which builds the
// object and then runs its Init; the plain constructor builds nothing, for
// derived classes that load a template of their own.
#include <memory>
#include <string>

#include "battle/presentation/skills/SkillEffectPart.h"
#include "core/sound/SoundEnums.h"
#include "data/tables/SkillDB.h"

namespace pf {
class Animator;
class ParticleSystem;
class SceneObject;
class Transform;
} // namespace pf

class SkillEffectObject {
public:
    SkillEffectObject() = default;
    virtual ~SkillEffectObject() = default;
    SkillEffectObject(const SkillEffectObject&) = delete;
    SkillEffectObject& operator=(const SkillEffectObject&) = delete;

    template <class T>
    static std::unique_ptr<T> Make(pf::SceneObject& object, int skillId) {
        auto made = std::make_unique<T>();
        made->Init(object, skillId);
        return made;
    }

    // The template name format, one placeholder for the skill id; empty here.
    virtual std::string path() const { return {}; }
    virtual void Init(pf::SceneObject& object, int skillId);
    virtual void PlaySound();
    virtual void Play();
    virtual void Stop();
    virtual void ForceStop();
    virtual bool GetActiveEffect() const;

    pf::Transform* transform() const;
    pf::ParticleSystem* particleSystem() const;
    pf::Animator* animator() const;

    ZuE_SOUND_FX_TYPE soundFXType = ZuE_SOUND_FX_TYPE::NONE;
    Duskwarden::Model::Skill soundEffectSkillId = Duskwarden::Model::Skill::NONE;

protected:
    // Loads the named template hidden under the object; a missing one is
    // logged and leaves the object without effect.
    bool LoadEffect(pf::SceneObject& object, const std::string& name,
                    SkillEffectPart::From from = SkillEffectPart::From::EffectChild);

    SkillEffectPart effect_;
};
