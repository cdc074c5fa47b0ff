#pragma once
// The prologue's stand-in for the game server: it keeps the scripted enemies,
// writes what the HUD's next search finds, plays the enemy's blows and
// prepares and plays the player's attack through the fight player. The
// scripted battle has no connection, so nothing else writes the search
// manager's result record.
//
// Decided:
// - Enemy records are shared between the job's map and its callers; the
//   search result and the battle's enemy book keep copies (they hold records
//   by value), so a change to a record reaches the HUD through the next
//   AddSearchEnemy, which copies the record as it is then.
// - A fight played against an enemy the battle does not know (no encounter
//   registered it) is logged and only ends a running fight.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/config/ModelEnums.h"
#include "data/model/ActionResults.h"
#include "data/model/EnemyRecords.h"
#include "data/model/FightRecords.h"
#include "data/records/VeteranGrade.h"

class ZuTutorialUI_InGameJob {
public:
    static constexpr const char* ENEMY_NAME = "14M-RFT02";

    // The player's side of every fight and the scripted enemy. Needs the
    // scripted battle's player context for the nickname.
    void Init();

    // A nickname already registered keeps its first record. Item codes
    // without a row are skipped.
    void AddEnemy(const std::string& nickname, std::int32_t skinCode, std::int32_t level, float health, float maxHealth,
                  Duskwarden::Model::ZuE_WEAPON_TYPE weaponType, VeteranGrade veteranGrade,
                  const std::vector<std::int32_t>& itemCodes, const std::string& watchword);
    // The next search finds one bundle of the item; a code below 1 or without
    // a row changes nothing.
    void AddSearchItem(std::int32_t itemCode);
    // The next search meets the enemy; none (and no change) for a nickname
    // never registered.
    std::shared_ptr<Duskwarden::Model::EnemyInfomation> AddSearchEnemy(const std::string& nickname);
    // The banner, voice, flash and shake of a blow; health is the caller's.
    void EnemyAttack(std::int32_t enemySkin, const std::string& enemyName, int damage);
    // Prepares the player's next attack; nothing for an unknown nickname.
    void SetPlayerAttackInfo(const std::string& enemyNickname, int damage, bool kill);
    // Plays the prepared attack; without one only ends a running fight.
    void ShowPlayerAttack();

    std::shared_ptr<Duskwarden::Model::EnemyInfomation> FindEnemy(const std::string& nickname) const;
    const Duskwarden::Model::ActionResult& result() const { return _result; }
    const Duskwarden::Model::FightUnitInfo& myInfo() const { return _myInfo; }

private:
    std::map<std::string, std::shared_ptr<Duskwarden::Model::EnemyInfomation>> _dicEnemyInfo;
    Duskwarden::Model::ActionResult _result;
    Duskwarden::Model::FightUnitInfo _myInfo;
};
