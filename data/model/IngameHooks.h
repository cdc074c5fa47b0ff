#pragma once
// What the battle records and item rules read of the running battle session
// (Ingame, with its game and player contexts, and the per-frame progress
// service), which lives in battle_session above this module. The session's
// registration fills the slots; an empty slot, or a slot asked while no
// session exists, answers as "no battle": false, 0, none or an empty text.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "data/records/MapType.h"

namespace Duskwarden::Model {
class EnemyInfomation;
} // namespace Duskwarden::Model

namespace dw {

struct IngameHooks {
    // A battle session exists (Ingame.inst).
    std::function<bool()> sessionExists;
    // Ingame.player.ability.level: the local player's level in the match.
    std::function<int()> playerLevel;
    // Ingame.game.mapType, .mode (a PlayMode value) and .restrictionFieldStep.
    std::function<Duskwarden::Model::MapType()> mapType;
    std::function<int()> playMode;
    std::function<int()> restrictionFieldStep;
    // GameContext.GetEnemyInfomation(nickname): the enemy book's entry, none
    // when the book has no such nickname.
    std::function<const Duskwarden::Model::EnemyInfomation*(const std::string& nickname)> enemyInfomation;
    // PlayerContext.currentFieldType and GetMyNickname().
    std::function<int()> currentFieldType;
    std::function<std::string()> myNickname;
    // TeamGameContext.IsAddableTeamItem(itemCode).
    std::function<bool(int itemCode)> isAddableTeamItem;
    // IngameProgress.UpdateObservers: adds an observer called once a frame
    // with the frame's elapsed seconds until it is removed; answers its id,
    // none when no progress service exists. Removing an unknown id does
    // nothing; removal from inside an observer is safe.
    std::function<std::optional<std::int64_t>(std::function<void(float elapsed)> observer)> addProgressObserver;
    std::function<void(std::int64_t id)> removeProgressObserver;
    // Ingame_Socket.GetLatency(): the battle socket's round trip in seconds;
    // none when no battle socket exists (the skill states' remaining times).
    std::function<std::optional<float>()> battleSocketLatency;

    static IngameHooks& Get() {
        static IngameHooks hooks;
        return hooks;
    }
};

} // namespace dw
