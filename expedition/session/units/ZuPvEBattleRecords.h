#pragma once
// The small records of the expedition battle: a card in a hand and a card
// being played with its targets, one hit with its dealt-damage rule, and the
// history a unit keeps about itself (hits with the HP around them, cards
// played on it, changes of its status effects). The battle module sits above
// this one and makes them; they live here because the unit (ZuPvECharacter)
// files the history in its per-turn logs and the run manager's hit logs read
// a hit. None is stored on disk or sent to a server.
//
// Decided:
// - The history records and a hit refer to units weakly. A unit holds its own
//   hits (and the hit that felled it), and a hit names its attacker and
//   target, so strong references would keep every unit of a run alive
//   through its logs. A played-card record keeps the user's side and slot,
//   not the card being played (which holds its targets strongly).
// - A card being played and a hand card hold their units strongly: they live
//   for one play or one hand and are never filed in a unit.
// - A hand card keeps copies of its card row and of its bag item: a new load
//   of the tables or a change of the bag must not leave it pointing into freed
//   rows or stacks. The bag is drawn on by item code.
// - A hit keeps its fields public because the effect behaviours build a hit
//   field by field and then recompute its survival (DiedAfterFormula).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/model/Inventory.h"
#include "data/tables/ExpeditionCardDB.h"
#include "expedition/session/units/ZuPvETeam.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/EnumTable.h"

namespace Duskwarden::PvE {

class ZuPvECharacter;
class ZuPvESkillEffectBase;
class ZuPvESkillEffectSimpleData;

PF_ENUM(ZuE_DAMAGE_TYPE, std::int32_t, (NONE, 0), (ATTACK, 1), (SEARCH_EXHAUSTION, 2), (DEBUFF, 3), (COUNTER_ATTACK, 4),
        (CONSUME, 5), (EFFECT_ATTACK, 6));

// How an effect on a unit changed.
PF_ENUM(ZuE_EFFECT_STATUS_ID, std::int32_t, (NONE, 0), (ADD, 1), (ACTIVATE, 2), (UPDATE, 3), (DEACTIVATE, 4));
// The name the unit's effect log was first written against.
using ZE_EFFECT_STATUS_ID = ZuE_EFFECT_STATUS_ID;

// ===== a card in a hand =====
class ZuPvESimpleCardInfo {
public:
    // What the hand card is; not the card row's kind (the top-level
    // ZuE_CARD_TYPE of ExpeditionCardData::cardType).
    PF_ENUM_IN_CLASS(ZuE_CARD_TYPE, std::int32_t, (None, 0), (Skill, 1), (Item, 2));

    ZuPvESimpleCardInfo() = default;
    // A Skill card of the owner with the row at the level (1-3).
    ZuPvESimpleCardInfo(std::int32_t cardNum, std::shared_ptr<ZuPvECharacter> ch, const ExpeditionCardData* data,
                        std::int32_t level = 1);
    // An Item card of level 1 for the bag item; callers pass no row.
    ZuPvESimpleCardInfo(std::int32_t cardNum, const Duskwarden::Model::FieldItem& fieldItem,
                        const ExpeditionCardData* data = nullptr);

    std::int32_t p_cardNum() const { return _cardNum; }
    const std::shared_ptr<ZuPvECharacter>& p_ch() const { return _ch; }
    const ExpeditionCardData* p_data() const { return _data ? &*_data : nullptr; }
    const Duskwarden::Model::FieldItem* p_fieldItem() const { return _fieldItem ? &*_fieldItem : nullptr; }
    std::int32_t p_level() const { return _level; }
    ZuE_CARD_TYPE p_cardType() const { return _cardType; }

    // A Skill card: the row's cost at the card's level, 0 without row; any
    // other card: 1.
    std::int32_t GetCost() const;
    // Item card: the given action cost is above 0. Skill card: it has an
    // owner who may play cards and whose action cost covers the card's cost
    // (the given value is not read). None: false.
    bool IsUsableCard(std::int32_t actionCost) const;
    // Not a Skill card: 0; an unusable Skill card: the owner's action cost
    // unchanged; else what is left of it after the card.
    std::int32_t GetCostAfterUseCard() const;
    // The localised label of the card's kind: food, arrow or bullet for an
    // item card (empty for any other item), the row's label for a Skill card.
    std::string GetCardTypeName() const;
    // The localised name and text of the row's card at the card's level;
    // empty without row.
    std::string GetCardName() const;
    std::string GetCardDesc() const;

private:
    std::int32_t _cardNum = 0;
    std::shared_ptr<ZuPvECharacter> _ch;
    std::optional<ExpeditionCardData> _data;
    std::optional<Duskwarden::Model::FieldItem> _fieldItem;
    std::int32_t _level = 1;
    ZuE_CARD_TYPE _cardType = ZuE_CARD_TYPE::None;
};

// ===== a card being played =====
class ZuPvESimpleUseCardInfo {
public:
    using CardPtr = std::shared_ptr<ZuPvESimpleCardInfo>;
    using UnitList = std::vector<std::shared_ptr<ZuPvECharacter>>;
    using TeamList = std::vector<std::shared_ptr<ZuPvETeam>>;

    ZuPvESimpleUseCardInfo() = default;
    ZuPvESimpleUseCardInfo(CardPtr card, std::shared_ptr<ZuPvECharacter> target);
    ZuPvESimpleUseCardInfo(CardPtr card, const UnitList& targets);
    ZuPvESimpleUseCardInfo(CardPtr card, std::shared_ptr<ZuPvETeam> team);
    ZuPvESimpleUseCardInfo(CardPtr card, const TeamList& teams);

    void SetTargetList(UnitList targets) { _target = std::move(targets); }

    const CardPtr& p_cardSimpleData() const { return _cardSimpleData; }
    const UnitList& p_target() const { return _target; }
    const TeamList& p_targetTeam() const { return _targetTeam; }
    // The owner of a Skill card; for any other card the first target unit
    // (none without targets).
    std::shared_ptr<ZuPvECharacter> p_user() const;
    const ExpeditionCardData* p_data() const;
    std::int32_t p_cardNum() const;
    // The row's kind; NONE without row.
    ZuE_CARD_TYPE p_cardType() const;
    // The card's level; 0 without card.
    std::int32_t p_level() const;
    // The row's cost at the card's level for a Skill card (0 without row), 1
    // for any other.
    std::int32_t p_cost() const;

private:
    CardPtr _cardSimpleData;
    UnitList _target;
    TeamList _targetTeam;
};

// ===== one hit =====
struct ZuPvEDamageData {
    // The sub type of the effect that blocks hits (the same number is also
    // named EFFECT_USED_STAMINA_FOR_SKILL).
    static constexpr ExpeditionSkillSubType kImmuneSubType = 1001; // EFFECT_IMMUNE

    ZuPvEDamageData() = default;
    // A card's hit (ATTACK).
    ZuPvEDamageData(ExpeditionSkillStep step, const std::shared_ptr<ZuPvECharacter>& attacker,
                    const std::shared_ptr<ZuPvECharacter>& target, float damage, std::int32_t turn, bool isCriticalHit,
                    bool isGuard);
    ZuPvEDamageData(ExpeditionSkillStep step, const std::shared_ptr<ZuPvECharacter>& attacker,
                    const std::shared_ptr<ZuPvECharacter>& target, float damage, std::int32_t turn, bool isCriticalHit,
                    bool isGuard, ZuE_DAMAGE_TYPE type);
    // Turn 0, step NONE, neither critical nor guarded.
    ZuPvEDamageData(const std::shared_ptr<ZuPvECharacter>& attacker, const std::shared_ptr<ZuPvECharacter>& target,
                    float damage, ZuE_DAMAGE_TYPE type);
    // A hit the target deals itself (search exhaustion).
    ZuPvEDamageData(const std::shared_ptr<ZuPvECharacter>& target, float damage, ZuE_DAMAGE_TYPE type);

    // Whether the target keeps more than 1 HP after the raw damage. A target
    // left at exactly 1 HP counts as fallen here, while a unit is alive at
    // 1 HP everywhere else; the TARGET_DEAD passives then fire for a
    // survivor. Kept as the battle's rule.
    void DiedAfterFormula();
    // A CONSUME hit never; any other when the target carries an immune effect.
    bool IsImmuneTarget() const;

    std::shared_ptr<ZuPvECharacter> p_attacker() const { return attacker.lock(); }
    std::shared_ptr<ZuPvECharacter> p_target() const { return target.lock(); }
    // 0 when blocked; otherwise truncated toward zero, and at least 1 for any
    // hit but a search exhaustion (which may deal 0).
    float p_damage() const;
    bool p_isCriticalHit() const { return !IsImmuneTarget() && isCritical; }
    bool p_isGuard() const { return !IsImmuneTarget() && isGuard; }
    std::int32_t p_turn() const { return turn; }
    ZuE_DAMAGE_TYPE p_type() const { return type; }
    ExpeditionSkillStep p_step() const { return step; }
    bool p_targetAlive() const { return targetAlive; }

    // The attacker stands on that side in that slot.
    bool IsAttacker(ZuPvETeam::TeamID teamID, ZuPvETeam::CharacterID chID) const;
    // As IsAttacker, in that turn.
    bool IKillTarget(std::int32_t turn, ZuPvETeam::TeamID teamID, ZuPvETeam::CharacterID chID) const;

    // --- hits boxed as a list on the bus ---
    // Field by field, units by identity: a list of hits is boxed by value,
    // and a boxed value needs an equality.
    friend bool operator==(const ZuPvEDamageData& a, const ZuPvEDamageData& b) {
        return a.attacker.lock() == b.attacker.lock() && a.target.lock() == b.target.lock() && a.turn == b.turn &&
               a.type == b.type && a.step == b.step && a.isCritical == b.isCritical && a.isGuard == b.isGuard &&
               a.damage == b.damage && a.targetAlive == b.targetAlive;
    }

    std::weak_ptr<ZuPvECharacter> attacker; // the target itself for a search exhaustion
    std::weak_ptr<ZuPvECharacter> target;
    std::int32_t turn = 0;
    ZuE_DAMAGE_TYPE type = ZuE_DAMAGE_TYPE::NONE;
    ExpeditionSkillStep step = ExpeditionSkillStep::NONE;
    bool isCritical = false; // as rolled
    bool isGuard = false;    // as rolled
    float damage = 0;        // as the battle computed it
    bool targetAlive = false;
};

// ===== a unit's history =====
// The target's HP around one hit.
struct ZuPvESimpleDamageHPLog {
    ZuPvESimpleDamageHPLog(float targetMaxHP, float beforeTargetCurHP, float afterTargetCurHP)
        : targetMaxHP(targetMaxHP), beforeTargetCurHP(beforeTargetCurHP), afterTargetCurHP(afterTargetCurHP) {}
    float p_targetMaxHP() const { return targetMaxHP; }
    float p_beforeTargetHP() const { return beforeTargetCurHP; }
    float p_afterTargetHP() const { return afterTargetCurHP; }

    float targetMaxHP = 0;
    float beforeTargetCurHP = 0;
    float afterTargetCurHP = 0;
};

// One hit as recorded: who struck whom for how much, when. The damage and
// flags are the hit's as dealt (a blocked hit records 0, neither critical
// nor guarded).
struct ZuPvESimpleDamageLog {
    ZuPvESimpleDamageLog(const ZuPvEDamageData& data, const ZuPvESimpleDamageHPLog& hpLog);

    // True when the hit had an attacker on that side in that slot.
    bool IsAttacker(ZuPvETeam::TeamID teamID, ZuPvETeam::CharacterID chID) const;

    ZuPvETeam::TeamID p_attackerTeamID() const { return attackerTeamID; }
    ZuPvETeam::CharacterID p_attackerCharacterID() const { return attackerCharacterID; }
    ZuPvETeam::TeamID p_targetTeamID() const { return targetTeamID; }
    ZuPvETeam::CharacterID p_targetCharacterID() const { return targetCharacterID; }
    float p_damage() const { return damage; }
    bool p_isCriticalHit() const { return isCritical; }
    bool p_isGuard() const { return isGuard; }
    std::int32_t p_turn() const { return turn; }
    const ZuPvESimpleDamageHPLog& p_damageHpLog() const { return hpLog; }
    const pf::DateTime& p_time() const { return time; }
    float p_beforeTargetHP() const { return hpLog.p_beforeTargetHP(); }
    float p_afterTargetHP() const { return hpLog.p_afterTargetHP(); }
    float p_targetMaxHP() const { return hpLog.p_targetMaxHP(); }

    bool hasAttacker = false;
    ZuPvETeam::TeamID attackerTeamID = ZuPvETeam::TeamID::RED;
    ZuPvETeam::CharacterID attackerCharacterID = ZuPvETeam::CharacterID::NONE;
    bool hasTarget = false;
    ZuPvETeam::TeamID targetTeamID = ZuPvETeam::TeamID::RED;
    ZuPvETeam::CharacterID targetCharacterID = ZuPvETeam::CharacterID::NONE;
    float damage = 0;
    bool isCritical = false;
    bool isGuard = false;
    std::int32_t turn = 0;
    ZuPvESimpleDamageHPLog hpLog;
    pf::DateTime time; // the device's date and time when recorded; nothing times play by it
};

// One card played on a unit.
struct ZuPvESimpleUseCardLog {
    ZuPvESimpleUseCardLog(const ZuPvESimpleUseCardInfo& info, std::int32_t turn);

    // True when the card's user stood on that side in that slot.
    bool IsUser(ZuPvETeam::TeamID teamID, ZuPvETeam::CharacterID chID) const;
    ZuPvETeam::TeamID p_userTeamID() const { return userTeamID; }
    ZuPvETeam::CharacterID p_userCharacterID() const { return userCharacterID; }
    std::int32_t p_cardID() const { return cardId; }
    std::int32_t p_turn() const { return turn; }

    bool hasUser = false;
    ZuPvETeam::TeamID userTeamID = ZuPvETeam::TeamID::RED;
    ZuPvETeam::CharacterID userCharacterID = ZuPvETeam::CharacterID::NONE;
    std::int32_t cardId = 0; // the row's card id; 0 without row
    std::int32_t turn = 0;
};

// One change of an effect on a unit.
struct ZuPvESimpleEffectLog {
    ZuPvESimpleEffectLog(const ZuPvESkillEffectBase& effect, std::int32_t turn, ZuE_EFFECT_STATUS_ID statusId);
    // From the record an effect is made from: its row's id, its giver and holder.
    ZuPvESimpleEffectLog(const ZuPvESkillEffectSimpleData& data, std::int32_t turn, ZuE_EFFECT_STATUS_ID statusId);

    ExpeditionSkillId p_id() const { return skillId; }
    float p_turn() const { return static_cast<float>(turn); }
    std::shared_ptr<ZuPvECharacter> p_give() const { return giver.lock(); }
    std::shared_ptr<ZuPvECharacter> p_target() const { return receiver.lock(); }
    ZuE_EFFECT_STATUS_ID p_statusId() const { return statusId; }

    ExpeditionSkillId skillId = 0;
    std::int32_t turn = 0;
    std::weak_ptr<ZuPvECharacter> giver;
    std::weak_ptr<ZuPvECharacter> receiver;
    ZuE_EFFECT_STATUS_ID statusId = ZuE_EFFECT_STATUS_ID::NONE;
};

} // namespace Duskwarden::PvE
