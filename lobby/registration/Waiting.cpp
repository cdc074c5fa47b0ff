#include "lobby/registration/LobbyRegistrationParts.h"

void RegisterLobbyWaiting() {}
