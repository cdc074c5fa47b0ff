#include "battle/presentation/skills/FieldSkillEffectObject.h"

#include "core/sound/ZuSoundManager.h"

namespace {

using Duskwarden::Model::Skill;

} // namespace

void FieldSkillEffectObject_PlaySound::Init(pf::SceneObject& object, int skillId) {
    FieldSkillEffectObject::Init(object, skillId);
    const auto skill = static_cast<Skill>(skillId);
    soundEffectSkillId = PfEnumTable(skill).IsDefined(skill) ? skill : Skill::NONE;
}

void FieldSkillEffectObject_PlaySound::PlaySound() {
    if (soundEffectSkillId == Skill::NONE) {
        FieldSkillEffectObject::PlaySound();
        return;
    }
    ZuSoundManager::Instance().PlaySkillEffect(ZuE_SKILL_EFFECT_TYPE::FIELD_EFFECT,
                                               static_cast<int>(soundEffectSkillId), 0);
}

void Octagon_FieldSkillEffectObject::Stop() {
    if (!GetActiveEffect()) return;
    effect_.StopWithEnd();
    if (soundEffectSkillId != Skill::NONE) FieldSkillEffectObject_PlaySound::PlaySound();
}

std::unique_ptr<SkillEffectObject> FieldSkillEffectObjectFactory::Create(pf::SceneObject& object, int skillId) {
    if (skillId == static_cast<int>(Skill::OCTAGON_E))
        return SkillEffectObject::Make<Octagon_FieldSkillEffectObject>(object, skillId);
    return SkillEffectObject::Make<FieldSkillEffectObject_PlaySound>(object, skillId);
}
