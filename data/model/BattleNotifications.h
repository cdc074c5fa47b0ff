#pragma once
// The records of the battle server's pushed notifications: other players'
// actions, area effects, sounds, wild animals, the end of the match and, in
// team modes, the mates' states, the shared box and the score. The battle
// connection picks the record by the notification's method name and decodes
// its param into it (battle/connection/NotificationTable.h); the battle's
// state holder applies it. The method names are given beside each record.
//
// Every field travels under its own name; a missing key or a null keeps the
// default: none for records, no entries for lists, 0, false or an empty text
// otherwise.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/model/FieldCharacter.h"
#include "data/model/Inventory.h"
#include "data/model/SurvivorEnums.h"
#include "data/records/ModelRecords.h"
#include "data/records/VeteranGrade.h"
#include "platform/lib/EnumTable.h"
#include "platform/lib/Json.h"

namespace Duskwarden::Model {

// ---- notifications of every match -----------------------------------------

// "enemyMoved": a player the local player followed left the area or died.
struct EnemyMovedNoti {
    PF_ENUM_IN_CLASS(TargetDiappearType, std::int32_t, (NONE, 0), (MOVED, 1), (DEAD, 2));

    std::string enemyNickname;
    TargetDiappearType targetDisappearType = TargetDiappearType::NONE;
};
PF_JSON_FIELDS(EnemyMovedNoti, enemyNickname, targetDisappearType);

// "alarmEncounterEnemy": 1 and 2 select the log texts "no_rush_alarm1" and
// "no_rush_alarm2"; other values show nothing.
struct EncounterEnemy {
    std::int32_t encounterType = 0;
};
PF_JSON_FIELDS(EncounterEnemy, encounterType);

// "win": the winner.
struct GameEndNotice {
    std::string userNick;
};
PF_JSON_FIELDS(GameEndNotice, userNick);

// "trapBomb": a trap went off under the local player.
struct TrapBombNoti {
    std::int32_t fieldType = 0; // area code
    float damage = 0;
    std::int32_t trap = 0;      // the trap's item code
    HealthStatus healthStatus = HealthStatus::NONE;
};
PF_JSON_FIELDS(TrapBombNoti, fieldType, damage, trap, healthStatus);

// "gunSound", "screamSound" and "noisySound": only the method name tells the
// sounds apart.
struct NoticeSound {
    std::int32_t fieldType = 0; // the area the sound came from
};
PF_JSON_FIELDS(NoticeSound, fieldType);

// "statUpdated".
struct BuffStatNoti {
    std::int32_t totalAttackPoint = 0;
    std::int32_t totalDefencePoint = 0;
    std::int32_t maxStamina = 0;
    std::int32_t maxHealth = 0;
};
PF_JSON_FIELDS(BuffStatNoti, totalAttackPoint, totalDefencePoint, maxStamina, maxHealth);

// "fishingSuccess": the item caught.
struct FishingResult {
    std::int32_t item = 0;
};
PF_JSON_FIELDS(FishingResult, item);

// "timeTrailExp": experience from the filming event.
struct TimeTrailResult {
    float exp = 0;
};
PF_JSON_FIELDS(TimeTrailResult, exp);

// ---- notifications of team modes ------------------------------------------

// A team mate as the team panel keeps it; its fields come with the team
// panel, so it is kept whole until then.
struct TeamPlayer : ModelRawRecord {};

// "alertTeam".
struct AlertTeamNoti {
    std::int32_t alertType = 0; // a TeamAlertType value
    std::string nickName;
    std::int32_t activeSkinType = 0;
    std::int32_t fieldType = 0;
    std::int32_t option1 = 0;
    std::string option2;
};
PF_JSON_FIELDS(AlertTeamNoti, alertType, nickName, activeSkinType, fieldType, option1, option2);

// "updateTeamInventory".
struct UpdateTeamInventoryResultNoti {
    std::optional<TeamInventory> teamInventory;
};
PF_JSON_FIELDS(UpdateTeamInventoryResultNoti, teamInventory);

// "updateTeamExp".
struct UpdateTeamExpNoti {
    std::optional<FieldCharacter> fieldCharacter;
    std::vector<TeamPlayer> teamPlayers;
};
PF_JSON_FIELDS(UpdateTeamExpNoti, fieldCharacter, teamPlayers);

// "updateTeamPlayer".
struct UpdateTeamPlayerNoti {
    std::vector<TeamPlayer> teamPlayers;
};
PF_JSON_FIELDS(UpdateTeamPlayerNoti, teamPlayers);

// "changeTeamUser".
struct ChangeTeamUserNoti {
    std::vector<Character> characters;
};
PF_JSON_FIELDS(ChangeTeamUserNoti, characters);

// "appearNewSlayer".
struct AppearNewSlayerNoti {
    std::string newSlayerNickName;
};
PF_JSON_FIELDS(AppearNewSlayerNoti, newSlayerNickName);

// "disappearSlayers".
struct DisappearSlayerNoti {
    std::string disableSlayerNickName;
};
PF_JSON_FIELDS(DisappearSlayerNoti, disableSlayerNickName);

// "updateTeamReady".
struct UpdateTeamReadyNoti {
    std::int64_t userNumber = 0;
    bool isReady = false;
};
PF_JSON_FIELDS(UpdateTeamReadyNoti, userNumber, isReady);

// "updateTeamEquipments": a mate's new equipment.
struct UpdateTeamEquipmentsNoti {
    std::string nickName;
    std::optional<Equipments> equipments;
    std::int32_t weaponType = 0; // a ZuE_WEAPON_TYPE value
    VeteranGrade veteranGrade = VeteranGrade::NONE;
};
PF_JSON_FIELDS(UpdateTeamEquipmentsNoti, nickName, equipments, weaponType, veteranGrade);

// "changedTeamCharacter".
struct ChangedTeamCharacterNoti {
    std::int64_t userNumber = 0;
    std::int32_t characterClass = 0;
    std::int32_t skinType = 0;
    std::int32_t grade = 0;
    std::int32_t potentialSkillId = 0;
    bool isActiveLive2d = false;
    std::vector<std::int32_t> perkList;
};
PF_JSON_FIELDS(ChangedTeamCharacterNoti, userNumber, characterClass, skinType, grade, potentialSkillId,
               isActiveLive2d, perkList);

// "winTeam".
struct WinTeamNoti {
    std::int32_t winTeamNumber = 0;
    std::int32_t scoreRed = 0;
    std::int32_t scoreBlue = 0;
};
PF_JSON_FIELDS(WinTeamNoti, winTeamNumber, scoreRed, scoreBlue);

// "updateTeamScore".
struct UpdateTeamScoreNoti {
    std::int32_t scoreRed = 0;
    std::int32_t scoreBlue = 0;
};
PF_JSON_FIELDS(UpdateTeamScoreNoti, scoreRed, scoreBlue);

// No notification selects these two.
struct TeamLoseNoti {
    std::int32_t teamNumber = 0;
    std::int32_t aliveTeamCount = 0;
};
PF_JSON_FIELDS(TeamLoseNoti, teamNumber, aliveTeamCount);

struct ReviveProgressNoti {
    std::int32_t helperUserNumber = 0;
    std::int32_t deaderUserNumber = 0;
    std::int32_t progress = 0;
};
PF_JSON_FIELDS(ReviveProgressNoti, helperUserNumber, deaderUserNumber, progress);

} // namespace Duskwarden::Model
