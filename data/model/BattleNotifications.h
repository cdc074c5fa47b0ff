#pragma once
// The records of the battle server's pushed notifications: other players'
// actions, area effects, sounds, wild animals, the end of the match and, in
// team modes, the mates' states, the shared box and the score. The battle
// connection picks the record by the notification's method name and decodes
// its param into it (battle/notifications/NotificationTable.h); the battle's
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

#include "data/model/ActionResultEnums.h"
#include "data/model/CharacterAbility.h"
#include "data/model/EnemyRecords.h"
#include "data/model/FieldCharacter.h"
#include "data/model/Inventory.h"
#include "data/model/SurvivorEnums.h"
#include "data/model/WorldRecords.h"
#include "data/records/ModelRecords.h"
#include "data/records/VeteranGrade.h"
#include "data/tables/SkillDB.h"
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

// "enemyDetection".
struct EnemyInformationNoti {
    std::optional<EnemyInfomation> enemyInformation;
    std::vector<EnemyInfomation> enemyInformations;
};
PF_JSON_FIELDS(EnemyInformationNoti, enemyInformation, enemyInformations);

// "enemyInfomationList".
struct EnemyInfoResult {
    std::vector<EnemyInfomation> enemyInformations;
};
PF_JSON_FIELDS(EnemyInfoResult, enemyInformations);

// "informationAll".
struct InformationAllNoti {
    std::vector<EnemyInfomation> enemyInfomationList;
};
PF_JSON_FIELDS(InformationAllNoti, enemyInfomationList);

// "fieldControlActivated", "fieldControlDeactivated": an area effect began
// or ended.
struct FieldStatusNoti {
    std::int32_t fieldType = 0; // area code
    std::optional<FieldStatusSet> fieldStatusSet;

    // The area is the local player's current one (the player context's, 0
    // without a battle) until a "fieldType" key replaces it; decoding starts
    // from this constructor too, so a notification without the key names the
    // player's own area.
    FieldStatusNoti();
    explicit FieldStatusNoti(FieldStatusSet set);
};
PF_JSON_FIELDS(FieldStatusNoti, fieldType, fieldStatusSet);

// "monsterGen": wild animals appeared.
struct monsterGenNotice {
    std::vector<FieldMonster> genMonsterList;
};
PF_JSON_FIELDS(monsterGenNotice, genMonsterList);

// "specialtyActivated", "specialtyUpdated".
struct SkillStatusNoti {
    std::optional<std::int32_t> item;
    std::optional<EnemyInfomation> enemyInformation;
    std::vector<EnemyInfomation> enemyInformations;
    std::optional<SkillStatus> skillStatus;
    std::optional<FieldItem> resultItem;
    std::int32_t resultItemAddCount = 0;
};
PF_JSON_FIELDS(SkillStatusNoti, item, enemyInformation, enemyInformations, skillStatus, resultItem,
               resultItemAddCount);

// "specialtyDeactivated".
struct DeactivatedSkillResult {
    std::optional<SkillStatus> skillStatus;
    std::int32_t skillId = 0;
};
PF_JSON_FIELDS(DeactivatedSkillResult, skillStatus, skillId);

// "skillDurationEnd".
struct SkillDurationEndNoti {
    std::optional<FieldCharacter> character;
    Skill useSkillId = Skill::NONE;
};
PF_JSON_FIELDS(SkillDurationEndNoti, character, useSkillId);

// "forceChangeStance".
struct ChangeStanceNoti {
    CharacterStance stance = CharacterStance::NONE;
};
PF_JSON_FIELDS(ChangeStanceNoti, stance);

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

// A team mate as the team panel shows it.
struct TeamPlayer {
    std::string nickName;
    std::int32_t userNumber = 0;
    std::int32_t activeSkinType = 0;
    std::int32_t skillNum = 0;
    float hp = 0;
    float totalHp = 0;
    float exp = 0;
    std::int32_t level = 0;
    std::int32_t fieldType = 0;
    std::int32_t weaponType = 0; // a ZuE_WEAPON_TYPE value
    bool isSlayer = false;
    VeteranGrade veteranGrade = VeteranGrade::NONE;
    std::optional<Equipments> equipments;
};
PF_JSON_FIELDS(TeamPlayer, nickName, userNumber, activeSkinType, skillNum, hp, totalHp, exp, level, fieldType,
               weaponType, isSlayer, veteranGrade, equipments);

// "updateTeamSearchResult": a mate's search outcome.
struct UpdateTeamSearchResultNoti {
    BattleSearchResultType searchResultType = BattleSearchResultType::NONE;
    std::int32_t userNumber = 0;
    std::vector<FieldItem> findItems;
    std::string optionString;
    std::int32_t optionInteger = 0;
};
PF_JSON_FIELDS(UpdateTeamSearchResultNoti, searchResultType, userNumber, findItems, optionString, optionInteger);

// "reviveTeamPlayer": a mate was revived.
struct ReviveTeamPlayerNoti {
    std::optional<EnemyInfomation> enemyInformation; // the revived mate
    std::int32_t teamNumber = 0;

    const EnemyInfomation* revivePlayer() const { return enemyInformation ? &*enemyInformation : nullptr; }
};
PF_JSON_FIELDS(ReviveTeamPlayerNoti, enemyInformation, teamNumber);

// "revive": the local player was revived by a mate.
struct ReviveNoti {
    std::optional<FieldCharacter> me;
    std::string helperNickName;
    std::int32_t fieldType = 0;
    std::vector<std::int32_t> restrictedFieldTypes;
    std::vector<std::int32_t> willRestrictFieldTypes;
    std::map<std::int32_t, std::int32_t> remainRestrictionCounts;
    std::int32_t fieldRestrictRemainSec = 0;
    bool isNight = false;
    std::int32_t restrictionFieldStep = 0;
    float reviveTime = 0; // seconds
    std::vector<StatusEffect> skillEffects;
};
PF_JSON_FIELDS(ReviveNoti, me, helperNickName, fieldType, restrictedFieldTypes, willRestrictFieldTypes,
               remainRestrictionCounts, fieldRestrictRemainSec, isNight, restrictionFieldStep, reviveTime,
               skillEffects);

// "infraredDetectPlaces".
struct UpdateTeamInfraredDetectNoti {
    std::vector<std::int32_t> infraredDetectPlaces; // area codes
};
PF_JSON_FIELDS(UpdateTeamInfraredDetectNoti, infraredDetectPlaces);

// "damagedTeamPlayer": a mate was attacked.
struct DamagedTeamPlayerNoti {
    std::string attackerNickName;
    std::int32_t attackTeamNumber = 0;
    std::vector<float> damages;
    std::optional<EnemyInfomation> enemyInformation; // the mate attacked

    const EnemyInfomation* damagedTeamPlayer() const { return enemyInformation ? &*enemyInformation : nullptr; }
};
PF_JSON_FIELDS(DamagedTeamPlayerNoti, attackerNickName, attackTeamNumber, damages, enemyInformation);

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
