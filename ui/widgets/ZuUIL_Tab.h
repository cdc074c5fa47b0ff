#pragma once
// A lobby tab decoration that swaps its decoration ("Sprite_Deco") for a red
// dot ("Sprite_RedDot"); it starts with the decoration shown.
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

class ZuUIL_Tab : public pf::ScriptBehaviour {
public:
    // The decoration is shown exactly when isShow is false, the dot exactly when it is true.
    void ShowRedDot(bool isShow);

    void Awake() override;

    // A template's tab: the decoration and the dot as sprites of the tab at
    // `depth`, then the component.
    static ZuUIL_Tab* Build(pf::SceneObject& tab, int depth);

    pf::Ref<pf::SceneObject> _selectedDecoObj;
    pf::Ref<pf::SceneObject> _redDotObj;
};
