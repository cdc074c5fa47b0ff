#pragma once
// The lobby's theme background, owned by the lobby overlay (its child
// "LobbyBackground").
#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class SceneObject;
}

class ZuUIL_LobbyBackground : public pf::ScriptBehaviour {
public:
    void InitBackground();
};

// Builds the background's object tree (the child "LobbyBackground" with its
// component) under `parent`; the overlay's template calls it.
ZuUIL_LobbyBackground* BuildLobbyBackground(pf::SceneObject& parent);
