#pragma once
// What the screen and popup bases use of the fade control (ZuFadeControl) and
// the notch anchor (ZuNotchAnchor): a component on the base's own object,
// found by these interfaces, added when missing through the factories below.
//
// Decided: the bases reach the two components through these interfaces and
// factory slots, not by their classes, so that the bases do not depend on
// how the fade and the anchor are built. The module's registration fills the
// factories with the real components; an empty factory means "not there":
// a screen then neither fades nor moves its anchors, and a popup's close
// completes at once, as after a finished fade.
#include <functional>

#include "core/app/Callbacks.h"

namespace pf {
class SceneObject;
}

namespace dw {

// The fade of one object's panels and widgets.
class IUIFade {
public:
    virtual ~IUIFade() = default;
    // Fades from `from` to `to` over `duration` seconds; `onFinished` (may be
    // empty) runs once the fade has ended.
    virtual void PlayFade(float from, float to, float duration, Callback onFinished) = 0;
};

// The notch anchor: moves the object by the UI manager's notch value.
class IUINotch {
public:
    virtual ~IUINotch() = default;
    virtual void UpdateAnchor() = 0;
};

struct UiBaseLinks {
    // Adds the component to the object and returns it; none when it cannot.
    std::function<IUIFade*(pf::SceneObject& object)> addFade;
    std::function<IUINotch*(pf::SceneObject& object)> addNotch;

    static UiBaseLinks& Get();
};

// The object's fade control, added through the factory when it has none.
IUIFade* FindOrAddFade(pf::SceneObject& object);
IUINotch* FindOrAddNotch(pf::SceneObject& object);

} // namespace dw
