#pragma once
// What the game-data tables (data) answer the reply records: names of play
// modes, characters and expedition unit classes, and the perk rows. Without a
// player the records show no names and find no rows.
#include <optional>
#include <string>

class PerkData; // a row of the perk table (data)

namespace dw {

class NetGameTables {
public:
    virtual ~NetGameTables() = default;
    // PlayModeExtension.GetName: the display name of a play mode (may be empty).
    virtual std::string PlayModeName(int playMode) const = 0;
    // CharacterDB.GetCharacterName: the localised name of a character class.
    virtual std::string CharacterName(int characterClass) const = 0;
    // PerkDB.GetPerkData, null without the row or the table, and the row's id.
    virtual const PerkData* FindPerk(int perkId) const = 0;
    virtual int PerkId(const PerkData& row) const = 0;
    // The member name of a ZuE_UNIT_CLASS value (the expedition's unit
    // classes); none when it has no name.
    virtual std::optional<std::string> UnitClassName(int unitClass) const = 0;
};

} // namespace dw
