/*
 * Runs one equipment slot that shows either a worn item or the placeholder for its kind. SetType
 * chooses the placeholder and empties the slot, and SetData then stores an item and has
 * UpdateItemInfo draw it, or falls back to Clear. The stored optional item is the shared state:
 * drawing and clicking both do nothing while it is unset. The child widgets are looked up by name
 * once, on whichever call comes first, so callers need not wait for Awake.
 */
#include "expedition/screens/team/ZuUIP_TeamUI_InfoPopup_EquipmentItem.h"

#include "core/text/LocalizationDB.h"
#include "data/tables/ItemData.h"
#include "expedition/session/scene/ZuPvEEventIds.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "expedition/session/tables/ZuPvEItemSkillDB.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Box.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/ZuUIComponent.h"
#include "ui/base/ZuUIButton.h"

namespace Duskwarden::PvE {

namespace {

// Placeholder look for one item type; labelKey is passed through LocalizationDB before display,
// while sprite is used as the sprite name directly.
struct EquipmentSlotLook {
    Duskwarden::Model::ItemType type;
    const char* labelKey;
    const char* sprite;
};

// SetType searches this by type and stops at the first match, so row order is free but each type
// needs a single row.
constexpr EquipmentSlotLook kEquipmentSlotLooks[] = {
    {Duskwarden::Model::ItemType::ARM_PROTECTOR, "팔 방어구", "Ingame_Status_Icon_arm_02"},
    {Duskwarden::Model::ItemType::CHEST_PROTECTOR, "옷", "Ingame_Status_Icon_armor_02"},
    {Duskwarden::Model::ItemType::HEAD_PROTECTOR, "머리 방어구", "Ingame_Status_Icon_head_02"},
    {Duskwarden::Model::ItemType::LEG_PROTECTOR, "다리 방어구", "Ingame_Status_Icon_leg_02"},
    {Duskwarden::Model::ItemType::TRINKET, "장신구", "Ingame_Status_Icon_deco_02"},
    {Duskwarden::Model::ItemType::WEAPON, "무기", "Ingame_Status_Icon_weapon_02"},
};

} // namespace

void ZuUIP_TeamUI_InfoPopup_EquipmentItem::BuildTemplate(pf::SceneObject& root) {
    pf::SceneObject* item = pf::CreateChild(root, "Item", pf::TemplateRoot::UI);
    pf::CreateChild(*item, "Texture_Item", pf::TemplateRoot::UI)->AddComponent<pf::ui::TextureWidget>();
    pf::CreateChild(*item, "Label_Name", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    pf::CreateChild(*item, "Label_Stat", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    pf::SceneObject* none = pf::CreateChild(root, "NoneItem", pf::TemplateRoot::UI);
    pf::CreateChild(*none, "Sprite_Item", pf::TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
    pf::CreateChild(*none, "Label_Parts", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    // The collider sits on the root, where FindParts also registers the click, so it does not
    // depend on which of the two child looks is active.
    root.AddComponent<pf::BoxCollider>()->SetSize(pf::Vector3(100.0f, 100.0f, 0.0f));
    // Added after the children because Awake looks them up by name, and that lookup is not
    // repeated.
    root.AddComponent<ZuUIP_TeamUI_InfoPopup_EquipmentItem>();
}

std::string ZuUIP_TeamUI_InfoPopup_EquipmentItem::GetStatText(FieldItem& item) {
    const ::ItemData* row = item.GetItemData();
    if (!row) return {};
    std::string bonus;
    // Other item types, and weapons whose offenceAdd is 0, keep an empty bonus, so a complete
    // point of 120 gives "120" and the separating space.
    if (row->itemType() == ItemType::WEAPON && item.p_pveItemSkillData().offenceAdd > 0)
        bonus = GetOffenceAddToString(item.p_pveItemSkillData());
    return pf::Format("{0} {1}", row->GetCompletePoint(), bonus);
}

void ZuUIP_TeamUI_InfoPopup_EquipmentItem::Awake() { FindParts(); }

void ZuUIP_TeamUI_InfoPopup_EquipmentItem::FindParts() {
    // Besides saving lookups, this guard keeps the click handler from being registered again by
    // later SetType, SetData or Clear calls.
    if (_found) return;
    _found = true;
    const pf::Transform* root = transform();
    _itemInfoObj = pf::Ref<pf::SceneObject>(ZuUIComponent::FindChildObject(root, "Item"));
    // Without an "Item" child the search starts from the root instead; "NoneItem" is handled the
    // same way below.
    const pf::Transform* item = _itemInfoObj ? _itemInfoObj->transform() : root;
    _itemTexture = pf::Ref<pf::ui::TextureWidget>(ZuUIComponent::FindComponent<pf::ui::TextureWidget>(item, "Texture_Item", true));
    _itemNameLabel = pf::Ref<pf::ui::Label>(ZuUIComponent::FindComponent<pf::ui::Label>(root, "Label_Name", true));
    _itemStatLabel = pf::Ref<pf::ui::Label>(ZuUIComponent::FindComponent<pf::ui::Label>(root, "Label_Stat", true));
    _noneItemObj = pf::Ref<pf::SceneObject>(ZuUIComponent::FindChildObject(root, "NoneItem"));
    const pf::Transform* none = _noneItemObj ? _noneItemObj->transform() : root;
    _noneItemSprite = pf::Ref<pf::ui::Sprite>(ZuUIComponent::FindComponent<pf::ui::Sprite>(none, "Sprite_Item", true));
    _noneItemPartsLabel = pf::Ref<pf::ui::Label>(ZuUIComponent::FindComponent<pf::ui::Label>(root, "Label_Parts", true));
    // The handler captures a Ref and tests it at click time, so a click does nothing once that Ref
    // is empty.
    pf::Ref<ZuUIP_TeamUI_InfoPopup_EquipmentItem> self(this);
    ZuUIButton::EventClick(gameObject(), [self] {
        if (self) self->OnClick_Btn();
    });
}

// Call this before SetData, since it drops any item already held. A type with no table row leaves
// the placeholder's label and sprite as they were.
void ZuUIP_TeamUI_InfoPopup_EquipmentItem::SetType(ItemType type) {
    FindParts();
    _type = type;
    Clear();
    for (const EquipmentSlotLook& look : kEquipmentSlotLooks) {
        if (look.type != type) continue;
        ZuUIComponent::SetLabel(_noneItemPartsLabel.Get(), LocalizationDB::Dynamic(look.labelKey));
        ZuUIComponent::SetSprite(_noneItemSprite.Get(), look.sprite, false);
        return;
    }
}

void ZuUIP_TeamUI_InfoPopup_EquipmentItem::SetData(const std::shared_ptr<ZuPvECharacter>& /*character*/,
                                                   const FieldItem* item) {
    FindParts();
    // A null pointer and an empty item are treated alike, so callers can pass a slot's content
    // unchecked.
    if (!item || item->IsEmpty()) {
        Clear();
        return;
    }
    // Stored first because UpdateItemInfo reads only this member.
    _fieldItemData = *item;
    UpdateItemInfo();
}

void ZuUIP_TeamUI_InfoPopup_EquipmentItem::UpdateItemInfo() {
    if (!_fieldItemData) return;
    ZuUIComponent::SetActive(_itemInfoObj.Get(), true);
    ZuUIComponent::SetActive(_noneItemObj.Get(), false);
    const ::ItemData* row = _fieldItemData->GetItemData();
    // An item without a table row still shows its name, with no icon and an empty stat text.
    ZuUIComponent::SetTexture(_itemTexture.Get(), row ? row->GetIconTexture() : nullptr, false);
    ZuUIComponent::SetLabel(_itemNameLabel.Get(), _fieldItemData->GetFieldCompleteName());
    ZuUIComponent::SetLabel(_itemStatLabel.Get(), GetStatText(*_fieldItemData));
}

void ZuUIP_TeamUI_InfoPopup_EquipmentItem::Clear() {
    FindParts();
    ZuUIComponent::SetActive(_itemInfoObj.Get(), false);
    ZuUIComponent::SetTexture(_itemTexture.Get(), nullptr, false);
    ZuUIComponent::SetLabel(_itemNameLabel.Get(), std::string());
    ZuUIComponent::SetLabel(_itemStatLabel.Get(), std::string());
    ZuUIComponent::SetActive(_noneItemObj.Get(), true);
    _fieldItemData.reset();
}

void ZuUIP_TeamUI_InfoPopup_EquipmentItem::OnClick_Btn() {
    if (!_fieldItemData) return;
    // The event carries its own boxed copy of the item, so a later Clear or SetData on this slot
    // does not alter it.
    ZuPvEScene::RegistEvent(ZuE_EVENT_MESSAGE_ID::TEAM_UI_OPEN_ITEM_DETAIL_POPUP, ZuE_OBJECT_ID::TEAM_UI_INFO_POPUP,
                            ZuE_OBJECT_ID::TEAM_UI_INFO_POPUP, {pf::Box(*_fieldItemData)});
}

} // namespace Duskwarden::PvE
