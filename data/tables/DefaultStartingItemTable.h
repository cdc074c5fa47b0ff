#pragma once
// The default starting items of each character class: the weapon and the
// chest protector a character enters a match with when the player chose
// none (GameDB::defaultStartingItem).
//
// Decided: the pair is derived from the character table (the class's first
// stat block and its top weapon mastery) and the item table (the starting
// items of the current play mode's map); until those tables exist, the
// derived pairs are held here by class, filled by whoever loads them (and by
// tests). A class without a pair has no default starting items.
#include <cstdint>
#include <map>
#include <optional>
#include <utility>

#include "core/config/ModelEnums.h"
#include "data/records/ModelRecords.h"

class DefaultStartingItemTable {
public:
    using CharacterClass = Duskwarden::Model::ZuE_CharacterClass;
    using StartingSet = std::pair<std::int32_t, std::int32_t>; // (weapon item code, armour item code), 0 = none

    void Set(CharacterClass characterClass, StartingSet startingSet) { sets_[characterClass] = startingSet; }
    std::optional<StartingSet> TryFind(CharacterClass characterClass) const;

private:
    std::map<CharacterClass, StartingSet> sets_;
};

// Character.GetDefaultStartingItem and TryGetDefaultStartingItem, over the
// table above.
struct CharacterStartingItem {
    using StartingSet = DefaultStartingItemTable::StartingSet;

    // The class's pair, (0, 0) without one; Vivodu never starts with a weapon.
    static StartingSet GetDefaultStartingItem(const Duskwarden::Model::Character& character);
    // The pair above; true when either code is not 0.
    static bool TryGetDefaultStartingItem(const Duskwarden::Model::Character& character, StartingSet& startingSet);
};
