/*
 * Turns a monster and a character situation into an event path and starts it in one of two slots.
 * Wild monsters are first reduced to a voice name, and the situation then picks the start position
 * inside that voice's event. Dummies have their own path, in which the situation is the last part.
 * Bosses leave this class and go to the manager's voice player. Both kinds of monster voice go
 * through Replace before playing, so a slot holds the handle of the voice started last.
 */
#include "core/sound/ZuSoundMonster.h"

#include "core/Hooks.h"
#include "core/app/CoreExpedition.h"
#include "core/app/Roles.h"
#include "core/log/ZuLogger.h"
#include "core/sound/SoundEnumText.h"
#include "core/sound/ZuSoundManager.h"
#include "platform/lib/Format.h"

using Duskwarden::Model::MonsterClass;
using Duskwarden::Model::MonsterClassExtension;
using pf::audio::EventInstance;

bool ZuSoundMonster::ManagerReady() const { return soundManager && soundManager->IsInit(); }

// The equality test covers getting back the handle the slot already holds: releasing it would
// release the very instance about to be played.
void ZuSoundMonster::Replace(EventInstance& slot, EventInstance instance) {
    if (slot.IsValid() && !(slot == instance)) slot.Release();
    slot = instance;
}

std::string ZuSoundMonster::GetMonsterVoice(int monsterVoice) {
    const auto& classes = PfEnumTable(MonsterClass{});
    // This test comes before the cast below: a number outside MonsterClass is read directly as a
    // voice number, without the reduction to a base type.
    if (!classes.IsDefinedNumber(monsterVoice))
        return dw::sound::MemberName(dw::sound::ConvertInt<ZuE_MONSTER_VOICE>(monsterVoice));
    const MonsterClass base = MonsterClassExtension::GetMonsterType(static_cast<MonsterClass>(monsterVoice));
    switch (base) {
    case MonsterClass::NONE: return {};
    case MonsterClass::HUNTING_DOG:
    case MonsterClass::BLOOD_HOUND: return "Hound";
    // These names contain a dot, which no enumerator name can, so they are spelled out here
    // instead of coming from MemberName. The result is "event:/Monster/Dr.Ruvezazu".
    case MonsterClass::RERIZAZID: return RUVEZAZU;
    case MonsterClass::MAGE: return MEIJI;
    default:
        return dw::sound::MemberName(
            dw::sound::ConvertInt<ZuE_MONSTER_VOICE>(MonsterClassExtension::GetMonsterCode(base)));
    }
}

ZuE_MONSTER_SITUATION ZuSoundMonster::GetMonsterSituation(ZuE_CHARACTER_SITUATION situation) {
    switch (situation) {
    case ZuE_CHARACTER_SITUATION::MEET: return ZuE_MONSTER_SITUATION::MEET;
    case ZuE_CHARACTER_SITUATION::ATTACK: return ZuE_MONSTER_SITUATION::ATTACK;
    case ZuE_CHARACTER_SITUATION::HIT: return ZuE_MONSTER_SITUATION::HIT;
    case ZuE_CHARACTER_SITUATION::DIE: return ZuE_MONSTER_SITUATION::DIE;
    default: return ZuE_MONSTER_SITUATION::NONE;
    }
}

void ZuSoundMonster::PlayMonsterVoice(int monster, ZuE_CHARACTER_SITUATION situation, bool isEffect) {
    const ZuE_MONSTER_SITUATION mapped = GetMonsterSituation(situation);
    // Situations without a monster line leave here, before the voice lookup, so they are silent
    // and log no error.
    if (mapped == ZuE_MONSTER_SITUATION::NONE) return;
    const std::string voice = GetMonsterVoice(monster);
    if (voice.empty()) {
        ZuLogger::LogError("[ZuSoundMonster.PlayMonsterVoice] monsterVoice is None");
        return;
    }
    // isEffect changes the slot, not the path, so an effect voice does not displace the handle of
    // an ordinary one.
    PlayMonsterVoice(voice, mapped, isEffect ? _monsterEffect : _monster);
}

void ZuSoundMonster::PlayMonsterVoice(const std::string& monsterVoice, ZuE_MONSTER_SITUATION situation,
                                      EventInstance& eventInstance) {
    if (!ManagerReady()) {
        ZuLogger::LogError("[ZuSoundMonster.PlayMonsterVoice] soundManager is Null");
        return;
    }
    Replace(eventInstance, CreateInstance("event:/Monster/" + monsterVoice));
    PlaySound(eventInstance, static_cast<int>(situation), false, 0.0f);
}

// The tests run in order: boss, dummy, wild monster. A class that none of them accepts plays
// nothing. Without an expedition a boss is voiced with skin code 0.
void ZuSoundMonster::PlayMonsterVoice(dw::UnitClass monsterType, ZuE_CHARACTER_SITUATION situation, bool isEffect) {
    int code = 0;
    if (dw::IsBossMonster(monsterType)) {
        auto* expedition = dw::RoleOf<dw::CoreExpedition>();
        constexpr int kGradeCommon = 201;
        const int skin = expedition ? expedition->BossSkinCode(static_cast<int>(monsterType), kGradeCommon) : 0;
        if (soundManager) soundManager->PlayVoice(ZuE_VOICE_TYPE::ENEMY, skin, situation, {}, false);
    } else if (dw::TryGetDummyMonster(monsterType, code)) {
        // Dummies use the ordinary slot whatever isEffect says. They need the mapped situation,
        // while the wild branch passes the raw one because the int overload maps it itself.
        PlayDummyMonsterVoice(code, GetMonsterSituation(situation), _monster);
    } else if (dw::TryGetWildMonster(monsterType, code)) {
        PlayMonsterVoice(code, situation, isEffect);
    }
}

void ZuSoundMonster::PlayDummyMonsterVoice(int dummyCode, ZuE_MONSTER_SITUATION situation,
                                           EventInstance& eventInstance) {
    if (!ManagerReady()) {
        ZuLogger::SimpleTrace("soundManager is Null");
        return;
    }
    // Returning before Replace leaves the slot's previous voice untouched.
    if (situation == ZuE_MONSTER_SITUATION::MEET) {
        ZuLogger::SimpleTrace(pf::Format("{0} is default || {1}", "situation", situation));
        return;
    }
    Replace(eventInstance, CreateInstance(pf::Format("event:/Monster/Dummy/Dummy_{0}/{1}", dummyCode, situation)));
    PlaySound(eventInstance, false, 0.0f);
}
