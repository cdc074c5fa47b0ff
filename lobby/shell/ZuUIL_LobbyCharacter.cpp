#include "lobby/shell/ZuUIL_LobbyCharacter.h"

void ZuUIL_LobbyCharacter::RequestActiveCharacter() {}
void ZuUIL_LobbyCharacter::UpdateEnterCharacter() {}
