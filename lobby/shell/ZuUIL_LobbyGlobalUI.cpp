#include "lobby/shell/ZuUIL_LobbyGlobalUI.h"

void ZuUIL_LobbyGlobalUI::Show(bool) {}
ZuUIL_LobbyGlobalUI_NaviBar* ZuUIL_LobbyGlobalUI::p_lobbyNaviBar() const { return nullptr; }
ZuUIL_MatchingUI* ZuUIL_LobbyGlobalUI::p_matchingUI() { return nullptr; }
ZuUIL_LobbyBackground* ZuUIL_LobbyGlobalUI::p_lobbyBackground() const { return nullptr; }
