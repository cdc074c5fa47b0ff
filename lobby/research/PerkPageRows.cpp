/*
 * Turns the three perk ids of a page into rows of the perk table, one lookup per id, so a missing
 * row leaves the other two intact.
 */
#include "lobby/research/PerkPageRows.h"

#include <string>

#include "core/log/ZuLogger.h"
#include "data/tables/GameDB.h"
#include "data/tables/PerkDB.h"

namespace {

// An id of 0 means no perk and returns null without a log line. A perk table that is not available
// gives the same null and the same log text as an id that the table lacks.
const PerkData* RowOf(const PerkApi::PerkPreset& page, std::int32_t id, std::string_view owner) {
    if (id == 0) return nullptr;
    const PerkDB* perks = GameDB::perk();
    const PerkData* row = perks ? perks->GetPerkData(id) : nullptr;
    if (!row)
        ZuLogger::LogError("[" + std::string(owner) + "] page " + std::to_string(page.num) + " names perk " +
                           std::to_string(id) + ", which the perk table lacks");
    return row;
}

} // namespace

PerkPageRows FindPageRows(const PerkApi::PerkPreset& page, std::string_view owner) {
    return {RowOf(page, page.category, owner), RowOf(page, page.baseFirst, owner), RowOf(page, page.baseSecond, owner)};
}
