/*
 * Keeps the animals and traps of one area as plain lists that change only through these calls.
 * Animals are held once per class, traps are counted per item code, and GetHighGradeTrap picks one
 * code from those counts.
 */
#include "features/spectator/model/MapInformation.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "core/log/ZuLogger.h"
#include "core/sound/SoundModelTypes.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemData.h"

void MapInformation::AddMonster(std::int32_t monsterClass) {
    if (std::find(monsters.begin(), monsters.end(), monsterClass) == monsters.end()) monsters.push_back(monsterClass);
}

void MapInformation::RemoveMonster(std::int32_t monsterClass) {
    monsters.erase(std::remove(monsters.begin(), monsters.end(), monsterClass), monsters.end());
}

// The mage is looked up before the clear and put back after it, so the list ends up empty or
// holding the mage alone.
void MapInformation::RemoveMonsterAll() {
    const auto mage = static_cast<std::int32_t>(Duskwarden::Model::MonsterClass::MAGE);
    const bool hasMage = std::find(monsters.begin(), monsters.end(), mage) != monsters.end();
    monsters.clear();
    if (hasMage) monsters.push_back(mage);
}

void MapInformation::AddTrap(std::int32_t itemCode) { ++traps[itemCode]; }

void MapInformation::RemoveTrap(std::int32_t itemCode) {
    const auto found = traps.find(itemCode);
    if (found == traps.end()) {
        ZuLogger::LogError("해당 트랩(" + std::to_string(itemCode) + ")이 필드에 없다고 합니다.");
        return;
    }
    // The last trap of a code removes its entry, so an emptied code cannot be picked by
    // GetHighGradeTrap.
    if (found->second <= 1)
        traps.erase(found);
    else
        --found->second;
}

std::int32_t MapInformation::GetHighGradeTrap() const {
    if (traps.empty()) return 0;
    // A strict order in place of a comparison that was not one: grade first
    // where both codes have rows, else by code.
    const ItemDB* items = GameDB::item();
    const auto key = [items](std::int32_t code) {
        const ItemData* row = nullptr;
        const int grade = items && items->TryFind(code, row) && row ? static_cast<int>(row->itemGrade) : 0;
        return std::make_tuple(grade, code);
    };
    // The smallest key wins, whatever the count: code 10 of grade 2 and code 20 of grade 1 give
    // (2, 10) and (1, 20), so 20 is returned.
    std::int32_t best = traps.begin()->first;
    for (const auto& [code, count] : traps)
        if (key(code) < key(best)) best = code;
    return best;
}
