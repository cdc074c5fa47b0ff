#pragma once
// The fight records of the battle: one FightInfo per exchange between two
// survivors, or a survivor and a wild animal (who hit whom, how, with what
// outcome and side effects), the notification of another player attacking
// the local player, and the death reasons with the death messages. The
// records also build the battle-log lines and the game-over texts.
//
// Texts are looked up in the text database when asked: a plain lookup shows
// a missing key itself, a formatted one gets the Korean particle fix-up, and
// lookups "without fallback" give an empty text for a missing key. The local
// player is the running battle's nickname (dw::DataBattleSession::MyNickname); with
// no battle nobody is the local player.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/ModelEnums.h"
#include "data/model/CharacterAbility.h"
#include "data/model/DeadReasonResult.h"
#include "data/model/EnemyRecords.h"
#include "data/model/FieldCharacter.h"
#include "data/model/Inventory.h"
#include "data/model/SurvivorEnums.h"
#include "data/tables/SkillDB.h"
#include "platform/lib/EnumTable.h"
#include "platform/lib/Json.h"

namespace pf {
class Texture;
} // namespace pf

namespace Duskwarden::Model {

PF_ENUM(FightAttackType, std::int32_t, (None, 0), (Normal, 1), (Combat, 2), (Skill, 3), (Trap, 4));
// NOT_DAMAGED: the defender evaded; NOT_ATTACKED: the attacker missed.
PF_ENUM(FightResultType, std::int32_t, (NONE, 0), (DEAD, 1), (DAMAGED, 2), (NOT_DAMAGED, 3), (NOT_ATTACKED, 4));
PF_ENUM(FightAddtionalEffect, std::int32_t, (NONE, 0), (UNSHAPENED, 1), (HALF_BROKEN, 2), (COMPLETE_BROKEN, 3),
        (CRITICAL, 4), (EXAUST_WEAPON, 5), (WOUND_HEAD, 6), (WOUND_ARM, 7), (WOUND_CHEST, 8), (WOUND_LEG, 9),
        (GUARD_ATTACK, 10));

class FightAttackTypeExtension {
public:
    FightAttackTypeExtension() = delete;
    // A blow of the fight itself: Normal or Combat.
    static bool IsBattle(FightAttackType type);
};

class FightAddtionalEffectExtension {
public:
    FightAddtionalEffectExtension() = delete;
    // The effect's log text, without fallback (empty for effects without one).
    static std::string GetAddActionLog(FightAddtionalEffect effect);
    // Whether the effect shows a short tag over the character, and its text.
    static bool IsViewSimpleTag(FightAddtionalEffect effect);
    static std::string SimpleTagText(FightAddtionalEffect effect);
    // The four wound effects as wounds; NONE for every other effect.
    static WoundType GetWoundType(FightAddtionalEffect effect);
    // Every effect but the four wounds is logged only for the local player.
    static bool OnlyMyLogView(FightAddtionalEffect effect);
};

// One side of an exchange.
class FightUnitInfo {
public:
    FightUnitInfo() = default;
    FightUnitInfo(std::string nickname, std::int32_t monsterClass, std::int32_t attackWeapon,
                  ZuE_WEAPON_TYPE weaponType, HealthStatus healthStatus);

    std::string nickname;
    std::int32_t charSkinType = 0;
    std::int32_t monsterClass = 0; // 0 for a player
    std::vector<ChangedStat> changedStatList;
    std::vector<std::int32_t> hitSkillList; // skill row ids that went off on this side
    std::vector<FightAddtionalEffect> fightAddtionalEffectList;
    std::int32_t attackWeapon = 0; // item code
    ZuE_WEAPON_TYPE weaponType = ZuE_WEAPON_TYPE::NONE;
    HealthStatus healthStatus = HealthStatus::NONE;
    std::optional<DeadReasonResult> deadReasonResult;

    // The wild animal's name for an animal, else the nickname.
    std::string GetName() const;
    // The name in its colour tag (white for an animal, the nickname colour).
    std::string ColorName() const;
    bool IsMyInfo() const;
    bool IsMyInfo(std::string_view nickname) const;
    // The full-body skin texture of charSkinType; none without one.
    pf::Texture* GetSkin() const;
    // The grade-coloured name of the weapon; empty when it has no row.
    std::string WaeponName() const;
    bool isCritical() const;
    bool weaponAlmostBroken() const;
    bool weaponDestroyed() const;
    // The wound effects as wounds, in list order; empty when there is none.
    std::vector<WoundType> woundList() const;
    bool HasWound() const;
    // The unmanned robot (skill 2013) went off on this side.
    bool isMANLESS_ROBOT() const;
    bool IsContainExceptionSkill(SkillLogNotiType type) const;
    // The holder-coloured names of the hit skills for the attack's log, and
    // for the defence's log, joined by ", ".
    std::string GetAddSkillsLog() const;
    std::string GetAddDefenceSkillLog() const;
    // The side effects' and stat changes' texts joined by ", ", handed to the
    // callback (which may be empty) and returned.
    std::string GetAddActionLog(const std::function<void(const std::string&)>& callback = {}) const;
};
PF_JSON_FIELDS(FightUnitInfo, PF_JSON_KEY(nickname, "nn"), PF_JSON_KEY(charSkinType, "cst"),
               PF_JSON_KEY(monsterClass, "mon"), PF_JSON_KEY(changedStatList, "csl"),
               PF_JSON_KEY(hitSkillList, "hsl"), PF_JSON_KEY(fightAddtionalEffectList, "fae"),
               PF_JSON_KEY(attackWeapon, "itm"), PF_JSON_KEY(weaponType, "wpt"), PF_JSON_KEY(healthStatus, "cht"),
               PF_JSON_KEY(deadReasonResult, "drr"));

// One exchange. A side the message lacks is none; the rules then log the
// missing side and answer false, PUNCH or an empty text.
class FightInfo {
public:
    FightInfo();
    FightInfo(FightUnitInfo attacker, FightUnitInfo defender, FightAttackType fightAttackType,
              FightResultType fightResultType, float totalDamage, float totalStaminaDamage, bool hitSuccess);

    std::optional<FightUnitInfo> attackerInfo;
    std::optional<FightUnitInfo> defenderInfo;
    FightAttackType fightAttackType = FightAttackType::None;
    FightResultType fightResultType = FightResultType::NONE;
    float totalDamage = 0;
    float totalStaminaDamage = 0;
    bool hitSuccess = false; // false: the defender guarded

    bool IsDead() const { return fightResultType == FightResultType::DEAD; }
    bool useCombatSkill() const { return fightAttackType == FightAttackType::Combat; }
    bool useCastSkill() const { return fightAttackType == FightAttackType::Skill; }
    bool IsMyAttack() const;
    bool IsMyDefence() const;
    bool IsMyAttack(std::string_view nickName) const;
    bool IsMyDefence(std::string_view nickName) const;

    // The combat skill of a Combat attack (the last hit skill of the attacker
    // that activates as a combat or field skill) and the cast skill of a Skill
    // attack (the last one logged as a cast, or 13531); 0 when there is none.
    std::int32_t CombatSkillCode() const;
    std::int32_t CastSkillCode() const;
    std::string CombatSkillName() const;
    std::string CastSkillName() const;
    const SkillData* CombatSkillData() const;
    const SkillData* CastSkillData() const;
    std::string GetColorCombatSkillName() const;
    std::string GetColorCastSkillName() const;

    std::string GetColorAttackName() const;
    std::string GetColorDefenceName() const;
    pf::Texture* GetAttackerSkin() const;
    pf::Texture* GetDefenderSkin() const;
    // The attacker's weapon kind; PUNCH for none or a missing attacker.
    ZuE_WEAPON_TYPE getAttakerWeaponType() const;
    std::string attackWaeponName() const;
    bool isCritical() const;
    // Those of the side that is the local player (the attacker first); false
    // or empty when neither side is.
    bool weaponDestroyed() const;
    bool weaponAlmostBroken() const;
    bool HasWound() const;
    std::vector<WoundType> woundList() const;

    // The battle-log line: attack text, " (", damage text, ")", details.
    std::string GetActionLog() const;
    std::string GetAttackType() const;
    std::string GetDamage() const;
    std::string GetTotalAddActionLog() const;

private:
    const FightUnitInfo* Attacker() const;
    const FightUnitInfo* Defender() const;
    const FightUnitInfo* MySide() const;
};
PF_JSON_FIELDS(FightInfo, PF_JSON_KEY(attackerInfo, "aif"), PF_JSON_KEY(defenderInfo, "dif"),
               PF_JSON_KEY(fightAttackType, "fat"), PF_JSON_KEY(fightResultType, "frt"),
               PF_JSON_KEY(totalDamage, "tdm"), PF_JSON_KEY(totalStaminaDamage, "tsdm"),
               PF_JSON_KEY(hitSuccess, "hs"));

// The notification "fight": another player attacked the local player.
class DamagedByUserAttack {
public:
    std::string enemyNickname;
    std::optional<Equipments> equipments;
    std::optional<CharacterAbility> characterAbility;
    std::optional<EnemyInfomation> enemyInformation;
    std::vector<FightInfo> fightInfoList;
    std::vector<FieldItem> items;
    std::optional<std::int32_t> beginEnemyWeapon;
    float characterOffence = 0;
    float characterDefence = 0;
    bool exhaust = false; // health paid instead of stamina
    float exhaustDamage = 0;
    std::string targetName;
    bool hitSuccess = false;

    // The first exchange in which the local player attacked with a Normal or
    // Combat blow; defended against one; defended against a Skill.
    const FightInfo* myFightResult() const;
    const FightInfo* enemyFightResult() const;
    const FightInfo* enemyCast() const;
    std::int32_t GetEnemyWeaponItem() const { return beginEnemyWeapon.value_or(0); }
    // The weapon's name; "주먹" (fist, shown as it is) bare-handed.
    std::string GetEnemyWeaponItemName() const;
};
PF_JSON_FIELDS(DamagedByUserAttack, enemyNickname, equipments, characterAbility, enemyInformation, fightInfoList,
               items, beginEnemyWeapon, characterOffence, characterDefence, exhaust, exhaustDamage, targetName,
               hitSuccess);

struct DeathInformation {
    std::optional<DeadReasonResult> deadReasonResult;
    std::string nickname;
    std::string killerNickname;
    std::int32_t monsterClass = 0;
    std::int32_t characterSkinType = 0;
};
PF_JSON_FIELDS(DeathInformation, PF_JSON_KEY(deadReasonResult, "drr"), PF_JSON_KEY(nickname, "nnm"),
               PF_JSON_KEY(killerNickname, "knn"), PF_JSON_KEY(monsterClass, "klm"),
               PF_JSON_KEY(characterSkinType, "cst"));

// The notification "dead".
struct DeathInfoClass {
    std::int32_t leftUserCount = 0; // survivors left
    std::optional<DeadReasonResult> deadReasonResult;
    std::vector<DeathInformation> deathInformations;
};
PF_JSON_FIELDS(DeathInfoClass, leftUserCount, deadReasonResult, deathInformations);

} // namespace Duskwarden::Model
