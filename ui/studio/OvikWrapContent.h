#pragma once
// The studio's recycling list on the kit's wrap content: it makes just
// enough item objects from a template to fill the panel, binds them to a
// data list and fills each item through onUpdateItem whenever the kit puts
// it at a new place. Vertical lists count data rows downward: the row of an
// item is -round(local y / item size), horizontal ones round(local x /
// item size), halves to even.
//
// - Init() runs each time the object is shown: outside a panel or a scroll
//   view it logs an error and makes nothing.
// - Items are named "<template>_<index>" with the index in two digits at
//   least, counting the children that were already there; they are never
//   destroyed.
// - A list longer than the items recycles them while scrolling; a list that
//   fits shows one item per element, switches recycling off and keeps the
//   scroll view within its panel.
#include <any>
#include <functional>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/ui/WrapContent.h"

class OvikWrapContent : public pf::ui::WrapContent {
public:
    using UpdateItemFunc = std::function<void(pf::Transform* item, const std::any& element)>;
    using ItemList = std::vector<std::any>;

    OvikWrapContent() = default;
    OvikWrapContent(const OvikWrapContent& other) = default;

    pf::Ref<pf::SceneObject> templateObject;
    std::vector<pf::Ref<pf::SceneObject>> objList;
    UpdateItemFunc onUpdateItem;

    void Init();
    void SetItemList(ItemList items);
    // Any vector: each element is kept as a std::any of its type.
    template <class T>
    void SetItemList(const std::vector<T>& items) {
        SetItemList(ItemList(items.begin(), items.end()));
    }
    void SetRealItemCount(int count);
    void Reset();

    const ItemList* list() const { return hasList_ ? &list_ : nullptr; }
    pf::ui::ScrollView* scrollView() const { return scrollView_.Get(); }

    void OnEnable() override;
    std::unique_ptr<pf::Component> CloneComponent() const override;
    void RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) override;

protected:
    void UpdateItem(pf::Transform* item, int index) override;

private:
    bool IsVertical() const;

    ItemList list_;
    bool hasList_ = false;
    pf::Ref<pf::ui::ScrollView> scrollView_;
};
