#pragma once
// The season pass as the player holds it: the progress in one episode, as
// the pass and lobby replies carry it. The claimed rewards are in
// data/records/ZovuzaPassReward.h (they hold a skin record, whose header
// reads this family's least records first); the reward rows of every
// episode are the table ZovuzaPassDB (data/tables/ZovuzaPassDB.h).
#include <cstdint>

#include "platform/lib/DateTime.h"
#include "platform/lib/EnumTable.h"
#include "platform/lib/Json.h"

namespace Duskwarden::Model {

// The state of an episode for the player. The progress record carries
// DISABLE or ACTIVE; the pass manager derives the others (an expired episode
// is EXPIRED, one whose every step is reached is CLEAR).
PF_ENUM(ZuE_ZOVUZA_PASS_STATUS, std::int32_t, (DISABLE, 0), (ACTIVE, 1), (FIRST, 200), (EXPIRED, 201), (CLEAR, 202),
        (CLEAR_PAID_STEP_LABEL, 300), (DISABLE_PAID_STEP_LEVEL, 301), (PAID_STEP_LEVEL, 302),
        (DISABLE_PAID_EPISODE, 303), (PAID_EPISODE, 304), (DISABLE_PREMIUM_PAID_EPISODE, 305),
        (PREMIUM_PAID_EPISODE, 306), (NONE, 99999));

// The player's progress in one episode.
struct ZovuzaPassProgress {
    std::int64_t userNum = 0;
    std::int32_t episode = 0;
    // Points collected; the pass manager adds the points earned in play to
    // it locally until the next reply.
    std::int32_t point = 0;
    // A ZuE_ZOVUZA_PASS_STATUS code, kept as the server's number.
    std::int32_t status = 0;
    bool paid = false; // the paid track is bought
    pf::DateTime createDtm;
    pf::DateTime updateDtm;
    pf::DateTime expireDtm; // end of the episode for this player
};
PF_JSON_FIELDS(ZovuzaPassProgress, PF_JSON_KEY(userNum, "un"), PF_JSON_KEY(episode, "es"), PF_JSON_KEY(point, "pt"),
               PF_JSON_KEY(status, "ss"), PF_JSON_KEY(paid, "pa"), PF_JSON_WITH(createDtm, "cd", pf::JsonEpochMs),
               PF_JSON_WITH(updateDtm, "ud", pf::JsonEpochMs), PF_JSON_WITH(expireDtm, "ed", pf::JsonEpochMs));

} // namespace Duskwarden::Model
