#pragma once
// One status effect laid on an expedition unit by the card battle. The
// battle module sits above this one: it derives its effects from this base,
// fills in their actions and status maps, and lays them on units. The unit
// (ZuPvECharacter) keeps them in its effect list and sums their stat changes,
// so the base lives here with what the unit reads.
#include <cstdint>
#include <memory>
#include <utility>

#include "data/tables/ExpeditionCardDB.h"
#include "expedition/session/units/ZuPvECharacterStatusType.h"
#include "platform/lib/OrderedMap.h"

namespace Duskwarden::PvE {

class ZuPvECharacter;

class ZuPvESkillEffectBase {
public:
    using StatusMap = pf::OrderedMap<ZuE_PVE_CHARACTER_STATUES_EFFECT_TYPE, float>;

    explicit ZuPvESkillEffectBase(ExpeditionSkillData skillData) : p_skillData(std::move(skillData)) {}
    virtual ~ZuPvESkillEffectBase() = default;

    // The keys of the effect's skill row.
    ExpeditionSkillId p_id() const { return p_skillData.expeditionSkillId; }
    ExpeditionSkillGroupId p_groupID() const { return p_skillData.skillGroupId; }
    ExpeditionSkillType p_skillType() const { return p_skillData.skillType; }
    ExpeditionSkillSubType p_skillSubType() const { return p_skillData.skillSubType; }
    ExpeditionSkillStep p_step() const { return p_skillData.skillStep; }

    // Adds to the stack count, holds it at the row's maxStack, and has the
    // effect recompute its status map.
    void AddStack(std::int32_t stackCount);

    // False at any step but the effect's own; there, whether its action acted.
    bool Execute(ExpeditionSkillStep step);

    // 0 when the status map lacks the kind; else the effect's own computed
    // value for it when that is not 0, otherwise the map's number.
    float GetCharacterStatusValue(ZuE_PVE_CHARACTER_STATUES_EFFECT_TYPE type) const;

    // A copy of the row: a new load of the tables must not leave the effect
    // pointing into a freed one.
    const ExpeditionSkillData p_skillData;
    std::int32_t turnCount = 0;
    std::int32_t p_stackCount = 0;
    StatusMap p_dicCharacterStatus;
    std::weak_ptr<ZuPvECharacter> p_caster; // who laid it
    std::weak_ptr<ZuPvECharacter> p_owner;  // who carries it

protected:
    // The effect's action at its step; the base does nothing.
    virtual bool Action() { return false; }
    // Rebuilds the status map after a stack change; the base keeps it.
    virtual void UpdateCharacterStatus() {}
    // The effect's own value of a kind (from its stacks, its caster ...);
    // 0 leaves the map's number.
    virtual float ComputedStatusValue(ZuE_PVE_CHARACTER_STATUES_EFFECT_TYPE /*type*/) const { return 0; }
};

} // namespace Duskwarden::PvE
