#pragma once
// The island minimap of the default spectator view.
//
// Least form: it keeps what the default panel asks it to show (the death
// marks, the sound marks, the area-effect icons, the reveal requests) so the
// panel's part is whole; the zones, icons and their drawing come with the
// minimap itself.
#include <cstdint>
#include <vector>

#include "data/model/SpectatorRecords.h"
#include "platform/engine/ScriptBehaviour.h"

class Spectator_Minimap : public pf::ScriptBehaviour {
public:
    struct FieldSoundMark {
        std::int32_t fieldType = 0;
        Duskwarden::Model::FieldSoundType sound = Duskwarden::Model::FieldSoundType::NONE;
    };
    struct FieldStatusEffectMark {
        std::int32_t fieldType = 0;
        std::int32_t skillId = 0;
        float seconds = 0;
    };

    void Init() { initialized = true; }
    // The hub's OnUpdate.
    void UpdateStatus() { ++statusUpdates; }
    // Cancels the sound marks.
    void Reset() { fieldSounds.clear(); }
    void PlayFieldSound(std::int32_t fieldType, Duskwarden::Model::FieldSoundType sound) {
        fieldSounds.push_back({fieldType, sound});
    }
    void PlayFieldStatusEffect(std::int32_t fieldType, std::int32_t skillId, float seconds) {
        fieldEffects.push_back({fieldType, skillId, seconds});
    }
    void PlayerIsDead(std::int64_t userNum) { deadPlayers.push_back(userNum); }
    void ShowDeadPlayers(bool click) { revealCorpses += click ? 1 : 0; }
    void ShowMonster(bool click) { revealMonsters += click ? 1 : 0; }
    void ShowTrap(bool click) { revealTraps += click ? 1 : 0; }

    bool initialized = false;
    int statusUpdates = 0;
    std::vector<FieldSoundMark> fieldSounds;
    std::vector<FieldStatusEffectMark> fieldEffects;
    std::vector<std::int64_t> deadPlayers;
    int revealCorpses = 0, revealMonsters = 0, revealTraps = 0;
};
