/*
 * Checks the sound names of story scripts against the game's enums and passes the matches to
 * ZuSoundManager. Effects go through IsDefineEnum, which also vouches for the stored manager
 * pointer. Talk lines take one of three routes: the tutorial's story sound, a character voice, or
 * a monster sound when the character reading fails. Music names are passed on unchecked.
 */
#include "story/commands/mode/KestoEngineSoundConverter.h"

#include <vector>

#include "core/config/ModelEnums.h"
#include "core/log/ZuLogger.h"
#include "core/sound/SoundEnumText.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/StringUtil.h"
#include "platform/lib/Format.h"
#include "story/commands/mode/ZuKestrovaManager.h"
#include "story/commands/mode/ZuTutorialStoryManager.h"

namespace {

// ZuE_StoryType values of the tutorial stories (lobby, battle, prologue).
bool SoundConverterIsTutorialStory(ZuE_StoryType type) {
    return type == ZuE_StoryType::LOBBY_TUTORIAL_STORY || type == ZuE_StoryType::INGAME_TUTORIAL_STORY ||
           type == ZuE_StoryType::PROLOGUE_TUTORIAL_STORY;
}

} // namespace

KestoEngineSoundConverter::KestoEngineSoundConverter() : _soundManager(&ZuSoundManager::Instance()) {
    if (!_soundManager) ZuLogger::LogError("[ZovuzaSoundConverter] _soundManager is Null");
}

// A true result also means that _soundManager is set, which is why PlayFx and StopFx use it
// without a test of their own. The value is written only on success. The body can stay in this
// file because the member is private and its callers are all defined here.
template <class E>
bool KestoEngineSoundConverter::IsDefineEnum(std::string_view name, E& value) const {
    const std::string text(name);
    if (!_soundManager) {
        ZuLogger::LogError("[ZovuzaSoundConverter.IsDefineEnum] _soundManager is Null || " + text);
        return false;
    }
    if (name.empty()) {
        ZuLogger::LogError("[ZovuzaSoundConverter.IsDefineEnum] fx is Null or Empty || " + text);
        return false;
    }
    auto found = PfEnumTable(E{}).FindName(name);
    if (!found) {
        ZuLogger::LogError("[ZovuzaSoundConverter.IsDefineEnum] T Not Found || " + text);
        return false;
    }
    value = *found;
    return true;
}

void KestoEngineSoundConverter::PlayBgm(const std::string& bgm) {
    if (_soundManager) _soundManager->PlayBgm(bgm);
}

void KestoEngineSoundConverter::StopBgm() {
    if (_soundManager) _soundManager->StopBgm();
}

void KestoEngineSoundConverter::PlayFx(std::string_view fx) {
    ZuE_SOUND_FX_TYPE type{};
    if (!IsDefineEnum(fx, type)) {
        ZuLogger::LogError("[ZovuzaSoundConverter.PlayFx] Check Failed");
        return;
    }
    _soundManager->PlayFx(type);
}

void KestoEngineSoundConverter::StopFx(std::string_view fx) {
    // The value serves only the name check; an unknown name returns early and leaves the effects
    // playing.
    ZuE_SOUND_FX_TYPE type{};
    if (!IsDefineEnum(fx, type)) {
        ZuLogger::LogError("[ZovuzaSoundConverter.StopFx] Check Failed");
        return;
    }
    _soundManager->StopFx();
}

void KestoEngineSoundConverter::PlayTalk(std::string_view voice) {
    // This comes before the split, so a tutorial line needs no dot and no known speaker.
    if (SoundConverterIsTutorialStory(ZuKestrovaManager::Instance().p_currentStoryType())) {
        ZuSoundManager::Instance().PlayStorySound(ZuTutorialStoryManager::Instance().GetScriptName(), std::string(voice),
                                                  ZuE_StorySoundType::TALK, true);
        return;
    }
    if (!_soundManager) return;
    std::vector<std::string> parts;
    for (std::size_t start = 0;;) {
        const std::size_t dot = voice.find('.', start);
        parts.emplace_back(voice.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    // Exactly one dot is accepted: "Crow.HIT" gives two parts, while "Crow" and "Crow.HIT.2" are
    // logged and dropped.
    if (parts.size() != 2) {
        ZuLogger::LogError("[ZovuzaSoundConverter.PlayVoice] splitVoice Length is Wrong");
        return;
    }
    const std::string who = StringUtil::GetForceTitleCase(parts[0]);
    Duskwarden::Model::ZuE_CharacterClass characterClass{};
    ZuE_CHARACTER_SITUATION situation{};
    // Both halves must match. A known class with an unknown situation falls through to the monster
    // lookup below.
    if (dw::sound::TryGetValueAllCase(who, characterClass) && dw::sound::TryGetValueAllCase(parts[1], situation)) {
        // The id is the class's first skin, so class 12 speaks as 1201.
        _soundManager->PlayVoice(ZuE_VOICE_TYPE::CHARACTER, static_cast<int>(characterClass) * 100 + 1, situation, {},
                                 false);
        return;
    }
    ZuE_MONSTER_VOICE monster{};
    // IsDefineEnum has already logged the failure. It compares exactly, but with the title-cased
    // name, so the script's own letter case for the monster does not decide the match.
    if (!IsDefineEnum(who, monster)) return;
    // Read as the data model's ZuEnum.Convert reads: the exact name or a
    // number, else 0 (ABILITY) with its log line.
    const auto& situations = PfEnumTable(ZuE_CHARACTER_SITUATION{});
    auto exact = situations.TryParse(parts[1]);
    if (!exact)
        ZuLogger::LogError("[ Fail the Enum Convert ] \"" + parts[1] + "\" is can't convert to the \"" +
                           std::string(situations.TypeName()) + "\"");
    // An unreadable situation still plays, as the enum's zero value; only an unknown monster stops
    // the line.
    _soundManager->PlayMonsterSound(static_cast<int>(monster), exact.value_or(ZuE_CHARACTER_SITUATION{}), false);
}

void KestoEngineSoundConverter::PlaySkill(std::string_view skillType, int skillId) {
    ZuE_SKILL_EFFECT_TYPE type{};
    // The id must be above 0, so a valid type with id 0 is logged and plays nothing.
    if (dw::sound::TryGetValueAllCase(skillType, type) && skillId > 0) {
        ZuSoundManager::Instance().PlaySkillEffect(type, skillId, 0);
        return;
    }
    ZuLogger::SimpleTraceError(
        pf::Format("{0} or {1} is Wrong Data || {2} || {3}", "skillType", "skillId", skillType, skillId));
}
