/*
 * Turns experience points into a level, and a level into its table row and icon name, by scanning
 * the rows in list order. The top level is taken once at construction and bounds the next-level
 * lookup.
 */
#include "data/tables/ResearchLevelDB.h"

#include <algorithm>
#include <utility>

#include "platform/lib/Exceptions.h"

namespace {

std::int32_t LastLevel(const std::vector<ResearcherLevelData>& rows) {
    if (rows.empty()) throw pf::InvalidOperationException("[ResearchLevelDB] the table has no researcher levels");
    return rows.back().level;
}

} // namespace

// researcherLevels is declared before maxLevel, so the rows are in place when LastLevel reads
// them; swapping the declarations would break this.
ResearchLevelDB::ResearchLevelDB(Model model)
    : researcherLevels(std::move(model.researcherLevels)), maxLevel(LastLevel(researcherLevels)) {}

const ResearcherLevelData* ResearchLevelDB::GetLevelData(std::int32_t level) const {
    for (const ResearcherLevelData& row : researcherLevels)
        if (row.level == level) return &row;
    return nullptr;
}

const ResearcherLevelData* ResearchLevelDB::GetNextLevelData(std::int32_t level) const {
    // level + 1 in 64 bits: the largest level has no next one past maxLevel.
    const std::int64_t next = std::min<std::int64_t>(static_cast<std::int64_t>(level) + 1, maxLevel);
    return GetLevelData(static_cast<std::int32_t>(next));
}

// With thresholds 0, 100 and 300 for levels 1 to 3, 150 stops at level 3's row and answers 2.
std::int32_t ResearchLevelDB::GetLevel(std::int32_t exp) const {
    for (const ResearcherLevelData& row : researcherLevels)
        if (row.minExp >= exp)
            return static_cast<std::int32_t>(std::max<std::int64_t>(static_cast<std::int64_t>(row.level) - 1, 1));
    return 0;
}

std::string ResearchLevelDB::GetLevelIconName(std::int32_t level) {
    if (level <= 10) return "Icon_Userlevel_01";
    if (level <= 30) return "Icon_Userlevel_02";
    if (level <= 60) return "Icon_Userlevel_03";
    if (level <= 90) return "Icon_Userlevel_04";
    return "Icon_Userlevel_05";
}
