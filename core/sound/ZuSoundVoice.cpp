/*
 * Resolves a skin to a class name and code, then plays one voice line from an event instance. The
 * class keeps three instances, so a skill line, an enemy line and an own line are replaced and
 * stopped independently, except where a skill line cuts the own line. PlayVoice chooses the route;
 * the three play methods can also be called directly, and each checks the manager itself. The
 * situation's value is passed on as the timeline position.
 */
#include "core/sound/ZuSoundVoice.h"

#include "core/Hooks.h"
#include "core/app/Roles.h"
#include "core/app/CorePlayerData.h"
#include "core/log/ZuLogger.h"
#include "core/sound/SoundEnumText.h"
#include "core/sound/ZuSoundManager.h"
#include "platform/audio/EventDescription.h"
#include "platform/lib/Format.h"

using pf::audio::EventInstance;

// The pointer is tested first, so a voice without a manager reports not ready instead of calling
// through null.
bool ZuSoundVoice::ManagerReady() const { return soundManager && soundManager->IsInit(); }

// The code is padded to three digits: 7 with class "Abc" and line set "Abc" gives
// "event:/Character/Voice/007.Abc/Abc".
std::string ZuSoundVoice::VoicePath(int characterCode, const std::string& characterClass, const std::string& lineSet) {
    return pf::Format("event:/Character/Voice/{0:000}.{1}/{2}", characterCode, characterClass, lineSet);
}

void ZuSoundVoice::PlayVoice(int skinCode, ZuE_CHARACTER_SITUATION situation, const std::string& voiceName,
                             bool isEnemy, bool isQueueing) {
    auto cached = _characterDataCache.find(skinCode);
    // Failed lookups leave the cache untouched, so a later call for the same skin asks the
    // character table again.
    if (cached == _characterDataCache.end()) {
        const auto* data = dw::RoleOf<dw::CorePlayerData>();
        std::optional<int> characterNum = data ? data->CharacterNumOfSkin(skinCode) : std::nullopt;
        if (!characterNum) {
            ZuLogger::SimpleTrace("characterClassData is Null");
            return;
        }
        const std::string name = dw::sound::MemberName(dw::sound::ConvertInt<CharacterClass>(*characterNum));
        if (name.empty()) {
            ZuLogger::SimpleTrace("characterClass is Null");
            return;
        }
        // Pointing cached at the new entry lets the code below serve both a hit and a fresh
        // lookup.
        cached = _characterDataCache.emplace(skinCode, std::make_pair(name, *characterNum)).first;
    }
    const auto [characterClass, characterCode] = cached->second;
    const int value = static_cast<int>(situation);
    // The range test relies on the skill situations having consecutive values. It comes before
    // isEnemy, so voiceName and isQueueing have no effect on a skill line.
    if (value >= static_cast<int>(ZuE_CHARACTER_SITUATION::SKILL_COMBAT) &&
        value <= static_cast<int>(ZuE_CHARACTER_SITUATION::SKILL_FIELD_2)) {
        PlaySkillVoice(characterClass, characterCode, situation);
    } else if (isEnemy) {
        PlayEnemyVoice(characterClass, characterCode, situation);
    } else {
        PlayCharacterVoice(characterClass, characterCode, situation, voiceName, isQueueing);
    }
}

// Reports true just for an integer property equal to 0. An instance without a valid description,
// or an event without the property, gives false, so the line is played.
bool ZuSoundVoice::IsEmptySkill(int timeline) const {
    pf::audio::EventDescription description;
    if (_skill.GetDescription(description) != pf::audio::Result::OK || !description.IsValid()) return false;
    pf::audio::UserProperty property;
    if (description.GetUserProperty(std::to_string(timeline), property) != pf::audio::Result::OK) return false;
    // The engine's integer reading gives -1 for a property that is not an integer.
    const int value = property.type == pf::audio::UserPropertyType::Int ? property.intValue : -1;
    return value == 0;
}

void ZuSoundVoice::PlaySkillVoice(const std::string& characterClass, int characterCode,
                                  ZuE_CHARACTER_SITUATION situation) {
    if (!ManagerReady()) {
        ZuLogger::LogError("[ZuSoundVoice.PlaySkillVoice] soundManager init Failed");
        return;
    }
    // This must run before _skill is replaced, because it reads the event that _skill still holds.
    // Returning here leaves the running lines untouched.
    if (IsEmptySkill(situation)) return;
    StopSound(_skill, StopMode::Immediate);
    _skill = CreateInstance(VoicePath(characterCode, characterClass, characterClass));
    // The own line is stopped after this test, so it keeps playing when the skill instance could
    // not be created.
    if (!_skill.IsValid()) return;
    StopSound(_character, StopMode::Immediate);
    ZuSoundBase::PlaySound(_skill, static_cast<int>(situation), false, 0.0f);
}

void ZuSoundVoice::PlayEnemyVoice(const std::string& characterClass, int characterCode,
                                  ZuE_CHARACTER_SITUATION situation) {
    if (!ManagerReady()) {
        ZuLogger::LogError("[ZuSoundVoice.PlayEnemyVoice] soundManager init Failed");
        return;
    }
    // Just _enemy is replaced here; a running own line or skill line goes on.
    StopSound(_enemy, StopMode::Immediate);
    _enemy = CreateInstance(VoicePath(characterCode, characterClass, characterClass));
    ZuSoundBase::PlaySound(_enemy, static_cast<int>(situation), false, 0.0f);
}

void ZuSoundVoice::PlayCharacterVoice(const std::string& characterClass, int characterCode,
                                      ZuE_CHARACTER_SITUATION situation, const std::string& voiceName,
                                      bool isQueueing) {
    if (!ManagerReady()) {
        ZuLogger::SimpleTrace("soundManager is Null");
        return;
    }
    // The running own line is cut even when the new one is only going to be queued.
    StopSound(_character, StopMode::Immediate);
    // An empty voiceName selects the line set named after the class, the same set that skill and
    // enemy lines use.
    _character = CreateInstance(
        VoicePath(characterCode, characterClass, voiceName.empty() ? characterClass : voiceName));
    if (isQueueing) {
        soundManager->AddQueue(SoundQueueInfo(_character, 1, 0.0f, static_cast<int>(situation), soundVolume));
        // Without this return the queued line would also start at once.
        return;
    }
    ZuSoundBase::PlaySound(_character, static_cast<int>(situation), true, 20.0f);
}

void ZuSoundVoice::StopSkillSound() { StopSound(_skill, StopMode::Immediate); }

void ZuSoundVoice::StopAllSound() {
    ZuSoundBase::StopAllSound();
    StopSound(_skill, StopMode::Immediate);
    StopSound(_enemy, StopMode::Immediate);
    StopSound(_character, StopMode::Immediate);
}
