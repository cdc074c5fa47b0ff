#include "ui/widgets/ZuUIGrid.h"

#include <typeinfo>

std::unique_ptr<pf::Component> ZuUIGrid::CloneComponent() const {
    // A derived class is copied through the type registry as itself.
    if (typeid(*this) != typeid(ZuUIGrid)) return pf::Component::CloneComponent();
    return std::make_unique<ZuUIGrid>(*this);
}

void ZuUIGrid::SelectFirst(const std::function<void()>& onclick) {
    if (_items.SelectFirst() && onclick) onclick();
}
