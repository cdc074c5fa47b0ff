#include "lobby/registration/LobbyRegistrationParts.h"

void RegisterLobbyGameReady() {}
