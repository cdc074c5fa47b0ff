#pragma once
// The lobby's persistent overlay over every lobby screen: the navigation
// bar, the matching overlay and the background. Reached through
// ZuUIManager::p_lobbyGlobalUI while the lobby scene is loaded.
#include "lobby/shell/ZuUIL_MatchingUI.h"
#include "ui/ZuUIGlobal.h"

class ZuUIL_LobbyBackground;
class ZuUIL_LobbyGlobalUI_NaviBar;

class ZuUIL_LobbyGlobalUI : public ZuUIGlobal, public dw::ILobbyGlobalUI {
public:
    void Show(bool show);

    ZuUIL_LobbyGlobalUI_NaviBar* p_lobbyNaviBar() const;
    ZuUIL_MatchingUI* p_matchingUI() override;
    ZuUIL_LobbyBackground* p_lobbyBackground() const;
};
