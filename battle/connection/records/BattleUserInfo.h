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
    // A player opponent.
    explicit BattleUserInfo(Duskwarden::Model::EnemyInfomation enemy)
        : nickname(enemy.userNickname), enemyInfo(std::move(enemy)) {}
    // A wild animal.
    explicit BattleUserInfo(Duskwarden::Model::MonsterInfomation monster)
        : isMonster(true), monsterClass(monster.monsterClass), monsterInfo(std::move(monster)) {}

    bool isMonster = false;
    std::int32_t monsterClass = 0; // a MonsterClass value; 0 for a player
    std::string nickname;          // empty for a wild animal
    std::optional<Duskwarden::Model::EnemyInfomation> enemyInfo;
    std::optional<Duskwarden::Model::MonsterInfomation> monsterInfo;

    // The opponent's name as the server takes it: empty for a wild animal.
    std::string BattleTargetName() const { return isMonster ? std::string() : nickname; }
};
