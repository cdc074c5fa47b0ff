/*
 * Turns experience into a weapon rank and a progress fraction by linear scans over the table's
 * rows. Calls that take a mastery kind convert it to a weapon kind and pass on to the weapon
 * forms. GetMaxExp builds on the lookups: it finds the reached row, steps to the next rank and
 * reads where that begins, and GetExpPercent divides by the resulting span. Row pointers handed
 * out point into the table itself, so they last only as long as it does.
 */
#include "data/tables/ExpeditionMasteryDB.h"

#include <algorithm>

#include "data/records/ZuEnum.h"
#include "data/tables/GameDB.h"

using Duskwarden::Model::ZuE_WEAPON_TYPE;
using Duskwarden::PvE::ZuE_MASTERY_RANK_TYPE;
using Duskwarden::PvE::ZuE_MASTERY_TYPE;

namespace {

// Mastery and weapon kinds share names, not numbers.
ZuE_WEAPON_TYPE WeaponOf(ZuE_MASTERY_TYPE kind) {
    // The match is by text, so renaming a kind in one enum alone breaks the link.
    return ZuEnum::Convert<ZuE_WEAPON_TYPE>(PfEnumTable(kind).ToString(kind));
}

} // namespace

float ExpeditionMasteryData::GetRealStartExp(float exp) const { return std::max(0.0f, exp - familiarityExp); }

float ExpeditionMasteryData::GetExpPercent(float exp) const {
    const ExpeditionMasteryDB* table = GameDB::expeditionMastery();
    return table ? GetExpPercent(*table, exp) : 0.0f;
}

float ExpeditionMasteryData::GetExpPercent(const ExpeditionMasteryDB& table, float exp) const {
    // The ceiling follows from exp, not from this row, so call this on the row reached with the
    // same exp. With this row at 100, the next at 300 and exp at 150, the span is 200 and the
    // result 50 / 200 = 0.25.
    const float span = table.GetMaxExp(weaponType, exp) - familiarityExp;
    // No room up to the next threshold (at the top rank the threshold is the
    // rank's own): the quotient would be 0/0 at the threshold and unbounded
    // above it. A rank reached with nothing beyond reads as a full bar; a row
    // the experience has not reached reads as empty.
    if (!(span > 0)) return exp >= familiarityExp ? 1.0f : 0.0f;
    return std::clamp(GetRealStartExp(exp) / span, 0.0f, 1.0f);
}

const ExpeditionMasteryData* ExpeditionMasteryDB::Find(std::int32_t code) const {
    for (const ExpeditionMasteryData& row : rows)
        if (row.code == code) return &row;
    return nullptr;
}

const ExpeditionMasteryData* ExpeditionMasteryDB::Find(ZuE_WEAPON_TYPE weaponType, float exp) const {
    const ExpeditionMasteryData* reached = nullptr;
    // Each match overwrites the one before, so the result relies on a kind's rows ascending:
    // thresholds 0, 100, 300 with exp 150 end on the row at 100. A threshold equal to exp counts
    // as reached.
    for (const ExpeditionMasteryData& row : rows)
        if (row.weaponType == weaponType && row.familiarityExp <= exp) reached = &row;
    // Experience below the lowest threshold still yields the F row; null means the kind has no F
    // row either.
    return reached ? reached : Find(weaponType, ZuE_MASTERY_RANK_TYPE::F);
}

const ExpeditionMasteryData* ExpeditionMasteryDB::Find(ZuE_MASTERY_TYPE masteryType, float exp) const {
    return Find(WeaponOf(masteryType), exp);
}

ZuE_MASTERY_RANK_TYPE ExpeditionMasteryDB::FindRankType(ZuE_WEAPON_TYPE weaponType, float exp) const {
    const ExpeditionMasteryData* row = Find(weaponType, exp);
    return row ? row->masteryGrade : ZuE_MASTERY_RANK_TYPE::NONE;
}

ZuE_MASTERY_RANK_TYPE ExpeditionMasteryDB::FindRankType(ZuE_MASTERY_TYPE masteryType, float exp) const {
    return FindRankType(WeaponOf(masteryType), exp);
}

const ExpeditionMasteryData* ExpeditionMasteryDB::Find(ZuE_WEAPON_TYPE weaponType,
                                                       ZuE_MASTERY_RANK_TYPE rankType) const {
    for (const ExpeditionMasteryData& row : rows)
        if (row.weaponType == weaponType && row.masteryGrade == rankType) return &row;
    return nullptr;
}

const ExpeditionMasteryData* ExpeditionMasteryDB::Find(ZuE_MASTERY_TYPE masteryType,
                                                       ZuE_MASTERY_RANK_TYPE rankType) const {
    return Find(WeaponOf(masteryType), rankType);
}

const ExpeditionMasteryData* ExpeditionMasteryDB::FindNextRankData(ZuE_WEAPON_TYPE weaponType,
                                                                   ZuE_MASTERY_RANK_TYPE rankType) const {
    if (rankType == ZuE_MASTERY_RANK_TYPE::VF) {
        // A well-formed table has no NONE row, so VF has no next row.
        for (const ExpeditionMasteryData& row : rows)
            if (row.masteryGrade == ZuE_MASTERY_RANK_TYPE::NONE) return &row;
        return nullptr;
    }
    // The rank match is exact: if this kind lacks the very next rank the result is null, not a
    // later rank.
    return Find(weaponType, ZuEnum::NextValue(rankType));
}

const ExpeditionMasteryData* ExpeditionMasteryDB::FindNextRankData(ZuE_MASTERY_TYPE masteryType,
                                                                   ZuE_MASTERY_RANK_TYPE rankType) const {
    return FindNextRankData(WeaponOf(masteryType), rankType);
}

float ExpeditionMasteryDB::GetMaxExp(ZuE_WEAPON_TYPE weaponType, float exp) const {
    const ExpeditionMasteryData* reached = Find(weaponType, exp);
    if (!reached) return 0;
    const ZuE_MASTERY_RANK_TYPE rank = reached->masteryGrade;
    // VF skips the next-rank lookup, so its ceiling is its own threshold, which gives
    // GetExpPercent a zero span. A missing next row falls through to the same result.
    if (rank != ZuE_MASTERY_RANK_TYPE::VF)
        if (const ExpeditionMasteryData* next = FindNextRankData(weaponType, rank)) return next->familiarityExp;
    const ExpeditionMasteryData* own = Find(weaponType, rank);
    return own ? own->familiarityExp : 0;
}

float ExpeditionMasteryDB::GetMaxExp(ZuE_MASTERY_TYPE masteryType, float exp) const {
    return GetMaxExp(WeaponOf(masteryType), exp);
}

float ExpeditionMasteryDB::GetMasteryRankExp(ZuE_MASTERY_TYPE masteryType, ZuE_MASTERY_RANK_TYPE rankType) const {
    const ExpeditionMasteryData* row = Find(masteryType, rankType);
    return row ? row->familiarityExp : 0;
}

std::int32_t ExpeditionMasteryDB::GetMonstMaxActionCost() const {
    const ExpeditionMasteryData* row = Find(1);
    return row ? row->cost : 0;
}
