#include "lobby/gameready/ZuUIL_GameReady.h"

void ZuUIL_GameReady::CheckMode(Duskwarden::Model::PlayMode, std::function<void()>) {}
void ZuUIL_GameReady::UpdateData() {}
void ZuUIL_GameReady::SetTeamRoomExit(bool) {}
