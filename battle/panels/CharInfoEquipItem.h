#pragma once
// One equipment slot of the character panel: the worn item's icon, name and
// point text with its take-off button, or the empty look. The slot keeps a
// copy of the item it shows, which a tap hands to the item popup.
//
// Decided:
// - The parts are found at the first call, so a slot of a panel that has
//   never been shown (its objects not yet awoken) fills like any other.
#include <optional>
#include <string>

#include "data/model/Inventory.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

class ItemData;
namespace pf {
class SceneObject;
}
namespace pf::ui {
class Label;
class TextureWidget;
} // namespace pf::ui

class CharInfoEquipItem : public pf::ScriptBehaviour {
public:
    using FieldItem = Duskwarden::Model::FieldItem;

    // The slot's children: "Tx_Icon", "Spr_Broken", "Spr_Button" (the
    // take-off button, a tap area carrying the slot number), "Spr_IconStat",
    // "Label_Name", "Label_Script", "Spr_IconEmpty", "Label_NameEmpty".
    static void BuildTemplate(pf::SceneObject& root, int slotNumber);

    void Awake() override;

    // An item with a code keeps it; with `update` the slot also shows it.
    // Code 0 empties the slot and shows the empty look. The broken mark is
    // hidden either way (the weapon slot's is set right after).
    void SetItemInfo(const FieldItem& item, bool update);
    void SetItemIcon(const ItemData* itemData);
    void SetWeaponAlmostBroken(bool broken);
    // The kept item when its code is not 0.
    const FieldItem* GetEquipedItem() const;
    std::optional<std::string> GetEquipedItemCode() const;
    bool IsEquip() const { return EquipedItem.has_value(); }
    void SetPosIconStat(float x, float y);
    void UnloadAllAssets();

    std::optional<FieldItem> EquipedItem;
    const ItemData* itemData = nullptr;

    pf::Ref<pf::ui::TextureWidget> icon;
    pf::Ref<pf::SceneObject> brokenMark;
    pf::Ref<pf::SceneObject> releaseButton;
    pf::Ref<pf::SceneObject> statIcon;
    pf::Ref<pf::ui::Label> nameLabel;
    pf::Ref<pf::ui::Label> scriptLabel;
    pf::Ref<pf::SceneObject> emptyIcon;
    pf::Ref<pf::SceneObject> emptyName;

private:
    void FindParts();
    void Clear(bool showEmptyLook);
    bool partsFound_ = false;
};
