#pragma once
// One equipment slot of the unit info popup: the worn item (icon, name,
// complete point with its expedition attack bonus) or, when the slot is
// empty, the slot kind's own picture and name. Pressing a slot with an item
// asks the popup for the item's details (TEAM_UI_OPEN_ITEM_DETAIL_POPUP to
// TEAM_UI_INFO_POPUP).
//
// Decided: the slot keeps a copy of the item it shows, not a pointer into
// the unit's equipment, which an item use or a craft may change while the
// popup is open.
#include <memory>
#include <optional>
#include <string>

#include "core/config/ModelEnums.h"
#include "data/model/Inventory.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class SceneObject;
namespace ui {
class Label;
class Sprite;
class TextureWidget;
} // namespace ui
} // namespace pf

namespace Duskwarden::PvE {

class ZuPvECharacter;

class ZuUIP_TeamUI_InfoPopup_EquipmentItem : public pf::ScriptBehaviour {
public:
    using FieldItem = Duskwarden::Model::FieldItem;
    using ItemType = Duskwarden::Model::ItemType;

    static void BuildTemplate(pf::SceneObject& root);
    // "{0} {1}": the row's complete point and, for a weapon whose expedition
    // skill state adds attack, that bonus ("([54CA58]+12[-])"); empty
    // without an item row.
    static std::string GetStatText(FieldItem& item);

    void Awake() override;

    void SetType(ItemType type);
    // The item, or the empty look without one.
    void SetData(const std::shared_ptr<ZuPvECharacter>& character, const FieldItem* item);
    void UpdateItemInfo();
    void Clear();
    void OnClick_Btn();

    ItemType p_type() const { return _type; }
    const FieldItem* p_fieldItemData() const { return _fieldItemData ? &*_fieldItemData : nullptr; }

private:
    void FindParts();

    pf::Ref<pf::SceneObject> _itemInfoObj;
    pf::Ref<pf::ui::TextureWidget> _itemTexture;
    pf::Ref<pf::ui::Label> _itemNameLabel;
    pf::Ref<pf::ui::Label> _itemStatLabel;
    pf::Ref<pf::SceneObject> _noneItemObj;
    pf::Ref<pf::ui::Sprite> _noneItemSprite;
    pf::Ref<pf::ui::Label> _noneItemPartsLabel;
    std::optional<FieldItem> _fieldItemData;
    ItemType _type = ItemType::NONE;
    bool _found = false;
};

} // namespace Duskwarden::PvE
