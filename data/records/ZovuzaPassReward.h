#pragma once
// A season pass reward the player has claimed, as the pass replies carry it.
#include <cstdint>

#include "data/records/CharacterCollection.h"
#include "data/records/ZovuzaPassRecords.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/Json.h"

namespace Duskwarden::Model {

// One claimed reward of a step and track.
struct ZovuzaPassReward {
    std::int64_t userNum = 0;
    std::int32_t episode = 0;
    std::int32_t step = 0;
    bool paid = false;     // the track of the reward
    bool rewarded = false; // the reward has been received
    pf::DateTime createDtm; // time of the claim
    // The skin received with the reward, when the reward is a skin.
    CharacterSkin rewardSkin;
};
PF_JSON_FIELDS(ZovuzaPassReward, PF_JSON_KEY(userNum, "un"), PF_JSON_KEY(episode, "ep"), PF_JSON_KEY(step, "st"),
               PF_JSON_KEY(paid, "pa"), PF_JSON_KEY(rewarded, "re"), PF_JSON_WITH(createDtm, "cd", pf::JsonEpochMs),
               PF_JSON_KEY(rewardSkin, "rs"));

} // namespace Duskwarden::Model
