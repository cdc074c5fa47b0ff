/*
 * Turns total experience into a level and a share of progress, walking the rows in table order.
 * GetLevel needs each map type's rows sorted by rising startExp.
 */
#include "data/tables/LevelExpTableDB.h"

#include <algorithm>

std::int32_t LevelExpTableData::GetRealStartExp(float exp) const {
    return static_cast<std::int32_t>(std::max(0.0f, exp - startExp));
}

float LevelExpTableData::GetExpPercent(float exp) const {
    const float step = GetNeed2NextLv();
    // A row whose end lies before its start has no progress to show.
    if (!(step > 0)) return 0;
    return std::clamp(static_cast<float>(GetRealStartExp(exp)) / step, 0.0f, 1.0f);
}

const LevelExpTableData* LevelExpTableDB::Find(MapType mapType, std::int32_t level) const {
    const LevelExpTableData* last = nullptr;
    for (const LevelExpTableData& row : rows) {
        if (row.mapType != mapType) continue;
        if (row.lv == level) return &row;
        last = &row;
    }
    return last;
}

std::int32_t LevelExpTableDB::GetLevel(MapType mapType, float exp) const {
    std::int32_t level = 1;
    for (const LevelExpTableData& row : rows) {
        if (row.mapType != mapType || row.startExp > exp) continue;
        level = row.lv;
        // A fraction between two rows stays on the lower level: with an end of 199 and a next
        // start of 200, experience 199.5 does not stop here, yet no later row replaces the level.
        if (!row.hasNext || exp <= row.untilSameLv) break;
    }
    return level;
}
