#pragma once
// The lines of playable characters: their own lines, lines heard from
// enemies and skill lines. A character's lines of one kind are one event
// ("event:/Character/Voice/<code:000>.<class>/<line set>") whose timeline
// holds one line per situation, the situation's value being its start second.
//
// - PlayVoice(skin, ...): the skin's class name and code come from a cache,
//   else from the character table (through the core's hook); a skill
//   situation (9 to 12) plays a skill line, also for enemies; otherwise an
//   enemy line or an own line.
// - A skill line stops the own line; it is skipped when the previous skill
//   line's event marks the situation as empty (a user property named by the
//   situation's number with the integer value 0).
// - Own lines play with automatic release after 20 s, or wait in the sound
//   queue with priority 1 and no duration.
#include <map>
#include <string>
#include <utility>

#include "core/sound/SoundEnums.h"
#include "core/sound/ZuSoundBase.h"

class ZuSoundVoice : public ZuSoundBase {
public:
    ZuSoundVoice(ZuSoundManager* manager, float volume) : ZuSoundBase(manager, volume) {}

    void PlayVoice(int skinCode, ZuE_CHARACTER_SITUATION situation, const std::string& voiceName, bool isEnemy,
                   bool isQueueing);
    void PlaySkillVoice(const std::string& characterClass, int characterCode, ZuE_CHARACTER_SITUATION situation);
    void PlayEnemyVoice(const std::string& characterClass, int characterCode, ZuE_CHARACTER_SITUATION situation);
    void PlayCharacterVoice(const std::string& characterClass, int characterCode, ZuE_CHARACTER_SITUATION situation,
                            const std::string& voiceName, bool isQueueing);
    bool IsEmptySkill(ZuE_CHARACTER_SITUATION situation) const { return IsEmptySkill(static_cast<int>(situation)); }
    bool IsEmptySkill(int timeline) const;
    // Forgets the skin cache (the end of a battle).
    void Init() { _characterDataCache.clear(); }
    void StopSkillSound();
    void StopAllSound() override;

    // "event:/Character/Voice/{0:000}.{1}/{2}".
    static std::string VoicePath(int characterCode, const std::string& characterClass, const std::string& lineSet);

    const EventInstance& p_skill() const { return _skill; }
    const EventInstance& p_enemy() const { return _enemy; }
    const EventInstance& p_character() const { return _character; }

private:
    bool ManagerReady() const;

    EventInstance _skill;
    EventInstance _enemy;
    EventInstance _character;
    std::map<int, std::pair<std::string, int>> _characterDataCache;
};
