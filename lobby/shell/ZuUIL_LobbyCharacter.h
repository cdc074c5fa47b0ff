#pragma once
// The entered character on the home screen.
#include "platform/engine/ScriptBehaviour.h"

class ZuUIL_LobbyCharacter : public pf::ScriptBehaviour {
public:
    // Asks the server for the entered character and shows it.
    void RequestActiveCharacter();
    // Shows the entered character again (the settings' rig switch).
    void UpdateEnterCharacter();
};
