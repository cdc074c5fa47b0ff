#pragma once
// The mini-league table: for each tier the ranks that are promoted and
// relegated when a group ends, and the rewards by tier and rank range. The
// game-data loader builds it from the server table "miniLeague"
// (GameDB::miniLeague); it is read-only afterwards.
//
// Decided:
// - GetMiniLeagueStatus of a tier without a row answers NONE with one log
//   line: no border is known, so no rank can be promoted or relegated.
// - A row whose tier is no defined tier, or a reward whose range is empty
//   (end before start) or whose goods are none, is left out at construction
//   with one log line naming the table and the row; lookups of it answer none.
#include <cstdint>
#include <optional>
#include <vector>

#include "data/records/Goods.h"
#include "data/records/LeagueRecords.h"
#include "platform/lib/Json.h"

// One tier's borders.
struct MiniLeagueTierData {
    std::int32_t code = 0;           // "c": a MiniLeagueTier value
    std::int32_t promotionRank = 0;  // "p": ranks up to and including this are promoted
    std::int32_t relegationRank = 0; // "r": ranks from this down are relegated
};
PF_JSON_FIELDS(MiniLeagueTierData, PF_JSON_KEY(code, "c"), PF_JSON_KEY(promotionRank, "p"),
               PF_JSON_KEY(relegationRank, "r"));

// The reward of a rank range of a tier.
struct MiniLeagueReward {
    Duskwarden::Model::MiniLeagueTier tier = Duskwarden::Model::MiniLeagueTier::NONE; // "t"
    std::int32_t startRank = 0;                                                        // "sr"
    std::int32_t endRank = 0;                                                          // "er", inclusive
    std::optional<Duskwarden::Model::Goods> rewardGoods;                                                 // "r"

    bool IsInnerRank(std::int32_t rank) const { return startRank <= rank && rank <= endRank; }
};
PF_JSON_FIELDS(MiniLeagueReward, PF_JSON_KEY(tier, "t"), PF_JSON_KEY(startRank, "sr"), PF_JSON_KEY(endRank, "er"),
               PF_JSON_KEY(rewardGoods, "r"));

class MiniLeagueDB {
public:
    struct Model {
        std::vector<MiniLeagueReward> rewards;
        std::vector<MiniLeagueTierData> tier;
    };

    // Empty lists.
    MiniLeagueDB() = default;
    explicit MiniLeagueDB(Model model);

    // PROMOTION up to the tier's promotionRank, KEEP above its
    // relegationRank, RELEGATION from there down; NONE without a tier row.
    Duskwarden::Model::MiniLeagueStatus GetMiniLeagueStatus(Duskwarden::Model::MiniLeagueTier tier,
                                                            std::int32_t rank) const;
    // The first reward row of the tier whose range holds the rank; none
    // otherwise (without a log).
    const MiniLeagueReward* FindMiniLeagueReward(Duskwarden::Model::MiniLeagueTier tier, std::int32_t rank) const;
    // Every reward row of the tier, in table order; none (logged) when there
    // is no row.
    std::optional<std::vector<const MiniLeagueReward*>> FindMiniLeagueRewards(
        Duskwarden::Model::MiniLeagueTier tier) const;
    // The goods of the tier's row that starts at rank 1; none (logged) when
    // there is no such row.
    const Duskwarden::Model::Goods* FindTierTopReward(Duskwarden::Model::MiniLeagueTier tier) const;

    const std::vector<MiniLeagueTierData>& tier() const { return tier_; }
    const std::vector<MiniLeagueReward>& rewards() const { return rewards_; }

private:
    std::vector<MiniLeagueTierData> tier_;
    std::vector<MiniLeagueReward> rewards_;
};
PF_JSON_FIELDS(MiniLeagueDB::Model, rewards, tier);
