/*
 * Stores a layer and order for a group and finds the group that governs a component by climbing
 * the object's parents. Both layer setters settle the id first and derive the name from it, so the
 * two fields agree.
 */
#include "platform/engine/SortingGroup.h"

#include <algorithm>

#include "platform/engine/Renderer.h"
#include "platform/engine/SceneObject.h"

namespace pf {

namespace {
// Limits orders to the signed 16-bit range: 40000 becomes 32767.
int ClampOrder(int order) { return std::clamp(order, -32768, 32767); }
} // namespace

void SortingGroup::SetSortingLayerName(std::string_view name) {
    sortingLayerId_ = SortingLayer::NameToID(name);
    sortingLayerName_ = SortingLayer::IDToName(sortingLayerId_);
}

void SortingGroup::SetSortingLayerID(int id) {
    sortingLayerId_ = SortingLayer::IsValid(id) ? id : 0;
    sortingLayerName_ = SortingLayer::IDToName(sortingLayerId_);
}

void SortingGroup::SetSortingOrder(int order) { sortingOrder_ = ClampOrder(order); }

SortingGroup* SortingGroup::Of(const Component& component) {
    for (const SceneObject* o = component.gameObject(); o; o = o->Parent()) {
        // A dying object is skipped but the climb goes on; likewise a disabled group does not hide
        // an active one higher up.
        if (o->IsDying()) continue;
        for (SortingGroup* g : o->GetComponents<SortingGroup>())
            if (g->IsActiveAndEnabled()) return g;
    }
    return nullptr;
}

} // namespace pf
