#pragma once
// The navigation bar along the top of every lobby screen (the overlay's
// child "NaviBar").
#include <cstdint>

#include "platform/engine/ScriptBehaviour.h"

class ZuUIL_LobbyGlobalUI_NaviBar : public pf::ScriptBehaviour {
public:
    void SetPlayerProfile();
    // Every counter re-reads its amount and drops its pending change.
    void GoodsListRefresh();
    // A pending change on every counter of the goods type.
    void UpdateGoods(std::int32_t goodsType, std::int64_t changeGoodsCount);
    void UpdateVoteUI();
};
