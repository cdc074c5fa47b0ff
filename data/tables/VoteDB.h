#pragma once
// The vote event's game-data table, in the least form the loader needs: its
// model's one field, the rewards of the vote, kept as the JSON the service
// sent until the vote screens bring their records.
#include "platform/lib/Json.h"

class VoteDB {
public:
    struct Model {
        pf::JsonText voteReward;
    };

    VoteDB() = default;
    explicit VoteDB(Model model) : voteReward(std::move(model.voteReward)) {}

    // Empty when the table had none.
    const pf::JsonText voteReward;
};
PF_JSON_FIELDS(VoteDB::Model, voteReward);
