#include "ui/widgets/ZuUITable.h"

#include <typeinfo>

std::unique_ptr<pf::Component> ZuUITable::CloneComponent() const {
    // A derived class is copied through the type registry as itself.
    if (typeid(*this) != typeid(ZuUITable)) return pf::Component::CloneComponent();
    return std::make_unique<ZuUITable>(*this);
}

void ZuUITable::SelectFirst() { _items.SelectFirst(); }
