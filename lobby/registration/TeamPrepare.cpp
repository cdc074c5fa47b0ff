#include "lobby/registration/LobbyRegistrationParts.h"

void RegisterLobbyTeamPrepare() {}
