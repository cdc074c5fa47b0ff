#pragma once
// Scene root components: the base with the escape-key check, and the root of
// the battle scenes, which builds the battle UI when it starts.
#include "platform/engine/ScriptBehaviour.h"

class ZuSceneObject : public pf::ScriptBehaviour {
public:
    // True in the frame in which the escape (back) key went down.
    virtual bool OnKey_Escape();
};

class ZuBattleSceneObject : public pf::ScriptBehaviour {
public:
    // Asks the UI manager for the scene's UI, then for screen B_Battle with
    // part None.
    void Start() override;
};
