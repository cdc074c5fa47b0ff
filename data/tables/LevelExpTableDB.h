#pragma once
// The level table ("expTable"): the experience at which each level begins
// and ends, per map type; the expedition reads the rows of EXPEDITION. Rows
// stay in table order, which GetLevel and Find walk.
#include <cstdint>
#include <vector>

#include "data/records/MapType.h"
#include "platform/lib/Json.h"

struct LevelExpTableData {
    using MapType = Duskwarden::Model::MapType;

    std::int32_t lv = 0;
    MapType mapType = MapType::NONE;
    float startExp = 0;    // total experience at which the level begins
    float need2NextLv = 0; // carried; GetNeed2NextLv computes the step
    float untilSameLv = 0; // total experience at which the level ends
    bool hasNext = false;  // false on the map type's last level

    // Experience gained inside the level, truncated: max(0, exp - startExp).
    std::int32_t GetRealStartExp(float exp) const;
    float GetNeed2NextLv() const { return untilSameLv - startExp + 1; }
    // GetRealStartExp over GetNeed2NextLv, held to 0..1 (0 when the step is
    // not positive).
    float GetExpPercent(float exp) const;
};
PF_JSON_FIELDS(LevelExpTableData, lv, PF_JSON_KEY(mapType, "mtp"), PF_JSON_KEY(startExp, "sxp"),
               PF_JSON_KEY(need2NextLv, "nnl"), PF_JSON_KEY(untilSameLv, "usl"), PF_JSON_KEY(hasNext, "hnx"));

class LevelExpTableDB {
public:
    using MapType = Duskwarden::Model::MapType;

    struct Model {
        std::vector<LevelExpTableData> tableList;
    };

    LevelExpTableDB() = default;
    explicit LevelExpTableDB(Model model) : rows(std::move(model.tableList)) {}

    const std::vector<LevelExpTableData>& p_tableList() const { return rows; }

    // The row of that map type and level; the map type's last row when the
    // level is not listed (above or below the table alike); none when the map
    // type has no row.
    const LevelExpTableData* Find(MapType mapType, std::int32_t level) const;
    // The level reached with a total experience; 1 below every row.
    std::int32_t GetLevel(MapType mapType, float exp) const;

    const std::vector<LevelExpTableData> rows{};
};
PF_JSON_FIELDS(LevelExpTableDB::Model, tableList);
