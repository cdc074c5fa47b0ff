#pragma once
// What the records of data_records read of the game-data tables.
//
// Decided: the tables live in the data library, which links data_records and
// not the other way round, so a record's member that reads a table asks a
// slot here; the data model fills the slots once at registration
// (data/DataRegistration.cpp) with calls that read GameDB when they run. An
// empty slot answers none, 0 or false, as a missing table would. Rows come
// back as pointers to the tables' own row types, declared here only by name,
// so a member keeps its name and meaning without this library seeing the
// tables. One section per record.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "core/config/ModelEnums.h"
// --- LeagueDB, MiniLeagueDB ---
#include "data/records/LeagueRecords.h"
// ---
#include "data/records/VeteranGrade.h"

class CharacterClassData;
class PerkData;
struct SkillData;
struct ExpeditionUnitData;
struct StartingItemData;
namespace pf {
class Texture;
} // namespace pf
namespace Duskwarden::Model {
struct CharacterDocument;
} // namespace Duskwarden::Model

namespace dw {

struct RecordTables {
    // --- Character ---
    // CharacterDB.Find of the class code on GameDB's table (it logs a miss).
    std::function<const CharacterClassData*(std::int32_t characterClass)> characterRow;
    // CharacterDB.GetSkinTexture(skinCode, isOverlay).
    std::function<pf::Texture*(std::int32_t skinCode, bool isOverlay)> skinTexture;
    // SkillDB.Find of the row id.
    std::function<const SkillData*(std::int32_t skillId)> skillRow;
    // The first expedition unit row of that unit class and unit grade.
    std::function<const ExpeditionUnitData*(std::int32_t unitClass, std::int32_t unitGrade)> expeditionUnit;
    // The class's default starting set on the map of the player's current
    // play mode, before the per-character rules: (weapon, chest armour),
    // (0, 0) without a class row or starting items.
    std::function<std::pair<std::int32_t, std::int32_t>(std::int32_t characterClass)> defaultStartingSet;
    // The starting-set row is a weapon of a ranged weapon type.
    std::function<bool(const StartingItemData& row)> isRangedWeaponRow;

    // --- PerkDB, BattleDB, ZuSignatureManager (battle and collection records) ---
    // PerkDB.GetPerkData: the row with that id; none without a table or row.
    std::function<const PerkData*(int perkId)> perkData;
    // The grade of BattleDB.GetMasteryRankDataByWeaponType(weaponType,
    // familiarity); NONE without a table or when no row is reached.
    std::function<VeteranGrade(Duskwarden::Model::ZuE_WEAPON_TYPE weaponType, float familiarity)> masteryGrade;
    // ZuSignatureManager.GetCharacterDocument: the player's document of a
    // character class; none without a signed-in player or document.
    std::function<const Duskwarden::Model::CharacterDocument*(int characterCode)> characterDocument;

    // --- LeagueDB, MiniLeagueDB (league and mini-league records) ---
    // LeagueDB.GetLevelMarkSprite of the league; empty without a table or row.
    std::function<std::string(Duskwarden::Model::League league)> leagueLevelMarkSprite;
    // MiniLeagueDB.GetMiniLeagueStatus(tier, rank); NONE without a table or
    // a row of the tier.
    std::function<Duskwarden::Model::MiniLeagueStatus(Duskwarden::Model::MiniLeagueTier tier, std::int32_t rank)>
        miniLeagueStatus;

    // The one set of slots of the run.
    static RecordTables& Get() {
        static RecordTables tables;
        return tables;
    }
};

} // namespace dw
