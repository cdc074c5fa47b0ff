#pragma once
// The skill set of one unit class: which script class runs a skill row and
// which effect class carries an effect, by id. The skill engine keeps one per
// unit class, made from the class's first unit row.
#include <cstdint>
#include <memory>

#include "data/tables/ExpeditionCardDB.h"
#include "data/tables/ExpeditionUnitDB.h"

namespace Duskwarden::PvE {

class ZuPvESkillBase;
class ZuPvESkillEffectBase;

class ZuPvESkillCharacterBase {
public:
    explicit ZuPvESkillCharacterBase(const ExpeditionUnitData& unitData) : _unitData(unitData) {}
    virtual ~ZuPvESkillCharacterBase() = default;

    // A new script for the skill id, not initialised; none when the set has
    // no entry (the basic attacks are in no set).
    virtual std::shared_ptr<ZuPvESkillBase> CreateSkill(ExpeditionSkillId id) const = 0;
    // A new effect object for the effect id, not initialised; none when the
    // set has no entry.
    virtual std::shared_ptr<ZuPvESkillEffectBase> CreateEffectSkill(ExpeditionSkillId id) const = 0;

    const ExpeditionUnitData& p_unitData() const { return _unitData; }

    // The skill set of a unit class ("ZuPvESkill_" and the class's name),
    // made from that row; none for a class without one.
    static std::unique_ptr<ZuPvESkillCharacterBase> Create(std::int32_t unitClass, const ExpeditionUnitData& row);
    // The basic attack script (ZuPvESkill_ATTACK_BASE), which the engine uses
    // for the basic attack ids whatever the set says.
    static std::shared_ptr<ZuPvESkillBase> CreateAttackBase();

private:
    ExpeditionUnitData _unitData;
};

} // namespace Duskwarden::PvE
