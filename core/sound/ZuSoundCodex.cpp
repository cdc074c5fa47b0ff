/*
 * Plays numbered codex recordings and expedition sounds, each kind through its own instance
 * handle. The codex player turns a sound code into an event path and replaces the recording of the
 * same kind. The expedition player first needs ExtensionDataRefresh to index the skill numbers
 * found in the PvE bank; skill requests are checked against that index, while event and effect
 * requests go straight to a path.
 */
#include "core/sound/ZuSoundCodex.h"

#include "core/log/ZuLogger.h"
#include "core/sound/SoundDictionaryExtension.h"
#include "core/sound/ZuSoundManager.h"
#include "core/sound/ZuSoundPvE.h"
#include "core/text/StringUtil.h"
#include "platform/lib/Format.h"
#include "platform/lib/NumberParse.h"

// ---- the codex ----

void ZuSoundCodex::PlayCodexSound(ZuE_CODEX_SOUND_TYPE soundType, int soundCode) {
    // Negative codes are refused along with zero. PlayVoiceSound and PlayTimeLineSound do not
    // repeat this check, so direct callers must pass a code of at least 1.
    if (soundType == ZuE_CODEX_SOUND_TYPE::None || soundCode < 1) {
        ZuLogger::SimpleTrace("soundType is Null or soundCode is Zero");
        return;
    }
    if (soundType == ZuE_CODEX_SOUND_TYPE::TimeLine)
        PlayTimeLineSound(soundCode);
    else if (soundType == ZuE_CODEX_SOUND_TYPE::Voice)
        PlayVoiceSound(soundCode);
}

void ZuSoundCodex::PlayVoiceSound(int soundCode) {
    // The old recording is stopped while _voice still refers to it; once overwritten, it could not
    // be reached through this field. A running timeline recording is not affected.
    StopSound(_voice, StopMode::Immediate);
    _voice = CreateInstance(pf::Format("event:/Codex/Voice/Voice_{0:0000}", soundCode));
    PlaySound(_voice, false, 0.0f);
}

void ZuSoundCodex::PlayTimeLineSound(int soundCode) {
    StopSound(_timeLine, StopMode::Immediate);
    _timeLine = CreateInstance(pf::Format("event:/Codex/TimeLine/TimeLine_{0:0000}", soundCode));
    PlaySound(_timeLine, false, 0.0f);
}

void ZuSoundCodex::StopCodexSound(ZuE_CODEX_SOUND_TYPE soundType) {
    if (soundType == ZuE_CODEX_SOUND_TYPE::TimeLine)
        StopSound(_timeLine, StopMode::Immediate);
    else if (soundType == ZuE_CODEX_SOUND_TYPE::Voice)
        StopSound(_voice, StopMode::Immediate);
}

void ZuSoundCodex::StopAllSound() {
    ZuSoundBase::StopAllSound();
    StopSound(_timeLine, StopMode::Immediate);
    StopSound(_voice, StopMode::Immediate);
}

// ---- the expedition ----

bool ZuSoundPvE::ManagerReady() const { return soundManager && soundManager->IsInit(); }

void ZuSoundPvE::ExtensionDataRefresh() {
    // Clearing first means that a missing manager, bank or event list leaves an empty index, and
    // PlaySkillSound then ignores every skill.
    _pveSoundDic.clear();
    if (!soundManager) return;
    const pf::audio::Bank bank = soundManager->GetBank("PvE");
    std::vector<pf::audio::EventDescription> events;
    if (!bank.IsValid() || !SoundDictionaryExtension::TryGetEventList(bank, events)) return;
    for (const pf::audio::EventDescription& event : events) {
        std::string path;
        if (!SoundDictionaryExtension::TryGetPath(event, path)) continue;
        const std::size_t underscore = path.rfind('_');
        // The view points into path, which lives until the end of this pass; taking substr of the
        // string itself would leave it pointing at a destroyed temporary. For a path ending in
        // "Skill_001234" it holds "001234", stored as 1234. Paths whose last part is not a number
        // are skipped.
        const std::string_view last = underscore == std::string::npos ? std::string_view(path)
                                                                      : std::string_view(path).substr(underscore + 1);
        std::int32_t number = 0;
        if (pf::TryParseInt32(last, number)) _pveSoundDic.emplace(number, event);
    }
}

void ZuSoundPvE::PlaySkillSound(int characterCode, int skillId) {
    if (!ManagerReady()) {
        ZuLogger::SimpleTrace("soundManager Init Failed");
        return;
    }
    // The index only answers whether the skill has a sound. The path is built anew below, so code
    // 7, class "X" and skill 1234 give "event:/PvE/Skill/007.X/Skill_001234".
    if (!_pveSoundDic.contains(skillId)) return;
    std::string characterClass;
    if (!TryGetCharacterData(characterCode, characterClass)) return;
    _skill = CreateInstance(
        pf::Format("event:/PvE/Skill/{0:000}.{1}/Skill_{2:000000}", characterCode, characterClass, skillId));
    PlaySound(_skill, true, 5.0f);
}

void ZuSoundPvE::PlayEventSound(ZuE_EXPEDITION_EVENT_TYPE type) {
    if (!ManagerReady()) {
        ZuLogger::SimpleTrace("soundManager Init Failed");
        return;
    }
    _event = CreateInstance("event:/PvE/Event/Event_" + StringUtil::GetTitleCase(type));
    PlaySound(_event, true, 5.0f);
}

void ZuSoundPvE::PlayEffectSound(ZuE_EXPEDITION_EFFECT_TYPE type) {
    if (!ManagerReady()) {
        ZuLogger::SimpleTrace("soundManager Init Failed");
        return;
    }
    // Effects have their own handle, so StopEventSound does not cut them off; StopAllSound does.
    _effect = CreateInstance("event:/PvE/Event/Event_" + StringUtil::GetTitleCase(type));
    PlaySound(_effect, true, 5.0f);
}

void ZuSoundPvE::StopSkillSound() { StopSound(_skill, StopMode::Immediate); }

void ZuSoundPvE::StopEventSound() { StopSound(_event, StopMode::Immediate); }

void ZuSoundPvE::StopAllSound() {
    ZuSoundBase::StopAllSound();
    StopSound(_skill, StopMode::Immediate);
    StopSound(_event, StopMode::Immediate);
    StopSound(_effect, StopMode::Immediate);
}
