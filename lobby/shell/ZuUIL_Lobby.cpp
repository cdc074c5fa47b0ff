#include "lobby/shell/ZuUIL_Lobby.h"

void ZuUIL_Lobby::UpdateMockTestBtn() {}
void ZuUIL_Lobby::UpdateTournament() {}
void ZuUIL_Lobby::UpdateEventBanner() {}
void ZuUIL_Lobby::LobbyOpenEvent() {}
void ZuUIL_Lobby::UpdateRedDot() {}
void ZuUIL_Lobby::ShowYVLive() {}
ZuUIL_LobbyCharacter* ZuUIL_Lobby::p_lobbyCharacter() const { return nullptr; }
