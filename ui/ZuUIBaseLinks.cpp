#include "ui/ZuUIBaseLinks.h"

dw::UiBaseLinks& dw::UiBaseLinks::Get() {
    static UiBaseLinks links;
    return links;
}

#include "platform/engine/SceneObject.h"

dw::IUIFade* dw::FindOrAddFade(pf::SceneObject& object) {
    if (auto* fade = object.GetComponent<IUIFade>()) return fade;
    const auto& add = UiBaseLinks::Get().addFade;
    return add ? add(object) : nullptr;
}

dw::IUINotch* dw::FindOrAddNotch(pf::SceneObject& object) {
    if (auto* notch = object.GetComponent<IUINotch>()) return notch;
    const auto& add = UiBaseLinks::Get().addNotch;
    return add ? add(object) : nullptr;
}
