/*
 * Looks up the default weapon and armour codes of a character's class and passes them on as a pair
 * in which 0 means none.
 */
#include "data/tables/DefaultStartingItemTable.h"

#include "data/tables/GameDB.h"

std::optional<DefaultStartingItemTable::StartingSet> DefaultStartingItemTable::TryFind(
    CharacterClass characterClass) const {
    const auto found = sets_.find(characterClass);
    if (found == sets_.end()) return std::nullopt;
    // Returned as a copy, so callers can change the pair without touching the table.
    return found->second;
}

CharacterStartingItem::StartingSet CharacterStartingItem::GetDefaultStartingItem(
    const Duskwarden::Model::Character& character) {
    using Duskwarden::Model::ZuE_CharacterClass;
    StartingSet startingSet{0, 0};
    const auto characterClass = static_cast<ZuE_CharacterClass>(character.characterClass);
    // A missing table and a class without a pair both leave (0, 0).
    if (const DefaultStartingItemTable* table = GameDB::defaultStartingItem())
        if (const auto found = table->TryFind(characterClass)) startingSet = *found;
    // Applied after the lookup so that it overrides a stored weapon: (101, 205) becomes (0, 205).
    if (characterClass == ZuE_CharacterClass::Vivodu) startingSet.first = 0;
    return startingSet;
}

bool CharacterStartingItem::TryGetDefaultStartingItem(const Duskwarden::Model::Character& character,
                                                      StartingSet& startingSet) {
    startingSet = GetDefaultStartingItem(character);
    // On false the caller's pair has already been overwritten with (0, 0).
    return startingSet.first != 0 || startingSet.second != 0;
}
