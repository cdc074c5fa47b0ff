#include "lobby/registration/LobbyRegistrationParts.h"

void RegisterLobbyOverlay() {}
