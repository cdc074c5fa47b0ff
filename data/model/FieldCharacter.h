#pragma once
// One survivor (a battle character) as the battle server reports it:
// FieldCharacter, the local player's full character; FieldCharacterStatus,
// one player's row of the status and result screens; SkillStatus, one skill
// or debuff on a character; StatusEffect and its notification wrappers;
// SpecialtyEffects, the log record of a specialty skill; ChangedStat, one
// stat change of a fight; SilenceSet, a chat mute entry; SkillConditionParam,
// a condition row of the expedition's skills; with the lookups of wounds,
// stats and team colours and the team panel's TeamPlayerLog.
//
// The records decode from the battle server's short keys; a missing key or a
// null keeps the default. What they derive looks up the game-data tables
// (skills, items, areas, wild animals) and the running battle
// (dw::DataBattleSession); a missing row or no battle answers none, 0 or an empty
// text.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/config/ModelEnums.h"
#include "data/model/CharacterAbility.h"
#include "data/model/DeadReasonResult.h"
#include "data/model/Inventory.h"
#include "data/model/ItemBaseStat.h"
#include "data/records/Character.h"
#include "data/records/VeteranGrade.h"
#include "data/records/ZuAtlasType.h"
#include "data/model/SurvivorEnums.h"
#include "platform/lib/Color.h"
#include "platform/lib/Json.h"

struct SkillData;
class PerkData;

namespace Duskwarden::Model {

// The state of one skill or debuff on a character. The remaining times are
// those of the moment the server sent them; remainDuration and
// remainCoolTime take off half the battle socket's round trip.
struct SkillStatus {
    std::int32_t skillId = 0;       // "ski"
    bool isActivated = false;       // "isa"
    std::int32_t stackCount = 0;    // "stc"
    std::int32_t maxStack = 0;      // "stm"
    std::string lastTarget;         // "lta": nickname of the last target
    float _duration = 0;            // "rdu": remaining seconds when sent
    float initialDuration = 0;      // "idr"
    float _coolTime = 0;            // "rco": remaining cooldown seconds when sent
    float initialCoolTime = 0;      // "ict"

    // The sent time when it is 0 or below; else less half the latency, never
    // below 0; 0 without a battle socket.
    float remainDuration() const;
    float remainCoolTime() const;
    // The skill row; none for skill 0 or a skill without a row.
    const ::SkillData* skillData() const;
};
PF_JSON_FIELDS(SkillStatus, PF_JSON_KEY(skillId, "ski"), PF_JSON_KEY(isActivated, "isa"),
               PF_JSON_KEY(stackCount, "stc"), PF_JSON_KEY(maxStack, "stm"), PF_JSON_KEY(lastTarget, "lta"),
               PF_JSON_KEY(_duration, "rdu"), PF_JSON_KEY(initialDuration, "idr"), PF_JSON_KEY(_coolTime, "rco"),
               PF_JSON_KEY(initialCoolTime, "ict"));

// A status effect a skill put on a character.
struct StatusEffect {
    std::int32_t skillId = 0;  // "ski"
    std::int32_t stack = 0;    // "stk"
    std::int32_t maxStack = 0; // "stm"
    float duration = 0;        // "gdf": seconds
    bool isDuration = false;   // "usd": whether the effect runs out

    StatusEffect() = default;
    StatusEffect(std::int32_t skill, std::int32_t stackCount, std::int32_t maxStackCount, float seconds,
                 bool runsOut)
        : skillId(skill), stack(stackCount), maxStack(maxStackCount), duration(seconds), isDuration(runsOut) {}

    // The skill row of skillId, or none.
    const ::SkillData* skillData() const;
    // Through that row: its icon and atlas, its battle-mode name and
    // descriptions and its action-log text; empty texts (and the atlas None)
    // without a row.
    std::string GetIconSprite() const;
    ZuE_ATLAS_TYPE GetAtlas() const;
    std::string GetName() const;
    std::string GetDesc() const;
    std::string GetDesc_Add() const;
    std::string GetActionLog() const;
};
PF_JSON_FIELDS(StatusEffect, PF_JSON_KEY(skillId, "ski"), PF_JSON_KEY(stack, "stk"), PF_JSON_KEY(maxStack, "stm"),
               PF_JSON_KEY(duration, "gdf"), PF_JSON_KEY(isDuration, "usd"));

// The notifications "statusEffectActivated" and "statusEffectUpdated".
struct StatusEffectStatus {
    std::optional<StatusEffect> statusEffect;
};
PF_JSON_FIELDS(StatusEffectStatus, statusEffect);

// The notification "statusEffectDeactivated".
struct DeactivateStatusEffect {
    std::int32_t skillId = 0;
};
PF_JSON_FIELDS(DeactivateStatusEffect, skillId);

// One entry of a character's chat mute list.
struct SilenceSet {
    std::string userName; // "nnm"
    bool mute = false;    // "ban": whether that user is muted

    SilenceSet() = default;
    SilenceSet(std::string name, bool muted) : userName(std::move(name)), mute(muted) {}
};
PF_JSON_FIELDS(SilenceSet, PF_JSON_KEY(userName, "nnm"), PF_JSON_KEY(mute, "ban"));

// A condition row of an expedition skill.
struct SkillConditionParam {
    std::int32_t stepCondition = 0;       // "esc"
    std::int32_t conditionTargetType = 0; // "sct"
    float conditionParam = 0;             // "cpr"
};
PF_JSON_FIELDS(SkillConditionParam, PF_JSON_KEY(stepCondition, "esc"), PF_JSON_KEY(conditionTargetType, "sct"),
               PF_JSON_KEY(conditionParam, "cpr"));

// The notification "specialtyLogActivated": a specialty skill went off.
struct SpecialtyEffects {
    std::int32_t skillId = 0;
    std::string enemyNickname;
    float damage = 0;
    std::int32_t fieldType = 0; // area code
    std::int32_t percent = 0;
    std::int32_t itemCode = 0;
    std::vector<std::int32_t> itemCodeList;
    std::int32_t stackCount = 0;
    std::int32_t monsterClass = 0;
    float subDamage = 0;
    bool enableEffect = false;
    std::int32_t activateCount = 0;
    float duration = 0;
    bool skipLog = false;   // write no log line
    bool extension = false; // use the extended text key
    std::int32_t extensionParam = 0;

    // The battle log line of the effect; empty when skipped or untranslated.
    std::string GetActionLog() const;
};
PF_JSON_FIELDS(SpecialtyEffects, skillId, enemyNickname, damage, fieldType, percent, itemCode, itemCodeList,
               stackCount, monsterClass, subDamage, enableEffect, activateCount, duration, skipLog, extension,
               extensionParam);

// One stat change inside a fight.
struct ChangedStat {
    std::int32_t statType = 0; // "stt": a StatType value
    float value = 0;           // "val"

    // The coloured change text ("공격력 [FCF967]+3[-]"); empty for NONE and
    // unknown kinds.
    std::string log() const;
};
PF_JSON_FIELDS(ChangedStat, PF_JSON_KEY(statType, "stt"), PF_JSON_KEY(value, "val"));

// One player's row in the battle status and the result screens.
struct FieldCharacterStatus {
    ZuE_CharacterClass characterClass = ZuE_CharacterClass::None; // "chc"
    std::int32_t characterSkinType = 0;                           // "ast"
    bool activeLive2d = false;                                    // "l2d"
    std::int32_t level = 0;                                       // "lvl"
    std::string userNickname;                                     // "unn"
    std::int64_t userNum = 0;                                     // "unm"
    std::int32_t rank = 0;                                        // "rnk": placing
    ZuE_WEAPON_TYPE weaponType = ZuE_WEAPON_TYPE::NONE;           // "bfw": kind of the best familiarity
    float bestFamiliarity = 0;                                    // "bft"
    std::int32_t potentialId = 0;                                 // "pot"
    std::int32_t playerKillCount = 0;                             // "ckc"
    std::int32_t monsterKillCount = 0;                            // "mkc"
    std::int32_t deadCount = 0;                                   // "ddc"
    std::int32_t assistCount = 0;                                 // "asc"
    float damageToPlayer = 0;                                     // "tdc"
    float damageToMonster = 0;                                    // "tdm"
    float lastOffence = 0;                                        // "off"
    float lastDefence = 0;                                        // "def"
    std::int32_t seasonTopPoint = 0;                              // "stp"
    std::optional<Equipments> equipments;                         // "eqp"
    std::optional<DeadReasonResult> deadReasonResult;             // "drr"
    bool isSlayer = false;                                        // "isl"
    std::int32_t winTeamNumber = 0;                               // "wtnm"
    std::int32_t teamNumber = 0;                                  // "tnm": 0 outside team modes
    std::vector<std::int32_t> perkIdList;                         // "pkl": main perk first
    std::int32_t researcherTitleCode = 0;                         // "rtc"

    // The icon sprite of the potential skill; empty without a row.
    std::string GetPotentialSprite() const;
    // The perk rows of the first, second and third id of perkIdList (the
    // main perk, then the two achievement perks); none when the list is
    // shorter or the perk has no row.
    const ::PerkData* GetPerkData() const;
    const ::PerkData* GetFirstAchievementPerkData() const;
    const ::PerkData* GetSecondAchievementPerkData() const;
    // The mastery grade bestFamiliarity reached on weaponType, on the team
    // scale when teamNumber is not 0; NONE when no rank row applies.
    VeteranGrade GetVeteranGrade() const;
};
PF_JSON_FIELDS(FieldCharacterStatus, PF_JSON_KEY(characterClass, "chc"), PF_JSON_KEY(characterSkinType, "ast"),
               PF_JSON_KEY(activeLive2d, "l2d"), PF_JSON_KEY(level, "lvl"), PF_JSON_KEY(userNickname, "unn"),
               PF_JSON_KEY(userNum, "unm"), PF_JSON_KEY(rank, "rnk"), PF_JSON_KEY(weaponType, "bfw"),
               PF_JSON_KEY(bestFamiliarity, "bft"), PF_JSON_KEY(potentialId, "pot"),
               PF_JSON_KEY(playerKillCount, "ckc"), PF_JSON_KEY(monsterKillCount, "mkc"),
               PF_JSON_KEY(deadCount, "ddc"), PF_JSON_KEY(assistCount, "asc"), PF_JSON_KEY(damageToPlayer, "tdc"),
               PF_JSON_KEY(damageToMonster, "tdm"), PF_JSON_KEY(lastOffence, "off"), PF_JSON_KEY(lastDefence, "def"),
               PF_JSON_KEY(seasonTopPoint, "stp"), PF_JSON_KEY(equipments, "eqp"),
               PF_JSON_KEY(deadReasonResult, "drr"), PF_JSON_KEY(isSlayer, "isl"), PF_JSON_KEY(winTeamNumber, "wtnm"), PF_JSON_KEY(teamNumber, "tnm"), PF_JSON_KEY(perkIdList, "pkl"),
               PF_JSON_KEY(researcherTitleCode, "rtc"));

// The local player's battle character: the character record with its
// battle state.
struct FieldCharacter : Character {
    std::optional<CharacterAbility> characterAbility;      // "cha"
    std::optional<Inventory> inventory;                    // "ivn"
    std::optional<Equipments> equipments;                  // "eqp"
    std::vector<WoundType> woundTypes;                     // "wdt"
    float CharacterOffence = 0;                            // "cto": total attack
    float CharacterDefence = 0;                            // "ctd": total defence
    std::int32_t characterKillCount = 0;                   // "ckc"
    std::int32_t monsterKillCount = 0;                     // "mkc"
    CharacterStance characterStance = CharacterStance::NONE; // "chs"
    std::string lastFightUserNickName;                     // "lfu"
    std::int32_t currentFieldType = 0;                     // "cft": area code where it stands
    HealthStatus characterHealthStatus = HealthStatus::NONE; // "cht"
    std::vector<FieldItem> memoryFieldItem;                // "mfi": the remember box of the area
    std::vector<SkillStatus> skillStatusList;              // "sbl"
    std::vector<SkillStatus> debuffStatusList;             // "sdl"
    // "wvg": per weapon kind; a null in the message makes it absent, which
    // the familiarity lookups report apart from a missing kind.
    std::optional<std::vector<FamiliarityStatus>> weaponVeteranGrades;
    ZuE_WEAPON_TYPE myWeaponType = ZuE_WEAPON_TYPE::NONE;  // "wtp": weapon kind in hand
    bool isDead = false;                                   // "ded"
    std::int32_t deadCount = 0;                            // "ddc"
    std::optional<DeadReasonResult> deadReasonResult;      // "drr"
    bool isSlayer = false;                                 // "isl"
    std::vector<ItemBaseStat> properties;                  // "aep": extra stats of the character panel
    std::string announceSubtype;                           // "ant"
    std::string monologueSubType;                          // "aot"
    std::string lanternSubtype;                            // "ltt"
    std::string voiceName;                                 // "cvt"
    std::string activeEmoticon;                            // "emj"
    std::int32_t reconCount = 0;                           // "rcc"
    std::int32_t assistKillCount = 0;                      // "asc"
    std::vector<SilenceSet> muteList;                      // "sil"
    std::vector<std::int32_t> perkIdList;                  // "pkl": main perk, then the two achievement perks
    std::vector<std::int32_t> takeSupplyList;              // "tis": supply codes already taken

    // myWeaponType while the equipment is known, else PUNCH.
    ZuE_WEAPON_TYPE GetEquipedWeaponType() const;
    bool IsMyNickName(const std::string& nickName) const { return userNickname == nickName; }
    // The first state of that skill (none when the list has none); a given
    // callback receives it first.
    SkillStatus* FindSkillStatus(std::int32_t skillId, const std::function<void(SkillStatus&)>& found = {});

    // Base plus added familiarity of that weapon kind; 0 (with a warning)
    // without an entry or a list.
    float GetPrimitiveFamilarityValue(ZuE_WEAPON_TYPE familiarity) const;
    // BLADE_STAB counts as the better of BLADE and STAB; other kinds as their own.
    float GetFamiliarity(ZuE_WEAPON_TYPE familiarity) const;
    // GetFamiliarity truncated toward zero, as decimal text.
    std::string GetAlignedFamiliarity(ZuE_WEAPON_TYPE type) const;
    // The kind of the highest familiarity (the first on a tie); NONE when
    // none is above 0.
    ZuE_WEAPON_TYPE GetTopFamiliarityType() const;
    // The grade of the entry's mastery rank row; NONE (with a warning)
    // without an entry or a list, NONE without a row.
    VeteranGrade GetVeteranGradeByWeaponType(ZuE_WEAPON_TYPE type) const;
    // Sets the kind's base familiarity and the mastery rank it reaches (kept
    // when no rank row applies); nothing for NONE, a warning without an
    // entry or a list.
    void SetFamilarityValue(ZuE_WEAPON_TYPE weaponType, float value);

    // The enemy book's active skin of that enemy; 0 when it is not in the book.
    std::int32_t GetEnemySkinType(const std::string& nickName) const;
    // The item code of that enemy's equipped weapon; 0 when it is not in the
    // book or bare-handed.
    std::int32_t GetEnemyWeaponItem(const std::string& nickName) const;
    // That weapon's item name; "주먹" (fist) when bare-handed.
    std::string GetEnemyWeaponItemName(const std::string& nickName) const;
};
PF_JSON_FIELDS(FieldCharacter, PF_JSON_BASE(Character), PF_JSON_KEY(characterAbility, "cha"),
               PF_JSON_KEY(inventory, "ivn"), PF_JSON_KEY(equipments, "eqp"),
               PF_JSON_KEY(woundTypes, "wdt"), PF_JSON_KEY(CharacterOffence, "cto"),
               PF_JSON_KEY(CharacterDefence, "ctd"), PF_JSON_KEY(characterKillCount, "ckc"),
               PF_JSON_KEY(monsterKillCount, "mkc"), PF_JSON_KEY(characterStance, "chs"),
               PF_JSON_KEY(lastFightUserNickName, "lfu"),
               PF_JSON_KEY(currentFieldType, "cft"), PF_JSON_KEY(characterHealthStatus, "cht"),
               PF_JSON_KEY(memoryFieldItem, "mfi"), PF_JSON_KEY(skillStatusList, "sbl"),
               PF_JSON_KEY(debuffStatusList, "sdl"), PF_JSON_KEY(weaponVeteranGrades, "wvg"),
               PF_JSON_KEY(myWeaponType, "wtp"), PF_JSON_KEY(isDead, "ded"), PF_JSON_KEY(deadCount, "ddc"),
               PF_JSON_KEY(deadReasonResult, "drr"), PF_JSON_KEY(isSlayer, "isl"), PF_JSON_KEY(properties, "aep"),
               PF_JSON_KEY(announceSubtype, "ant"),
               PF_JSON_KEY(monologueSubType, "aot"), PF_JSON_KEY(lanternSubtype, "ltt"),
               PF_JSON_KEY(voiceName, "cvt"), PF_JSON_KEY(activeEmoticon, "emj"), PF_JSON_KEY(reconCount, "rcc"),
               PF_JSON_KEY(assistKillCount, "asc"), PF_JSON_KEY(muteList, "sil"), PF_JSON_KEY(perkIdList, "pkl"),
               PF_JSON_KEY(takeSupplyList, "tis"));

// A line of the team panel's alert list; never sent.
struct TeamPlayerLog {
    TeamAlertType alertType{};
    std::string desc;
    std::string nickName;
    std::int32_t actvieSkinType = 0;
    std::int32_t fieldType = 0;

    // The alert kind and the nickname both equal.
    bool IsSameAlert(TeamAlertType type, const std::string& name) const {
        return alertType == type && nickName == name;
    }
};

class WoundTypeExtension {
public:
    WoundTypeExtension() = delete;
    // HEAD 300030, ARM 300050, CHEST 300040, LEG 300060; 0 otherwise.
    static std::int32_t GetIndex(WoundType type);
    // "S" and the index.
    static std::string GetIconSprite(WoundType type);
    // The texts under Concept/Status_Name and Concept/Status_Desc of the index.
    static std::string GetName(WoundType type);
    static std::string GetDesc(WoundType type);
    // The text under Game_LUI/Status_Window and the wound's name.
    static std::string GetPartName(WoundType type);
};

class StatTypeExtension {
public:
    StatTypeExtension() = delete;
    // "공격력" for the attack kinds, "방어력" for the defence kinds, "회복" for
    // health recovery, through the text database; empty for the rest.
    static std::string GetStatName(StatType type);
};

class TeamNumberExtension {
public:
    TeamNumberExtension() = delete;
    static pf::Color32 GetColorMark(TeamNumber team);
    static pf::Color32 GetColoScore(TeamNumber team);
    static std::string GetColorCode(TeamNumber team);
    static std::string GetColorActionLog(TeamNumber team);
    // The team's name in its log colour ("[E83333]레드[-]").
    static std::string GetTeamName(TeamNumber team);
};

} // namespace Duskwarden::Model
