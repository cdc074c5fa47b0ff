/*
 * Pairs the visual parts of a cast with their sounds. A completed cast goes through PlayStart and
 * PlayEnd, one that is stopped early through PlayStart and Stop, and ForceStop hides whatever
 * still shows without an end animation.
 */
#include "battle/presentation/skills/CastSkillEffectObject.h"

#include "core/sound/ZuSoundManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"

namespace {

using Sound = ZuE_SKILL_EFFECT_TYPE;

// Stops by kind of sound, with no skill id passed. DAMAGE is not among the kinds, so a hit's sound
// is not stopped here.
void StopCastingSounds() {
    auto& sound = ZuSoundManager::Instance();
    sound.StopSkillEffect(Sound::CASTING_START, true);
    sound.StopSkillEffect(Sound::CASTING_END, true);
}

} // namespace

CastSkillEffectObject::CastSkillEffectObject(pf::SceneObject& object, int skillId)
    : parent_(object.transform()), skillId_(skillId) {}

void CastSkillEffectObject::Initialize() {
    pf::Transform* at = parent_.Get();
    pf::SceneObject* parent = at ? at->gameObject() : nullptr;
    Initialize(parent, skillId_, START_EFFECT, start_);
    Initialize(parent, skillId_, STOP_EFFECT, end_);
    Initialize(parent, skillId_, DAMAGED_EFFECT, damage_);
}

void CastSkillEffectObject::Initialize(pf::SceneObject* parent, int skillId, const char* name, SkillEffectPart& part) {
    // Skill 2001 with the name "end" asks for "skill_2001_end".
    part.Load(parent, pf::FormatOrRaw("skill_{0}_{1}", skillId, name));
}

void CastSkillEffectObject::Damaged() {
    ZuSoundManager::Instance().PlaySkillEffect(Sound::DAMAGE, skillId_, 0);
    damage_.Play();
}

void CastSkillEffectObject::PlayStart() {
    ZuSoundManager::Instance().PlaySkillEffect(Sound::CASTING_START, skillId_, 0);
    start_.Play();
}

void CastSkillEffectObject::PlayEnd() {
    // Only the end sound depends on its part being loaded; the start and damage sounds are
    // requested either way.
    if (end_.Loaded()) ZuSoundManager::Instance().PlaySkillEffect(Sound::CASTING_END, skillId_, 0);
    StopStartEffect();
    end_.Play();
}

void CastSkillEffectObject::Stop() {
    StopCastingSounds();
    StopStartEffect();
    // A damage part that is showing is left to run on, unlike in ForceStop.
    if (end_.Shown()) end_.StopWithEnd();
}

void CastSkillEffectObject::StopStartEffect() {
    if (start_.Shown()) start_.StopWithEnd();
}

void CastSkillEffectObject::ForceStop() {
    StopCastingSounds();
    for (SkillEffectPart* part : {&start_, &end_, &damage_})
        if (part->Shown()) part->ForceHide();
}
