#include "lobby/registration/LobbyRegistrationParts.h"

void RegisterLobbyPresets() {}
