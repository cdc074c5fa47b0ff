/*
 * Filters the downloaded battle rows once, at construction, and afterwards answers lookups by
 * scanning the kept rows from the front. The familiarity lookups share one private scan that gives
 * null on a miss, and their public forms turn that null into the shared empty row. Answers point
 * into the table's own vectors or at function-local statics, so a found row must not be kept
 * longer than its table. The progress calculation goes back to the table through GameDB::battle()
 * to find the grade after the current one.
 */
#include "data/tables/BattleDB.h"

#include <string>
#include <utility>

#include "core/log/ZuLogger.h"
#include "data/model/DataBattleSession.h"
#include "data/tables/GameDB.h"
#include "platform/lib/Format.h"

using Duskwarden::Model::ZuE_WEAPON_TYPE;

float CharacterMasteryRankData::GetFamiliarityExp() const {
    // Exists() is tested first, so MapType() is asked only while a battle session is there.
    const bool onTeamMap =
        dw::RunningBattle::Exists() && dw::RunningBattle::MapType() == Duskwarden::Model::MapType::SEOUL;
    return GetFamiliarityExp(onTeamMap);
}

namespace {

// Takes the data by value and hands it back with the bad rows removed. The surviving rows keep
// their order, which FindByFamiliarity depends on.
BattleData CheckedRows(BattleData data) {
    std::vector<CharacterMasteryRankData> kept;
    kept.reserve(data.masteryRanks.size());
    for (CharacterMasteryRankData& row : data.masteryRanks) {
        if (!PfEnumTable(row.weaponType).IsDefined(row.weaponType) || !PfEnumTable(row.grade).IsDefined(row.grade)) {
            ZuLogger::LogError(pf::Format("[BattleDB] mastery rank row {0} skipped: weapon type {1}, grade {2}",
                                          row.masteryId, static_cast<int>(row.weaponType),
                                          static_cast<int>(row.grade)));
            continue;
        }
        kept.push_back(std::move(row));
    }
    data.masteryRanks = std::move(kept);
    std::vector<Duskwarden::Model::CharacterStanceData> stances;
    stances.reserve(data.stances.size());
    for (const Duskwarden::Model::CharacterStanceData& row : data.stances) {
        // stanceType is a plain integer in the row, so it is cast to the enum first to ask whether
        // that value is defined.
        const auto stance = static_cast<Duskwarden::Model::CharacterStance>(row.stanceType);
        if (!PfEnumTable(stance).IsDefined(stance)) {
            ZuLogger::LogError(pf::Format("[BattleDB] stance row {0} skipped: no stance", row.stanceType));
            continue;
        }
        stances.push_back(row);
    }
    data.stances = std::move(stances);
    return data;
}

} // namespace

// battleData is a const member, so the filtering has to happen here in the initializer; no row can
// be dropped or replaced later.
BattleDB::BattleDB(Model model) : battleData(CheckedRows(std::move(model.battleData))) {}

const CharacterMasteryRankData& BattleDB::EmptyMasteryRank() {
    // Built on the first call and kept until the program ends, so a reference to it outlives every
    // table.
    static const CharacterMasteryRankData empty;
    return empty;
}

const Duskwarden::Model::CharacterStanceData& BattleDB::EmptyStance() {
    static const Duskwarden::Model::CharacterStanceData empty;
    return empty;
}

const Duskwarden::Model::CharacterStanceData& BattleDB::GetStanceData(std::int32_t stanceType) const {
    for (const Duskwarden::Model::CharacterStanceData& row : battleData.stances)
        if (row.stanceType == stanceType) return row;
    ZuLogger::LogError(pf::Format("[BattleDB.GetStanceData] Failed to find CharacterStanceData: {0}", stanceType));
    return EmptyStance();
}

const CharacterMasteryRankData& BattleDB::GetMasteryRankData(int masteryId) const {
    for (const CharacterMasteryRankData& row : battleData.masteryRanks)
        if (row.masteryId == masteryId) return row;
    ZuLogger::LogError(
        pf::Format("[BattleDB.GetMasteryRankData] Fail to find CharactertMasteryRankData: {0}", masteryId));
    return EmptyMasteryRank();
}

const CharacterMasteryRankData& BattleDB::GetMasteryRankDataByWeaponType(ZuE_WEAPON_TYPE weaponType,
                                                                         VeteranGrade grade) const {
    for (const CharacterMasteryRankData& row : battleData.masteryRanks)
        if (row.weaponType == weaponType && row.grade == grade) return row;
    // NONE is a survivor without a grade on that weapon, which the tables
    // need no row for: the empty row says so without an error.
    if (grade == VeteranGrade::NONE) return EmptyMasteryRank();
    ZuLogger::LogError(
        pf::Format("[BattleDB.GetMasteryRankDataByWeaponType] Fail to find VeteranGrade: {0}", grade));
    return EmptyMasteryRank();
}

// isTeam has three states: null lets the running map choose the threshold, otherwise the
// pointed-to value chooses it. With thresholds 0, 100 and 250, a familiarity of 120 passes the
// first two rows and answers the second.
const CharacterMasteryRankData* BattleDB::FindByFamiliarity(ZuE_WEAPON_TYPE weaponType, float familiarity,
                                                            const bool* isTeam) const {
    const CharacterMasteryRankData* reached = nullptr;
    for (const CharacterMasteryRankData& row : battleData.masteryRanks) {
        if (row.weaponType != weaponType) continue;
        const float threshold = isTeam ? row.GetFamiliarityExp(*isTeam) : row.GetFamiliarityExp();
        // The scan does not stop at a match; each later match replaces the earlier one. Rows
        // stored as 0, 250, 100 would answer the 100 row for a familiarity of 300, so table order
        // matters.
        if (threshold <= familiarity) reached = &row;
    }
    // A familiarity below all thresholds of the weapon kind is logged too, also when the Try form
    // asked.
    if (!reached)
        ZuLogger::LogError(pf::Format("[BattleDB.GetMasteryRankDataByWeaponType] Fail to find familiarity: {0}, {1}",
                                      weaponType, familiarity));
    return reached;
}

const CharacterMasteryRankData& BattleDB::GetMasteryRankDataByWeaponType(ZuE_WEAPON_TYPE weaponType,
                                                                         float familiarity) const {
    const CharacterMasteryRankData* row = FindByFamiliarity(weaponType, familiarity, nullptr);
    return row ? *row : EmptyMasteryRank();
}

const CharacterMasteryRankData& BattleDB::GetMasteryRankDataByWeaponType(ZuE_WEAPON_TYPE weaponType, float familiarity,
                                                                         bool isTeam) const {
    const CharacterMasteryRankData* row = FindByFamiliarity(weaponType, familiarity, &isTeam);
    return row ? *row : EmptyMasteryRank();
}

bool BattleDB::TryGetMasteryRankDataByWeaponType(ZuE_WEAPON_TYPE weaponType, float familiarity, bool isTeam,
                                                 const CharacterMasteryRankData*& rankData) const {
    const CharacterMasteryRankData* row = FindByFamiliarity(weaponType, familiarity, &isTeam);
    // rankData is set on both paths, so the caller gets a usable row even when the answer is
    // false.
    rankData = row ? row : &EmptyMasteryRank();
    return row != nullptr;
}

float MasteryRankExtension::GetLevelUpPercent(const CharacterMasteryRankData& currentMasteryRank,
                                              float familiarityExp) {
    // Despite the name, the result is a fraction: thresholds 100 and 250 with a familiarity of 130
    // give 30 / 150 = 0.2.
    if (currentMasteryRank.grade == VeteranGrade::SS) return 0;
    // The empty row belongs to no weapon kind, so no grade follows it.
    if (currentMasteryRank.weaponType == ZuE_WEAPON_TYPE::NONE) return 0;
    const BattleDB* table = GameDB::battle();
    if (!table) return 0;
    // Counts on the enum numbering each grade one above the grade before it; the SS exit above
    // keeps the step from running past the highest.
    const auto next = static_cast<VeteranGrade>(static_cast<int>(currentMasteryRank.grade) + 1);
    const CharacterMasteryRankData& nextRank =
        table->GetMasteryRankDataByWeaponType(currentMasteryRank.weaponType, next);
    // Both thresholds come from the overload without an argument, so they are read for the same
    // map and their difference is meaningful.
    const float current = currentMasteryRank.GetFamiliarityExp();
    const float span = nextRank.GetFamiliarityExp() - current;
    // Two grades at one threshold leave no way to go: no progress rather than a NaN.
    if (span == 0) return 0;
    return (familiarityExp - current) / span;
}
