#pragma once
// The team-mode contexts, in the least form the session root needs: the game
// context of the team modes (by day, on SEOUL; the team's shared box and the
// player's own entry of the enemy book) and the player context that keeps
// that entry current. The team play itself (scores, mates, slayers) comes
// with the team notifications.
#include <cstdint>
#include <memory>

#include "battle/session/state/GameContext.h"
#include "battle/session/state/PlayerContext.h"
#include "data/model/Inventory.h"

class TeamGameContext : public GameContext {
public:
    static constexpr const char* kClassName = "TeamGameContext";
    using GameContext::GameContext;
    using GameContext::SetFieldInfo;

    int teamNumber = 0;
    Duskwarden::Model::TeamInventory teamInventory;

    // As the base, but always by day and on SEOUL; also the team's number
    // and box.
    void Update(const Duskwarden::Model::MyInfoData& myInfoData) override;
    // The player's own enemy-book entry takes the record's equipment, weapon
    // kind, slayer flag, counts and level; raises OnEnemyUpdated.
    void UpdateMe(const Duskwarden::Model::FieldCharacter& fieldCharacter) override;

    // Whether an item of that code still fits the box of `localUserNum`; a
    // member without a box gets an empty one first.
    bool IsAddableTeamItem(std::int32_t itemCode, std::int64_t localUserNum);
};

class TeamPlayerContext : public PlayerContext {
public:
    static constexpr const char* kClassName = "TeamPlayerContext";
    using PlayerContext::PlayerContext;

    bool isDead = false;

    // The base update, then the game context's UpdateMe with the character.
    void Update(const std::shared_ptr<Duskwarden::Model::MyInfoData>& myInfoData) override;
};
