#pragma once
// The vote's reward table: the rewards of each phase by rank threshold,
// which the privilege screens show. The game-data table "vote"
// (GameDB::vote), built once per load and replaced only by a new load.
#include <cstdint>
#include <string>
#include <vector>

#include "core/config/ModelEnums.h"
#include "data/records/TournamentRecords.h"
#include "platform/lib/Json.h"

// One reward of a phase (or of the whole vote) at a rank threshold.
struct ZuPhaseReward {
    std::int32_t season = 0;
    std::int32_t phase = 0; // 101-106 for a phase, 200 for the whole vote
    std::int32_t rank = 0;  // the threshold: ranks 1 to rank - 1 reach it
    Duskwarden::Model::GoodsType goodsType = Duskwarden::Model::GoodsType::NONE;
    std::string subType; // for ASSET, the AssetType name
    std::int32_t amount = 0;
    std::string textKey; // the reward's name; may be empty

    // The phase as a phase type; a number that is none gives NONE.
    Duskwarden::Model::ZuE_VOTE_PHASE_TYPE GetPhaseType() const;
};
PF_JSON_FIELDS(ZuPhaseReward, season, phase, rank, goodsType, subType, amount, textKey);

class VoteDB {
public:
    struct Model {
        // The rows as the service sent them; the table reads each one.
        std::vector<pf::JsonValue> voteReward;
    };

    VoteDB() = default;
    // Rows in table order. A row that does not read as a reward (a goods
    // type that is none of GoodsType, a malformed field) is skipped with one
    // log line naming it.
    explicit VoteDB(Model model);

    // The distinct thresholds of the phase's rows, smallest first; empty
    // when the phase has none.
    std::vector<std::int32_t> GetPhaseRewardRankDatas(Duskwarden::Model::ZuE_VOTE_PHASE_TYPE phaseType) const;
    // The phase's rows in table order.
    std::vector<const ZuPhaseReward*> GetPhaseRewardDatas(Duskwarden::Model::ZuE_VOTE_PHASE_TYPE phaseType) const;

    std::vector<ZuPhaseReward> voteReward;
};
PF_JSON_FIELDS(VoteDB::Model, voteReward);
