/*
 * Runs one effect template through a SkillEffectPart, from the load in Init to the stop. Init
 * names and loads the template, Play shows it and then sounds it, and the two stops act only while
 * the part is shown. After a failed load Play returns before any sound.
 */
#include "battle/presentation/skills/SkillEffectObject.h"

#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundManager.h"
#include "platform/engine/Animator.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"

// Resets the sound to NONE, so a sound set before Init is lost. With the path "skill_{0}" and id 7
// the template is "skill_7".
void SkillEffectObject::Init(pf::SceneObject& object, int skillId) {
    soundFXType = ZuE_SOUND_FX_TYPE::NONE;
    LoadEffect(object, pf::FormatOrRaw(path(), skillId));
}

bool SkillEffectObject::LoadEffect(pf::SceneObject& object, const std::string& name, SkillEffectPart::From from) {
    if (effect_.Load(&object, name, from)) return true;
    ZuLogger::SimpleTraceError("[SkillEffectObject] no effect template " + name);
    return false;
}

void SkillEffectObject::PlaySound() {
    if (soundFXType != ZuE_SOUND_FX_TYPE::NONE) ZuSoundManager::Instance().PlayFx(soundFXType);
}

void SkillEffectObject::Play() {
    if (!effect_.Loaded()) return;
    effect_.Play();
    PlaySound();
}

// A part that has already hidden itself is left alone, so "end" is not started on it.
void SkillEffectObject::Stop() {
    if (effect_.Shown()) effect_.StopWithEnd();
}

void SkillEffectObject::ForceStop() {
    if (effect_.Shown()) effect_.ForceHide();
}

bool SkillEffectObject::GetActiveEffect() const { return effect_.Shown(); }

pf::Transform* SkillEffectObject::transform() const { return effect_.root.Get(); }
pf::ParticleSystem* SkillEffectObject::particleSystem() const { return effect_.particles.Get(); }
pf::Animator* SkillEffectObject::animator() const { return effect_.animator.Get(); }
