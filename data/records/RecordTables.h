#pragma once
// What the records of data_records read of the game-data tables and of the
// player's state, which live in data above this library: one slot each,
// filled once by the data module's registration (data/DataRegistration.cpp).
// An empty slot answers none (a null row, grade NONE). Rows are handed out as
// pointers to the table's own rows, whose types are only declared here.
#include <functional>

#include "core/config/ModelEnums.h"
#include "data/records/VeteranGrade.h"

class PerkData; // a row of the perk table (data/tables/PerkDB.h)
namespace Duskwarden::Model {
struct CharacterDocument;
}

namespace dw {

struct RecordTables {
    // --- PerkDB, BattleDB and the signature manager (battle and collection records) ---
    // PerkDB.GetPerkData: the row with that id; none without a table or row.
    std::function<const PerkData*(int perkId)> perkData;
    // The grade of BattleDB.GetMasteryRankDataByWeaponType(weaponType,
    // familiarity); NONE without a table or when no row is reached.
    std::function<VeteranGrade(Duskwarden::Model::ZuE_WEAPON_TYPE weaponType, float familiarity)> masteryGrade;
    // ZuSignatureManager.GetCharacterDocument: the player's document of a
    // character class; none without a signed-in player or document.
    std::function<const Duskwarden::Model::CharacterDocument*(int characterCode)> characterDocument;

    static RecordTables& Get() {
        static RecordTables tables;
        return tables;
    }
};

} // namespace dw
