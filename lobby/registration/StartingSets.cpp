#include "lobby/registration/LobbyRegistrationParts.h"

void RegisterLobbyStartingSets() {}
