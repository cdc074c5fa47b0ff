#pragma once
// How the expedition's item popups find their widgets by name (a missing one
// is none) and build the children their templates need.
#include <string>
#include <string_view>

#include "core/text/LocalizationDB.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "ui/ZuUIComponent.h"

namespace Duskwarden::PvE::ItemPopupParts {

template <class T>
pf::Ref<T> Part(const pf::SceneObject* at, std::string_view name) {
    return pf::Ref<T>(at ? ZuUIComponent::FindComponent<T>(at->transform(), name, true) : nullptr);
}

inline pf::Ref<pf::SceneObject> Object(const pf::SceneObject* at, std::string_view name) {
    return pf::Ref<pf::SceneObject>(at ? ZuUIComponent::FindChildObject(at->transform(), name) : nullptr);
}

inline std::string Text(std::string_view key) { return LocalizationDB::Dynamic(key); }

inline pf::SceneObject* Child(pf::SceneObject& parent, const char* name) {
    return pf::CreateChild(parent, name, pf::TemplateRoot::UI);
}

inline void Label(pf::SceneObject& parent, const char* name) { Child(parent, name)->AddComponent<pf::ui::Label>(); }

inline pf::SceneObject* Button(pf::SceneObject& parent, const char* name) {
    pf::SceneObject* button = Child(parent, name);
    button->AddComponent<pf::BoxCollider>()->SetSize(pf::Vector3(60.0f, 60.0f, 0.0f));
    return button;
}

} // namespace Duskwarden::PvE::ItemPopupParts
