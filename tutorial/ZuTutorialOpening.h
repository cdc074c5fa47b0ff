#pragma once
// The opening cut-scene player, in the least form the UI manager needs: the
// UI manager makes it on first use (p_cutScene) from the template
// "Tutorial_Opening" under the UI root and destroys it before a battle
// scene. When created it asks the UI manager for the global UI. The
// cut-scene itself comes with the tutorial subsystem.
#include "platform/engine/ScriptBehaviour.h"

class ZuTutorialOpening : public pf::ScriptBehaviour {
public:
    void Awake() override;
};
