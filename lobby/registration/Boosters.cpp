#include "lobby/registration/LobbyRegistrationParts.h"

void RegisterLobbyBoosters() {}
