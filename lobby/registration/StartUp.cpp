#include "lobby/registration/LobbyRegistrationParts.h"

void RegisterLobbyStartUp() {}
