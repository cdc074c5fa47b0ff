/*
 * Registers nothing: the function is empty, and calling it has no effect.
 */
#include "lobby/registration/LobbyRegistrationParts.h"

void RegisterLobbyModes() {}
