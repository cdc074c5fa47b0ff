#pragma once
// The start scene's root component. When the scene creates it, it confines
// the pointer to the window and, on a start without a signed-in session,
// applies the device settings (landscape rotation only, running in the
// background, 60 frames a second, no screen sleep) and initialises the core
// managers: the UI manager, the resource manager, the download manager and
// the tutorial manager
// (no tutorial running). A return to the start scene with a session keeps
// what the first start made.
//
// When the application quits it opens the player forum page if the game
// manager holds a request for it.
#include "platform/engine/ScriptBehaviour.h"

class ZuStartSceneObject : public pf::ScriptBehaviour {
public:
    void Awake() override;
    void OnApplicationQuit() override;
};
