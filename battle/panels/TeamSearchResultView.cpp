/*
 * Fills a result panel with a text and, when items were found, a row of item cells. SetResult is
 * the entry point: it shows the panel, places the text and hands the items to SetFindItems, which
 * gives each cell its table row or clears it. A cell turns that row into icon, coloured name and
 * find animation. Build and Awake must agree on the child names, as the cells are found by path.
 */
#include "battle/panels/TeamSearchResultView.h"

#include <string>

#include "battle/panels/PanelParts.h"
#include "core/log/ZuLogger.h"
#include "data/model/Inventory.h"
#include "data/tables/ItemData.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAnimation.h"
#include "platform/ui/TextureWidget.h"

namespace {
// Index 0 gives "Item_01" and index 2 gives "Item_03"; Build names the cells with it and Awake
// finds them with it.
std::string CellName(int index) { return pf::Format("Item_{0:00}", index + 1); }
} // namespace

// --- one item cell ---

TeamEquipedItem* TeamEquipedItem::Build(pf::SceneObject& root) {
    pf::CreateChild(root, "Icon", pf::TemplateRoot::UI)->AddComponent<pf::ui::TextureWidget>();
    pf::CreateChild(root, "Name", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    pf::SceneObject* animation = pf::CreateChild(root, "FindAni", pf::TemplateRoot::UI);
    animation->AddComponent<pf::ui::Sprite>();
    animation->AddComponent<pf::ui::SpriteAnimation>();
    animation->SetActive(false);
    return root.AddComponent<TeamEquipedItem>();
}

void TeamEquipedItem::Awake() {
    pf::Transform* root = gameObject()->transform();
    itemIcon_ = dw::parts::At<pf::ui::TextureWidget>(root, "Icon");
    itemName_ = dw::parts::At<pf::ui::Label>(root, "Name");
    findItemAni_ = dw::parts::At<pf::ui::SpriteAnimation>(root, "FindAni");
}

void TeamEquipedItem::SetItem(const ItemData& itemData) {
    isDirty_ = true;
    itemCode_ = itemData.code;
    SetItemIcon(itemData.GetIconTexture());
    SetItemName(itemData.GetItemColorName());
    // The grade travels as a plain number and is cast back to ItemGrade inside ShowFindAnimation.
    ShowFindAnimation(static_cast<int>(itemData.itemGrade));
}

void TeamEquipedItem::SetItemIcon(pf::Texture* texture) {
    if (pf::ui::TextureWidget* icon = itemIcon_.Get()) icon->SetMainTexture(texture);
}

void TeamEquipedItem::SetItemName(const std::string& name) {
    if (pf::ui::Label* label = itemName_.Get()) label->SetText(name);
}

void TeamEquipedItem::ShowFindAnimation(int grade) {
    pf::ui::SpriteAnimation* animation = findItemAni_.Get();
    if (!animation) return;
    // A prefix left null means the grade has no animation; it decides below both whether the
    // object is shown and whether anything plays.
    const char* prefix = nullptr;
    switch (static_cast<ItemData::ItemGrade>(grade)) {
    case ItemData::ItemGrade::RARE: prefix = "Fx_Create_Rare"; break;
    case ItemData::ItemGrade::EPIC: prefix = "Fx_Create_Epic"; break;
    case ItemData::ItemGrade::LEGEND: prefix = "Fx_Create_Legend"; break;
    default: break;
    }
    // Other grades switch the object off, so a reused cell does not go on showing the effect of
    // the item before.
    animation->gameObject()->SetActive(prefix != nullptr);
    if (!prefix) return;
    // The prefix picks the frames, so it is set before the rewind and the start; a cell filled
    // again plays from its first frame.
    animation->SetNamePrefix(prefix);
    animation->ResetToBeginning();
    animation->Play();
}

void TeamEquipedItem::Clear() {
    // The texture is written only when one is set, so clearing an already empty icon does nothing.
    if (pf::ui::TextureWidget* icon = itemIcon_.Get(); icon && icon->MainTexture()) icon->SetMainTexture(nullptr);
    itemCode_ = 0;
    itemGrade_ = 0;
    SetItemName("");
    isDirty_ = false;
}

// --- the view ---

TeamSearchResultView* TeamSearchResultView::Build(pf::SceneObject& root) {
    pf::CreateChild(root, "Desc", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    pf::SceneObject* cells = pf::CreateChild(root, "FindItem", pf::TemplateRoot::UI);
    for (int i = 0; i < MaxShownItems; ++i) TeamEquipedItem::Build(*pf::CreateChild(*cells, CellName(i), pf::TemplateRoot::UI));
    // The row stays hidden until SetResult gets a found-items result.
    cells->SetActive(false);
    auto* view = root.AddComponent<TeamSearchResultView>();
    root.SetActive(false);
    return view;
}

void TeamSearchResultView::Awake() {
    pf::Transform* root = gameObject()->transform();
    desc_ = dw::parts::At<pf::ui::Label>(root, "Desc");
    findItem_ = dw::parts::ObjectAt(root, "FindItem");
    // The cells sit one level down, so the path for the first is "FindItem/Item_01".
    for (int i = 0; i < MaxShownItems; ++i) findItemsView_[i] = dw::parts::At<TeamEquipedItem>(root, "FindItem/" + CellName(i));
}

void TeamSearchResultView::SetResult(Duskwarden::Model::BattleSearchResultType resultType,
                                     const std::vector<Duskwarden::Model::FieldItem>* items, const std::string& desc) {
    if (!gameObject()->ActiveSelf()) gameObject()->SetActive(true);
    // This one flag decides the height of the text, whether the items are read and whether the row
    // shows. For other results items is not touched and may be null.
    const bool foundItems = resultType == Duskwarden::Model::BattleSearchResultType::FIND_FIELD_ITEM;
    if (pf::ui::Label* label = desc_.Get()) {
        label->SetText(desc);
        pf::Transform* at = label->gameObject()->transform();
        // The position is read, changed in y and written back, so x and z keep their values; y
        // becomes 60 with items and 0 without.
        pf::Vector3 position = at->LocalPosition();
        position.y = foundItems ? DescRaisedY : 0.f;
        at->SetLocalPosition(position);
    }
    // The cells are filled before the row is switched on, so it does not appear with the former
    // items.
    if (foundItems) SetFindItems(items);
    dw::parts::SetActive(findItem_, foundItems);
}

void TeamSearchResultView::SetFindItems(const std::vector<Duskwarden::Model::FieldItem>* items) {
    if (!items || items->empty()) {
        ZuLogger::LogError("[TeamSearchResultView] There is no items");
        return;
    }
    // The loop runs over the cells and not the items: with one item the second and third cells are
    // hidden, and with five items only the first three are shown.
    for (int i = 0; i < MaxShownItems; ++i) {
        TeamEquipedItem* cell = findItemsView_[i].Get();
        if (!cell) continue;
        const bool shown = i < static_cast<int>(items->size());
        cell->gameObject()->SetActive(shown);
        if (!shown) continue;
        // An item code the table lacks leaves its cell empty.
        if (const ItemData* row = (*items)[i].GetItemData())
            cell->SetItem(*row);
        else
            cell->Clear();
    }
}

TeamEquipedItem* TeamSearchResultView::Cell(int index) const {
    // Gives null for an index outside 0 to 2 as well as for a cell that was not found.
    return index >= 0 && index < MaxShownItems ? findItemsView_[index].Get() : nullptr;
}
