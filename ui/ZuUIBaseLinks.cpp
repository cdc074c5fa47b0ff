/*
 * Looks for the interface first and adds the concrete ZuFadeControl or ZuNotchAnchor only when
 * that finds nothing, so a template's own component wins.
 */
#include "ui/ZuUIBaseLinks.h"

#include "platform/engine/SceneObject.h"
#include "ui/base/ZuFadeControl.h"
#include "ui/base/ZuNotchAnchor.h"

dw::IUIFade* dw::FindOrAddFade(pf::SceneObject& object) {
    if (auto* fade = object.GetComponent<IUIFade>()) return fade;
    return object.AddComponent<ZuFadeControl>();
}

dw::IUINotch* dw::FindOrAddNotch(pf::SceneObject& object) {
    if (auto* notch = object.GetComponent<IUINotch>()) return notch;
    return object.AddComponent<ZuNotchAnchor>();
}
