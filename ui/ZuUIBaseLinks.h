#pragma once
// What the screen and popup bases use of the fade control (ZuFadeControl) and
// the notch anchor (ZuNotchAnchor): a component on the base's own object,
// found by these interfaces; when the object has none, the real component is
// added. A component of the interface that the object already carries (a
// template's own) is the one used.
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

// The object's fade (notch anchor), a ZuFadeControl (ZuNotchAnchor) added
// when it has none.
IUIFade* FindOrAddFade(pf::SceneObject& object);
IUINotch* FindOrAddNotch(pf::SceneObject& object);

} // namespace dw
