#pragma once
// The lobby's home screen (L_Lobby).
#include "ui/ZuUIScene.h"

class ZuUIL_LobbyCharacter;

class ZuUIL_Lobby : public ZuUIScene {
public:
    // --- What the start-up's completion runs, in its order ---
    void UpdateMockTestBtn();
    void UpdateTournament();
    void UpdateEventBanner();
    void LobbyOpenEvent();
    void UpdateRedDot();
    void ShowYVLive();

    // The character view of the screen; none before the screen is made.
    ZuUIL_LobbyCharacter* p_lobbyCharacter() const;
};
