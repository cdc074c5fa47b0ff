/*
 * Picks the enemy units and the equipment templates of an expedition from the server's tables. A
 * group code leads to a group, one of its entries is drawn, and the entry's class together with a
 * grade leads to the unit row in GameDB. The random weights and the tuning constants come from the
 * EnemyGroupRolls role, which may be absent. The caller owns the exclusion list and passes the
 * same one to successive draws, so that classes listed in it are skipped. A failed step answers
 * null, and the results point into tables this code does not own or into its own lists.
 */
#include "data/tables/EnemyGroupDB.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/app/Roles.h"
#include "core/log/ZuLogger.h"
#include "data/tables/EnemyGroupRolls.h"
#include "data/tables/GameDB.h"
#include "platform/lib/Format.h"
#include "platform/lib/Random.h"

using Duskwarden::Model::ZuE_WEAPON_TYPE;
using Constant = dw::EnemyGroupRolls::Constant;

namespace {

// Truncated toward zero, as the constant table's numbers are read.
std::int32_t ConstantOf(Constant id) {
    // A constant of 2.9 reads as 2 and one of -2.9 as -2. Without the role the answer is 0, which
    // callers must accept both as a divisor and as an offset.
    const auto* rolls = dw::RoleOf<dw::EnemyGroupRolls>();
    return rolls ? static_cast<std::int32_t>(std::trunc(rolls->ConstantValue(id))) : 0;
}

// The upper bound is inclusive: 9999 passes, 10000 does not.
bool IsPlayableClass(std::int32_t unitClass) { return unitClass != 0 && unitClass <= 9999; }

// Null means either that the unit table is not there or that it has no row for this class and
// grade.
const ExpeditionUnitData* UnitRow(std::int32_t unitClass, std::int32_t unitGrade) {
    const ExpeditionUnitDB* units = GameDB::expeditionUnit();
    return units ? units->Find(unitClass, unitGrade) : nullptr;
}

} // namespace

EnemyGroupDB::EnemyGroupDB(Model model)
    : expeditionEnemyGroup(std::move(model.expeditionEnemyGroup)),
      expeditionEquipTemplate(std::move(model.expeditionEquipTemplate)) {}

const EnemyGroupData* EnemyGroupDB::Find(const std::function<bool(const EnemyGroupData&)>& condition) const {
    // Calling an empty std::function throws, so an empty condition is answered as no match.
    if (!condition) return nullptr;
    for (const EnemyGroupData& group : expeditionEnemyGroup)
        if (condition(group)) return &group;
    return nullptr;
}

const EnemyGroupData* EnemyGroupDB::Find(std::int32_t groupCode) const {
    return Find([groupCode](const EnemyGroupData& group) { return group.code == groupCode; });
}

// Draws one entry of the group by appearRatio, passing over classes found in the exclusion list.
// Null when no entry is left, the role is absent or the draw yields nothing.
const EnemyGroupParam* EnemyGroupDB::ChooseCandidate(const EnemyGroupData& group, Exclusion& exclusion) const {
    std::vector<const EnemyGroupParam*> candidates;
    std::vector<float> weights;
    for (const EnemyGroupParam& param : group.enemyGroupList) {
        if (std::find(exclusion.begin(), exclusion.end(), param.unitClass) != exclusion.end()) continue;
        // Both vectors grow together, so a drawn index into weights is also the index of its
        // candidate.
        candidates.push_back(&param);
        weights.push_back(param.appearRatio);
        if (IsPlayableClass(param.unitClass)) exclusion.push_back(param.unitClass);
    }
    if (candidates.empty()) return nullptr;
    const auto* rolls = dw::RoleOf<dw::EnemyGroupRolls>();
    const std::optional<std::size_t> drawn = rolls ? rolls->Choose(weights) : std::nullopt;
    // The index comes from another module, so it is checked against the list before use.
    if (!drawn || *drawn >= candidates.size()) return nullptr;
    return candidates[*drawn];
}

// On EASY the entry comes from the lowest grades of the group, without use of the exclusion list.
// Other difficulties, and an EASY pick that finds nothing, use the weighted draw.
const ExpeditionUnitData* EnemyGroupDB::GetMainUnit(std::int32_t groupCode, Exclusion& exclusion,
                                                    ZuE_EXPEDITION_DIFFICULTY difficulty) const {
    const EnemyGroupParam* chosen = difficulty == ZuE_EXPEDITION_DIFFICULTY::EASY ? GetEasyMainUnitParam(groupCode)
                                                                                  : nullptr;
    if (!chosen) {
        const EnemyGroupData* group = Find(groupCode);
        if (!group) {
            ZuLogger::LogError(
                pf::Format("[EnemyGroupDB - GetMainUnit] EnemyGroupData is null. groupCode[{0}]", groupCode));
            return nullptr;
        }
        chosen = ChooseCandidate(*group, exclusion);
        if (!chosen) {
            ZuLogger::LogError("[EnemyGroupDB.GetMainUnit] Choosen error.");
            return nullptr;
        }
    }
    // The main unit has exactly the grade its entry names, unlike a companion, whose grade is
    // rolled in GetSubUnit.
    const ExpeditionUnitData* row = UnitRow(chosen->unitClass, chosen->unitGrade);
    if (!row)
        ZuLogger::LogError(pf::Format("Failed to find ExpeditionUnitData. GropuCode[{0}], UnitClass[{1}], "
                                      "UnitGrade[{2}]",
                                      groupCode, chosen->unitClass, chosen->unitGrade));
    return row;
}

const EnemyGroupParam* EnemyGroupDB::GetEasyMainUnitParam(std::int32_t groupCode) const {
    // Both bounds belong to the range. A code outside it only earns a warning, since GetMainUnit
    // then falls back to the weighted draw.
    if (groupCode < kEasyGroupFirst || groupCode > kEasyGroupLast) {
        ZuLogger::LogWarning(pf::Format("[EnemyGroupDB.GetEasyMainUnit] Invalid groupCode[{0}]", groupCode));
        return nullptr;
    }
    const EnemyGroupData* group = Find(groupCode);
    if (!group) {
        ZuLogger::LogError(
            pf::Format("[EnemyGroupDB.GetEasyMainUnit] EnemyGroupData is null. groupCode[{0}]", groupCode));
        return nullptr;
    }
    // Needed before front() below, which requires a non-empty list. It also ensures that at least
    // one entry has the lowest grade.
    if (group->enemyGroupList.empty()) return nullptr;
    std::int32_t lowest = group->enemyGroupList.front().unitGrade;
    for (const EnemyGroupParam& param : group->enemyGroupList) lowest = std::min(lowest, param.unitGrade);
    // Table order among equal grades, as a stable sort of a copy leaves them.
    std::vector<const EnemyGroupParam*> lowestGrade;
    for (const EnemyGroupParam& param : group->enemyGroupList)
        if (param.unitGrade == lowest) lowestGrade.push_back(&param);
    // The upper bound is exclusive and appearRatio plays no part. For grades 3, 2, 2 the lowest is
    // 2, two entries qualify, and Range(0, 2) gives 0 or 1 with the grade 3 entry left out.
    return lowestGrade[static_cast<std::size_t>(pf::EngineRandom::Range(0, static_cast<int>(lowestGrade.size())))];
}

// Takes only the class from the drawn entry. The grade is rolled between GRADE_COMMON and
// unitGradeMax, both included.
const ExpeditionUnitData* EnemyGroupDB::GetSubUnit(std::int32_t groupCode, std::int32_t unitGradeMax,
                                                   Exclusion& exclusion) const {
    const EnemyGroupData* group = Find(groupCode);
    if (!group) return nullptr;
    const EnemyGroupParam* chosen = ChooseCandidate(*group, exclusion);
    if (!chosen) return nullptr;
    const auto common = static_cast<std::int32_t>(ZuE_UNIT_GRADE::GRADE_COMMON);
    // A main unit graded below GRADE_COMMON leaves no range: its companions
    // take GRADE_COMMON rather than a grade from a reversed range.
    const std::int32_t grade = unitGradeMax + 1 > common ? pf::EngineRandom::Range(common, unitGradeMax + 1) : common;
    // With unitGradeMax two above common, the call is Range(common, common + 3) and gives common,
    // common + 1 or common + 2.
    const ExpeditionUnitData* row = UnitRow(chosen->unitClass, grade);
    if (!row)
        ZuLogger::LogError(pf::Format("GropuCode[{0}], UnitClass[{1}], UnitGrade[{2}]", groupCode, chosen->unitClass,
                                      chosen->unitGrade));
    return row;
}

std::int32_t EnemyGroupDB::GetEquipTemplateIdx(std::int32_t survivalDay, ZuE_EXPEDITION_DIFFICULTY difficulty) const {
    // Stays in force for a difficulty without a case below, which then moves up one index every
    // two days.
    std::int32_t divisor = 2;
    switch (difficulty) {
    case ZuE_EXPEDITION_DIFFICULTY::EASY: divisor = ConstantOf(Constant::EQUIP_IDX_EASY); break;
    case ZuE_EXPEDITION_DIFFICULTY::NORMAL: divisor = ConstantOf(Constant::EQUIP_IDX_NORMAL); break;
    case ZuE_EXPEDITION_DIFFICULTY::HARD: divisor = ConstantOf(Constant::EQUIP_IDX_HARD); break;
    default: break;
    }
    // A divisor of 0, as when the constants are not available, gives index 0 instead of a division
    // by zero. Otherwise day 7 with divisor 2 gives 3, and late days stop at kMaxEquipIndex.
    const std::int32_t index = divisor == 0 ? 0 : std::min(survivalDay / divisor, kMaxEquipIndex);
    ZuLogger::Debug(pf::Format("[EquipTemplate] index[{0}]", index));
    return index;
}

const EquipTemplate* EnemyGroupDB::GetEquipTemplate(ZuE_WEAPON_TYPE weaponType, std::int32_t index) const {
    ZuLogger::Debug(pf::Format("[EquipTemplate] WeaponType[{0}], Index[{1}]", weaponType, index));
    // Needs an exact index and takes the first entry in table order, whatever its code.
    for (const EquipTemplate& entry : expeditionEquipTemplate)
        if (entry.weaponType == static_cast<std::int32_t>(weaponType) && entry.index == index) return &entry;
    return nullptr;
}

// Shifts the index by the difficulty's starting offset, then searches only the templates whose
// codes lie in the ally range. The shift acts on a copy, so the caller's index stays as it was.
const EquipTemplate* EnemyGroupDB::GetAllyEquipTemplate(ZuE_WEAPON_TYPE weaponType, std::int32_t index,
                                                        ZuE_EXPEDITION_DIFFICULTY difficulty) const {
    switch (difficulty) {
    case ZuE_EXPEDITION_DIFFICULTY::EASY: index += ConstantOf(Constant::EQUIP_IDX_EASY_START); break;
    case ZuE_EXPEDITION_DIFFICULTY::NORMAL: index += ConstantOf(Constant::EQUIP_IDX_NORMAL_START); break;
    case ZuE_EXPEDITION_DIFFICULTY::HARD: index += ConstantOf(Constant::EQUIP_IDX_HARD_START); break;
    default: break;
    }
    // Done after the shift, so that a large day index or a negative offset ends at the nearest
    // allowed index instead of finding no template.
    index = std::clamp(index, kMinAllyEquipIndex, kMaxEquipIndex);
    ZuLogger::Debug(
        pf::Format("[Ally EquipTemplate] WeaponType[{0}], Index[{1}]", static_cast<std::int32_t>(weaponType), index));
    for (const EquipTemplate& entry : expeditionEquipTemplate)
        if (entry.weaponType == static_cast<std::int32_t>(weaponType) && entry.code >= kAllyTemplateFirst &&
            entry.code <= kAllyTemplateLast && entry.index == index)
            return &entry;
    return nullptr;
}

// Bosses have no index: the first entry for the weapon with a code above kBossTemplateAbove is
// taken, and that boundary code itself does not count.
const EquipTemplate* EnemyGroupDB::GetBossEquipTemplate(ZuE_WEAPON_TYPE weaponType) const {
    for (const EquipTemplate& entry : expeditionEquipTemplate)
        if (entry.weaponType == static_cast<std::int32_t>(weaponType) && entry.code > kBossTemplateAbove) {
            ZuLogger::Debug(pf::Format("[Ally EquipTemplate] WeaponType[{0}]", weaponType));
            return &entry;
        }
    return nullptr;
}
