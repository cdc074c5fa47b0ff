#pragma once
// One tab page of a screen (ZuUIScene), registered there under its part id.
// The screen shows at most one part at a time; every part supplies what it
// does when shown (_ChangePart), left (_ClosePart) and offered the back key.
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

class ZuUIScene;

class ZuUIPart : public pf::ScriptBehaviour {
public:
    // Activates or deactivates the part's object.
    void Show(bool show);

    // None once the screen is destroyed.
    ZuUIScene* p_scene() const;
    void set_p_scene(ZuUIScene* scene);

    // The part has just been shown.
    virtual void _ChangePart() = 0;
    // The part is being left, or its screen closed.
    virtual void _ClosePart() = 0;
    // True when the part took the back key.
    virtual bool _OnBack() = 0;

private:
    pf::Ref<ZuUIScene> _scene;
};
