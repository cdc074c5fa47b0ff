#pragma once
// One status effect laid on an expedition unit by the card battle: a stat
// change, a damage over time, a readiness to strike back, a per-turn
// recovery, or a marker other skill rows test for. Its amounts are one row of
// the expedition skill table. The battle derives the effect classes from this
// base, gives the behaviours an effect runs at its step (CreateEffectSkillType)
// and adds, counts down and removes effects. The unit (ZuPvECharacter) keeps them
// in its effect list and sums their stat changes, so the base lives here with
// what the unit reads.
//
// Decided:
// - The creation record names the giver and the holder weakly: the holder
//   keeps its effects, and an effect a unit gives itself would otherwise
//   keep the unit alive for ever.
// - The record keeps a copy of the row: a new load of the tables must not
//   leave the effect pointing into a freed one.
// - `_Action` does nothing unless a class overrides it; every class of the
//   battle leaves it so, and the base stays usable as a plain marker.
// - The constructor from a row alone makes an initialised effect that names
//   no giver and no holder (markers and stand-ins).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/tables/ExpeditionCardDB.h"
#include "expedition/session/units/ZuPvEBattleRecords.h"
#include "expedition/session/units/ZuPvECharacterStatusType.h"
#include "expedition/session/units/ZuPvETeam.h"
#include "platform/lib/Box.h"
#include "platform/lib/OrderedMap.h"

namespace Duskwarden::PvE {

class ZuPvECharacter;
class ZuPvESkillEffectBase;

// What an effect is made from: the unit whose skill gave it, the unit that
// holds it, its skill row, and an extra value of the adding skill (a boxed
// int multiplier, or a list of units). Read-only once built.
class ZuPvESkillEffectSimpleData {
public:
    ZuPvESkillEffectSimpleData() = default;
    ZuPvESkillEffectSimpleData(const std::shared_ptr<ZuPvECharacter>& giveUser,
                               const std::shared_ptr<ZuPvECharacter>& target, ExpeditionSkillData skillData,
                               pf::Box param = {});

    std::shared_ptr<ZuPvECharacter> p_giveUser() const { return _giveUser.lock(); }
    std::shared_ptr<ZuPvECharacter> p_target() const { return _target.lock(); }
    const ExpeditionSkillData& p_skillData() const { return _skillData; }
    const pf::Box& p_param() const { return _param; }

private:
    std::weak_ptr<ZuPvECharacter> _giveUser;
    std::weak_ptr<ZuPvECharacter> _target;
    ExpeditionSkillData _skillData;
    pf::Box _param;
};

// What an effect does when it acts, chosen by its row's sub type: it turns
// the effect into a request to the battle controller. A fresh one is made
// for every run and pointed at the effect, which outlives it.
class ZuPvEEffectSkillTypeBase {
public:
    virtual ~ZuPvEEffectSkillTypeBase() = default;

    void SetData(ZuPvESkillEffectBase* effect) { _data = effect; }
    // True when the request was posted: the effect then counts as having
    // acted. False leaves the effect as it was.
    virtual bool ExecuteEffectSkill() = 0;

    std::shared_ptr<ZuPvECharacter> p_target() const;
    std::shared_ptr<ZuPvECharacter> p_giveUser() const;
    // The effect's row; an empty row before SetData.
    const ExpeditionSkillData& p_skillData() const;

protected:
    ZuPvESkillEffectBase* _data = nullptr;
};

class ZuPvESkillEffectBase {
public:
    using StatusType = ZuE_PVE_CHARACTER_STATUES_EFFECT_TYPE;
    using StatusMap = pf::OrderedMap<StatusType, float>;

    static constexpr std::int32_t kObjId = 20004; // BATTLE_EFFECT_BASE
    // Row values the effect itself reads.
    static constexpr ExpeditionSkillType kStackSkillType = 601;         // STACK
    static constexpr ExpeditionSkillSubType kStatusSubType = 101;       // EFFECT_STATUS
    static constexpr ExpeditionSkillSubType kDecrDmgRateSubType = 103;  // EFFECT_DECR_DMG_RATE
    static constexpr ExpeditionSkillSubType kAddGuardRateSubType = 104; // EFFECT_ADD_GUARD_RATE

    ZuPvESkillEffectBase() = default;
    explicit ZuPvESkillEffectBase(ExpeditionSkillData skillData);
    virtual ~ZuPvESkillEffectBase() = default;
    ZuPvESkillEffectBase(const ZuPvESkillEffectBase&) = delete;
    ZuPvESkillEffectBase& operator=(const ZuPvESkillEffectBase&) = delete;

    // ---- what a class may change ----
    virtual std::int32_t objId() const { return kObjId; }
    // What the class does when the effect acts.
    virtual void _Action() {}
    // A computed change of a stat key; 0 leaves the stored value.
    virtual float GetEffectStatusValue(StatusType /*type*/) const { return 0; }
    // An extra screen object the enemy view shows while the effect lasts.
    virtual std::string GetEffectUIPrefName() const { return {}; }
    virtual std::int32_t GetStackCount() const { return _stackCount; }
    // The yes/no a level-2 card merge asks of EFFECT_CARD_GRADE_UP effects.
    virtual bool GetBoolValue() const { return false; }

    // ---- life ----
    // Keeps the record; turns from the row's duration (negative: permanent),
    // stacks from its initialStack (not clamped); then the stat changes.
    void Initialize(ZuPvESkillEffectSimpleData data);
    // Rebuilds the stat changes from subParam1, then subParam2.
    void SetCharacterStatus();
    // Adds stacks, held at the row's maxStack, then rebuilds the stat
    // changes.
    void AddStack(std::int32_t count);
    // One turn fewer while any are left; 0 and permanent stay.
    void RemvoeOneTurn();

    // Acts only at exactly the row's step (not at ALL for an ALL row).
    bool Execute(ExpeditionSkillStep step);
    // Acts with the hit the holder took (the counter-attack's run); false
    // without a hit. The hit is kept until the next one.
    bool Execute(const ZuPvEDamageData* damageData);

    // The effect's part of a stat: 0 unless the key is in the map; then the
    // class's computed value when not 0, else the stored one.
    float GetCharacterStatusValue(StatusType type) const;
    // A new behaviour for the row's sub type pointed at this effect; none
    // for a sub type without one (or while the battle has not registered).
    std::unique_ptr<ZuPvEEffectSkillTypeBase> GetSkillType();

    // From the skill detail row of the effect id; empty without one.
    std::string GetIconName() const;
    std::string GetSkillName() const;
    std::string GetSkillDesc() const;

    // ---- the row and the record ----
    const ExpeditionSkillData& p_skillData() const { return _data.p_skillData(); }
    ExpeditionSkillId p_id() const { return p_skillData().expeditionSkillId; }
    ExpeditionSkillGroupId p_groupID() const { return p_skillData().skillGroupId; }
    ExpeditionSkillType p_skillType() const { return p_skillData().skillType; }
    ExpeditionSkillSubType p_skillSubType() const { return p_skillData().skillSubType; }
    ExpeditionSkillStep p_step() const { return p_skillData().skillStep; }
    std::shared_ptr<ZuPvECharacter> p_giveUser() const { return _data.p_giveUser(); }
    std::shared_ptr<ZuPvECharacter> p_target() const { return _data.p_target(); }
    const pf::Box& p_param() const { return _data.p_param(); }
    // None once the giver is gone.
    std::optional<ZuPvETeam::TeamID> p_giveTeamID() const;
    std::int32_t p_turnCount() const { return _turnCount; }
    std::int32_t p_stackCount() const { return GetStackCount(); }
    // The last hit handed to the effect; none before one.
    const ZuPvEDamageData* p_damageData() const { return _damageData ? &*_damageData : nullptr; }
    bool p_uiActiveEffect() const { return !GetIconName().empty(); }
    bool IsStackEffect() const { return p_skillType() == kStackSkillType; }

    // The effect's stat changes by key; a MINUS key holds the negative (or
    // zero) amount itself.
    StatusMap p_dicCharacterStatus;

protected:
    std::int32_t _stackCount = 0;

private:
    // Where both Execute forms end: the turns, the behaviour, the class's
    // action and the giver's skill sound.
    bool Execute();
    void SetCharacterStatus(const std::string& text);

    ZuPvESkillEffectSimpleData _data;
    std::int32_t _turnCount = 0;
    std::optional<ZuPvEDamageData> _damageData;
};

} // namespace Duskwarden::PvE
