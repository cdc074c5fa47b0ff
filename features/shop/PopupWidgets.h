#pragma once
// The shop popups' widget lookups: a named descendant (or none under no
// root), a component on one, and a new child while a template is built.
#include <string_view>

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Sprite.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIComponent.h"

namespace shop {

inline pf::SceneObject* PopupChild(pf::SceneObject* root, std::string_view name) {
    return root ? ZuUIComponent::FindChildObject(root->transform(), name) : nullptr;
}

template <class T>
pf::Ref<T> PopupFind(pf::SceneObject* root, std::string_view name) {
    return pf::Ref<T>(root ? ZuUIComponent::FindComponent<T>(root->transform(), name, true) : nullptr);
}

inline pf::SceneObject* PopupMakeChild(pf::SceneObject& parent, const char* name) {
    return pf::CreateChild(parent, name, pf::TemplateRoot::UI);
}

// A button a finger can press: a sprite of that size and depth at (x, y) with
// a collider of its size, which is what the widget kit's hit test finds.
inline pf::SceneObject* PopupMakeButton(pf::SceneObject& parent, const char* name, float x, float y, int w, int h,
                                        int depth) {
    return dw::templates::Hit<pf::ui::Sprite>(parent, name, x, y, w, h, depth, pf::TemplateRoot::UI)->gameObject();
}

} // namespace shop
