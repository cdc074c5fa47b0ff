#pragma once
// The skill sets of the unit classes, one class a unit class
// ("ZuPvESkill_" and the class's name). A set is a fixed table from row id
// (or an inclusive id range) to the script class that runs the row, and one
// from effect id to the effect class; an id in neither answers none, with no
// fall-back to another set. The basic attack ids are in no table.
//
// Decided:
// - Every set is the same table lookup, so the sets are one class over
//   their tables; the named classes only pick the tables.
// - A boss set is its character's tables with every id raised by 10000, so it
//   answers none for its character's own ids and its character answers none
//   for the raised ones.
// - The wild animals and the named monsters have empty tables.
#include <cstdint>
#include <memory>
#include <span>

#include "expedition/battle/skills/sets/ZuPvESkillCharacterBase.h"

namespace Duskwarden::PvE {

// One entry of a set: the ids first..last (both included) and the maker of
// the class that answers them.
struct ZuPvESkillSetScriptRow {
    ExpeditionSkillId first;
    ExpeditionSkillId last;
    std::shared_ptr<ZuPvESkillBase> (*make)();
};
struct ZuPvESkillSetEffectRow {
    ExpeditionSkillId first;
    ExpeditionSkillId last;
    std::shared_ptr<ZuPvESkillEffectBase> (*make)();
};

class ZuPvESkillSetTable : public ZuPvESkillCharacterBase {
public:
    // What a boss set adds to its character's ids.
    static constexpr ExpeditionSkillId kBossIdRaise = 10000;

    ZuPvESkillSetTable(const ExpeditionUnitData& unitData, std::span<const ZuPvESkillSetScriptRow> scripts,
                       std::span<const ZuPvESkillSetEffectRow> effects, ExpeditionSkillId raise = 0)
        : ZuPvESkillCharacterBase(unitData), _scripts(scripts), _effects(effects), _raise(raise) {}

    std::shared_ptr<ZuPvESkillBase> CreateSkill(ExpeditionSkillId id) const override;
    std::shared_ptr<ZuPvESkillEffectBase> CreateEffectSkill(ExpeditionSkillId id) const override;

private:
    std::span<const ZuPvESkillSetScriptRow> _scripts;
    std::span<const ZuPvESkillSetEffectRow> _effects;
    ExpeditionSkillId _raise;
};

#define DW_PVE_SKILL_SET(Name)                                                                                         \
    class ZuPvESkill_##Name final : public ZuPvESkillSetTable {                                                        \
    public:                                                                                                            \
        explicit ZuPvESkill_##Name(const ExpeditionUnitData& unitData);                                                \
    };

// The characters and the training dummies.
DW_PVE_SKILL_SET(ZIVIDU)
DW_PVE_SKILL_SET(RURAD)
DW_PVE_SKILL_SET(ZAHIR)
DW_PVE_SKILL_SET(ZUZOZAD)
DW_PVE_SKILL_SET(ROSALIO)
DW_PVE_SKILL_SET(JENNY)
DW_PVE_SKILL_SET(XIUKAI)
DW_PVE_SKILL_SET(NADINE)
DW_PVE_SKILL_SET(AYA)
DW_PVE_SKILL_SET(CATHY)
DW_PVE_SKILL_SET(MAGNUS)
DW_PVE_SKILL_SET(VUVEVA)
DW_PVE_SKILL_SET(CHIARA)
DW_PVE_SKILL_SET(HART)
DW_PVE_SKILL_SET(SHOICHI)
DW_PVE_SKILL_SET(ARDA)
DW_PVE_SKILL_SET(CAMILO)
DW_PVE_SKILL_SET(BERNICE)
DW_PVE_SKILL_SET(SISSELA)
DW_PVE_SKILL_SET(ADELA)
DW_PVE_SKILL_SET(ADRIANA)
DW_PVE_SKILL_SET(RUZI)
DW_PVE_SKILL_SET(JAN)
DW_PVE_SKILL_SET(ROZZI)
DW_PVE_SKILL_SET(VOZE)
DW_PVE_SKILL_SET(ELEVEN)
DW_PVE_SKILL_SET(RIO)
DW_PVE_SKILL_SET(NICKY)
DW_PVE_SKILL_SET(BIANCA)
DW_PVE_SKILL_SET(CHLOE)
DW_PVE_SKILL_SET(JOHANN)
DW_PVE_SKILL_SET(DUMMY_DEALER)
DW_PVE_SKILL_SET(DUMMY_SUPPORTER)
DW_PVE_SKILL_SET(DUMMY_DEBUFFER)
// The bosses: their character's tables raised by kBossIdRaise.
DW_PVE_SKILL_SET(BOSS_ZIVIDU)
DW_PVE_SKILL_SET(BOSS_ZAHIR)
DW_PVE_SKILL_SET(BOSS_ZUZOZAD)
DW_PVE_SKILL_SET(BOSS_JENNY)
DW_PVE_SKILL_SET(BOSS_CHIARA)
DW_PVE_SKILL_SET(BOSS_BERNICE)
DW_PVE_SKILL_SET(BOSS_ADELA)
DW_PVE_SKILL_SET(BOSS_NICKY)
// The wild animals and the named monsters: they answer no id.
DW_PVE_SKILL_SET(CROW)
DW_PVE_SKILL_SET(OSPREY)
DW_PVE_SKILL_SET(BAT)
DW_PVE_SKILL_SET(HUNTING_DOG)
DW_PVE_SKILL_SET(BLOOD_HOUND)
DW_PVE_SKILL_SET(GORILLA)
DW_PVE_SKILL_SET(BEAR)
DW_PVE_SKILL_SET(RERIZAZID)
DW_PVE_SKILL_SET(MAGE)

#undef DW_PVE_SKILL_SET

} // namespace Duskwarden::PvE
