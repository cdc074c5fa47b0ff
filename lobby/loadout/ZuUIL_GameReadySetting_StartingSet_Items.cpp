/*
 * Draws the nested lists of the starting-set popup: a row shows its kind and fills an inner table,
 * and each cell of that table shows one choice. Data flows down from the popup's rows through the
 * inner table to the cells. A tap flows back up: the cell finds the popup among its parents and
 * hands over its item, and the popup then sends the item code down again to set the ticks. A cell
 * therefore never ticks itself.
 */
#include "lobby/loadout/ZuUIL_GameReadySetting_StartingSet_Items.h"

#include <cstdint>
#include <string>

#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "lobby/loadout/ZuUIL_GameReadySetting_StartingSet_Popup.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Texture.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/TemplateParts.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUITable.h"

namespace {

using dw::templates::Caption;
using dw::templates::Place;

// Above the popup's frame and list backdrop.
constexpr int kDepth = 10;
constexpr float kCellWidth = 120.f;

} // namespace

// ---- row ----

void ZuUIL_GameReadySetting_StartingSetTableItem::Init() {
    pf::SceneObject* self = gameObject();
    if (pf::SceneObject* title = ZuObjectFinder::FindChild(self, "Title")) {
        ZuObjectFinder::FindComponent<pf::ui::Sprite>(title, "IconSprite", _iconSprite, false);
        ZuObjectFinder::FindComponent<pf::ui::Label>(title, "Label", _nameLabel, false);
    }
    ZuObjectFinder::FindComponent<ZuUITable>(self, "Table", _table, false);
}

void ZuUIL_GameReadySetting_StartingSetTableItem::SetData(const std::any& data) {
    // The cast needs exactly this pointer type; a pointer to non-const data inside the any would
    // not match and the row would stay unchanged.
    const auto* entry = std::any_cast<const StartingItemData*>(&data);
    if (!entry || !*entry) return;
    const StartingItemData& row = **entry;
    if (_nameLabel) _nameLabel->SetText(row.GetTypeName());
    if (_iconSprite) _iconSprite->SetSpriteName(row.GetTypeIcon());
    if (!_table) return;
    // The choices of the row become the cells; each cell expects one ChangedItemSet.
    _table->SetData<ZuUIL_GameReadySetting_StartingItem>(row.changedItemSetList);
    _table->ActiveDrag();
}

// The result is false exactly when the row has no inner table, and ui is then null.
bool ZuUIL_GameReadySetting_StartingSetTableItem::TryGetRecursiveUI(IZuRecursive*& ui) {
    ui = _table.Get();
    return ui != nullptr;
}

void ZuUIL_GameReadySetting_StartingSetTableItem::BuildTemplate(pf::SceneObject& root) {
    pf::SceneObject* title = Place(root, "Title", -260, 0);
    Place(*title, "IconSprite", 0, 20)->AddComponent<pf::ui::Sprite>()->SetDepth(kDepth);
    Caption(*title, "Label", 0, -30, kDepth);
    auto* table = Place(root, "Table", -180, 0)->AddComponent<ZuUITable>();
    table->columns = 4;
    // Half the cell width less half of the 100 wide cell sprite: 120 / 2 - 50 = 10 of horizontal
    // padding.
    table->padding = {kCellWidth / 2.f - 50.f, 10.f};
    root.AddComponent<ZuUIL_GameReadySetting_StartingSetTableItem>();
}

// ---- cell ----

void ZuUIL_GameReadySetting_StartingItem::Init() {
    pf::SceneObject* self = gameObject();
    ZuObjectFinder::FindComponent<pf::ui::TextureWidget>(self, "EquipmentTexture", _itemTexture, false);
    ZuObjectFinder::FindComponent<pf::ui::Label>(self, "NameLabel", _nameLabel, false);
    ZuObjectFinder::FindComponent<pf::ui::Label>(self, "Label_Number", _amountLabel, false);
    _selectObject = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(self, "Select"));
    ZuUIButton::EventClick(self, [this] { OnClickItem(); });
}

void ZuUIL_GameReadySetting_StartingItem::SetData(const std::any& data) {
    const auto* set = std::any_cast<ChangedItemSet>(&data);
    if (!set) return;
    const ItemDB* items = GameDB::item();
    const ItemData* item = nullptr;
    // The item may be read only when this is true: the table exists, it knows the id and it gave a
    // pointer that is not null.
    const bool known = items && items->TryFind(set->itemId, item) && item;
    // Borrowed from the item table, not owned by the cell. Null makes the cell match no code and
    // lets a tap end in the log.
    _bindItemData = known ? item : nullptr;
    if (_itemTexture) _itemTexture->SetMainTexture(known ? item->GetIconTexture() : nullptr);
    if (_nameLabel) _nameLabel->SetText(known ? item->GetItemName() : std::string());
    // The amount appears from two upwards: a count of 3 shows "x3", a count of 1 leaves the label
    // empty.
    if (_amountLabel) _amountLabel->SetText(known && set->count >= 2 ? pf::Format("x{0}", set->count) : std::string());
    // A reused cell may still carry its old tick. Filling therefore has to come before selecting,
    // or the new tick would be lost here.
    SetSelect(false);
}

void ZuUIL_GameReadySetting_StartingItem::SetSelect(bool isSelect) {
    if (_selectObject) _selectObject->SetActive(isSelect);
}

bool ZuUIL_GameReadySetting_StartingItem::p_isSelected() const { return _selectObject && _selectObject->ActiveSelf(); }

// The comparison is by code and not by cell, so an item offered in two rows matches in both.
bool ZuUIL_GameReadySetting_StartingItem::IsMatchingInfo(const std::any& info) {
    const auto* code = std::any_cast<std::int32_t>(&info);
    return code && _bindItemData && *code == _bindItemData->code;
}

void ZuUIL_GameReadySetting_StartingItem::OnClickItem() {
    if (!_bindItemData) {
        ZuLogger::LogError("_bindItemData is Null");
        return;
    }
    // The popup does the ticking through its table, so that the cell picked before loses its tick
    // as well.
    if (auto* popup = GetComponentInParent<ZuUIL_GameReadySetting_StartingSet_Popup>(true))
        popup->Select(this, _bindItemData);
}

void ZuUIL_GameReadySetting_StartingItem::BuildTemplate(pf::SceneObject& root) {
    auto* back = root.AddComponent<pf::ui::Sprite>();
    back->SetDimensions(100, 110);
    back->SetDepth(kDepth);
    // As large as the back sprite, so the whole cell takes the tap.
    root.AddComponent<pf::BoxCollider>()->SetSize(pf::Vector3(100.f, 110.f, 0.f));
    Place(root, "EquipmentTexture", 0, 10)->AddComponent<pf::ui::TextureWidget>()->SetDepth(kDepth + 1);
    Caption(root, "NameLabel", 0, -40, kDepth + 2);
    Caption(root, "Label_Number", 35, -15, kDepth + 2);
    pf::SceneObject* tick = Place(root, "Select", 0, 0);
    tick->AddComponent<pf::ui::Sprite>()->SetDepth(kDepth + 3);
    tick->SetActive(false);
    root.AddComponent<ZuUIL_GameReadySetting_StartingItem>();
}
