/*
 * Fills the two inventory panels from a list of items. Set copies the list, tops the slots up to
 * the capacity, lets the subclass bind them through SetItemData, then writes the count. Binding
 * goes by index: slot i shows item i of the copy, and slots past the list's end are bound to null.
 */
#include "expedition/screens/preparation/ZuUIP_BattlePreparationUI_Inventory.h"

#include <algorithm>

#include "expedition/screens/preparation/ZuUIP_BattlePreparation_BagItemUI.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "ui/ZuUIComponent.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace Duskwarden::PvE {

// A negative capacity becomes 0, so -3 reads "0 / 0" and no slots are ever made.
InventoryUI::InventoryUI(pf::SceneObject* root, std::int32_t capacity)
    : ZuScriptObject(root),
      label_Count_(FindComponent<pf::ui::Label>(transform(), "Label_Number")),
      scrollView_(FindComponent<ZuUIScrollView>(transform(), "ScrollView")),
      uiGrid_(FindComponent<pf::ui::Grid>(transform(), "Grid")),
      capacity_(std::max<std::int32_t>(capacity, 0)) {
    ZuUIComponent::SetLabel(label_Count_.Get(), pf::Format("0 / {0}", capacity_));
}

InventoryUI::~InventoryUI() = default;

std::string InventoryUI::CountText(std::size_t held, std::int32_t capacity) {
    return pf::Format("{0} / {1}", static_cast<std::int32_t>(held), capacity);
}

void InventoryUI::SetTemplate(const pf::Template* slotTemplate) { template_ = slotTemplate; }

void InventoryUI::Set(const std::vector<FieldItem>& items) {
    invenItems_ = items;
    if (SlotCount() < static_cast<std::size_t>(capacity_)) MakeSlots();
    SetItemData();
    // The count comes from the list, not the slots: 12 items at capacity 10 read "12 / 10", and
    // the last two have no slot.
    ZuUIComponent::SetLabel(label_Count_.Get(), CountText(invenItems_.size(), capacity_));
}

void InventoryUI::MakeSlots() {
    pf::ui::Grid* grid = uiGrid_.Get();
    if (!grid || !template_) return;
    while (SlotCount() < static_cast<std::size_t>(capacity_)) {
        pf::SceneObject* made = pf::BuildTemplate(template_, grid->gameObject());
        auto* slot = made ? made->GetComponent<ZuUIP_BattlePreparation_BagItemUI>() : nullptr;
        if (!slot) {
            // Not a slot template: nothing more is made from it.
            if (made) pf::Destroy(made);
            // With the template cleared, later fills return at the guard above instead of building
            // and destroying the same object again; slots made before this stay in use.
            template_ = nullptr;
            break;
        }
        // Named before it is appended, so the count is still this slot's own index: the first is
        // "Item_0".
        made->SetName(pf::Format("Item_{0}", static_cast<std::int32_t>(SlotCount())));
        slot->Init();
        ZuUIComponent::SetActive(made, true);
        uiItems_.emplace_back(slot);
    }
    grid->Reposition();
}

// Null references stay in the result, so an index here still matches the slot's place.
std::vector<ZuUIP_BattlePreparation_BagItemUI*> InventoryUI::uiItems() const {
    std::vector<ZuUIP_BattlePreparation_BagItemUI*> out;
    out.reserve(uiItems_.size());
    for (const auto& slot : uiItems_) out.push_back(slot.Get());
    return out;
}

void InventoryUI::RePosition() {
    if (ZuUIScrollView* list = scrollView_.Get()) list->RePosition(false);
    else if (pf::ui::Grid* grid = uiGrid_.Get()) grid->Reposition();
}

// The pointer leads into the panel's own copy, which the next Set overwrites, so don't keep it
// across fills.
const Duskwarden::Model::FieldItem* InventoryUI::ItemAt(std::size_t index) const {
    return index < invenItems_.size() ? &invenItems_[index] : nullptr;
}

void BagUI::SetItemData() {
    for (std::size_t i = 0; i < SlotCount(); ++i)
        if (ZuUIP_BattlePreparation_BagItemUI* slot = SlotAt(i)) {
            const FieldItem* item = ItemAt(i);
            slot->SetData(item);
            slot->SetBtnActive(item != nullptr);
        }
}

void WarehouseUI::SetItemData() {
    for (std::size_t i = 0; i < SlotCount(); ++i)
        if (ZuUIP_BattlePreparation_BagItemUI* slot = SlotAt(i)) {
            slot->SetData(ItemAt(i));
            slot->SetBtnActive(false);
        }
}

} // namespace Duskwarden::PvE
