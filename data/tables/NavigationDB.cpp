/*
 * Scores are loaded once into a list and indexed by navigator type, so lookups use the map, not
 * the rows.
 */
#include "data/tables/NavigationDB.h"

NavigationDB::NavigationDB(Model model) : actionScores(std::move(model.navigation)) {
    for (const ActionScoreData& row : actionScores) actionScoreMap[row.navigatorType] = row.actionScore;
}

std::int32_t NavigationDB::GetActionScore(std::int32_t navigatorType) const {
    auto it = actionScoreMap.find(navigatorType);
    return it == actionScoreMap.end() ? 0 : it->second;
}
