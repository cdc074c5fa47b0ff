/*
 * Gives field effects their sounds and picks the class for each skill. Objects for skills come
 * from the factory and get their sound through Init, if their class binds one; objects for monster
 * debuffs come from MakeForMonster, which sets the sound fields and loads the effect directly.
 * PlaySound later reads those fields, so what was set at creation decides what is heard.
 */
#include "battle/presentation/skills/FieldSkillEffectObject.h"

#include <string>

#include "core/log/ZuLogger.h"
#include "core/sound/SoundModelTypes.h"
#include "core/sound/ZuSoundManager.h"

namespace {

using Duskwarden::Model::Skill;

} // namespace

void FieldSkillEffectObject::PlaySound() {
    auto& sound = ZuSoundManager::Instance();
    // The first field that is set wins and the others are ignored. A BEAR_30 object has only its
    // effect sound set by MakeForMonster and so ends in PlayFx, while a RUVEZAZU_30 object has
    // only the situation MEET set and goes on to PlayMonsterSound.
    if (soundEffectSkillId != Skill::NONE)
        sound.PlaySkillEffect(ZuE_SKILL_EFFECT_TYPE::FIELD_EFFECT, static_cast<int>(soundEffectSkillId), 0);
    else if (soundFXType != ZuE_SOUND_FX_TYPE::NONE)
        sound.PlayFx(soundFXType);
    else if (_monsterSituation != ZuE_CHARACTER_SITUATION::ABILITY)
        sound.PlayMonsterSound(static_cast<int>(Duskwarden::Model::MonsterClass::RERIZAZID), _monsterSituation, true);
}

std::unique_ptr<FieldSkillEffectObject>
FieldSkillEffectObject::MakeForMonster(pf::SceneObject& object,
                                       Duskwarden::Model::MonsterDebuffResult::MonsterDebuff debuff) {
    using Debuff = Duskwarden::Model::MonsterDebuffResult::MonsterDebuff;
    auto made = std::make_unique<FieldSkillEffectObject>();
    // Stays null for a value without a case; LoadEffect is then skipped and the caller still gets
    // a valid object, never null.
    const char* name = nullptr;
    switch (debuff) {
    case Debuff::GORILLA_70:
    case Debuff::GORILLA_30:
        name = GORILLA_EFFECT;
        made->soundFXType = ZuE_SOUND_FX_TYPE::GORILLA_SKILL;
        break;
    case Debuff::BEAR_70:
    case Debuff::BEAR_30:
        name = BEAR_EFFECT;
        made->soundFXType = ZuE_SOUND_FX_TYPE::BEAR_SKILL;
        break;
    case Debuff::RUVEZAZU_70:
        name = POISON_EFFECT;
        made->_monsterSituation = ZuE_CHARACTER_SITUATION::MEET;
        break;
    case Debuff::RUVEZAZU_30:
        name = DEADLY_POISON_EFFECT;
        made->_monsterSituation = ZuE_CHARACTER_SITUATION::MEET;
        break;
    default: break;
    }
    // The template name is passed as it is, so neither path() nor a skill id plays a part for
    // monsters.
    if (name) made->LoadEffect(object, name, SkillEffectPart::From::Root);
    return made;
}

void FieldSkillEffectObject_PlaySound::Init(pf::SceneObject& object, int skillId) {
    // The base class sets up the effect first, so an id the enum does not define still gets that
    // setup; only the sound binding is skipped, and the id is logged.
    FieldSkillEffectObject::Init(object, skillId);
    const auto skill = static_cast<Skill>(skillId);
    if (PfEnumTable(skill).IsDefined(skill))
        soundEffectSkillId = skill;
    else
        ZuLogger::SimpleTraceError("skillId is Missing || " + std::to_string(skillId));
}

void Octagon_FieldSkillEffectObject::Stop() {
    // Without this check, a stop for an octagon that is not active would still play the field
    // sound.
    if (!GetActiveEffect()) return;
    effect_.StopWithEnd();
    if (soundEffectSkillId != Skill::NONE) PlaySound();
}

std::unique_ptr<SkillEffectObject> FieldSkillEffectObjectFactory::Create(pf::SceneObject& object, int skillId) {
    switch (static_cast<Skill>(skillId)) {
    case Skill::OCTAGON_E:
        return SkillEffectObject::Make<Octagon_FieldSkillEffectObject>(object, skillId);
    // These two need the bound field sound but keep the inherited Stop; only the octagon sounds
    // again when it ends.
    case Skill::ELENA_RINK_E:
    case Skill::ENHANCED_ELENA_RINK_E:
        return SkillEffectObject::Make<FieldSkillEffectObject_PlaySound>(object, skillId);
    default:
        return SkillEffectObject::Make<FieldSkillEffectObject>(object, skillId);
    }
}
