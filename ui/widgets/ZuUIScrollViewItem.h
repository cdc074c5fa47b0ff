#pragma once
// The base of every list item class. An item is a drag relay: drags made on
// it scroll the view it sits in. A list binds it to one entry of its data
// list through a Data record; an item without a record is unbound.
//
// Derived classes implement _Init (one-time set-up) and SetData(entry) (show
// one entry); the selection, clear and click hooks are optional. Items are
// also used alone in a layout: they then have no view, and the selection
// operations that need one do nothing.
#include <any>
#include <optional>

#include "platform/ui/DragScrollView.h"

class ZuUIScrollView;

class ZuUIScrollViewItem : public pf::ui::DragScrollView {
public:
    // One binding: the index in the bound list and a copy of that entry.
    struct Data {
        int dataIdx = -1;
        std::any data;
    };

    ZuUIScrollViewItem() = default;
    ZuUIScrollViewItem(const ZuUIScrollViewItem& other);

    // Sets the drag target to the nearest scroll view among the ancestors
    // (none without one), then runs _Init.
    void Init();
    // Shows one entry of the bound list.
    virtual void SetData(const std::any& data) = 0;
    // With a record: keeps a copy of it, then SetData(entry). Without: nothing.
    void SetData(const Data* data);
    // The bound index, or -1 when unbound.
    int p_dataIdx() const { return _data ? _data->dataIdx : -1; }
    bool IsBound() const { return _data.has_value(); }
    const Data* BoundData() const { return _data ? &*_data : nullptr; }

    // Bound: _SelectItem(dataIdx == selectedItemDataIdx).
    void SelectItem(int selectedItemDataIdx);
    // Bound: _SelectItem(isSelected).
    void SelectItem(bool isSelected);
    // A second, independent "chosen" notification.
    virtual void OnSelected(bool /*isActive*/) {}
    // Unbinds, then _Clear.
    void Clear();
    // The template binds its button to this.
    void OnClick_Btn();

    // The view this item's drags go to, when it is a ZuUIScrollView.
    ZuUIScrollView* OwnerView();

    // Copies through the type registry by the item's own class: an item
    // class registers itself (pf::TypeRegistry::Register<T,
    // ZuUIScrollViewItem>) so the copies a list makes keep their class.
    std::unique_ptr<pf::Component> CloneComponent() const override { return pf::Component::CloneComponent(); }

protected:
    virtual void _Init() = 0;
    virtual void _SelectItem(bool /*isSelected*/) {}
    // Tells the view that this item is the chosen one (OnSelected on all).
    virtual void _Select();
    virtual void _Clear() {}
    virtual void _OnClick_Btn() {}

    // Bound, in a ZuUIScrollView, and dataIdx is that view's selection.
    bool IsSelectedItem();
    // Bound and in a ZuUIScrollView: that view's SelectItem(dataIdx).
    void SelectItem();

private:
    friend class ZuUIScrollView;
    std::optional<Data> _data;
};
