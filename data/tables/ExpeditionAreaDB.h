#pragma once
// The expedition's area table ("expeditionArea"): the districts of every map
// area with their events and drops, grouped by field type in the order the
// field types first occur in the document, the explorations that complete an
// area, and one row of global values per difficulty. Read-only once built; a
// new game-data load replaces it.
//
// Decided:
// - A district listing the same drop-rate event twice keeps the first rate;
//   the repeat is logged and skipped.
// - The event enumerations live in Duskwarden::PvE: the global
//   ZuE_EXPEDITION_EVENT_TYPE is the expedition sound player's own list.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/lib/EnumTable.h"
#include "platform/lib/Json.h"
#include "platform/lib/OrderedMap.h"

PF_ENUM(ZuE_AREA_FIELD_TYPE, std::int32_t, (NONE, 0), (PATH, 1), (SPECIAL, 2), (NORMAL, 3), (ALLY, 4));
// The categories of found items whose draw weights a district may scale.
PF_ENUM(ZuE_PROBABILITY_CATEGORY, std::int32_t, (NONE, 0), (WEAPON, 1), (PROTECTOR, 2), (FOOD, 3), (MATERIAL, 4));

namespace Duskwarden::PvE {

// The named area event ids (ally teams are 10-30, enemy teams 110000-399999).
PF_ENUM(ZuE_EXPEDITION_EVENT_ID, std::int32_t, (NONE, 0), (PATH_RESTRICTED, 201), (PATH_LABORATORY, 202),
        (FOUND_ITEM_WEAPON, 1011), (FOUND_ITEM_PROTECTOR, 1021), (FOUND_ITEM_FOOD, 1031), (FOUND_ITEM_MATERIAL, 1041),
        (ITEM_LIST_WEAPON_01, 40001), (ITEM_TARGET_MAJEONGSEOK_01, 41001));
PF_ENUM(ZuE_EXPEDITION_EVENT_TYPE, std::int32_t, (NONE, 0), (PATH_RESTRICTED, 1), (PATH_LABORATORY, 2),
        (ENEMY_APPEAR, 101), (ENEMY_NOISE, 102), (FOUND_ITEM, 201), (FOUND_ALLY, 202), (TARGET_ITEM, 301),
        (REST, 901), (CHANGE_STANCE, 902));

} // namespace Duskwarden::PvE

// One event of a district.
struct ExpeditionAreaEventData {
    std::int32_t id = 0;        // "eid", a Duskwarden::PvE::ZuE_EXPEDITION_EVENT_ID for the named ones
    std::int32_t eventType = 0; // "eet", a Duskwarden::PvE::ZuE_EXPEDITION_EVENT_TYPE
    std::string subParam1;      // "esp1": for unit events the enemy group's name
    std::string subParam2;      // "esp2": for drop-rate events a decimal rate
    std::int32_t repeatCount = 0; // "erpc"
    std::int32_t minDistance = 0; // "emnd": nearest track position
    std::int32_t maxDistance = 0; // "emxd": farthest track position
};
PF_JSON_FIELDS(ExpeditionAreaEventData, PF_JSON_KEY(id, "eid"), PF_JSON_KEY(eventType, "eet"),
               PF_JSON_KEY(subParam1, "esp1"), PF_JSON_KEY(subParam2, "esp2"), PF_JSON_KEY(repeatCount, "erpc"),
               PF_JSON_KEY(minDistance, "emnd"), PF_JSON_KEY(maxDistance, "emxd"));

// One district of a map area.
struct ExpeditionAreaData {
    std::int32_t code = 0;     // "cod": area code (211, the laboratory, holds the boss)
    std::int32_t district = 0; // "dtr"
    ZuE_AREA_FIELD_TYPE districtType = ZuE_AREA_FIELD_TYPE::NONE; // "dtp"
    std::int32_t maxDistance = 0;    // "mds": steps of the search track
    std::int32_t baseVisibility = 0; // "bvb"
    std::int32_t fieldType = 0;      // "ftp": the group every area lookup goes by
    std::vector<ExpeditionAreaEventData> eventList; // "evl"
    bool sameFieldInfo = false; // "sfi": drops from the game data's area table instead of fixedItems
    pf::OrderedMap<std::int32_t, std::int32_t> fixedItems; // "fit": item code -> count

    // The text of "PVE_EXPEDITION_{code}_{district}_TITLE".
    std::string GetFieldName() const;
};
PF_JSON_FIELDS(ExpeditionAreaData, PF_JSON_KEY(code, "cod"), PF_JSON_KEY(district, "dtr"),
               PF_JSON_KEY(districtType, "dtp"), PF_JSON_KEY(maxDistance, "mds"), PF_JSON_KEY(baseVisibility, "bvb"),
               PF_JSON_KEY(fieldType, "ftp"), PF_JSON_KEY(eventList, "evl"), PF_JSON_KEY(sameFieldInfo, "sfi"),
               PF_JSON_KEY(fixedItems, "fit"));

// The global values of one difficulty.
struct ExpeditionGlobalInfo {
    std::int32_t code = 0;             // "cod": a ZuE_EXPEDITION_DIFFICULTY
    std::int32_t initialAreaCount = 0; // "iarc"
    std::int32_t initialAllyCount = 0; // "ialc"
    std::int32_t openLaboCount = 0;    // "olc": survival days until the laboratory opens
    std::int32_t afterLaboCount = 0;   // "alc": grace days after it opens
};
PF_JSON_FIELDS(ExpeditionGlobalInfo, PF_JSON_KEY(code, "cod"), PF_JSON_KEY(initialAreaCount, "iarc"),
               PF_JSON_KEY(initialAllyCount, "ialc"), PF_JSON_KEY(openLaboCount, "olc"),
               PF_JSON_KEY(afterLaboCount, "alc"));

class ExpeditionAreaDB {
public:
    struct Model {
        std::vector<ExpeditionAreaData> expeditionArea;
        std::int32_t expeditionAreaMaxClear = 0;
        std::vector<ExpeditionGlobalInfo> expeditionGlobalInfo;
    };
    using Districts = std::vector<ExpeditionAreaData>;
    using DropItems = pf::OrderedMap<std::int32_t, std::int32_t>;
    using DropRates = pf::OrderedMap<ZuE_PROBABILITY_CATEGORY, float>;

    ExpeditionAreaDB() = default;
    explicit ExpeditionAreaDB(Model model);

    // The districts grouped under that field type; none (logged
    // "ArgumentException. fieldType[{0}]") when there are none.
    const Districts* FindArea(std::int32_t code) const;
    // The first row of the group (or list) with that district; none when the
    // group or the row is missing.
    const ExpeditionAreaData* FindAreaData(std::int32_t code, std::int32_t district) const;
    static const ExpeditionAreaData* FindAreaData(const Districts* areas, std::int32_t district);
    // Over the groups in first-occurrence order, the first row with that
    // district; none without one.
    const ExpeditionAreaData* FindSpecialArea(std::int32_t district) const;
    const ExpeditionGlobalInfo* FindGlobalInfo(std::int32_t difficult) const;
    // The difficulty's openLaboCount / afterLaboCount; 0 without its row.
    std::int32_t GetOpenLabDay(std::int32_t difficult) const;
    std::int32_t GetLabDefeatDay(std::int32_t difficult) const;

    // The items still to be found in a district (item code -> count): none
    // for a missing row, a path district or an unusable field type (each
    // logged but the path); a copy of the row's own drops, or of the field
    // type's drops from the game data's area table when the row says
    // sameFieldInfo. Only in that last case additionalRate becomes a map
    // (possibly empty) of the rates its drop-rate events give.
    std::optional<DropItems> GetDropItems(std::int32_t fieldType, std::int32_t code, std::int32_t district,
                                          std::optional<DropRates>& additionalRate) const;

    std::int32_t p_expeditionAreaMaxClear() const { return expeditionAreaMaxClear; }
    const pf::OrderedMap<std::int32_t, Districts>& p_areas() const { return areas; }
    const std::vector<ExpeditionGlobalInfo>& p_globalInfos() const { return globalInfos; }

private:
    pf::OrderedMap<std::int32_t, Districts> areas;
    std::int32_t expeditionAreaMaxClear = 0;
    std::vector<ExpeditionGlobalInfo> globalInfos;
};
PF_JSON_FIELDS(ExpeditionAreaDB::Model, expeditionArea, expeditionAreaMaxClear, expeditionGlobalInfo);
