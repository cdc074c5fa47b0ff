#include "lobby/registration/LobbyRegistrationParts.h"

void RegisterLobbySideWidgets() {}
