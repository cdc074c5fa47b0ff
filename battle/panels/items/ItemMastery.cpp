/*
 * Reads the player's mastery value afresh on each call and compares its whole part with one
 * threshold.
 */
#include "battle/panels/items/ItemMastery.h"

#include "battle/session/state/Ingame.h"
#include "battle/session/state/PlayerContext.h"
#include "data/tables/ItemData.h"

namespace item_mastery {

float Familiarity(Duskwarden::Model::ZuE_WEAPON_TYPE type) {
    const Ingame* session = Ingame::inst();
    return session && session->player ? session->player->GetFamiliarity(type) : 0.f;
}

// The cast drops the fraction: 55.9 is lowest, 56.0 is not. Nor is the 0 given outside a match, so
// weapons pass there.
bool IsLowest(float familiarity) { return static_cast<int>(familiarity) == kLowestMastery; }

bool IsVeteranGrade(const ItemData& row) {
    if (row.itemType() != Duskwarden::Model::ItemType::WEAPON) return true;
    return !IsLowest(Familiarity(row.weaponType));
}

} // namespace item_mastery
