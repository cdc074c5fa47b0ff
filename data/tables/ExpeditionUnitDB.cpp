/*
 * Answers lookups on unit and class rows by scanning in table order, and derives weapon kinds and
 * monster pictures from them. The constructor takes over the loaded rows and works out the
 * playable classes once; later calls only read. A unit's weapon kind comes from its ally group if
 * it has one, else from the class row, while bosses go straight to the class row.
 */
#include "data/tables/ExpeditionUnitDB.h"

#include <string>
#include <utility>

#include "core/Hooks.h"
#include "core/app/CoreResources.h"
#include "core/app/Roles.h"
#include "core/log/ZuLogger.h"
#include "platform/lib/Format.h"

using Duskwarden::Model::ZuE_WEAPON_TYPE;
using Duskwarden::PvE::ZuE_UNIT_CLASS;

namespace {

// Classes grouped in order of first appearance; a class is playable when the
// first row of its group is.
std::vector<std::int32_t> PlayableClasses(const std::vector<ExpeditionUnitData>& rows) {
    std::vector<std::int32_t> seen;
    std::vector<std::int32_t> kept;
    for (const ExpeditionUnitData& row : rows) {
        bool known = false;
        for (std::int32_t c : seen) known = known || c == row.unitClass;
        if (known) continue;
        // Marked as seen before the playable test, so a later row can't bring a class back: rows
        // (5, false), (5, true) leave 5 out.
        seen.push_back(row.unitClass);
        if (row.playable) kept.push_back(row.unitClass);
    }
    return kept;
}

// The ally groups (ALLY_PUNCH 11 to ALLY_BOW 17) each fix one weapon kind.
bool AllyGroupWeapon(std::int32_t groupCode, ZuE_WEAPON_TYPE& weapon) {
    // The order is that of the group codes, with GUN before BOW: group 16 gives index 5, GUN. A
    // new group needs the range test changed too.
    static constexpr ZuE_WEAPON_TYPE kByGroup[] = {ZuE_WEAPON_TYPE::PUNCH, ZuE_WEAPON_TYPE::BLUNT,
                                                   ZuE_WEAPON_TYPE::BLADE, ZuE_WEAPON_TYPE::STAB,
                                                   ZuE_WEAPON_TYPE::THROW, ZuE_WEAPON_TYPE::GUN,
                                                   ZuE_WEAPON_TYPE::BOW};
    if (groupCode < 11 || groupCode > 17) return false;
    weapon = kByGroup[groupCode - 11];
    return true;
}

} // namespace

// The playable list is computed from the member units, since the parameter's list has been moved
// from by then. This relies on units being declared before playable, as members are initialised in
// declaration order.
ExpeditionUnitDB::ExpeditionUnitDB(Model model)
    : units(std::move(model.expeditionUnit)), classes(std::move(model.unitClass)), playable(PlayableClasses(units)) {}

const ExpeditionUnitData* ExpeditionUnitDB::Find(const std::function<bool(const ExpeditionUnitData&)>& match) const {
    // Calling an empty std::function would throw, so it counts as no match.
    if (!match) return nullptr;
    for (const ExpeditionUnitData& unit : units)
        if (match(unit)) return &unit;
    return nullptr;
}

const ExpeditionUnitData* ExpeditionUnitDB::Find(std::int32_t unitClass, std::int32_t unitGrade) const {
    for (const ExpeditionUnitData& unit : units)
        if (unit.unitClass == unitClass && unit.unitGrade == unitGrade) return &unit;
    return nullptr;
}

const ExpeditionUnitClass* ExpeditionUnitDB::FindClass(std::int32_t unitClass) const {
    for (const ExpeditionUnitClass& row : classes)
        if (row.code == unitClass) return &row;
    return nullptr;
}

ZuE_WEAPON_TYPE ExpeditionUnitDB::ClassWeaponType(std::int32_t unitClass) const {
    const ExpeditionUnitClass* row = FindClass(unitClass);
    // A class row promises at least one weapon kind; an empty list is taken as
    // a missing row rather than read past its end.
    if (!row || row->weaponTypes.empty()) {
        ZuLogger::LogError(pf::Format("ExpeditionUnitClass[{0}] is null.", unitClass));
        return ZuE_WEAPON_TYPE::PUNCH;
    }
    return static_cast<ZuE_WEAPON_TYPE>(row->weaponTypes.front());
}

ZuE_WEAPON_TYPE ExpeditionUnitDB::GetUnitWeaponType(std::int32_t groupCode, std::int32_t unitClass) const {
    ZuE_WEAPON_TYPE weapon = ZuE_WEAPON_TYPE::NONE;
    // An ally group decides alone: the class row isn't consulted, so a missing one logs nothing
    // here.
    if (AllyGroupWeapon(groupCode, weapon)) return weapon;
    return ClassWeaponType(unitClass);
}

ZuE_WEAPON_TYPE ExpeditionUnitDB::GetBossWeaponType(std::int32_t unitClass) const {
    // 30001 is the first boss class; lower numbers return without the error line.
    if (unitClass < 30001) return ZuE_WEAPON_TYPE::NONE;
    return ClassWeaponType(unitClass);
}

pf::Texture* ExpeditionUnitDB::MonsterPicture(const char* format, std::int32_t unitClass) const {
    if (!Find(unitClass, static_cast<std::int32_t>(ZuE_UNIT_GRADE::GRADE_COMMON))) return nullptr;
    const auto cls = static_cast<ZuE_UNIT_CLASS>(unitClass);
    // IsDefined comes first because a class number from the table need not have a name in the
    // enum.
    const bool dummy = PfEnumTable(cls).IsDefined(cls) &&
                       PfEnumTable(cls).ToString(cls).find("DUMMY") != std::string::npos;
    // Dummy 20011 keeps 20011, while BOSS_JENNY 30007 becomes 7, the number of JENNY.
    const std::int32_t number = dummy ? unitClass : unitClass % 10000;
    auto* resources = dw::RoleOf<dw::CoreResources>();
    return resources ? resources->LoadTexture(pf::Format(format, number), false) : nullptr;
}

pf::Texture* ExpeditionUnitDB::GetMonsterTexture(std::int32_t unitClass) const {
    return MonsterPicture("MobFull_{0:000}", unitClass);
}

pf::Texture* ExpeditionUnitDB::GetMonsterProfileTexture(std::int32_t unitClass) const {
    return MonsterPicture("MobProfile_{0:000}", unitClass);
}
