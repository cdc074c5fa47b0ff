#include "lobby/shell/ZuUIL_LobbyGlobalUI_NaviBar.h"

void ZuUIL_LobbyGlobalUI_NaviBar::SetPlayerProfile() {}
void ZuUIL_LobbyGlobalUI_NaviBar::GoodsListRefresh() {}
void ZuUIL_LobbyGlobalUI_NaviBar::UpdateGoods(std::int32_t, std::int64_t) {}
void ZuUIL_LobbyGlobalUI_NaviBar::UpdateVoteUI() {}
