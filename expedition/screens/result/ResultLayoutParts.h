#pragma once
// The result screens' small helpers for making their children and finding
// them again, shared by the screen and its steps.
#include <string>
#include <string_view>

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIComponent.h"

namespace Duskwarden::PvE::ResultParts {

inline pf::SceneObject* Child(pf::SceneObject& parent, const std::string& name) {
    return pf::CreateChild(parent, name, pf::TemplateRoot::UI);
}
inline pf::SceneObject* Label(pf::SceneObject& parent, const std::string& name) {
    pf::SceneObject* object = Child(parent, name);
    object->AddComponent<pf::ui::Label>();
    return object;
}
inline pf::SceneObject* Sprite(pf::SceneObject& parent, const std::string& name) {
    pf::SceneObject* object = Child(parent, name);
    object->AddComponent<pf::ui::Sprite>();
    return object;
}
// A sprite button with its label child, at its place in the row of buttons
// along the bottom of a result screen, taking the finger that lands on it.
inline pf::SceneObject* Button(pf::SceneObject& parent, const std::string& name, const std::string& labelName,
                               float x = 0.f) {
    constexpr float kRowY = -260.f;
    pf::SceneObject* button =
        dw::templates::Hit<pf::ui::Sprite>(parent, name.c_str(), x, kRowY, 200, 80, 5, pf::TemplateRoot::UI)
            ->gameObject();
    Label(*button, labelName);
    return button;
}

template <class T>
pf::Ref<T> Find(const pf::Transform* under, std::string_view name) {
    return pf::Ref<T>(under ? ZuUIComponent::FindComponent<T>(under, name, true) : nullptr);
}
inline pf::Ref<pf::SceneObject> Object(const pf::Transform* under, std::string_view name) {
    return pf::Ref<pf::SceneObject>(under ? ZuUIComponent::FindChildObject(under, name) : nullptr);
}
inline pf::Transform* TransformOf(const pf::Ref<pf::SceneObject>& object) {
    return object ? object->transform() : nullptr;
}

} // namespace Duskwarden::PvE::ResultParts
