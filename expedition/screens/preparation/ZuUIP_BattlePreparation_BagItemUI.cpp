/*
 * Shows one inventory item in a slot and turns presses on it into requests to the preparation
 * screen. BuildTemplate makes the parts, and _Init finds them by the same names and binds the two
 * buttons. SetData keeps its own copy of the item and fills the item part, and the click methods
 * post that copy on the scene's bus. The slot moves nothing itself, and its contents change only
 * through SetData.
 */
#include "expedition/screens/preparation/ZuUIP_BattlePreparation_BagItemUI.h"

#include <utility>
#include <vector>

#include "core/log/ZuLogger.h"
#include "data/tables/ItemData.h"
#include "expedition/screens/item/ItemPopupParts.h"
#include "expedition/session/scene/ZuPvEEventIds.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Texture.h"
#include "platform/lib/Box.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/ZuUIComponent.h"
#include "ui/base/ZuUIButton.h"

namespace Duskwarden::PvE {

namespace {

// The panels' grid cells are 100 wide, so slots of 96 leave a gap of 4 between neighbours.
constexpr float kBagSlotSize = 96.0f;

// A request of the slot to the screen, which both sends and receives it.
void BagSlotPost(ZuE_EVENT_MESSAGE_ID id, const Duskwarden::Model::FieldItem& item) {
    ZuPvEScene::RegistEvent(id, ZuE_OBJECT_ID::PREPARATION_UI, ZuE_OBJECT_ID::PREPARATION_UI, {pf::Box(item)});
}

pf::SceneObject* BagSlotTouchable(pf::SceneObject& parent, const char* name, float size, int depth) {
    pf::SceneObject* part = ItemPopupParts::Child(parent, name);
    auto* sprite = part->AddComponent<pf::ui::Sprite>();
    sprite->SetDimensions(static_cast<int>(size), static_cast<int>(size));
    sprite->SetDepth(depth);
    // The touch area is as large as the sprite.
    part->AddComponent<pf::BoxCollider>()->SetSize(pf::Vector3(size, size, 0.0f));
    return part;
}

} // namespace

// --- the item part ---

ZuUIP_BattlePreparation_BagItemUI::ItemUI::ItemUI(pf::SceneObject* root)
    : ZuScriptObject(root),
      texture_Icon_(FindComponent<pf::ui::TextureWidget>(transform(), "Texture_Item")),
      label_Name_(FindComponent<pf::ui::Label>(transform(), "Label_Name")),
      label_Number_(FindComponent<pf::ui::Label>(transform(), "Label_Number")) {}

void ZuUIP_BattlePreparation_BagItemUI::ItemUI::Set(const FieldItem* item) {
    if (!item) {
        ZuLogger::LogError("FieldItem is null.");
        return;
    }
    // An item without a table row still shows its quantity, but with no icon and an empty name.
    const ItemData* row = item->GetItemData();
    ZuUIComponent::SetTexture(texture_Icon_.Get(), row ? row->GetIconTexture() : nullptr, false);
    ZuUIComponent::SetLabel(label_Name_.Get(),
                            row ? pf::Format("[{1}]{0}", row->GetDicItemName(), row->GetGradeColor(false)) : "");
    // A quantity of 1234 reads "x1,234".
    ZuUIComponent::SetLabel(label_Number_.Get(), pf::Format("x{0:N0}", item->quantity));
}

// --- the slot ---

void ZuUIP_BattlePreparation_BagItemUI::BuildTemplate(pf::SceneObject& root) {
    pf::SceneObject* full = BagSlotTouchable(root, "Full", kBagSlotSize, 10);
    pf::CreateChild(*full, "Texture_Item", pf::TemplateRoot::UI)->AddComponent<pf::ui::TextureWidget>();
    ItemPopupParts::Label(*full, "Label_Name");
    ItemPopupParts::Label(*full, "Label_Number");
    // Above the item, in its corner: the bag's way back to the storage.
    pf::SceneObject* empty = BagSlotTouchable(root, "Button_Empty", kBagSlotSize / 3, 12);
    // The button is 32 wide and centred at (32, 32), so it reaches from 16 to 48 on both axes. 48
    // is the edge of the 96 wide slot, so the button sits exactly in the corner.
    empty->transform()->SetLocalPosition(pf::Vector3(kBagSlotSize / 3, kBagSlotSize / 3, 0.0f));
    root.AddComponent<ZuUIP_BattlePreparation_BagItemUI>();
}

void ZuUIP_BattlePreparation_BagItemUI::_Init() {
    pf::SceneObject* go = gameObject();
    pf::Ref<ZuUIP_BattlePreparation_BagItemUI> self(this);
    _goFull = pf::Ref<pf::SceneObject>(ZuUIComponent::FindChildObject(transform(), "Full"));
    if (pf::SceneObject* full = _goFull.Get()) {
        // The item part exists only if "Full" was found, which is why SetData tests it before use.
        _uiItem = std::make_unique<ItemUI>(full);
        ZuUIButton::EventClick(full, [self] {
            if (self) self->OnClick_Item();
        });
    }
    _goEmpty = pf::Ref<pf::SceneObject>(ZuUIButton::EventClick(go, "Button_Empty", [self] {
        if (self) self->OnClick_Empty();
    }));
    // The empty button starts hidden; whoever owns the slot turns it on with SetBtnActive.
    SetBtnActive(false);
}

void ZuUIP_BattlePreparation_BagItemUI::SetData(const std::any& data) {
    // The pointer form of any_cast gives null for another type or an empty value instead of
    // throwing, and null empties the slot.
    SetData(std::any_cast<FieldItem>(&data));
}

void ZuUIP_BattlePreparation_BagItemUI::SetData(const FieldItem* item) {
    if (!item) {
        // Dropping the item also silences both buttons, since their handlers post only while an
        // item is held.
        _fieldItem.reset();
        ZuUIComponent::SetActive(_goFull.Get(), false);
        return;
    }
    // The slot holds a copy, so the caller's item need not outlive this call. The part is filled
    // before it is shown and so appears with the new contents.
    _fieldItem = *item;
    if (_uiItem) _uiItem->Set(item);
    ZuUIComponent::SetActive(_goFull.Get(), true);
}

void ZuUIP_BattlePreparation_BagItemUI::SetBtnActive(bool active) { ZuUIComponent::SetActive(_goEmpty.Get(), active); }

void ZuUIP_BattlePreparation_BagItemUI::OnClick_Item() const {
    if (_fieldItem) BagSlotPost(ZuE_EVENT_MESSAGE_ID::PREPARATION_SELECT_USE_ITEM, *_fieldItem);
}

void ZuUIP_BattlePreparation_BagItemUI::OnClick_Empty() const {
    if (_fieldItem) BagSlotPost(ZuE_EVENT_MESSAGE_ID::PREPARATION_BAG2WAREHOUSE, *_fieldItem);
}

bool ZuUIP_BattlePreparation_BagItemUI::p_itemShown() const {
    const pf::SceneObject* full = _goFull.Get();
    return full && full->ActiveSelf();
}

bool ZuUIP_BattlePreparation_BagItemUI::p_emptyShown() const {
    const pf::SceneObject* empty = _goEmpty.Get();
    return empty && empty->ActiveSelf();
}

} // namespace Duskwarden::PvE
