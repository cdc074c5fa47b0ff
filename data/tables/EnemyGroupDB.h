#pragma once
// The expedition's enemy groups and equipment templates
// ("expeditionEnemyGroup"): a group is a weighted list of candidate units
// from which the team builders draw a main unit and its companions; a
// template is the fixed set of items one weapon kind gets at one strength
// step. Built once per load and only read afterwards.
//
// Decided:
// - The weighted draw and the expedition's tuning constants belong to the
//   expedition session, which sits above this module; the table reaches them
//   through the role dw::EnemyGroupRolls. Without its player a weighted draw
//   yields nothing and a constant reads 0.
// - A group listed twice: the first in table order is the one used.
// - The exclusion list belongs to the caller and grows in place: every
//   playable character a weighted draw offers is kept out of the later draws
//   of the same search entry, whether or not it was the one drawn.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/config/ModelEnums.h"
#include "data/tables/ExpeditionUnitDB.h"
#include "platform/lib/EnumTable.h"
#include "platform/lib/Json.h"

namespace Duskwarden::PvE {

// The enemy group codes; area events name the group of their enemies by
// these names.
PF_ENUM(ZuE_ENEMY_GROUP, std::int32_t,
        (NONE, 0), (ALLY_PUNCH, 11), (ALLY_BLUNT, 12), (ALLY_BLADE, 13), (ALLY_STAB, 14), (ALLY_THROW, 15),
        (ALLY_GUN, 16), (ALLY_BOW, 17), (ALLY_ALL, 18), (BOSS_EASY_01, 101), (BOSS_NORMAL_01, 103),
        (BOSS_HARD_01, 104), (OSPREY_VERY_EASY_01, 1001), (OSPREY_VERY_EASY_02, 1002), (OSPREY_EASY_01, 1101),
        (OSPREY_EASY_02, 1102), (OSPREY_NORMAL_01, 1201), (OSPREY_NORMAL_02, 1202), (OSPREY_HARD_01, 1301),
        (OSPREY_HARD_02, 1302), (OSPREY_HARD_03, 1303), (OSPREY_VERY_HARD_01, 1304), (OSPREY_ALL_01, 1901),
        (CROW_VERY_EASY_01, 2001), (CROW_VERY_EASY_02, 2002), (CROW_EASY_01, 2101), (CROW_EASY_02, 2102),
        (CROW_NORMAL_01, 2201), (CROW_NORMAL_02, 2202), (CROW_HARD_01, 2301), (CROW_HARD_02, 2302),
        (CROW_HARD_03, 2303), (CROW_VERY_HARD_01, 2304), (CROW_ALL_01, 2901), (BAT_VERY_EASY_01, 3001),
        (BAT_VERY_EASY_02, 3002), (BAT_EASY_01, 3101), (BAT_EASY_02, 3102), (BAT_NORMAL_01, 3201),
        (BAT_NORMAL_02, 3202), (BAT_HARD_01, 3301), (BAT_HARD_02, 3302), (BAT_HARD_03, 3303),
        (BAT_VERY_HARD_01, 3304), (BAT_ALL_01, 3901), (HUNTING_DOG_VERY_EASY_01, 4001),
        (HUNTING_DOG_VERY_EASY_02, 4002), (HUNTING_DOG_EASY_01, 4101), (HUNTING_DOG_EASY_02, 4102),
        (HUNTING_DOG_NORMAL_01, 4201), (HUNTING_DOG_NORMAL_02, 4202), (HUNTING_DOG_HARD_01, 4301),
        (HUNTING_DOG_HARD_02, 4302), (HUNTING_DOG_HARD_03, 4303), (HUNTING_DOG_VERY_HARD_01, 4304),
        (HUNTING_DOG_ALL_01, 4901), (BLOOD_HOUND_VERY_EASY_01, 5001), (BLOOD_HOUND_VERY_EASY_02, 5002),
        (BLOOD_HOUND_EASY_01, 5101), (BLOOD_HOUND_EASY_02, 5102), (BLOOD_HOUND_NORMAL_01, 5201),
        (BLOOD_HOUND_NORMAL_02, 5202), (BLOOD_HOUND_HARD_01, 5301), (BLOOD_HOUND_HARD_02, 5302),
        (BLOOD_HOUND_HARD_03, 5303), (BLOOD_HOUND_VERY_HARD_01, 5304), (BLOOD_HOUND_ALL_01, 5901),
        (BEAR_VERY_EASY_01, 6001), (BEAR_VERY_EASY_02, 6002), (BEAR_EASY_01, 6101), (BEAR_EASY_02, 6102),
        (BEAR_NORMAL_01, 6201), (BEAR_NORMAL_02, 6202), (BEAR_HARD_01, 6301), (BEAR_HARD_02, 6302),
        (BEAR_HARD_03, 6303), (BEAR_VERY_HARD_01, 6304), (BEAR_ALL_01, 6901), (GORILLA_VERY_EASY_01, 7001),
        (GORILLA_VERY_EASY_02, 7002), (GORILLA_EASY_01, 7101), (GORILLA_EASY_02, 7102), (GORILLA_NORMAL_01, 7201),
        (GORILLA_NORMAL_02, 7202), (GORILLA_HARD_01, 7301), (GORILLA_HARD_02, 7302), (GORILLA_HARD_03, 7303),
        (GORILLA_VERY_HARD_01, 7304), (GORILLA_ALL_01, 7901), (DUMMY_CHARACTER_VERY_EASY_01, 10001),
        (DUMMY_CHARACTER_VERY_EASY_02, 10002), (DUMMY_CHARACTER_EASY_01, 10101), (DUMMY_CHARACTER_EASY_02, 10102),
        (DUMMY_CHARACTER_NORMAL_01, 10201), (DUMMY_CHARACTER_NORMAL_02, 10202), (DUMMY_CHARACTER_NORMAL_03, 10203),
        (DUMMY_CHARACTER_HARD_01, 10301), (DUMMY_CHARACTER_HARD_02, 10302), (DUMMY_CHARACTER_HARD_03, 10303),
        (DUMMY_CHARACTER_HARD_04, 10304), (DUMMY_CHARACTER_VERY_HARD_01, 10305), (DUMMY_CHARACTER_ALL_01, 10901),
        (BIRD_VERY_EASY_01, 20001), (BIRD_EASY_01, 20002), (BIRD_NORMAL_01, 20003), (BIRD_HARD_01, 20004),
        (DOG_VERY_EASY_01, 20101), (DOG_EASY_01, 20102), (BIRD_DOG_VERY_EASY_01, 20201), (BIRD_DOG_HARD_01, 20204),
        (DOG_DUMMY_NORMAL_01, 20303), (BEARILLA_CHARACTER_HARD_01, 20404), (BEARILLA_VERY_HARD_01, 20505),
        (CHARACTER_VERY_EASY_01, 30001), (CHARACTER_EASY_01, 30101), (CHARACTER_NORMAL_01, 30201),
        (CHARACTER_HARD_01, 30301), (CHARACTER_VERY_HARD_01, 30401), (RERIZAZID_VERY_EASY_01, 35001),
        (MAGE_VERY_EASY_01, 35101));

} // namespace Duskwarden::PvE

// One candidate of a group.
struct EnemyGroupParam {
    std::int32_t unitClass = 0; // a ZuE_UNIT_CLASS value; 1 to 9999 are playable characters
    std::int32_t unitGrade = 0; // a ZuE_UNIT_GRADE value
    float appearRatio = 0;      // its weight in a weighted draw
};
PF_JSON_FIELDS(EnemyGroupParam, PF_JSON_KEY(unitClass, "uc"), PF_JSON_KEY(unitGrade, "ug"),
               PF_JSON_KEY(appearRatio, "ar"));

// One group.
struct EnemyGroupData {
    std::int32_t code = 0; // a ZuE_ENEMY_GROUP value
    std::vector<EnemyGroupParam> enemyGroupList; // in table order
};
PF_JSON_FIELDS(EnemyGroupData, PF_JSON_KEY(code, "cod"), PF_JSON_KEY(enemyGroupList, "egl"));

// One equipment template.
struct EquipTemplate {
    // 11001 to 17998 are ally templates, above 51090 boss templates; any code
    // serves as an enemy or starting template.
    std::int32_t code = 0;
    std::int32_t weaponType = 0; // a ZuE_WEAPON_TYPE value
    std::int32_t index = 0;      // strength step: enemies 0 to 10, allies 1 to 10
    std::vector<std::int32_t> itemIds; // equipped in this order
};
PF_JSON_FIELDS(EquipTemplate, PF_JSON_KEY(code, "cod"), PF_JSON_KEY(weaponType, "wtp"), PF_JSON_KEY(index, "idx"),
               PF_JSON_KEY(itemIds, "its"));

class EnemyGroupDB {
public:
    using ZuE_WEAPON_TYPE = Duskwarden::Model::ZuE_WEAPON_TYPE;
    using Exclusion = std::vector<std::int32_t>;

    // Ally templates and boss templates by code.
    static constexpr std::int32_t kAllyTemplateFirst = 11001;
    static constexpr std::int32_t kAllyTemplateLast = 17998;
    static constexpr std::int32_t kBossTemplateAbove = 51090;
    // The groups whose main unit an EASY run takes from the lowest grade.
    static constexpr std::int32_t kEasyGroupFirst = 1001;
    static constexpr std::int32_t kEasyGroupLast = 30000;
    static constexpr std::int32_t kMaxEquipIndex = 10;
    static constexpr std::int32_t kMinAllyEquipIndex = 1;

    struct Model {
        std::vector<EnemyGroupData> expeditionEnemyGroup;
        std::vector<EquipTemplate> expeditionEquipTemplate;
    };

    EnemyGroupDB() = default;
    explicit EnemyGroupDB(Model model);

    // The first group, in table order, that meets the condition; none.
    const EnemyGroupData* Find(const std::function<bool(const EnemyGroupData&)>& condition) const;
    const EnemyGroupData* Find(std::int32_t groupCode) const;

    // The unit row of the group's main unit: on EASY one of the lowest-grade
    // candidates (the exclusion list untouched), else a weighted draw; none,
    // logged, without the group, a candidate or its row.
    const ExpeditionUnitData* GetMainUnit(std::int32_t groupCode, Exclusion& exclusion,
                                          ZuE_EXPEDITION_DIFFICULTY difficulty) const;
    // One of the group's lowest-grade candidates, each equally likely,
    // whatever their weights; none (logged) outside the groups 1001 to 30000
    // or without the group, none for a group without candidates.
    const EnemyGroupParam* GetEasyMainUnitParam(std::int32_t groupCode) const;
    // The unit row of a companion drawn from the group, at a grade drawn from
    // GRADE_COMMON up to and including unitGradeMax; none without one.
    const ExpeditionUnitData* GetSubUnit(std::int32_t groupCode, std::int32_t unitGradeMax,
                                         Exclusion& exclusion) const;
    // The weighted draw the builders share: the candidates not excluded,
    // weighted by appearRatio, every playable one among them appended to the
    // exclusion list; the one drawn, or none.
    const EnemyGroupParam* ChooseCandidate(const EnemyGroupData& group, Exclusion& exclusion) const;

    // The base strength step of the day: the day divided by the difficulty's
    // EQUIP_IDX constant (2 for no difficulty), at most 10; 0 when the
    // constant is 0.
    std::int32_t GetEquipTemplateIdx(std::int32_t survivalDay, ZuE_EXPEDITION_DIFFICULTY difficulty) const;
    // The first template of the weapon kind at that step, any code; none.
    const EquipTemplate* GetEquipTemplate(ZuE_WEAPON_TYPE weaponType, std::int32_t index) const;
    // The first ally template of the weapon kind at the base step raised by
    // the difficulty's EQUIP_IDX_*_START and held to 1..10; none.
    const EquipTemplate* GetAllyEquipTemplate(ZuE_WEAPON_TYPE weaponType, std::int32_t index,
                                              ZuE_EXPEDITION_DIFFICULTY difficulty) const;
    // The first boss template of the weapon kind; none.
    const EquipTemplate* GetBossEquipTemplate(ZuE_WEAPON_TYPE weaponType) const;

    const std::vector<EnemyGroupData> expeditionEnemyGroup{};
    const std::vector<EquipTemplate> expeditionEquipTemplate{};
};
PF_JSON_FIELDS(EnemyGroupDB::Model, expeditionEnemyGroup, expeditionEquipTemplate);
