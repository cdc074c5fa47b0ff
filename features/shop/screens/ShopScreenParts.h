#pragma once
// The shop screen's quiet child lookups: a tile or block whose template
// lacks a child leaves it out, and every step that would touch it skips it.
#include <string_view>
#include <type_traits>

#include "core/app/ZuObjectFinder.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"

namespace shop::screens {

inline pf::SceneObject* Child(pf::SceneObject* parent, std::string_view name) {
    return parent ? ZuObjectFinder::FindChild(parent, name) : nullptr;
}

template <class T>
pf::Ref<T> Part(pf::SceneObject* parent, std::string_view name) {
    pf::SceneObject* child = Child(parent, name);
    return pf::Ref<T>(child ? child->GetComponent<T>() : nullptr);
}

inline void SetActive(pf::SceneObject* object, bool active) {
    if (object && object->ActiveSelf() != active) object->SetActive(active);
}

template <class T>
void Show(const pf::Ref<T>& part, bool active) {
    if (!part) return;
    if constexpr (std::is_same_v<T, pf::SceneObject>) SetActive(part.Get(), active);
    else SetActive(part->gameObject(), active);
}

} // namespace shop::screens
