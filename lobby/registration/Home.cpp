#include "lobby/registration/LobbyRegistrationParts.h"

void RegisterLobbyHome() {}
