#pragma once
// The expedition's tuning numbers and its global level steps, the client
// table "PvEGlobalConstantData.xml" of the bundles. A plain-object singleton;
// each Load replaces what the previous one read. A constant the file does not
// give reads 0; an experience total no level row covers reads level 1.
//
// Decided:
// - A constant or level given twice keeps its first value; the repeat is
//   logged and skipped, and the rest of the file loads.
// - A section whose name holds both "ConstantData" and "GlobalLvData" is a
//   constant section (the constant test comes first).
// - An element whose number does not convert is logged and skipped; the
//   elements after it still load.
// - Comments and other non-elements are skipped at every level, one node at
//   a time: a section with a comment inside still loads.
#include <cstdint>
#include <optional>

#include "core/app/ZuSingleton.h"
#include "platform/lib/EnumTable.h"
#include "platform/lib/OrderedMap.h"

class ZuXmlNode;

// The global experience range of one global level, both ends inclusive.
struct ZuPvEGlobalEXPData {
    std::int32_t level = 0;
    std::int32_t startExp = 0;
    std::int32_t endExp = 0;
};

class ZuPvEGlobalConstantDB : public ZuSingleton<ZuPvEGlobalConstantDB> {
public:
    // The element names of the constant sections, exactly as the file spells
    // them; NONE names no constant.
    PF_ENUM_IN_CLASS(ZuE_PVE_CONSTANT, int, NONE, SEARCH_COMPLETE_EXP, FIELD_COMPLETE_EXP, CHARACTER_LV_UP_EXP,
                     KILL_ENEMY_EXP, DEAD_CHARACTER_EXP, EASY_EXP_RATE, NORMAL_EXP_RATE, HARD_EXP_RATE,
                     MOVE_DELAY_UNIT, MOVE_DELAY_WILD_ANIMAL, MOVE_PROB_LV1, MOVE_PROB_LV2, MOVE_PROB_LV3,
                     MOVE_PROB_LV4, MOVE_DIR_PROB_LV1, MOVE_DIR_PROB_LV2, MOVE_DIR_PROB_LV3, MOVE_DIR_PROB_LV4,
                     MOVE_DISTANCE_MIN, MOVE_DISTANCE_MAX, WAIT_DELAY, ALERT_UNIT_NOISE, ALERT_WILD_ANIMAL_NOISE,
                     ALERT_GUN_SHOT, MAX_WILD_ANIMAL, MAX_SUBJECT, NOISE_VALUE_NORMAL, NOISE_VALUE_FAST,
                     ADD_NOISE_VALUE_NORMAL_LV1, ADD_NOISE_VALUE_NORMAL_LV2, ADD_NOISE_VALUE_NORMAL_LV3,
                     ADD_NOISE_VALUE_NORMAL_LV4, ADD_NOISE_VALUE_FAST_LV1, ADD_NOISE_VALUE_FAST_LV2,
                     ADD_NOISE_VALUE_FAST_LV3, ADD_NOISE_VALUE_FAST_LV4, RESTING_NOISE_VALUE_LV1,
                     RESTING_NOISE_VALUE_LV2, RESTING_NOISE_VALUE_LV3, RESTING_NOISE_VALUE_LV4, ADD_WILD_ANIMAL_LV,
                     ADD_SUBJECT_LV, ADD_WILD_ANIMAL_TIME, PREPARATION_TIME_DEFAULT, PREPARATION_TIME_GLOBAL_LV_RATE,
                     PREPARATION_NORMAL_TIME, PREPARATION_HARD_TIME, PREPARATION_TIME_MIN, CREATE_ENEMY_LV_MIN,
                     CREATE_ENEMY_LV_MAX, CREATE_ALLY_LV_MIN, CREATE_ALLY_LV_MAX, CREATE_BOSS_LV_EASY_MIN,
                     CREATE_BOSS_LV_EASY_MAX, CREATE_BOSS_LV_NORMAL_MIN, CREATE_BOSS_LV_NORMAL_MAX,
                     CREATE_BOSS_LV_HARD_MIN, CREATE_BOSS_LV_HARD_MAX, CREATE_NOISE_LV4_SUBJECT_ADD_LV,
                     AI_CARD_SYNTHESIS_LV2, AI_CARD_SYNTHESIS_LV3, INVENTORY_BAG_CAPACITY,
                     INVENTORY_WAREHOUSE_CAPACITY, EQUIP_IDX_EASY, EQUIP_IDX_NORMAL, EQUIP_IDX_HARD,
                     EQUIP_IDX_EASY_START, EQUIP_IDX_NORMAL_START, EQUIP_IDX_HARD_START);

    // Empties both maps, then reads "PvEGlobalConstantData.xml" from the
    // bundles. A file that does not load (logged by the reader) leaves them
    // empty.
    void Load();

    // The constant's value; 0 when the file did not give it.
    float FindContantData(ZuE_PVE_CONSTANT type) const;
    // The row of that level, or none.
    const ZuPvEGlobalEXPData* FindGlobalLvEXPData(std::int32_t level) const;
    // Over the rows in file order: the first that starts at or below curExp
    // and ends at or above it; else the last that starts at or below it;
    // none when every row starts above it.
    const ZuPvEGlobalEXPData* FindGlobalLvEXPData_FromExp(std::int32_t curExp) const;
    // That row's level; 1 without a row.
    std::int32_t GetGlobalLv_FromExp(std::int32_t curExp) const;

    const pf::OrderedMap<ZuE_PVE_CONSTANT, float>& p_contantDataDic() const { return contantDataDic; }
    const pf::OrderedMap<std::int32_t, ZuPvEGlobalEXPData>& p_globalLvEXPDataDic() const { return globalLvEXPDataDic; }

private:
    friend class ZuSingleton<ZuPvEGlobalConstantDB>;
    ZuPvEGlobalConstantDB() = default;

    void LoadData_Constant(const ZuXmlNode& section);
    void LoadData_GlobalLevel(const ZuXmlNode& section);

    pf::OrderedMap<ZuE_PVE_CONSTANT, float> contantDataDic;
    pf::OrderedMap<std::int32_t, ZuPvEGlobalEXPData> globalLvEXPDataDic;
};

using ZuE_PVE_CONSTANT = ZuPvEGlobalConstantDB::ZuE_PVE_CONSTANT;
