#pragma once
// The battle table: the character stances (the rate modifiers of each
// stance) and the weapon mastery rank rows (for each weapon kind, the
// familiarity each mastery grade begins at, with a second threshold for the
// team map), with the lookups that turn a familiarity into a grade. The game-
// data loader fills it from the server table "battle" (GameDB::battle); it is
// read-only afterwards.
//
// Decided:
// - A lookup that finds no row logs and answers a shared empty row (every
//   field 0, grade NONE), so callers never hold a null reference.
// - TryGetMasteryRankDataByWeaponType answers false when no row was reached
//   (its result is then the empty row): a try form that is always true tells
//   its caller nothing.
// - A mastery row whose weapon kind or grade is no defined value, and a
//   stance row whose stance is no defined stance, is left out at
//   construction with one log line naming the table and the row.
#include <cstdint>
#include <vector>

#include "core/config/ModelEnums.h"
#include "data/model/CharacterAbility.h"
#include "data/records/VeteranGrade.h"
#include "platform/lib/Json.h"

// One mastery grade of one weapon kind.
struct CharacterMasteryRankData {
    std::int32_t masteryId = 0;
    Duskwarden::Model::ZuE_WEAPON_TYPE weaponType = Duskwarden::Model::ZuE_WEAPON_TYPE::NONE;
    VeteranGrade grade = VeteranGrade::NONE;
    float familiarityExp = 0;     // familiarity at which the grade begins
    float teamFamiliarityExp = 0; // the same on the team map

    // teamFamiliarityExp when isTeam, else familiarityExp.
    float GetFamiliarityExp(bool isTeam) const { return isTeam ? teamFamiliarityExp : familiarityExp; }
    // teamFamiliarityExp while a battle session runs on the team map (SEOUL);
    // familiarityExp otherwise, also in the lobby.
    float GetFamiliarityExp() const;
};
PF_JSON_FIELDS(CharacterMasteryRankData, PF_JSON_KEY(masteryId, "mid"), PF_JSON_KEY(weaponType, "wpt"),
               PF_JSON_KEY(grade, "grd"), PF_JSON_KEY(familiarityExp, "fex"),
               PF_JSON_KEY(teamFamiliarityExp, "tfex"));

struct BattleData {
    std::vector<Duskwarden::Model::CharacterStanceData> stances; // "sts"
    std::vector<CharacterMasteryRankData> masteryRanks;          // "mts"
};
PF_JSON_FIELDS(BattleData, PF_JSON_KEY(stances, "sts"), PF_JSON_KEY(masteryRanks, "mts"));

class BattleDB {
public:
    struct Model {
        BattleData battleData;
    };

    BattleDB() = default;
    explicit BattleDB(Model model);

    // The first stance row of that stance number.
    const Duskwarden::Model::CharacterStanceData& GetStanceData(std::int32_t stanceType) const;
    // The first row with that id.
    const CharacterMasteryRankData& GetMasteryRankData(int masteryId) const;
    // The first row of the weapon kind with that grade; grade NONE (no grade
    // yet) without a row answers the empty row and logs nothing.
    const CharacterMasteryRankData& GetMasteryRankDataByWeaponType(Duskwarden::Model::ZuE_WEAPON_TYPE weaponType,
                                                                   VeteranGrade grade) const;
    // The last row in table order of the weapon kind whose threshold
    // (GetFamiliarityExp()) is at most the familiarity: with a kind's rows
    // stored from the lowest grade up, the highest grade reached.
    const CharacterMasteryRankData& GetMasteryRankDataByWeaponType(Duskwarden::Model::ZuE_WEAPON_TYPE weaponType,
                                                                   float familiarity) const;
    // The same against the solo or the team threshold, as asked.
    const CharacterMasteryRankData& GetMasteryRankDataByWeaponType(Duskwarden::Model::ZuE_WEAPON_TYPE weaponType,
                                                                   float familiarity, bool isTeam) const;
    // The previous lookup's row in rankData; true when a row was reached.
    bool TryGetMasteryRankDataByWeaponType(Duskwarden::Model::ZuE_WEAPON_TYPE weaponType, float familiarity,
                                           bool isTeam, const CharacterMasteryRankData*& rankData) const;

    // The shared rows every miss answers.
    static const CharacterMasteryRankData& EmptyMasteryRank();
    static const Duskwarden::Model::CharacterStanceData& EmptyStance();

    const BattleData battleData{};

private:
    const CharacterMasteryRankData* FindByFamiliarity(Duskwarden::Model::ZuE_WEAPON_TYPE weaponType,
                                                      float familiarity, const bool* isTeam) const;
};
PF_JSON_FIELDS(BattleDB::Model, battleData);

// The mastery progress shown beside a grade.
struct MasteryRankExtension {
    // 0 at the highest grade (SS); otherwise the fraction of the way from the
    // row's threshold to the next grade's of the same weapon kind
    // (GameDB::battle), both by GetFamiliarityExp(). 0 without a battle table
    // and for a row of no weapon kind (the empty row).
    static float GetLevelUpPercent(const CharacterMasteryRankData& currentMasteryRank, float familiarityExp);
};
