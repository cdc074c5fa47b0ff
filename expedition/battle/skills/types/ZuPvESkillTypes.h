#pragma once
// The nine skill type actions: what a skill row does besides dealing damage
// (add an effect, heal, restore action points, remove effects or cards,
// grant mastery, create a card, consume HP or stamina). Each first checks
// its row's effect value and its targets and otherwise does nothing,
// silently; each request goes from BATTLE_SKILL_BASE to BATTLE_CONTROLLER and
// takes effect after the current step, in the order queued.
//
// Decided:
// - A row's texts (subParam1, subParam2) are compared exactly; a keyword an
//   action does not know makes it do nothing.
// - "ev truncated" is pf::TruncateToInt of the effect value, which is
//   defined for every float (NaN and out-of-range values give int's least
//   value, which every guard here refuses).
// - The skill type a REMOVE row names in subParam2 is parsed by exact name
//   from ExpeditionSkillTypeName; an unknown name is logged by the enum
//   table's Convert and reads as NONE.
#include <cstdint>
#include <memory>

#include "data/tables/ExpeditionCardDB.h"
#include "expedition/battle/skills/ZuPvESkillBase.h"
#include "platform/lib/EnumTable.h"

namespace Duskwarden::PvE {

// The names of the skill row's `skillType` numbers.
PF_ENUM(ExpeditionSkillTypeName, std::int32_t, (NONE, 0), (DAMAGE, 101), (ADD_EFFECT, 201), (RECOVERY, 301),
        (RECOVERY_ACTION_COST, 302), (BUFF, 401), (DEBUFF, 501), (STACK, 601), (REMOVE, 701), (ADD_MASTERY, 901),
        (ADD_CARD_TARGET, 1002), (CONSUME, 1101));

// Adds the effect of row ev (subParam1 "EXPEDITION_SKILL_ID") to each target;
// a STACK effect with the adding row's additionStack. The script's hooks may
// give the effect a parameter, change the stack count, or refuse.
class ZuPvESkillType_ADD_EFFECT final : public ZuPvESkillTypeBase {
public:
    bool ExecuteSkill() override;
};

// Heals each target by the same amount, reckoned from the user.
class ZuPvESkillType_RECOVERY final : public ZuPvESkillTypeBase {
public:
    bool ExecuteSkill() override;
};

// Restores ev truncated action points to each target.
class ZuPvESkillType_RECOVERY_ACTION_COST final : public ZuPvESkillTypeBase {
public:
    bool ExecuteSkill() override;
};

// Acts only through its script and the damage pipeline.
class ZuPvESkillType_BUFF final : public ZuPvESkillTypeBase {
public:
    bool ExecuteSkill() override { return false; }
};

// Acts only through its script and the damage pipeline.
class ZuPvESkillType_DEBUFF final : public ZuPvESkillTypeBase {
public:
    bool ExecuteSkill() override { return false; }
};

// Removes effects by group, by row or by skill type, or random hand cards.
class ZuPvESkillType_REMOVE final : public ZuPvESkillTypeBase {
public:
    bool ExecuteSkill() override;
};

// Adds ev mastery to each target's weapon kind in use (subParam1
// "TOP_MASTERY") and traces it; never reports success.
class ZuPvESkillType_ADD_MASTERY final : public ZuPvESkillTypeBase {
public:
    bool ExecuteSkill() override;
};

// Has the battle make card ev truncated for the user (subParam1
// "EXPEDITION_CARD_ID"); never reports success.
class ZuPvESkillType_ADD_CARD_TARGET final : public ZuPvESkillTypeBase {
public:
    bool ExecuteSkill() override;
};

// Costs each target a share of its own HP (a CONSUME hit) or stamina.
class ZuPvESkillType_CONSUME final : public ZuPvESkillTypeBase {
public:
    bool ExecuteSkill() override;
};

// The action of a skill type; none for a type without one.
std::unique_ptr<ZuPvESkillTypeBase> CreateSkillType(ExpeditionSkillType type);

} // namespace Duskwarden::PvE
