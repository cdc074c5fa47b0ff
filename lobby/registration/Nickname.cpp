#include "lobby/registration/LobbyRegistrationParts.h"

void RegisterLobbyNickname() {}
