#pragma once
// The weapon-mastery table ("expeditionMastery"): for every weapon kind the
// experience at which each rank begins, with the rank's action cost, offence
// bonus and hit rate. Within a kind the rows come in ascending experience,
// one per rank from F on. Every form that takes a mastery kind converts it by
// name to the weapon kind and behaves like the weapon-kind form.
#include <cstdint>
#include <vector>

#include "core/config/ModelEnums.h"
#include "data/tables/ExpeditionUnitEnums.h"
#include "platform/lib/Json.h"

class ExpeditionMasteryDB;

struct ExpeditionMasteryData {
    using ZuE_WEAPON_TYPE = Duskwarden::Model::ZuE_WEAPON_TYPE;
    using ZuE_MASTERY_RANK_TYPE = Duskwarden::PvE::ZuE_MASTERY_RANK_TYPE;

    std::int32_t code = 0; // the row with code 1 gives every monster's action cost
    ZuE_WEAPON_TYPE weaponType = ZuE_WEAPON_TYPE::NONE;
    ZuE_MASTERY_RANK_TYPE masteryGrade = ZuE_MASTERY_RANK_TYPE::NONE;
    float familiarityExp = 0; // where the rank begins
    std::int32_t cost = 0;    // maximum action cost at this rank
    float attackRatio = 0;    // added to the final-offence multiplier
    float hitRatio = 0;       // base hit rate

    // The experience gathered inside this rank: max(0, exp - familiarityExp).
    float GetRealStartExp(float exp) const;
    // Progress towards the next rank, 0..1, against GameDB's mastery table
    // (0 without one). At the top rank there is no next threshold: the bar
    // reads full (1), at the threshold itself as above it.
    float GetExpPercent(float exp) const;
    float GetExpPercent(const ExpeditionMasteryDB& table, float exp) const;
};
PF_JSON_FIELDS(ExpeditionMasteryData, code, weaponType, masteryGrade, familiarityExp, cost, attackRatio, hitRatio);

class ExpeditionMasteryDB {
public:
    using ZuE_WEAPON_TYPE = Duskwarden::Model::ZuE_WEAPON_TYPE;
    using ZuE_MASTERY_TYPE = Duskwarden::PvE::ZuE_MASTERY_TYPE;
    using ZuE_MASTERY_RANK_TYPE = Duskwarden::PvE::ZuE_MASTERY_RANK_TYPE;

    struct Model {
        std::vector<ExpeditionMasteryData> expeditionMastery;
    };

    ExpeditionMasteryDB() = default;
    explicit ExpeditionMasteryDB(Model model) : rows(std::move(model.expeditionMastery)) {}

    const std::vector<ExpeditionMasteryData>& p_expeditionMastery() const { return rows; }

    const ExpeditionMasteryData* Find(std::int32_t code) const;
    // The rank row reached with the experience: the last row of the kind at
    // or below it, else the kind's F row, else none.
    const ExpeditionMasteryData* Find(ZuE_WEAPON_TYPE weaponType, float exp) const;
    const ExpeditionMasteryData* Find(ZuE_MASTERY_TYPE masteryType, float exp) const;
    // NONE when no row is reached.
    ZuE_MASTERY_RANK_TYPE FindRankType(ZuE_WEAPON_TYPE weaponType, float exp) const;
    ZuE_MASTERY_RANK_TYPE FindRankType(ZuE_MASTERY_TYPE masteryType, float exp) const;
    const ExpeditionMasteryData* Find(ZuE_WEAPON_TYPE weaponType, ZuE_MASTERY_RANK_TYPE rankType) const;
    const ExpeditionMasteryData* Find(ZuE_MASTERY_TYPE masteryType, ZuE_MASTERY_RANK_TYPE rankType) const;
    // The row of the next rank; none after VF.
    const ExpeditionMasteryData* FindNextRankData(ZuE_WEAPON_TYPE weaponType, ZuE_MASTERY_RANK_TYPE rankType) const;
    const ExpeditionMasteryData* FindNextRankData(ZuE_MASTERY_TYPE masteryType,
                                                  ZuE_MASTERY_RANK_TYPE rankType) const;
    // Where the rank after the one reached begins; at VF (or without a next
    // row) where the reached rank itself begins; 0 when nothing is reached.
    float GetMaxExp(ZuE_WEAPON_TYPE weaponType, float exp) const;
    float GetMaxExp(ZuE_MASTERY_TYPE masteryType, float exp) const;
    // The threshold of that kind's rank; 0 without the row.
    float GetMasteryRankExp(ZuE_MASTERY_TYPE masteryType, ZuE_MASTERY_RANK_TYPE rankType) const;
    // The cost of the row with code 1; 0 without one.
    std::int32_t GetMonstMaxActionCost() const;

    const std::vector<ExpeditionMasteryData> rows{};
};
PF_JSON_FIELDS(ExpeditionMasteryDB::Model, expeditionMastery);
