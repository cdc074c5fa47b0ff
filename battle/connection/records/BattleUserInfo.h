#pragma once
// The opponent of a fight, as the fight player prepares it: another player
// (from the enemy book's record) or a wild animal (from the reply's
// wild-animal fields), with the kind of fight that starts.
#include <cstdint>
#include <optional>
#include <string>

#include "data/model/EnemyRecords.h"
#include "data/model/WorldRecords.h"
#include "platform/lib/EnumTable.h"

// How a fight starts.
PF_ENUM(BattleMode, std::int32_t, (NormalAttack, 0), (SurpriseAttack, 1), (CounterAttack, 2));

class BattleUserInfo {
public:
    BattleUserInfo() = default;
    // A player opponent: name, skin, watch word and transform look from the record.
    explicit BattleUserInfo(Duskwarden::Model::EnemyInfomation enemy);
    // A wild animal: its name and watch word come from the monster table's
    // row of its class on the match's map (both empty without a row).
    explicit BattleUserInfo(Duskwarden::Model::MonsterInfomation monster);
    // A player opponent known only by a skin (the fight previews).
    static BattleUserInfo FromSkin(std::int32_t skinType);

    bool isMonster = false;
    std::string nickname;          // the monster row's name for a wild animal
    std::int32_t monsterClass = 0; // a MonsterClass value; 0 for a player
    std::int32_t skinType = 0;
    std::string watchWord;
    std::optional<Duskwarden::Model::EnemyInfomation> enemyInfo;
    std::optional<Duskwarden::Model::MonsterInfomation> monsterInfo;
    bool transformMode = false;

    // The opponent's name as the server takes it: empty for a wild animal.
    std::string BattleTargetName() const { return isMonster ? std::string() : nickname; }
};
