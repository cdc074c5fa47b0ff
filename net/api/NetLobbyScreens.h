#pragma once
// What the lobby's screens are to the server error handling: the background
// it shows again before moving to the shop, and the potential skill widgets
// the expired-potential reset refreshes.
#include <cstdint>

namespace dw {

class NetLobbyScreens {
public:
    virtual ~NetLobbyScreens() = default;
    // The lobby background (ZuUIL_LobbyGlobalUI.lobbyBackground) made
    // visible when it is hidden.
    virtual void ShowLobbyBackground() = 0;
    // Refreshes the potential widget of the game-ready (L_GameReady) or
    // tournament (L_Tournament) screen, by its ZuE_UI_SCENE number.
    virtual void RefreshPotentialWidget(int uiScene) = 0;
    // In the waiting room: the entering character sent again with this
    // potential skill, and on completion the player state, the potential
    // popup and the team room updated.
    virtual void ChangeWaitingRoomPotential(std::int32_t skillId) = 0;
};

} // namespace dw
