#pragma once
// The lobby's screens as the server error handling reaches them.
#include "net/api/NetLobbyScreens.h"

class LobbyNetScreens : public dw::NetLobbyScreens {
public:
    void ShowLobbyBackground() override;
    void RefreshPotentialWidget(int uiScene) override;
    void ChangeWaitingRoomPotential(std::int32_t skillId) override;
};
