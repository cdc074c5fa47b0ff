#pragma once
// The preparation screen's two inventory panels (the bag and the storage):
// a count "held / capacity" and one slot per place of the inventory, made
// once from the slot template under the panel's grid and named "Item_0",
// "Item_1" ... so that a layout or a script can reach a slot by its place.
// The panels show a copy of the inventory's list taken at each fill; the
// screen fills them again after every change.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/app/ZuScriptObject.h"
#include "data/model/Inventory.h"
#include "platform/engine/Object.h"

class ZuUIScrollView;
namespace pf {
class Template;
namespace ui {
class Grid;
class Label;
} // namespace ui
} // namespace pf

namespace Duskwarden::PvE {

class ZuUIP_BattlePreparation_BagItemUI;

class InventoryUI : public Duskwarden::Interface::ZuScriptObject {
public:
    using FieldItem = Duskwarden::Model::FieldItem;

    // The count label reads "0 / capacity" from the start.
    InventoryUI(pf::SceneObject* root, std::int32_t capacity);
    ~InventoryUI() override;

    static std::string CountText(std::size_t held, std::int32_t capacity);

    // The slot template; slots are made from it on the first fill.
    void SetTemplate(const pf::Template* slotTemplate);
    // Keeps a copy of the list, makes the slots when there are fewer than the
    // capacity, binds them and sets the count.
    virtual void Set(const std::vector<FieldItem>& items);
    // Binds every slot to the item at its place, or empties it.
    virtual void SetItemData() = 0;
    // Lays the slots out again and scrolls the list back to its start.
    void RePosition();

    pf::ui::Label* label_Count() const { return label_Count_.Get(); }
    ZuUIScrollView* scrollView() const { return scrollView_.Get(); }
    pf::ui::Grid* uiGrid() const { return uiGrid_.Get(); }
    std::int32_t capacity() const { return capacity_; }
    std::vector<ZuUIP_BattlePreparation_BagItemUI*> uiItems() const;
    const std::vector<FieldItem>& invenItems() const { return invenItems_; }

protected:
    // The item at the slot's place, none past the list's end.
    const FieldItem* ItemAt(std::size_t index) const;
    std::size_t SlotCount() const { return uiItems_.size(); }
    ZuUIP_BattlePreparation_BagItemUI* SlotAt(std::size_t index) const { return uiItems_[index].Get(); }

private:
    void MakeSlots();

    pf::Ref<pf::ui::Label> label_Count_;
    pf::Ref<ZuUIScrollView> scrollView_;
    pf::Ref<pf::ui::Grid> uiGrid_;
    std::int32_t capacity_ = 0;
    const pf::Template* template_ = nullptr;
    std::vector<pf::Ref<ZuUIP_BattlePreparation_BagItemUI>> uiItems_;
    std::vector<FieldItem> invenItems_;
};

// A filled bag slot offers its empty button (back to the storage).
class BagUI : public InventoryUI {
public:
    using InventoryUI::InventoryUI;
    void SetItemData() override;
};

// Storage slots never show the empty button: a storage item goes to the
// bag through the item popup.
class WarehouseUI : public InventoryUI {
public:
    using InventoryUI::InventoryUI;
    void SetItemData() override;
};

} // namespace Duskwarden::PvE
