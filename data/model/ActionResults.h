#pragma once
// The replies of the player's actions on the battle socket. ActionResult is
// the common reply of the plain actions (attack, take, drop, equip, move,
// rest end, stance, crafting ...) and the base of the search, field-skill and
// item-use replies; the other records answer one request each (the request
// methods are given beside each record). The battle's state holder applies
// them.
//
// Apart from the few short keys given, every field travels under its own
// name; a missing key or a null keeps the default: none for records and
// optional values, no entries for lists, 0, false or an empty text otherwise.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/model/ActionResultEnums.h"
#include "data/model/FieldCharacter.h"
#include "data/model/EnemyRecords.h"
#include "data/model/FightRecords.h"
#include "data/model/Inventory.h"
#include "data/model/ItemTypeExtension.h"
#include "data/model/SurvivorEnums.h"
#include "data/model/WorldRecords.h"
#include "platform/lib/Json.h"

struct SkillData;

namespace Duskwarden::Model {

// The common reply of the plain actions ("abandonDeadEnemy",
// "abandonDeadMonster", "abandonFieldItem", "attackFieldCharacter",
// "attackMonster", "changeStance", "changeStartItem", "changeStartWeapon",
// "checkHackingStatus", "discardInventoryItem", "downloadTeamItem",
// "enterPasscode", "killEnemy", "makeNewItem", "potentialDeactivate",
// "shiftField", "silenceChat", "suspendRest", "takeEnemyItem",
// "takeFieldItem", "takeMonsterItem", "takeStartEquip", "takeSupplyItem",
// "targetingEnemy", "unequip", "unlockMap", "uploadTeamItem", "useRadar").
struct ActionResult {
    float receiveTime = 0;                       // engine seconds when the client processed the reply
    std::optional<FieldCharacter> me;            // the local player after the action
    std::int32_t exp = 0;                        // experience gained
    bool clue = false;                           // a slot of the system password code was found
    std::int64_t restrictRemainSec = 0;          // seconds until the next restriction step
    float shiftFieldCoolTime = 0;                // seconds before the next area move
    std::vector<FieldItem> memoryFieldItem;      // items remembered in the area
    std::int32_t memoryFieldItemCount = 0;
    std::optional<InstalledTrap> trap;           // the trap that went off
    std::optional<DeadReasonResult> deadReasonResult; // the local player's death, when the action killed it
    std::optional<HackResult> hackResult;
    std::vector<FieldItem> items;                // items found or offered
    std::string killerNickname;                  // killer of the corpse found
    std::optional<std::int32_t> killerMonsterClass; // killing wild animal of the corpse found
    std::int32_t activatedSkillId = 0;           // the skill that went off
    float damage = 0;                            // damage taken
    std::string deadNickname;                    // the corpse found
    std::string enemyNickname;                   // the player met
    std::int64_t enemyUserNum = 0;
    std::int32_t enemySkinType = 0;
    HealthStatus healthStatus = HealthStatus::NONE;        // the local player's
    HealthStatus monsterHealthStatus = HealthStatus::NONE; // the wild animal's
    std::vector<FightInfo> fightInfoList;        // the fight's exchanges, in order
    std::optional<std::int32_t> monsterClass;    // the wild animal met
    std::optional<Inventory> inventory;          // the bag after the action
    std::optional<Equipments> equipments;        // the equipment after the action
    std::vector<FieldItem> itemList;
    std::optional<FieldItem> supplyItem;
    std::optional<WeaponEnhanceResult> weaponEnhanceResult;
    float enhanceAmount = 0;
    bool exhaust = false;                        // health was paid instead of stamina
    float exhaustDamage = 0;
    std::vector<FieldItem> monsterDropItems;     // fixed drops of a dead wild animal
    std::int32_t monsterRandomDropCount = 0;
    float monsterHealth = 0;
    float monsterMaxHealth = 0;
    float monsterSignedHealth = 0;               // health after the exchange, for the damage gauge
    std::optional<EnemyInfomation> enemyInformation; // what the local player now knows of the player met

    // Client only, never sent.
    std::string UsedSkillName;
    std::string TextResult;

    // The row of activatedSkillId; none for 0 or without a row.
    const ::SkillData* skillData() const;
    // The first exchange in which the local player attacked (defended) with
    // a Normal or Combat attack; none without such an exchange. While the
    // battle socket exists the local player is the reply's own character
    // (me), else the player context's.
    const FightInfo* myFightResult() const;
    const FightInfo* enemyFightResult() const;
    // The first exchange in which the local player (the player context's)
    // defended against a cast skill.
    const FightInfo* enemyCast() const;
    // Whether the local player's exchange comes first; with neither exchange
    // logs the warning "Not Found FightInfo" and answers false.
    bool MyFirstAttck() const;
    // The mirror image: whether the enemy's exchange comes first.
    bool EnemyFirstAttck() const;
};
PF_JSON_FIELDS(ActionResult, receiveTime, me, exp, clue, restrictRemainSec, shiftFieldCoolTime, memoryFieldItem,
               memoryFieldItemCount, trap, deadReasonResult, hackResult, items, killerNickname, killerMonsterClass,
               activatedSkillId, damage, deadNickname, enemyNickname, enemyUserNum, enemySkinType, healthStatus,
               monsterHealthStatus, fightInfoList, monsterClass, inventory, equipments, itemList, supplyItem,
               weaponEnhanceResult, enhanceAmount, exhaust, exhaustDamage, monsterDropItems, monsterRandomDropCount,
               monsterHealth, monsterMaxHealth, monsterSignedHealth, enemyInformation);

// "search".
struct SearchResult : ActionResult {
    BattleSearchResultType searchResultType = BattleSearchResultType::NONE;
};
PF_JSON_FIELDS(SearchResult, PF_JSON_BASE(ActionResult), searchResultType);

// "useFieldSkill".
struct UseFieldSkillResult : ActionResult {
    bool openMap = false;
    bool trapExists = false;
    bool fieldSkillResult = false; // the skill succeeded
    std::optional<SkillStatus> skillStatus;
    std::optional<float> releaseDamage;
    float releaseResultDamage = 0;
    std::vector<EnemyInfomation> enemyInformations;
    std::optional<std::int32_t> enemyCount;
    std::vector<std::int32_t> trapList;
    std::map<std::int32_t, std::int32_t> superEyeResult;   // wild animal -> area code
    std::map<std::int64_t, std::int32_t> eyeOfAzraelResult; // corpse's user number -> area code
    std::map<std::int32_t, std::int32_t> charLocation;
    std::map<std::int32_t, std::int32_t> monsterLocation;
    std::optional<std::int32_t> lastMoveLocation;           // area code
    std::vector<std::int32_t> fieldType;                    // the area codes the skill covered
    std::vector<std::int32_t> foundItems;                   // item codes

    // The names of the areas of fieldType that have a row in the area table,
    // joined by ", "; empty when none has.
    std::string activeFieldName() const;
};
PF_JSON_FIELDS(UseFieldSkillResult, PF_JSON_BASE(ActionResult), openMap, trapExists, fieldSkillResult, skillStatus,
               releaseDamage, releaseResultDamage, enemyInformations, enemyCount, trapList, superEyeResult,
               eyeOfAzraelResult, charLocation, monsterLocation, lastMoveLocation, fieldType, foundItems);

// "useInventoryItem".
struct UseInventoryItemResult : ActionResult {
    float increaseHealth = 0;
    float increaseStamina = 0;
    std::int32_t hackCoolTime = 0; // seconds
};
PF_JSON_FIELDS(UseInventoryItemResult, PF_JSON_BASE(ActionResult), increaseHealth, increaseStamina, hackCoolTime);

// "beginRest", "restInfo".
struct RestResult {
    float healthTic = 0;      // health gained per tick
    float staminaTic = 0;
    float cureTime = 0;       // seconds
    std::int32_t restType = 0; // a CastingType value
    std::string targetName;
};
PF_JSON_FIELDS(RestResult, healthTic, staminaTic, cureTime, restType, targetName);

// "reconnoiter".
struct ReconResult {
    std::vector<EnemyInfomation> enemyInformations;
    std::int32_t reconCount = 0;
    std::vector<SilenceSet> silenceSet;
};
PF_JSON_FIELDS(ReconResult, enemyInformations, reconCount, silenceSet);

// "playerStatus". A reply without the list is told apart from an empty one:
// an empty list means nobody survived, a missing one says nothing.
struct BattleStatusResult {
    std::optional<std::vector<FieldCharacterStatus>> fieldCharacterStatus;

    // The list, empty when the reply had none.
    const std::vector<FieldCharacterStatus>& Statuses() const {
        static const std::vector<FieldCharacterStatus> none;
        return fieldCharacterStatus ? *fieldCharacterStatus : none;
    }
};
PF_JSON_FIELDS(BattleStatusResult, fieldCharacterStatus);

// "finishSkillDuration".
struct FinishSkillDuration {
    std::optional<FieldCharacter> me;
    std::optional<SkillStatus> skillStatus;
};
PF_JSON_FIELDS(FinishSkillDuration, me, skillStatus);

// "ready2Move", "ready2Start".
struct ReadyResult {
    bool wasStarted = false; // the match had already started
};
PF_JSON_FIELDS(ReadyResult, wasStarted);

// "reviveForPractice".
struct ReviveForPracticeResult {
    std::optional<FieldCharacter> me;
    std::int32_t fieldType = 0;
    std::vector<std::int32_t> restrictedFieldTypes;
    std::vector<std::int32_t> willRestrictFieldTypes;
    std::map<std::int32_t, std::int32_t> remainRestrictionCounts;
    std::int32_t fieldRestrictRemainSec = 0;
    bool isNight = false;
    std::int32_t restrictionFieldStep = 0;
};
PF_JSON_FIELDS(ReviveForPracticeResult, me, fieldType, restrictedFieldTypes, willRestrictFieldTypes,
               remainRestrictionCounts, fieldRestrictRemainSec, isNight, restrictionFieldStep);

// "reviveTeamPlayer".
struct ReviveTeamPlayerReusult {
    bool isSuccess = false;
};
PF_JSON_FIELDS(ReviveTeamPlayerReusult, isSuccess);

// "selectRobotField".
struct SelectRobotFieldResult {
    std::optional<FieldCharacter> me;
};
PF_JSON_FIELDS(SelectRobotFieldResult, me);

// "checkEvolutionCondition", "evolutionFieldItem".
struct EvolutionFieldItemResult {
    bool isEvolution = false;
    std::optional<FieldCharacter> me;
};
PF_JSON_FIELDS(EvolutionFieldItemResult, isEvolution, me);

// "selectUseItemForSkill".
struct UseItemForSkillResult {
    std::optional<FieldCharacter> me;
    bool upgradeEquipment = false;
};
PF_JSON_FIELDS(UseItemForSkillResult, me, upgradeEquipment);

// "checkTransmogItemList".
struct CheckTransmogItemListResult {
    std::vector<std::int32_t> itemList; // item codes
};
PF_JSON_FIELDS(CheckTransmogItemListResult, itemList);

// "transmogItem".
struct TransmogItemResult {
    std::optional<FieldCharacter> me;
    std::vector<std::int32_t> itemList; // item codes
};
PF_JSON_FIELDS(TransmogItemResult, me, itemList);

// "getInGameSupplies".
struct RejoinRequestSupplyResult {
    std::optional<SupplyInfo> inGameSupplies;
};
PF_JSON_FIELDS(RejoinRequestSupplyResult, inGameSupplies);

// "takeInGameSuppliesItem".
struct RequestSupplyResult {
    std::optional<FieldCharacter> me;
    InventoryAddResultType inventoryAddResult = InventoryAddResultType::NONE;
};
PF_JSON_FIELDS(RequestSupplyResult, me, inventoryAddResult);

// "selectPaintItem".
struct SelectPaintItemResult {
    std::optional<FieldCharacter> me;
    InventoryAddResultType inventoryAddResult = InventoryAddResultType::NONE;
};
PF_JSON_FIELDS(SelectPaintItemResult, me, inventoryAddResult);

// "teamReadyStatus": each member's ready flag by user number.
struct ReadyStatusResult {
    std::map<std::int64_t, bool> teamReadyStatus;
};
PF_JSON_FIELDS(ReadyStatusResult, teamReadyStatus);

// "checkNoMove".
struct CheckNoMoveResult {
    std::int32_t remainCount = 0;
};
PF_JSON_FIELDS(CheckNoMoveResult, remainCount);

// ---- records of the family that no request or notification decodes ----

struct HotComboResult {
    std::int32_t stack = 0;
};
PF_JSON_FIELDS(HotComboResult, stack);

struct RefreshStatus {
    float CharacterOffence = 0; // "cto"
    float CharacterDefence = 0; // "ctd"
};
PF_JSON_FIELDS(RefreshStatus, PF_JSON_KEY(CharacterOffence, "cto"), PF_JSON_KEY(CharacterDefence, "ctd"));

struct StartResetResult {
    float incrPerTime = 0;
    float needTime = 0;
    std::optional<FieldCharacter> me; // client only, never sent
};
PF_JSON_FIELDS(StartResetResult, incrPerTime, needTime);

struct DisappearedSupplyItemResult {
    std::int32_t fieldType = 0;
};
PF_JSON_FIELDS(DisappearedSupplyItemResult, fieldType);

struct SkillEffectResult {
    std::int32_t specialty = 0;        // "csp": skill id
    std::int32_t itemSpecialty = 0;    // "isp": item skill id
    float plusDamageValue = 0;         // "pdv"
    float minusDamageValue = 0;        // "mdv"
    float minusStaminaValue = 0;       // "msv"
    float plusHealthValue = 0;         // "phv"
    std::int32_t plusItemType = 0;     // "pit"
    std::int32_t plusItemQuantity = 0; // "piq"
    float plusStatAttackValue = 0;     // "psa"
    float plusStatDefenseValue = 0;    // "psd"

    // The row of specialty; none for 0 or without a row.
    const ::SkillData* skillData() const;
};
PF_JSON_FIELDS(SkillEffectResult, PF_JSON_KEY(specialty, "csp"), PF_JSON_KEY(itemSpecialty, "isp"),
               PF_JSON_KEY(plusDamageValue, "pdv"), PF_JSON_KEY(minusDamageValue, "mdv"),
               PF_JSON_KEY(minusStaminaValue, "msv"), PF_JSON_KEY(plusHealthValue, "phv"),
               PF_JSON_KEY(plusItemType, "pit"), PF_JSON_KEY(plusItemQuantity, "piq"),
               PF_JSON_KEY(plusStatAttackValue, "psa"), PF_JSON_KEY(plusStatDefenseValue, "psd"));

} // namespace Duskwarden::Model
