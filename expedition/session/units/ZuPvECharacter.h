#pragma once
// One unit of the expedition: a character of the user's team, an ally, an
// enemy character, a wild animal, a named monster, a training dummy or a
// boss. Built from one unit-table row and an experience value, it carries for
// the whole run its level, vitals, action cost, mastery per weapon kind,
// equipment with its item effects, the status effects of the running battle,
// its cards, its skin and per-turn logs. Units are shared (std::shared_ptr)
// between their team, the run manager, the battle and the screens; main
// thread only.
//
// The operations are split by subject: construction, builders, identity,
// vitals, experience and logs (ZuPvECharacter.cpp), stats
// (ZuPvECharacterStats.cpp), weapon mastery (ZuPvECharacterMastery.cpp) and
// the equipment and effect lists the stats read (ZuPvECharacterEquip.cpp).
//
// Decided:
// - The unit keeps copies of its unit row and its card rows: a new load of
//   the game data replaces the tables, and pointers into them would dangle.
// - Truncation toward zero is std::trunc on the float, so a huge value
//   cannot overflow an integer conversion.
// - Stat terms that fire item skills are read into locals one after another,
//   so their order is fixed (C++ leaves the order of `a() + b()` open).
// - A lookup the tables cannot answer (no level table, no mastery row) reads
//   as level 1 or 0 instead of failing: the unit stays usable and the gap
//   shows in the numbers.
// - A unit hands out shared handles to itself (enable_shared_from_this): the
//   scene events its item skills queue carry the unit as the battle shares
//   it. A unit no std::shared_ptr holds is carried as none.
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/config/ModelEnums.h"
#include "data/model/Inventory.h"
#include "data/model/ItemBaseStat.h"
#include "data/tables/ExpeditionCardDB.h"
#include "data/tables/ExpeditionUnitDB.h"
#include "data/tables/ExpeditionUnitEnums.h"
#include "expedition/session/units/ZuPvEBattleRecords.h"
#include "expedition/session/units/ZuPvECharacterStatusType.h"
#include "expedition/session/units/ZuPvEEquipEffect.h"
#include "expedition/session/units/ZuPvESkillEffectBase.h"
#include "expedition/session/units/ZuPvETeam.h"
#include "platform/lib/OrderedMap.h"

struct ExpeditionMasteryData;

namespace Duskwarden::PvE {

class ZuPvECharacter : public std::enable_shared_from_this<ZuPvECharacter> {
public:
    using ZuE_WEAPON_TYPE = Duskwarden::Model::ZuE_WEAPON_TYPE;
    using ItemBaseAbility = Duskwarden::Model::ItemBaseAbility;
    using FieldItem = Duskwarden::Model::FieldItem;
    using Equipments = Duskwarden::Model::Equipments;
    using StatusType = ZuE_PVE_CHARACTER_STATUES_EFFECT_TYPE;
    using EffectList = std::vector<std::shared_ptr<ZuPvESkillEffectBase>>;
    using EquipEffectList = std::vector<std::shared_ptr<ZuPvEEquipEffect>>;
    using MasteryMap = pf::OrderedMap<ZuE_MASTERY_TYPE, float>;

    static constexpr float CRITICAL_RATE = 0.05f; // base critical rate
    static constexpr float GUARD_RATE = 0.0f;     // base guard rate
    // A level-up heals this share of the new maximum HP and stamina.
    static constexpr float kLevelUpRecoveryRate = 0.3f;
    // The grade whose row gives a monster's skin.
    static constexpr std::int32_t kMonsterSkinGrade = 201;

    // ---- construction and builders ----
    explicit ZuPvECharacter(const ExpeditionUnitData& unitData) : ZuPvECharacter(unitData, 0.f) {}
    // At that experience with full HP and stamina and no equipment; every
    // weapon kind starts at its rank-F threshold unless the row's mastery
    // codes set another rank.
    ZuPvECharacter(const ExpeditionUnitData& unitData, float exp);
    ZuPvECharacter(const ZuPvECharacter&) = delete;
    ZuPvECharacter& operator=(const ZuPvECharacter&) = delete;

    // A constructed unit with its skin chosen (boss skin, monster skin or a
    // random character skin); none, logged, on a failure.
    static std::shared_ptr<ZuPvECharacter> BuildCharacter(const ExpeditionUnitData& unitData, float exp);
    // As above; with setEquip and a running expedition, equipped from the
    // enemy equipment template of the row's weapon kind (an unequipped unit,
    // logged, when there is no template).
    static std::shared_ptr<ZuPvECharacter> BuildCharacter(std::int32_t groupCode, const ExpeditionUnitData& unitData,
                                                          float exp, bool setEquip);
    // Finds the row by class and grade first; none, logged, without one.
    static std::shared_ptr<ZuPvECharacter> BuildCharacter(std::int32_t groupCode, std::int32_t unitClass,
                                                          std::int32_t unitGrade, float exp, bool setEquip);
    // Equips a new field item of each item id of the template, in order;
    // false, logged, without a template or a unit.
    static bool SetEquip(const std::vector<std::int32_t>* equipTemplateItemIds, ZuPvECharacter* character);
    // A skin of a playable class, each candidate equally likely; 0, logged,
    // when the class has none.
    static std::int32_t GetRandomSkinCode(ZuE_UNIT_CLASS unitClass);
    // The class number when the unit table has the class at GRADE_COMMON;
    // else 0, logged.
    static std::int32_t GetMonsterSkinCode(ZuE_UNIT_CLASS unitClass);
    // The enumeration name of the class contains "BOSS".
    static bool IsBossClass(ZuE_UNIT_CLASS unitClass);

    // ---- identity ----
    const ExpeditionUnitData& p_UnitData() const { return unitData_; }
    void SetSkinCode(std::int32_t skinCode) { p_SkinCode = skinCode; }
    void SetCharacterID(ZuPvETeam::CharacterID id) { p_characterID = id; }
    void SetTeamID(ZuPvETeam::TeamID id) { p_teamID = id; }
    // The row's class is above 100.
    bool p_IsMonster() const { return unitData_.unitClass > 100; }
    bool IsBoss() const { return IsBossClass(p_Class); }
    // The display name: "Concept/Monster_Name/{class name}" for a monster,
    // "Character/Name/{class:000}" otherwise.
    std::string p_className() const;
    // The first own card of that type, or none.
    const ExpeditionCardData* GetCardData(ZuE_CARD_TYPE type) const;

    // ---- vitals ----
    // The stored HP when it is at least 1, else 0 (a fallen unit).
    float p_CurHP() const { return curHP_ >= 1 ? curHP_ : 0.f; }
    void set_p_CurHP(float hp) { curHP_ = hp; }
    bool p_isAlive() const { return p_CurHP() >= 1; }
    bool IsMaxHp() const { return p_CurHP() >= p_MaxHP; }
    void SetHP(float hp) { curHP_ = hp; }
    float p_CurStamina() const { return curStamina_; }
    void set_p_CurStamina(float stamina) { curStamina_ = stamina; }
    bool IsMaxStamina() const { return p_CurStamina() >= p_MaxStamina; }
    void SetStamina(float stamina) { curStamina_ = stamina; }
    void UseStamina(float usePoint) { curStamina_ -= usePoint; }
    std::int32_t p_ActionCost() const { return actionCost_; }
    void SetActionCost(std::int32_t actionCost) { actionCost_ = actionCost; }
    // Heals by the truncated amount up to the maximum; a fallen unit only
    // with isResurrection.
    void RecoveryHP(float recoveryHP, bool isResurrection);
    // Restores by the truncated amount up to the maximum.
    void RecoveryStamina(float recoveryStamina);
    // Takes the hit's truncated damage, remembers the hit that fells the
    // unit, and logs it with the HP around it.
    void DamagedHP(const ZuPvEDamageData& data);

    // ---- experience ----
    // Sets the experience and its level; a level-up refreshes the stats and
    // heals 30 % of the new maxima once.
    void SetExp(float exp);
    void AddExp(float value) { SetExp(p_Exp + value); }

    // ---- logs, by battle turn ----
    const std::map<std::int32_t, std::vector<ZuPvESimpleDamageLog>>& p_dicDamageLog() const { return damageLog_; }
    const std::map<std::int32_t, std::vector<ZuPvESimpleUseCardLog>>& p_dicTargetCardLog() const {
        return targetCardLog_;
    }
    const std::map<std::int32_t, std::vector<ZuPvESimpleEffectLog>>& p_dicEffectLog() const { return effectLog_; }
    // The last hit after which the unit's HP was below 1.
    const std::optional<ZuPvEDamageData>& p_murdererLog() const { return murdererLog_; }
    void SetDamageLog(const ZuPvEDamageData& data, const ZuPvESimpleDamageHPLog& hpLog);
    void SetTargetCardLog(std::int32_t turn, const ZuPvESimpleUseCardInfo& data);
    void SetEffectLog(std::int32_t turn, ZE_EFFECT_STATUS_ID statusId, const ZuPvESkillEffectBase& data);
    // The turn's list, or none when the turn has no entry.
    const std::vector<ZuPvESimpleUseCardLog>* FindTargetLog(std::int32_t turn) const;
    // None when the turn has no entry; else the turn's hits by that attacker
    // (possibly none).
    std::optional<std::vector<ZuPvESimpleDamageLog>> FindDamageLog(std::int32_t turn, ZuPvETeam::TeamID teamID,
                                                                   ZuPvETeam::CharacterID chID) const;
    const std::vector<ZuPvESimpleEffectLog>* FindEffectLog(std::int32_t turn) const;

    // ---- stats (ZuPvECharacterStats.cpp) ----
    float GetMaxHp() const;
    float GetMaxStamina() const;
    float GetNoramlOffence() const;
    float GetNoramlOffenceRate() const;
    float GetWeaponOffence() const;
    float GetWeaponOffenceRate() const;
    float GetNoramlDefence() const;
    float GetNoramlDefenceRate() const;
    float GetWeaponDefence() const;
    float GetWeaponDefenceRate() const;
    float GetCriticalRate();
    float GetEquipCriticalHitRate();
    float GetGuardRate() const;
    float GetHitRate() const;
    float GetEquipHitRate() const;
    float GetCriticalAddDamageRate() const;
    float GetEquipCriticalAddDamageRate() const;
    float GetEquipCriticalAddDamage() const;
    float GetDecrDMGRate(const ZuPvECharacter& attacker) const;
    float GetEquipDamagedByRate(const ZuPvECharacter& attacker) const;
    float GetDecrDMG(const ZuPvECharacter& attacker) const { return GetEquipDamagedBy(attacker); }
    float GetEquipDamagedBy(const ZuPvECharacter& attacker) const;
    float GetDecrCriticalDMG() const;
    float GetDecrCriticalDMGRate() const;
    float GetDecrSkillDMG(ZuE_CARD_TYPE type) const;
    float GetDecrSkillDMGRate(ZuE_CARD_TYPE type) const;
    float GetEquipTrueDamage() const;
    float GetEquipTrueDamageRate() const;
    float GetLifeSteal() const;
    float GetLifeStealRate();
    float GetAddSkillDamage(ZuPvECharacter* target);
    // The battle formulas' results (0 until the battle module fills them in).
    float GetFinalOffence(bool showLog);
    float GetFinalDefence(bool showLog);
    // Refreshes p_MaxHP, p_MaxStamina, p_Offence and p_Defence in that order;
    // the current HP and stamina stay as they are.
    void UpdateStatus();

    // E(t): the sum of one status kind over the effects that carry it.
    float GetEffectValue(StatusType type) const;
    // A(c): the sum of one item ability over the item effects, evaluated for
    // this unit or for x.
    float GetEquipEffectValue(ItemBaseAbility type) const;
    float GetEquipEffectValue(const ZuPvECharacter& x, ItemBaseAbility type) const;
    // S(step, main, p): runs the item skills of the step and sums the values
    // of those that fired; each read counts as a use.
    float GetEquipSkillEffectValue(ZuE_EQUIP_EFFECT_STEP step, bool isMainStep, const std::any& param);

    // --- equipment ---
    // ---- equipment and effects (ZuPvECharacterEquip.cpp) ----
    // The keys of a status effect's skill row (skill id, group, type, sub
    // type) are all plain integers, so the lookups by them are told apart by
    // name rather than by overload.
    static constexpr ExpeditionSkillType kStackSkillType = 601;       // STACK
    static constexpr ExpeditionSkillSubType kStunSubType = 201;       // EFFECT_STUN
    static constexpr ExpeditionSkillGroupId kCheerUpGroup = 35;       // CHEERUP

    // Equipment.
    const Equipments& GetEquipments() const { return p_Equipments; }
    // Takes the equipment as the unit's and adds the effects of every item in
    // it (the list is not emptied first), then refreshes the action cost and
    // the stats.
    void SetEquipments(Equipments equipments);
    // Equips an item of the inventory: into an empty slot, swapping with the
    // worn item (which goes back into the inventory), or, for more of the
    // thrown weapon already worn, topping its stack up to the row's stack size.
    void EquipItem(FieldItem* newEquip, Duskwarden::Model::Inventory* inven);
    // Puts the item into its item type's slot with its effects and refreshes
    // the stats (and the action cost for a weapon).
    void EquipFieldItem(const FieldItem& fieldItem);
    // Takes the item of that type off with its effects; nothing for an empty
    // slot.
    void RemoveEquipItem(std::int32_t itemType);
    const FieldItem* GetEquipItem(Duskwarden::Model::ItemType type) const { return p_Equipments.GetEquipItem(type); }
    FieldItem* GetEquipItem(Duskwarden::Model::ItemType type) { return p_Equipments.GetEquipItem(type); }
    std::vector<FieldItem*> GetAllItems() { return p_Equipments.GetAllItems(); }
    FieldItem* FindFieldItem(std::int32_t itemCode) { return p_Equipments.FindFieldItem(itemCode); }
    bool IsEquipItem(std::int32_t itemCode) const { return p_Equipments.FindFieldItem(itemCode) != nullptr; }
    // PUNCH without a weapon, BLUNT for an empty expedition projectile
    // weapon, else the weapon row's kind.
    ZuE_WEAPON_TYPE GetCurWeaponType() const { return p_Equipments.GetPVEEquipedWeaponType(); }
    std::int32_t LoadableProjectileQuantity() const { return p_Equipments.LoadableProjectileQuantity(); }
    std::int32_t GetProjectileQuantity() const { return p_Equipments.GetProjectileQuantity(); }

    // Item effects.
    const EquipEffectList& p_listEquipEffect() const { return listEquipEffect_; }
    // One effect per usable base stat and one for the item skill; nothing for
    // an item without row or base stats.
    void AddEquipEffect(const FieldItem& data);
    // Appends one effect; none is ignored.
    void AddEquipEffect(std::shared_ptr<ZuPvEEquipEffect> data);
    void ClearEquipEffect() { listEquipEffect_.clear(); }
    // Removes every effect of the item's row code.
    void RemoveEquipEffect(const FieldItem& data);
    EquipEffectList GetEquipEffectList(const FieldItem& data) const;
    EquipEffectList GetEquipEffectList(ItemBaseAbility type) const;
    EquipEffectList GetEquipEffectList(ZuE_EQUIP_EFFECT_STEP step, bool isMainStep) const;
    // Runs the effects of the step in list order; those that ran.
    EquipEffectList ExecuteEquipEffectList(ZuE_EQUIP_EFFECT_STEP step, bool isMainStep, const std::any& param);
    bool ExecuteEquipEffect(ZuE_EQUIP_EFFECT_STEP step, bool isMainStep, const std::any& param) {
        return !ExecuteEquipEffectList(step, isMainStep, param).empty();
    }

    // Status effects.
    const EffectList& p_listEffect() const { return listEffect_; }
    const EffectList& GetEffectList() const { return listEffect_; }
    // Appends a status effect; none is ignored.
    void AddEffect(std::shared_ptr<ZuPvESkillEffectBase> data);
    void ClearEffect() { listEffect_.clear(); }
    void RemoveAllEffect() { listEffect_.clear(); }
    // The new effect replaces the first of its group and goes to the end.
    void UpdateEffect(std::shared_ptr<ZuPvESkillEffectBase> data);
    // Removes the first effect of the group; nothing for group 0.
    void RemoveEffect(ExpeditionSkillGroupId id);
    // Removes every effect of the skill id; nothing for id 0.
    void RemoveAllEffect(ExpeditionSkillId id);
    void RemoveAllEffectByTurnCount(std::int32_t turnCount);
    EffectList GetEffectListById(ExpeditionSkillId id) const;
    EffectList GetEffectListBySubType(ExpeditionSkillSubType type) const;
    EffectList GetEffectListByType(ExpeditionSkillType type) const;
    // The effects of the step and those of step ALL.
    EffectList GetEffectList(ExpeditionSkillStep step) const;
    // The effects whose status map holds the kind.
    EffectList GetEffectList(StatusType type) const;
    EffectList GetEffectListByTurnCount(std::int32_t turnCount) const;
    // The first effect of the group, sub type, type or skill id; none without.
    std::shared_ptr<ZuPvESkillEffectBase> GetEffect(ExpeditionSkillGroupId id) const;
    std::shared_ptr<ZuPvESkillEffectBase> GetEffectBySubType(ExpeditionSkillSubType type) const;
    std::shared_ptr<ZuPvESkillEffectBase> GetEffectByType(ExpeditionSkillType type) const;
    std::shared_ptr<ZuPvESkillEffectBase> GetEffectBySkillId(double skillID) const;
    bool HaveEffect(ExpeditionSkillGroupId id) const { return GetEffect(id) != nullptr; }
    bool HaveEffectBySubType(ExpeditionSkillSubType type) const { return GetEffectBySubType(type) != nullptr; }
    bool HaveEffectByType(ExpeditionSkillType type) const { return GetEffectByType(type) != nullptr; }
    bool HaveEffectBySkillId(double skillID) const { return GetEffectBySkillId(skillID) != nullptr; }
    // Adds stacks to the group's stack effect below its maximum; true when
    // added.
    bool AddStack(ExpeditionSkillGroupId id, std::int32_t stackCount);
    // Runs the effects of the step (and of ALL, which act only at ALL); those
    // that acted.
    EffectList ExecuteEffect(ExpeditionSkillStep step);
    // False while stunned.
    bool IsUseCard() const { return !HaveEffectBySubType(kStunSubType); }
    // The card the cheer-up effect adds to the turn-start draw; empty without.
    std::vector<std::string> GetAddStartDrawCard() const;

    // Ammunition.
    // Spends rounds of the projectile weapon (from the quiver first for a
    // bow); true when spent or when an item skill made the shot free.
    bool ConsumeAMMO(std::int32_t count, bool isGuard);
    // Loads up to count rounds into the weapon, then a bow's quiver; how many.
    std::int32_t RecoveryAMMO(std::int32_t count);
    // The rounds the weapon (and a bow's quiver) can still take.
    std::int32_t GetLoadableAMMOCount() const;

    // ---- weapon mastery (ZuPvECharacterMastery.cpp) ----
    void SetMastery(ZuE_MASTERY_TYPE weapon, float exp);
    // For NONE the experience of PUNCH; 0 for a kind outside the map.
    float GetMasteryExp(ZuE_MASTERY_TYPE weapon) const;
    float GetMasteryExp() const { return GetMasteryExp(GetCurMasteryType()); }
    // Adds the experience, then refreshes the maximum action cost.
    void AddMasteryExp(ZuE_MASTERY_TYPE weapon, float addExp);
    // Gains addValue x (1 + the mastery-rate effects) in the kind and traces
    // it; mastery and curMastery answer the kind and its new experience.
    bool AddMastery(ZuE_MASTERY_TYPE masteryType, float addValue, ZuE_MASTERY_TYPE& mastery, float& curMastery);
    bool AddTopMastery(float addValue, ZuE_MASTERY_TYPE& mastery, float& curMastery) {
        return AddMastery(GetCurMasteryType(), addValue, mastery, curMastery);
    }
    // The kinds with the highest experience, in the map's order.
    std::vector<ZuE_MASTERY_TYPE> GetTopMasterys() const;
    // The mastery kind in use; for BLADE_STAB the kind of the higher rank
    // (BLADE on a tie).
    ZuE_MASTERY_TYPE GetCurMasteryType() const;
    ZuE_MASTERY_RANK_TYPE GetCurMasteryRankType() const { return GetMasteryRank(GetCurMasteryType()); }
    // F for NONE or a kind outside the map; else the rank the experience
    // reaches (NONE without a mastery table).
    ZuE_MASTERY_RANK_TYPE GetMasteryRank(ZuE_MASTERY_TYPE type) const;
    // For BLADE_STAB the higher of BLADE and STAB; else the kind's of the
    // same name.
    ZuE_MASTERY_RANK_TYPE GetMasteryRank(ZuE_WEAPON_TYPE type) const;
    // The offence bonus of the rank in use; 0 without its row.
    float GetMasteryValue() const;
    // The mastery row of the kind in use at the rank reached; none without.
    const ExpeditionMasteryData* GetCurMasteryData() const;
    void UpdateMaxActionCost();

    // ---- state ----
    Equipments p_Equipments;
    ZuPvETeam::CharacterID p_characterID = ZuPvETeam::CharacterID::FIRST;
    ZuPvETeam::TeamID p_teamID = ZuPvETeam::TeamID::RED;
    float p_Exp = 0;
    std::int32_t p_Level = 0;
    MasteryMap p_Mastery;
    ZuE_UNIT_CLASS p_Class = ZuE_UNIT_CLASS::NONE;
    ZuE_UNIT_GRADE p_Grade = ZuE_UNIT_GRADE::NONE;
    float p_MaxHP = 0;
    float p_MaxStamina = 0;
    std::int32_t p_MaxActionCost = 0;
    float p_Offence = 0;
    float p_Defence = 0;
    std::vector<ExpeditionCardData> p_CardData;
    std::int32_t p_SkinCode = 0;

private:
    float SumEquip(std::int32_t first, std::int32_t last) const;
    float SumEquip(const ZuPvECharacter& x, std::int32_t first, std::int32_t last) const;

    EffectList listEffect_;
    EquipEffectList listEquipEffect_;
    std::map<std::int32_t, std::vector<ZuPvESimpleDamageLog>> damageLog_;
    std::map<std::int32_t, std::vector<ZuPvESimpleUseCardLog>> targetCardLog_;
    std::map<std::int32_t, std::vector<ZuPvESimpleEffectLog>> effectLog_;
    std::optional<ZuPvEDamageData> murdererLog_;
    float curHP_ = 0;
    float curStamina_ = 0;
    std::int32_t actionCost_ = 0;
    ExpeditionUnitData unitData_;
};

} // namespace Duskwarden::PvE
