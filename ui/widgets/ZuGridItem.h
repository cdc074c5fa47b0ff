#pragma once
// The abstract bases of grid and table items (identical but for their
// names): the item is its own object; Init and SetData are the derived
// class's. By default an item matches no info, has no nested list and shows
// no selection.
#include <any>

#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptBehaviour.h"
#include "ui/widgets/IZuItem.h"

namespace dw {

template <class Self>
class ZuItemBase : public pf::ScriptBehaviour, public IZuItem {
public:
    ZuItemBase() = default;
    ZuItemBase(const ZuItemBase& other) : pf::ScriptBehaviour(other) {}

    // A component of type T on the item's own object.
    template <class T>
    bool TryGetComponent(T*& component) {
        component = gameObject()->template GetComponent<T>();
        return component != nullptr;
    }
    pf::SceneObject* GetSceneObject() override { return gameObject(); }
    void SetActive(bool isActive) override { gameObject()->SetActive(isActive); }
    void SetSelect(bool) override {}
    bool IsMatchingInfo(const std::any&) override { return false; }
    bool TryGetRecursiveUI(IZuRecursive*& ui) override {
        ui = nullptr;
        return false;
    }
    pf::Component* AsComponent() override { return this; }
    // Copies through the type registry by the item's own class.
    std::unique_ptr<pf::Component> CloneComponent() const override { return pf::Component::CloneComponent(); }
};

} // namespace dw

class ZuGridItem : public dw::ZuItemBase<ZuGridItem> {
public:
    ZuGridItem() = default;
    ZuGridItem(const ZuGridItem& other) : dw::ZuItemBase<ZuGridItem>(other) {}
};

class ZuTableItem : public dw::ZuItemBase<ZuTableItem> {
public:
    ZuTableItem() = default;
    ZuTableItem(const ZuTableItem& other) : dw::ZuItemBase<ZuTableItem>(other) {}
};
