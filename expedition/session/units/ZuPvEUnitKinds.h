#pragma once
// Static helpers on unit classes, grades, mastery kinds and mastery ranks:
// the kind tests on a class, boss skins, the names, icons and weapon kinds of
// the mastery kinds, the grade names and colours, and the rank names.
// "class" below is a ZuE_UNIT_CLASS number.
#include <cstdint>
#include <string>

#include "core/config/ModelEnums.h"
#include "data/tables/ExpeditionUnitEnums.h"
#include "platform/lib/Color.h"

namespace Duskwarden::PvE {

class ZuPvE_MasteryTypeExtension {
public:
    using ZuE_WEAPON_TYPE = Duskwarden::Model::ZuE_WEAPON_TYPE;

    ZuPvE_MasteryTypeExtension() = delete;

    // The text of the kind's name key; empty for any value but PUNCH..GUN.
    static std::string GetName(ZuE_MASTERY_TYPE weaponType);
    // "Icon_Punch" ...; empty for any other value.
    static std::string GetIconName(ZuE_MASTERY_TYPE weaponType);
    // The weapon kind of the same name; NONE for any other value.
    static ZuE_WEAPON_TYPE GetWeaponType(ZuE_MASTERY_TYPE weaponType);
    // The kind of a mastery code (kind x 100 + rank code).
    static ZuE_MASTERY_TYPE GetMasteryType(std::int32_t code) { return static_cast<ZuE_MASTERY_TYPE>(code / 100); }

    static bool IsCharacter(std::int32_t classType) { return classType < 10001; }
    static bool IsWildMonster(std::int32_t classType) { return classType >= 10001 && classType <= 10007; }
    static bool IsNamedMonster(std::int32_t classType) { return classType >= 10008 && classType <= 20000; }
    static bool IsDummyMonster(std::int32_t classType) { return classType >= 20001 && classType <= 30000; }
    static bool IsBossMonster(std::int32_t classType) { return classType > 30000; }
    // True and the code of the kind (see each), else false and 0.
    static bool TryGetCharacter(std::int32_t classType, std::int32_t& characterCode);  // the class
    static bool TryGetWildMonster(std::int32_t classType, std::int32_t& monsterCode);  // class - 10000
    static bool TryGetNamedMonster(std::int32_t classType, std::int32_t& monsterCode); // the class
    static bool TryGetDummyMonster(std::int32_t classType, std::int32_t& dummyCode);   // the class
    static bool TryGetBossMonster(std::int32_t classType, std::int32_t& bossCode);     // class - 30000
    static ZuE_UNIT_TYPE GetUnitType(std::int32_t classType);

    // The bossSkinType of the unit row of that class and grade; 0 without one.
    static std::int32_t GetBossSkinCode(std::int32_t classType, std::int32_t unitGrade);
    static std::int32_t GetBossSkinCode(std::int32_t classType, ZuE_UNIT_GRADE unitGrade) {
        return GetBossSkinCode(classType, static_cast<std::int32_t>(unitGrade));
    }
    // The class's own boss skin at GRADE_COMMON, else that of the boss made
    // from it (30000 + class); true when one of 1 or more is found.
    static bool TryGetBossSkinCode(std::int32_t classType, std::int32_t& skinCode);
};

class ZuPvE_UnitGradeExtension {
public:
    ZuPvE_UnitGradeExtension() = delete;
    // The text of the grade's name key for GRADE_COMMON..GRADE_LEGEND; else empty.
    static std::string GetName(ZuE_UNIT_GRADE grade);
    // The grade's colour; white for any other grade.
    static pf::Color GetColor(ZuE_UNIT_GRADE grade);
};

class Zu_MasteryRankTypeExtention {
public:
    Zu_MasteryRankTypeExtention() = delete;
    // The rank of a mastery code: its rank code (code mod 100; NONE when no
    // rank code has that number) read by name.
    static ZuE_MASTERY_RANK_TYPE GetMasteryRankType(std::int32_t mastery);
    // The rank's name with "_PLUS" as "+" ("S+", "F").
    static std::string GetName(ZuE_MASTERY_RANK_TYPE rank);
    // The badge sprite: "Mastery_" + name, "PLUS" as "Plus" ("Mastery_S_Plus").
    static std::string GetMainRankSprName(ZuE_MASTERY_RANK_TYPE rank);
};

} // namespace Duskwarden::PvE
