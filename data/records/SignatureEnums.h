#pragma once
// The enumerations of signatures that the signature table and the server's
// per-character signature records share: a signature's state in the
// catalogue, the effects of its options and the kinds of its rewards. The
// signature kinds themselves (ZuE_SignatureType) are goods sub types.
#include <cstdint>

#include "data/records/GoodsSubTypes.h"
#include "platform/lib/EnumTable.h"

namespace ZuScript::GameDB {

PF_ENUM(ZuE_SignatureStateType, std::int32_t, (UNAVAILABLE, 0), (AVAILABLE, 1), (OPEN, 101), (COMPLETE, 102));

// An option's effect. 1051, 1052, 1061, 2051, 2052 and 2061 are percentages.
PF_ENUM(ZuE_SignatureOptionType, std::int32_t, (NONE, 0), (LV1_CHR_AP, 1001), (LV1_TRUE_DMG, 1011),
        (LV1_CHR_DP, 1021), (LV1_CHR_MAX_HP, 1031), (LV1_CHR_MAX_SP, 1041), (LV1_HP_DRAIN_RATE, 1051),
        (LV1_HP_DRAIN_RATE_2, 1052), (LV1_CD_RATE, 1061), (LV12_CHR_AP, 2001), (LV12_TRUE_DMG, 2011),
        (LV12_CHR_DP, 2021), (LV12_CHR_MAX_HP, 2031), (LV12_HP_DRAIN_RATE, 2051), (LV12_HP_DRAIN_RATE_2, 2052),
        (LV12_CD_RATE, 2061), (CREATE_GEM_1, 3001), (CREATE_CREDIT_1, 3011));

} // namespace ZuScript::GameDB

PF_ENUM(ZuE_SignatureRewardType, std::int32_t, (NONE, 0), (SIGNATURE_VOICE, 1), (SIGNATURE_NOVEL, 2));
