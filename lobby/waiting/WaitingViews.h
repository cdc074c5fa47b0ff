#pragma once
// Small helpers the waiting room and its cards share for their template's
// children: a child held by a weak handle, shown or hidden when it is there.
#include <string_view>

#include "core/app/ZuObjectFinder.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"

namespace dw::waiting {

// The descendant of that name (none without a parent), kept in the slot.
inline pf::SceneObject* FindObject(pf::SceneObject* parent, std::string_view name, pf::Ref<pf::SceneObject>& slot) {
    pf::SceneObject* child = parent ? ZuObjectFinder::FindChild(parent, name) : nullptr;
    slot = pf::Ref<pf::SceneObject>(child);
    return child;
}
// T of the descendant of that name, kept in the slot; none without a parent.
template <class T>
T* FindIn(pf::SceneObject* parent, std::string_view name, pf::Ref<T>& slot) {
    return parent ? ZuObjectFinder::FindComponent<T>(parent, name, slot, false) : nullptr;
}
inline void Show(const pf::Ref<pf::SceneObject>& object, bool show) {
    if (object) object.Get()->SetActive(show);
}

} // namespace dw::waiting
