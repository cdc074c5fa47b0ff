#pragma once
// Sorts a subtree of renderers as one unit; headless it keeps its layer and
// order (unknown layers fall back to "Default", orders are clamped, as on
// renderers).
#include <string>
#include <string_view>

#include "platform/engine/Component.h"

namespace pf {

class SortingGroup : public Behaviour {
public:
    SortingGroup() = default;
    SortingGroup(const SortingGroup& other) = default;

    const std::string& SortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string_view name);
    int SortingLayerID() const { return sortingLayerId_; }
    void SetSortingLayerID(int id);
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);

    // The nearest active and enabled group at or above the object, or none.
    static SortingGroup* Of(const Component& component);

private:
    std::string sortingLayerName_ = "Default";
    int sortingLayerId_ = 0;
    int sortingOrder_ = 0;
};

} // namespace pf
