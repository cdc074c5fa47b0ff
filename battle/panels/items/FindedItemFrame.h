#pragma once
// One of the three frames in which the item popup offers the items a
// search found: the item in brief (name, type, first stat, description, two
// tags) or an empty mark. The focused frame grows and shows its take button
// in place of the description. The frame's buttons carry its number (1-3)
// to the popup's focus and take handlers.
#include <optional>

#include "battle/panels/items/ItemTagSlots.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

class ItemData;
namespace Duskwarden::Model {
struct FieldItem;
} // namespace Duskwarden::Model
namespace pf {
class SceneObject;
} // namespace pf
namespace pf::ui {
class Label;
class Sprite;
class TextureWidget;
} // namespace pf::ui

class FindedItemFrame : public pf::ScriptBehaviour {
public:
    using ItemOption = Duskwarden::Model::ItemOption;

    static constexpr int kFocusedDepth = 5;
    static constexpr int kUnfocusedDepth = 4;

    // Frame `number` (1-3) under `parent`: "Spr_Parent" (the background, a
    // button that focuses), "Info" with "Tx_ItemIcon", "Label_Name",
    // "Label_Desc", "Label_Type", "Label_Point" and the two tags, "Btn_Get"
    // (the take button) and "Spr_Empty". The buttons carry the number.
    static FindedItemFrame& Build(pf::SceneObject& parent, int number);

    // Tags cleared and focus off; then the item, or the empty look.
    void SetItemInfo(const Duskwarden::Model::FieldItem* item);
    // Focused only when asked and the icon widget is enabled.
    void SetFocus(bool focus);
    bool IsFocused() const;
    bool IsActiveItem() const;
    void SetActiveEmpty(bool empty);

    void SetItemBasic(const Duskwarden::Model::FieldItem& item);
    // The row's icon; none clears and disables the icon widget.
    void SetItemIcon(const ItemData* row);
    void SetTag(int slot, ItemOption option) { tagSlots.SetTag(slot, option); }
    void AddOption(ItemOption option) { tagSlots.AddOption(option); }
    void RefreshOption() { tagSlots.RefreshOption(); }
    const ItemTagSlots& p_tags() const { return tagSlots; }

    pf::Ref<pf::ui::Sprite> ParentSpr;
    pf::Ref<pf::ui::TextureWidget> ItemIcon;
    pf::Ref<pf::ui::Label> ItemName;
    pf::Ref<pf::ui::Label> ItemDesc;
    pf::Ref<pf::ui::Label> GetItemType;
    pf::Ref<pf::ui::Label> GetItemPoint;
    pf::Ref<pf::SceneObject> BtnGetItem;
    pf::Ref<pf::SceneObject> infoObject;
    pf::Ref<pf::SceneObject> sprEmpty;

private:
    ItemTagSlots tagSlots;
};
